// The scene attached to the main loop (SceneLoop), run by App::Run on a fake clock: the loop
// keeps its frames on time exactly while something asks for them, and idles otherwise.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/App.h"
#include "platform/app/SceneLoop.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/ScrollRect.h"
#include "support/SceneDriver.h"

using namespace platform::app;
using platform::scene::ComponentOf;
using platform::scene::Node;

namespace {

// Steps every frame and changes nothing on screen; asks for frames while `left` runs down.
class Stepper : public ComponentOf<Stepper> {
 public:
  int left = 0;
  int updates = 0;
  bool WantsUpdate() const override { return true; }
  void Update(float) override {
    ++updates;
    if (left > 0) --left;
  }
  bool Moving() const override { return left > 0; }
};

// A scene driven by a real App on a fake clock through SceneLoop; the driver's frames go
// through the app too.
struct Rig {
  kvtest::SceneDriver ui;
  platform::sys::FakeClock clock;
  ScriptedEventSource events;
  App app{clock, events};
  SceneLoop loop{app, ui.Scene(), ui.Tweens(), ui.Renderer()};
  Rig() {
    app.SetSleeper([this](double s) { clock.Advance(s); });
    ui.frameRunner = [this](float dt) {
      clock.Advance(dt);
      app.RunFrame();
    };
  }
  // Runs the loop until `stop()` holds after a frame (or a minute has gone); the frames run.
  template <class Stop>
  int64_t RunUntil(Stop stop) {
    const int64_t f0 = app.FrameCount();
    const double t0 = clock.RealtimeSinceStartup();
    int64_t frames = 0;
    app.AddFrameHook(FramePhase::Draw, [&](double) {
      if (frames == 0 && (stop(clock.RealtimeSinceStartup() - t0) || clock.RealtimeSinceStartup() - t0 > 60)) {
        frames = app.FrameCount() + 1 - f0;
        app.RequestQuit();
      }
    });
    app.Run();
    return frames;
  }
};

TEST(SceneLoopTest, AComponentThatStepsWithoutDrawingKeepsItsFramesOnTime) {
  struct Case {
    int movingUpdates;
    int64_t framesInASecond;  // 60 on time, 10 idle, or some of each
  };
  const Case cases[] = {{0, 10}, {30, 35}, {1000, 60}};
  for (const Case& c : cases) {
    Rig rig;
    Stepper* s = rig.ui.Root()->CreateChild("stepper")->AddComponent<Stepper>();
    s->left = c.movingUpdates;
    rig.ui.Frames(1);  // the first frame draws the scene
    const int64_t frames = rig.RunUntil([](double t) { return t >= 1.0 - 1e-9; });
    EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(c.framesInASecond), 1.5) << c.movingUpdates;
    EXPECT_EQ(s->updates, frames + 1) << c.movingUpdates;
  }
}

TEST(SceneLoopTest, AFlungListGlidesOnTimeAndTheLoopIdlesOnceItRests) {
  using namespace platform::scene;
  Rig rig;
  Node* view = rig.ui.Root()->CreateChild("list");
  view->SetAnchors({0, 0}, {0, 0});
  view->SetPivot({0, 0});
  view->SetAnchoredPosition({0, 420});
  view->SetSizeDelta({1080, 500});
  view->AddComponent<Image>()->SetColor(Color::Clear());
  view->AddComponent<RectMask>();
  auto* sr = view->AddComponent<ScrollRect>();
  Node* content = view->CreateChild("Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 20000});
  sr->SetContent(content);
  rig.ui.Frames(1);
  // A quick flick: up by 600 units in five frames, let go while still moving.
  ASSERT_TRUE(rig.ui.Drag("list", 0, 600, 5));
  const float released = sr->ContentY();
  ASSERT_NE(sr->Velocity(), 0.0f);
  double glide = 0;
  const int64_t frames = rig.RunUntil([&](double t) {
    if (sr->Velocity() != 0.0f) glide = t;
    return t >= glide + 1.0;
  });
  EXPECT_GT(sr->ContentY(), released + 100.0f);
  ASSERT_GT(glide, 0.5);
  // Every frame of the glide on time, then a second of idling at ten frames a second.
  EXPECT_NEAR(static_cast<double>(frames), glide * 60.0 + 10.0, 3.0);
}

}  // namespace
