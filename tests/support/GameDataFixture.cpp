#include "tests/support/GameDataFixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/GameManager.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

GameDataFixture::GameDataFixture(bool initNewGame) {
  platform::sys::SetClock(&clock_);
  platform::prefs::SetPrefs(&prefs_);
  oldFolder_ = platform::storage::DataFolder();
  folder_ = kvtest::MakeTempFolder("korsavin-data");
  platform::storage::SetDataFolder(folder_);

  net_ = std::make_unique<NetWorkTime>();
  net_->UseLocalTime();
  turn_ = std::make_unique<TurnBased>();
  data_ = std::make_unique<GameDataManager>();
  GameManager::SetComponents(net_.get(), turn_.get(), data_.get());
  if (initNewGame) data_->Init();
}

GameDataFixture::~GameDataFixture() {
  GameManager::SetComponents(nullptr, nullptr, nullptr);
  data_.reset();
  turn_.reset();
  net_.reset();
  if (!oldFolder_.empty()) platform::storage::SetDataFolder(oldFolder_);
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  platform::prefs::SetPrefs(nullptr);
  platform::sys::SetClock(nullptr);
}
