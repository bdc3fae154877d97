/*
 * Keeps the highest open save slot in a small XML file. Save writes a header, a digest tail and
 * the closing tag by way of a write twin. Open recovers from that twin if needed, checks the tail
 * and takes the number, or moves a refused file aside. Whatever the outcome, it then raises
 * UnlockIndex to the highest slot that has a file on disk.
 */
#include "core/ChengJiuManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/GameDataManager.h"
#include "core/StoredFile.h"
#include "core/StrHadle.h"
#include "core/common/CommonData.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"

using platform::sys::Log;

std::string ChengJiuManager::SaveFileHeader() const {
  return "<zorvik 官方QQ群=\"" + CommonData::GetQQString() + "\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" " +
         "unlockindex=\"" + std::to_string(UnlockIndex) + "\" " + ">\n";
}

std::string ChengJiuManager::SaveText() const {
  std::string s = SaveFileHeader() + "\n";
  // The digest covers the header and both line breaks after it, so it must be taken before the
  // tail is appended.
  std::string digest = StrHadle::GetMD5Hash(s);
  s += "<tail  time=\"" + digest + "\"/>";
  s += "\n</zorvik>";
  return s;
}

std::string ChengJiuManager::Save() {
  // The returned text is always empty; success is reported through LastSaveOk.
  lastSaveOk_ = StoredFile::WriteWithTwin(GameDataManager::GetAchievePath(), GameDataManager::GetAchievePath_beiFen(),
                                          SaveText());
  return "";
}

bool ChengJiuManager::IsWholeRecord(std::string&& text) {
  return StoredFile::CheckWithTail(std::move(text), "zorvik").ok;
}

int32_t ChengJiuManager::Open() {
  std::string path = GameDataManager::GetAchievePath();
  // Comes before the presence test, so a record that exists only as a whole twin is not reported
  // as missing.
  StoredFile::RecoverFromTwin(path, GameDataManager::GetAchievePath_beiFen(), IsWholeRecord);
  int32_t result = 0;
  if (!platform::storage::Occupied(path)) {
    Log("未监测到成就数据");
    result = -1;
  } else {
    std::optional<std::string> text = platform::storage::ReadStoredText(path);
    StoredFile::Checked c = text ? StoredFile::CheckWithTail(std::move(*text), "zorvik") : StoredFile::Checked{};
    if (!c.ok) {
      if (c.digestMismatch) {
        Log("成就被修改过");
      } else {
        platform::sys::LogError("record file refused: " + (text ? c.reason : std::string("unreadable")));
      }
      result = -2;
      // Kept for the player instead of being replaced by the defaults' first save (an
      // unreadable one too: it would stop every save).
      std::optional<std::string> aside = StoredFile::MoveAside(path);
      platform::sys::LogError("record file " + path + ": " +
                              (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")) +
                              "; defaults used");
    } else {
      Log("成就合法");
      std::string v = c.root.AttributeOr("unlockindex", "");
      char* end = nullptr;
      long n = v.empty() ? 0 : std::strtol(v.c_str(), &end, 10);
      // The empty test comes first because end is still null then. "12a" is refused, as parsing
      // stops at the "a"; the upper limit keeps the cast to 32 bits exact.
      if (v.empty() || *end != '\0' || n < 0 || n > 1000000) {
        platform::sys::LogError("record file: unlockindex \"" + v + "\" is not a slot index; kept " +
                                std::to_string(UnlockIndex));
      } else {
        // Capped at the last slot: with 15 slots, a stored 40 becomes 14.
        UnlockIndex = std::min(static_cast<int32_t>(n), CommonData::GetFileCount() - 1);
      }
      for (const auto& child : c.root.Children()) Log("other node :" + child.Name());
    }
  }
  // Slots that hold a file stay listed even when the record file was lost or refused.
  for (int32_t i = CommonData::GetFileCount() - 1; i > UnlockIndex; --i) {
    // The twin counts too, since a slot may be left with nothing else. Searching downwards, the
    // first hit is the highest: with UnlockIndex 0 and files in slots 2 and 5, it becomes 5.
    if (platform::storage::Exists(GameDataManager::GetFilePath(i)) ||
        platform::storage::Exists(GameDataManager::GetFilePath_Beifen(i))) {
      platform::sys::Log("slot " + std::to_string(i) + " has a file; it stays open");
      UnlockIndex = i;
      break;
    }
  }
  // Still tells how the record file fared, even when the slot search raised UnlockIndex.
  return result;
}
