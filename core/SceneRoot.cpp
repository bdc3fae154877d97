/*
 * Builds the game's long-lived objects in the order they depend on each other, takes them down
 * again and passes the app's lifecycle calls on to GameManager and TurnBased. The scheduler,
 * device facts and components are registered with GameManager's static side before the GameManager
 * object is made. Those registrations are plain pointers to objects owned here or by the caller.
 */
#include "core/SceneRoot.h"

#include "core/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/NetWorkTime.h"
#include "core/TurnBased.h"
#include "core/text/TagShade.h"
#include "platform/scene/Scene.h"
#include "platform/sys/AppServices.h"

SceneRoot::SceneRoot(platform::scene::Node* canvas, platform::app::Scheduler* scheduler, bool deferPanels)
    : scene_(platform::scene::Scene::Of(canvas)) {
  // The game's texts draw their tagged colours in the shades of its panels.
  if (scene_) scene_->SetRunShade(&TagShade);
  GameManager::SetScheduler(scheduler);
  ReadDeviceInfo();
  music_ = std::make_unique<MusicManager>();
  ads_ = std::make_unique<AdsManager>();
  net_ = std::make_unique<NetWorkTime>();
  turn_ = std::make_unique<TurnBased>();
  data_ = std::make_unique<GameDataManager>();
  GameManager::SetComponents(net_.get(), turn_.get(), data_.get());
  game_ = std::make_unique<GameManager>(canvas, deferPanels);
}

SceneRoot::~SceneRoot() {
  // GameManager goes first, while the components and scheduler it can reach are still registered.
  // The static pointers are cleared next, before the members they point to are destroyed after
  // this body.
  game_.reset();
  GameManager::SetComponents(nullptr, nullptr, nullptr);
  GameManager::SetScheduler(nullptr);
  if (scene_) scene_->SetRunShade(nullptr);
}

void SceneRoot::ReadDeviceInfo() {
  platform::sys::AppServices& app = platform::sys::GetAppServices();
  DeviceInfo& dev = GameManager::Device();
  int w = app.ScreenWidth();
  int h = app.ScreenHeight();
  // Without a usable screen size a 1080 by 1920 portrait screen is assumed, and an empty safe area
  // below becomes the whole screen.
  if (w <= 0 || h <= 0) {
    w = 1080;
    h = 1920;
  }
  dev.screenWidth = static_cast<float>(w);
  dev.screenHeight = static_cast<float>(h);
  platform::sys::ScreenRect safe = app.SafeArea();
  if (safe.width <= 0 || safe.height <= 0) safe = {0, 0, w, h};
  // The safe area comes with a top-left origin; the frame measures from the bottom.
  dev.safeAreaBottom = static_cast<float>(h - (safe.y + safe.height));
  dev.safeAreaTop = static_cast<float>(h - safe.y);
  switch (app.Language()) {
    case platform::sys::SystemLanguage::ChineseSimplified: dev.systemLanguage = LgType::cn; break;
    case platform::sys::SystemLanguage::ChineseTraditional: dev.systemLanguage = LgType::t_cn; break;
    default: dev.systemLanguage = LgType::en; break;
  }
}

void SceneRoot::OnFirstFrame() { game_->OnFirstFrame(); }

void SceneRoot::OnFrame(double) { turn_->Update(); }

void SceneRoot::OnBackground() { turn_->OnApplicationPause(true); }

void SceneRoot::OnReturn() { turn_->OnApplicationPause(false); }

void SceneRoot::OnQuit() {
  // A repeated quit call does nothing, so TurnBased's quit handling runs once.
  if (quit_) return;
  quit_ = true;
  turn_->OnApplicationQuit();
}
