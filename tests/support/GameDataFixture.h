#pragma once
// The data side of the game for tests: a GameDataManager with all its managers (and, through
// the company, all business managers), registered so that
// GameManager::GetGameDataManager()->CompanyM() works, without any panel or scene root.
//
// It also installs a fake clock, in-memory settings and a fresh temporary data folder, and a
// NetWorkTime set to the fake device clock (UTC + 8 h), so that saving writes real files.
// Everything is restored when the fixture goes away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/NetWorkTime.h"
#include "core/TurnBased.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Clock.h"
#include "tests/support/TestServices.h"

class GameDataFixture {
 public:
  // `initNewGame`: run GameDataManager::Init (the start-up state) right away.
  explicit GameDataFixture(bool initNewGame = true);
  ~GameDataFixture();
  GameDataFixture(const GameDataFixture&) = delete;
  GameDataFixture& operator=(const GameDataFixture&) = delete;

  GameDataManager& Data() { return *data_; }
  // The next start of the game on the same data folder: a new GameDataManager, run through
  // Init (start-up's look at what the last run left), in place of the old one.
  void Restart();
  NetWorkTime& Time() { return *net_; }
  // The tick driver, registered with the data; no scene root holds the queue or refreshes.
  TurnBased& Turn() { return *turn_; }
  platform::sys::FakeClock& Clock() { return services_.clock; }
  platform::prefs::MemoryPrefs& Prefs() { return services_.prefs; }
  // The temporary data folder (removed afterwards).
  const std::string& Folder() const { return services_.folder; }

 private:
  kvtest::TestServices services_{"korsavin-data"};
  std::unique_ptr<NetWorkTime> net_;
  std::unique_ptr<TurnBased> turn_;
  std::unique_ptr<GameDataManager> data_;
};

// A gtest base: each test gets a fresh fixture as `game`.
class GameDataTest : public ::testing::Test {
 protected:
  GameDataFixture game;
};
