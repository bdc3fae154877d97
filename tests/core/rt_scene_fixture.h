#pragma once
// The whole core for scenario tests: the scene root with every panel class, on a fake clock,
// in-memory settings, a temporary data folder, fake app services, a scripted ad SDK, a fake
// HTTP client and a recording audio device. Frame() runs one frame as the main loop would.
#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/SceneRoot.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/app/Scheduler.h"
#include "platform/audio/Audio.h"
#include "platform/net/Http.h"
#include "platform/scene/Node.h"
#include "platform/sys/AppServices.h"
#include "tests/support/TestServices.h"

class RtScene : public kvtest::TestServices {
 public:
  // `folder`: reuse a data folder (a second run of the app); empty makes a fresh one.
  explicit RtScene(std::string reuseFolder = "", platform::prefs::MemoryPrefs* sharedPrefs = nullptr)
      : TestServices("korsavin-rt", std::move(reuseFolder), sharedPrefs) {
    platform::sys::SetAppServices(&app);
    platform::ads::SetAdSdk(&ads);
    platform::net::SetHttpClient(&http);
    platform::audio::SetDefaultAudioDevice(&audio);
    canvas = std::make_unique<platform::scene::Node>("Canvas");
  }
  ~RtScene() {
    root.reset();
    platform::audio::SetDefaultAudioDevice(nullptr);
    platform::net::SetHttpClient(nullptr);
    platform::ads::SetAdSdk(nullptr);
    platform::sys::SetAppServices(nullptr);
  }

  // Creates the scene root (start-up runs here).
  SceneRoot& Boot() {
    root = std::make_unique<SceneRoot>(canvas.get(), &scheduler);
    return *root;
  }
  GameManager& Game() { return root->Game(); }

  // One frame of `dt` seconds: pollers, routines, then the per-frame hooks.
  void Frame(double dt = 1.0 / 60) {
    clock.Advance(dt);
    clock.BeginFrame();
    http.Poll();
    scheduler.Step(clock.RealtimeSinceStartup());
    if (!firstFrameDone) {
      firstFrameDone = true;
      root->OnFirstFrame();
    }
    root->OnFrame(dt);
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Starts the game in `slot`: the network time (device fallback), then load or a new game,
  // then BeginGame, as the load screen does.
  int StartSlot(int slot);

  platform::sys::FakeAppServices app;
  platform::ads::ScriptedAdSdk ads;
  platform::net::FakeHttpClient http;
  platform::audio::FakeAudioDevice audio;
  platform::app::Scheduler scheduler;
  std::unique_ptr<platform::scene::Node> canvas;
  std::unique_ptr<SceneRoot> root;
  bool firstFrameDone = false;
};

#include "core/GameDataManager.h"
#include "core/NetWorkTime.h"

inline int RtScene::StartSlot(int slot) {
  root->Time().UseLocalTime();
  GameDataManager& d = root->Data();
  int r = root->Game().OpenSlot(slot);
  if (r != 0) d.NewGame();
  root->Game().BeginGame();
  return r;
}
