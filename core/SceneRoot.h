#pragma once
// The single scene's root object: makes the scene singletons (sound, ads), the core
// components (network time, tick driver, data owner) and then the scene root GameManager with
// its panels, and forwards the app's lifecycle to them.
#include <memory>

#include "platform/app/Lifecycle.h"

class AdsManager;
class GameDataManager;
class GameManager;
class MusicManager;
class NetWorkTime;
class TurnBased;
namespace platform::app {
class Scheduler;
}
namespace platform::scene {
class Node;
class Scene;
}  // namespace platform::scene

class SceneRoot : public platform::app::Lifecycle {
 public:
  // `canvas` receives the panels' layout roots (null: each panel holds its own root); the
  // scene it belongs to, if any, draws the texts' tagged colours in the game's shades (TagShade);
  // `scheduler` runs the frame-stepped routines (null: they finish at once); `deferPanels`
  // builds each panel at its first use (GameManager::BuildDeferredPanels builds the rest).
  SceneRoot(platform::scene::Node* canvas, platform::app::Scheduler* scheduler, bool deferPanels = false);
  ~SceneRoot() override;
  SceneRoot(const SceneRoot&) = delete;
  SceneRoot& operator=(const SceneRoot&) = delete;

  // Reads the device facts (screen, safe area, language) from the platform's app services.
  static void ReadDeviceInfo();

  void OnFirstFrame() override;
  void OnFrame(double dt) override;
  void OnBackground() override;
  void OnReturn() override;
  void OnQuit() override;

  GameManager& Game() { return *game_; }
  GameDataManager& Data() { return *data_; }
  NetWorkTime& Time() { return *net_; }
  TurnBased& Turn() { return *turn_; }
  MusicManager& Music() { return *music_; }
  AdsManager& Ads() { return *ads_; }

 private:
  platform::scene::Scene* scene_ = nullptr;
  std::unique_ptr<MusicManager> music_;
  std::unique_ptr<AdsManager> ads_;
  std::unique_ptr<NetWorkTime> net_;
  std::unique_ptr<TurnBased> turn_;
  std::unique_ptr<GameDataManager> data_;
  std::unique_ptr<GameManager> game_;
  bool quit_ = false;
};
