#pragma once
// What every game test installs before it builds anything: a fake clock, settings in memory
// (the fixture's own, or a caller's shared across runs) and a data folder (a fresh temporary
// one, or a caller's, for a second run of the app on the same files). All of it is put back
// when the object goes away; the fresh folder is removed unless keepFolder is set, and a
// caller's folder is removed too when ownsFolder is set.
#include <filesystem>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Clock.h"
#include "tests/support/TempFolder.h"

namespace kvtest {

class TestServices {
 public:
  explicit TestServices(const std::string& prefix, std::string dataFolder = "",
                        platform::prefs::MemoryPrefs* sharedPrefs = nullptr)
      : prefs(sharedPrefs ? *sharedPrefs : ownPrefs_) {
    platform::sys::SetClock(&clock);
    platform::prefs::SetPrefs(&prefs);
    oldFolder_ = platform::storage::DataFolder();
    if (dataFolder.empty()) {
      folder = MakeTempFolder(prefix);
      ownsFolder = true;
    } else {
      folder = std::move(dataFolder);
      platform::storage::CreateFolder(folder);
    }
    platform::storage::SetDataFolder(folder);
  }
  ~TestServices() {
    platform::storage::SetDataFolder(oldFolder_);  // also back to "unset"
    if (ownsFolder && !keepFolder && !folder.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
    platform::prefs::SetPrefs(nullptr);
    platform::sys::SetClock(nullptr);
  }
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

 private:
  platform::prefs::MemoryPrefs ownPrefs_;
  std::string oldFolder_;

 public:
  platform::sys::FakeClock clock;
  platform::prefs::MemoryPrefs& prefs;
  std::string folder;
  bool ownsFolder = false;
  bool keepFolder = false;
};

}  // namespace kvtest
