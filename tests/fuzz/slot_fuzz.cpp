// The slot load path with any body: the harness appends the digest tail the body needs, so
// every mutation passes the integrity check and reaches the section readers. A load must never
// crash, and a loaded game must save to a file that loads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/RecordManager.h"
#include "core/StrHadle.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "tests/support/GameDataFixture.h"

namespace {

GameDataFixture* g_game = nullptr;

void ClearFolder() {
  const std::string& dir = platform::storage::DataFolder();
  for (const std::string& name : platform::storage::ListFiles(dir)) platform::storage::Delete(dir + "/" + name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Diagnostic lines by the thousand would only slow the search down.
  platform::sys::SetLogSink([](platform::sys::LogLevel, std::string_view) {});
  g_game = new GameDataFixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameDataManager& d = g_game->Data();
  const std::string body(reinterpret_cast<const char*>(data), size);
  const std::string text = body + "<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>\n</zorvik>";
  const std::string path = GameDataManager::GetFilePath(0);
  ClearFolder();
  d.NewGame();
  d.RecordM()->Reset();
  if (!platform::storage::WriteText(path, text)) std::abort();
  if (d.OpenFile(0) == 0) {
    const std::string saved = d.SaveFileText();
    if (!platform::storage::WriteText(path, saved)) std::abort();
    d.NewGame();
    if (d.OpenFile(0) != 0) std::abort();  // the game wrote a file it cannot load
  }
  return 0;
}
