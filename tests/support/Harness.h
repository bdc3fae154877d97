#pragma once
// The headless harness: a scene drawn by the null renderer and run by the app's main loop with
// a fake clock, a fresh temporary data folder, in-memory settings, the scripted ad SDK and a
// fake HTTP client. The scene is built by a pluggable builder: GameSceneBuilder() makes the
// real game (the scene root with every panel), DemoSceneBuilder() the widget demo.
//
//   kvtest::Harness h(kvtest::GameSceneBuilder());
//   h.Frames(2);                       // created, first frame
//   h.Tap("LoadUI/list//0/btn");       // as a player would
//   EXPECT_EQ(h.TextOf("FuncUI//moneytext"), "资金: ¥10");
//   h.Advance(2.5);                    // frames of advanceStep seconds, the clock moves with them
//
// The scene runs through the game's own scene loop (platform::app::SceneLoop): App().Run() idles
// and wakes as the game's window does, its sleeps moving the fake clock.
//
// Everything it installs is restored when it goes away.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ScriptedAdSdk.h"
#include "platform/app/App.h"
#include "platform/app/SceneLoop.h"
#include "platform/net/Http.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Clock.h"
#include "support/SceneDriver.h"
#include "support/TestServices.h"

namespace kvtest {

class Harness;

// What a builder made: it lives as long as the harness. Its lifecycle (if any) is added to the
// app, so it hears created, first frame, every frame, background, return and quit.
class BuiltScene {
 public:
  virtual ~BuiltScene() = default;
  virtual platform::app::Lifecycle* Lifecycle() { return nullptr; }
};

using SceneBuilder = std::function<std::unique_ptr<BuiltScene>(Harness&)>;

// The real game: the scene root (GameManager and its panels) on the harness's canvas; with
// `deferPanels` each panel is built at its first use, as in the game's window.
SceneBuilder GameSceneBuilder(bool deferPanels = false);
// The widget demo layout with handlers that report into its "status" text.
SceneBuilder DemoSceneBuilder();
// By name ("game", "demo"); an empty builder for an unknown name.
SceneBuilder SceneBuilderByName(const std::string& name);

struct HarnessOptions {
  int width = 1080;
  int height = 1920;
  // Empty: a fresh temporary folder, removed afterwards. Otherwise this folder is used (and kept).
  std::string dataFolder;
  // Where failures go from the start (the scene is built in the constructor); empty: the
  // running test fails.
  std::function<void(const std::string&)> onFailure;
};

class Harness : public SceneDriver {
 public:
  explicit Harness(SceneBuilder builder, HarnessOptions options = {});
  ~Harness();

  platform::sys::FakeClock& Clock() { return services_.clock; }
  platform::prefs::MemoryPrefs& Prefs() { return services_.prefs; }
  platform::ads::ScriptedAdSdk& Ads() { return ads_; }
  platform::net::FakeHttpClient& Http() { return http_; }
  platform::app::App& App() { return *app_; }
  platform::app::SceneLoop& Loop() { return *loop_; }
  platform::app::Scheduler& Scheduler() { return app_->GetScheduler(); }
  const std::string& DataFolder() const { return services_.folder; }
  BuiltScene* Built() { return built_.get(); }

  // Lifecycle events, delivered at the next frame (which these run).
  void Background();
  void Return();
  void Quit();
  bool HasQuit() const { return app_->HasQuit(); }

  // Answers every pending HTTP request: 200 with a Date header, or a network failure when
  // `date` is empty. Returns how many were answered.
  int AnswerHttp(const std::string& date);

 private:
  TestServices services_;
  platform::sys::FakeClock& clock_ = services_.clock;
  platform::ads::ScriptedAdSdk ads_;
  platform::net::FakeHttpClient http_;
  platform::app::ScriptedEventSource events_;
  std::unique_ptr<platform::app::App> app_;
  std::unique_ptr<platform::app::SceneLoop> loop_;
  std::unique_ptr<BuiltScene> built_;
};

}  // namespace kvtest
