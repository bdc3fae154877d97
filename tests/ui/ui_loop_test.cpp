// The game's scene run by the main loop itself (App::Run) on the fake clock, idling and waking
// as the game's window does: what moves by itself keeps its frames on time, and a screen where
// nothing moves sleeps between the tick's wake-ups.
#include <gtest/gtest.h>

#include "platform/app/SceneLoop.h"
#include "ui/LoadUI.h"
#include "ui_fixture.h"

namespace {

using platform::app::FramePhase;

// What a run of the loop ran: frames, and fake seconds from its start to its last frame.
struct LoopRun {
  int64_t frames = 0;
  double seconds = 0;
};
// Runs the loop until `done(seconds since the start)` answers true after a frame, or until a
// minute of fake time has gone.
template <class Done>
LoopRun RunLoopUntil(kvtest::Harness& h, Done done) {
  platform::app::App& app = h.App();
  const int64_t frames0 = app.FrameCount();
  const double t0 = h.Clock().RealtimeSinceStartup();
  LoopRun run;
  bool stopped = false;
  app.AddFrameHook(FramePhase::Draw, [&](double) {
    if (stopped) return;
    const double t = h.Clock().RealtimeSinceStartup() - t0;
    if (done(t) || t > 60.0) {
      stopped = true;
      run.frames = app.FrameCount() + 1 - frames0;
      run.seconds = t;
      app.RequestQuit();
    }
  });
  app.Run();
  return run;
}

TEST(MainLoop, TheLoadBarRunsItsTwoHundredFramesOnTime) {
  uitest::Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  kvtest::Harness& h = *g.h;
  h.Tweens().SetAmbientFrameRate(platform::app::SceneLoop::kAmbientFrameRate);
  LoadUI& load = *g.gm().loadui;
  ASSERT_TRUE(h.IsActive("LoadUI"));
  h.Frames(1);
  // The network time comes and the bar starts; it steps by half a percent a frame.
  ASSERT_GT(h.AnswerHttp(uitest::kDate), 0);
  for (int i = 0; i < 10 && load.loadsate != LoadState::LoadState_ing; ++i) h.Frames(1);
  ASSERT_EQ(load.loadsate, LoadState::LoadState_ing);
  ASSERT_EQ(load.curprocess, 0);
  // Until two seconds after the bar is full: the slot list that follows moves by itself no more.
  const int64_t frames0 = h.App().FrameCount();
  int64_t framesToFull = -1;
  double secondsToFull = 0;
  const LoopRun run = RunLoopUntil(h, [&](double t) {
    if (framesToFull < 0 && load.curprocess >= 100) {
      framesToFull = h.App().FrameCount() + 1 - frames0;
      secondsToFull = t;
    }
    return framesToFull >= 0 && t >= secondsToFull + 2.0;
  });
  EXPECT_EQ(load.curprocess, 100);
  EXPECT_EQ(h.TextOf("LoadUI/bar/percent"), "100%");
  EXPECT_TRUE(h.IsActive("LoadUI/list"));
  EXPECT_NEAR(static_cast<double>(framesToFull), 200.0, 1.0);
  // 200 frames at 60 a second: the loop never idled between them.
  EXPECT_NEAR(secondsToFull, 200.0 / 60.0, 0.05);
  // Then it idles: ten frames a second at most.
  EXPECT_LE(run.frames - framesToFull, 22);
}

TEST(MainLoop, AnIdleMainScreenSleepsBetweenTheTicks) {
  uitest::Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  kvtest::Harness& h = *g.h;
  ASSERT_TRUE(h.IsActive("FuncUI"));
  h.Tweens().SetAmbientFrameRate(platform::app::SceneLoop::kAmbientFrameRate);
  h.Tweens().KillAll();
  h.Frames(2);
  TimeCdManager& cds = g.cds();
  cds.SetCd(TimeCDType::money_ads, 100);
  const LoopRun run = RunLoopUntil(h, [](double t) { return t >= 10.0; });
  EXPECT_NEAR(run.seconds, 10.0, 0.11);
  // Nothing moves: the loop wakes at most ten times a second, for the tick and the pollers.
  EXPECT_LE(run.frames, 102) << run.seconds;
  // The ticks still carry the real time while the loop sleeps.
  EXPECT_NEAR(cds.GetCd(TimeCDType::money_ads), 90.0f, 0.25f);
}

}  // namespace
