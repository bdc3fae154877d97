/*
 * Drives the application loop with a fake clock and scripted events, so frame order, pauses,
 * sleeps and quitting are checked without real waiting. Events pushed into the source are picked
 * up by the next RunFrame, which turns them into lifecycle calls and runs the frame hooks; the
 * tests read the results from a shared log of strings. Sleep tests replace the sleeper with one
 * that notes the time asked for and advances the clock by it. Two further tests check how SDL
 * events are split into lifecycle events and input.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdSdk.h"
#include "platform/app/App.h"
#include "platform/app/SdlEventSource.h"
#include "platform/net/Http.h"

using namespace platform::app;
using platform::sys::FakeClock;

namespace {
// Writes to a log owned by the fixture, so lifecycle calls and frame hooks land in one list and
// their relative order can be compared.
struct Recorder : Lifecycle {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void OnCreated() override { log->push_back("created"); }
  void OnFirstFrame() override { log->push_back("first"); }
  void OnFrame(double) override { log->push_back("frame"); }
  void OnBackground() override { log->push_back("background"); }
  void OnReturn() override { log->push_back("return"); }
  void OnQuit() override { log->push_back("quit"); }
};

struct CountingSdk : platform::ads::ScriptedAdSdk {
  int polls = 0;
  void Poll() override { ++polls; }
};

// An app on a fake clock and scripted events, with a recorder of the lifecycle calls (a test
// adds it when it checks them).
class AppLoop : public ::testing::Test {
 protected:
  FakeClock clock;
  ScriptedEventSource events;
  // Built from the clock and the event source, so both must be declared above it: members are
  // constructed in declaration order.
  App app{clock, events};
  std::vector<std::string> log;
  Recorder rec{&log};
};
}  // namespace

TEST_F(AppLoop, OneFrameRunsItsStepsInOrder) {
  app.AddLifecycle(&rec);
  // The hooks are added out of phase order on purpose: the phase decides when a hook runs, and the
  // order of adding counts just within one phase, as the two Tweens hooks show.
  app.AddFrameHook(FramePhase::Draw, [&](double) { log.push_back("draw"); });
  app.AddFrameHook(FramePhase::Tweens, [&](double) { log.push_back("tweens"); });
  app.AddFrameHook(FramePhase::Layout, [&](double) { log.push_back("layout"); });
  app.AddFrameHook(FramePhase::Tick, [&](double) { log.push_back("tick"); });
  app.AddFrameHook(FramePhase::Tweens, [&](double) { log.push_back("tweens2"); });
  app.AddPoller([&] { log.push_back("poll"); });
  app.GetScheduler().NextFrame([&] { log.push_back("routine"); });

  ASSERT_TRUE(app.RunFrame());
  EXPECT_EQ(log, (std::vector<std::string>{"created", "first", "poll", "routine", "frame", "tweens", "tweens2", "tick",
                                           "layout", "draw"}));
  log.clear();
  clock.Advance(0.5);
  // A value no frame would pass, so a hook that did not run fails the check below.
  double dt = -1;
  app.AddFrameHook(FramePhase::Tick, [&](double d) { dt = d; });
  ASSERT_TRUE(app.RunFrame());
  // The second frame has no "created", "first" or "routine": those belong to the first frame, and
  // a NextFrame routine runs once.
  EXPECT_EQ(log, (std::vector<std::string>{"poll", "frame", "tweens", "tweens2", "tick", "layout", "draw"}));
  EXPECT_DOUBLE_EQ(dt, 0.5);
  EXPECT_EQ(app.FrameCount(), 2);
  // The scheduler runs on the clock's real time.
  EXPECT_DOUBLE_EQ(app.GetScheduler().Now(), 0.5);
}

TEST_F(AppLoop, BackgroundPausesTheFrameAndQuitRunsOnce) {
  app.AddLifecycle(&rec);
  int ticks = 0;
  app.AddFrameHook(FramePhase::Tick, [&](double) { ++ticks; });
  app.RunFrame();
  log.clear();

  events.Push(AppEvent::Background);
  events.Push(AppEvent::Background);  // minimised and hidden: one notification
  app.RunFrame();
  app.RunFrame();
  EXPECT_TRUE(app.InBackground());
  EXPECT_EQ(log, (std::vector<std::string>{"background"}));
  // Two frames were run in the background, yet the count stays at the one tick from before it.
  EXPECT_EQ(ticks, 1);

  events.Push(AppEvent::Return);
  events.Push(AppEvent::Return);
  clock.Advance(30);
  double dt = 0;
  app.AddFrameHook(FramePhase::Tick, [&](double d) { dt = d; });
  app.RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"background", "return", "frame"}));
  EXPECT_EQ(ticks, 2);
  EXPECT_GE(dt, 0.0);

  // Quitting from the background still runs the quit path.
  log.clear();
  events.Push(AppEvent::Background);
  // Both events are handled in one RunFrame, in the order pushed, and that call already returns
  // false.
  events.Push(AppEvent::Quit);
  EXPECT_FALSE(app.RunFrame());
  EXPECT_EQ(log, (std::vector<std::string>{"background", "quit"}));
  EXPECT_TRUE(app.HasQuit());
  EXPECT_FALSE(app.RunFrame());
  // A quit arriving after the quit path has run adds nothing to the log.
  events.Push(AppEvent::Quit);
  EXPECT_FALSE(app.RunFrame());
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(AppLoop, RunSleepsUntilEachFrameDeadlineAndEndsThroughTheQuitPath) {
  app.AddLifecycle(&rec);
  std::vector<double> sleeps;
  // The sleeper has to move the fake clock itself; otherwise no time would pass between frames but
  // the work.
  app.SetSleeper([&](double s) {
    sleeps.push_back(s);
    clock.Advance(s);
  });
  // Each frame's work takes 4 ms.
  app.AddFrameHook(FramePhase::Tick, [&](double) {
    clock.Advance(0.004);
    // Inside a hook FrameCount does not yet include the running frame, so 9 means the tenth frame,
    // which still completes and gives the final count of 10.
    if (app.FrameCount() == 9) app.RequestQuit();
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(log.back(), "quit");
  EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), 1);
  EXPECT_EQ(app.FrameCount(), 10);
  ASSERT_EQ(sleeps.size(), 10u);
  // The sleep is what the work leaves of the frame: 16.67 ms less 4 ms is about 12.67 ms. Ten such
  // frames add up to the 10/60 s checked next.
  for (double s : sleeps) EXPECT_NEAR(s, 1.0 / 60.0 - 0.004, 1e-9);
  EXPECT_NEAR(clock.RealtimeSinceStartup(), 10.0 / 60.0, 1e-9);
}

TEST_F(AppLoop, ASlowFrameIsNotFollowedByABurst) {
  std::vector<double> sleeps;
  app.SetSleeper([&](double s) {
    sleeps.push_back(s);
    clock.Advance(s);
  });
  app.AddFrameHook(FramePhase::Tick, [&](double) {
    if (app.FrameCount() == 1) clock.Advance(0.5);  // one very slow frame
    if (app.FrameCount() == 4) app.RequestQuit();
  });
  app.Run();
  ASSERT_EQ(sleeps.size(), 5u);
  // The slow second frame overruns by about 30 frame lengths. Its own sleep, sleeps[1], is left
  // unchecked; from sleeps[2] on the waits are full frames again, so the lost time is not caught
  // up with short ones.
  for (size_t i = 2; i < sleeps.size(); ++i) EXPECT_NEAR(sleeps[i], 1.0 / 60.0, 1e-9) << i;
}

TEST_F(AppLoop, TerminationSignalRunsTheQuitPath) {
  app.AddLifecycle(&rec);
  App::InstallQuitSignals();
  app.RunFrame();
  // raise returns after the handler has run, so the flag can be read on the next line; the quit
  // path itself waits for the next RunFrame.
  std::raise(SIGTERM);
  EXPECT_TRUE(App::QuitSignalled());
  EXPECT_FALSE(app.RunFrame());
  EXPECT_EQ(log.back(), "quit");
  // The flag and the handlers belong to the whole process, so they are reset here to keep later
  // tests from quitting at once.
  App::ClearQuitSignal();
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

TEST_F(AppLoop, TheHttpClientAndAdSdkInUseArePolledEveryFrame) {
  platform::net::FakeHttpClient http;
  http.SetAnswer("u", platform::net::HttpResponse::Answer(200));
  CountingSdk sdk;
  platform::net::SetHttpClient(&http);
  platform::ads::SetAdSdk(&sdk);
  bool done = false;
  http.Get("u", {}, [&](const platform::net::HttpRequest&) { done = true; });
  app.RunFrame();
  app.RunFrame();
  EXPECT_TRUE(done);
  EXPECT_EQ(sdk.polls, 2);
  // Both objects are locals of this test, so the globals must stop pointing at them before it
  // ends.
  platform::net::SetHttpClient(nullptr);
  platform::ads::SetAdSdk(nullptr);
}

TEST(SdlEvents, WindowEventsMapToTheLifecycle) {
  struct Case {
    Uint32 type;
    Uint8 windowEvent;
    bool lifecycle;
    // Compared just when `lifecycle` is true; in the other rows Quit is a filler.
    AppEvent expected;
  };
  const Case cases[] = {
      {SDL_QUIT, 0, true, AppEvent::Quit},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, true, AppEvent::Quit},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true, AppEvent::Background},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true, AppEvent::Background},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true, AppEvent::Return},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true, AppEvent::Return},
      {SDL_APP_WILLENTERBACKGROUND, 0, true, AppEvent::Background},
      {SDL_APP_DIDENTERFOREGROUND, 0, true, AppEvent::Return},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED, false, AppEvent::Quit},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false, AppEvent::Quit},
      {SDL_MOUSEBUTTONDOWN, 0, false, AppEvent::Quit},
      {SDL_KEYDOWN, 0, false, AppEvent::Quit},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = c.type;
    if (c.type == SDL_WINDOWEVENT) e.window.event = c.windowEvent;
    AppEvent got = AppEvent::Quit;
    EXPECT_EQ(SdlEventSource::Translate(e, got), c.lifecycle) << c.type << "/" << int(c.windowEvent);
    if (c.lifecycle) {
      EXPECT_EQ(got, c.expected) << c.type << "/" << int(c.windowEvent);
    }
  }
}

TEST(SdlEvents, PollSplitsInputFromLifecycle) {
  // The event subsystem must be up before events are pushed and polled; the SDL_QuitSubSystem at
  // the end balances this call.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlEventSource source;
  std::vector<Uint32> input;
  source.SetInputListener([&](const SDL_Event& e) { input.push_back(e.type); });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<AppEvent> out;
  // One poll drains both events: the key goes to the input listener and the quit to `out`, neither
  // showing up on the other side.
  source.Poll(out);
  EXPECT_EQ(out, (std::vector<AppEvent>{AppEvent::Quit}));
  EXPECT_EQ(input, (std::vector<Uint32>{SDL_KEYDOWN}));
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Sleeps of an idle loop: a frame on time while something moves, else until the next timed
// routine, never longer than a tenth of a second and never shorter than a frame.
TEST_F(AppLoop, AnIdleLoopSleepsUntilTheNextTimedRoutine) {
  struct Case {
    const char* name;
    bool moving;
    double routineIn;  // < 0: none
    double sleep;
  };
  const Case cases[] = {
      {"something moves", true, -1, 1.0 / 60.0},
      {"nothing scheduled", false, -1, 0.1},
      {"a routine soon", false, 0.05, 0.05},
      {"a routine later than the longest sleep", false, 3.0, 0.1},
      {"a routine within the frame", false, 0.001, 1.0 / 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh clock, source and loop per case, so routines and checks of one row do not leak into
    // the next.
    FakeClock fake;
    ScriptedEventSource source;
    App loop(fake, source);
    std::vector<double> sleeps;
    loop.SetSleeper([&](double s) {
      sleeps.push_back(s);
      fake.Advance(s);
    });
    loop.AddActivityCheck([&] { return c.moving; });
    if (c.routineIn >= 0) loop.GetScheduler().After(c.routineIn, [] {});
    loop.AddFrameHook(FramePhase::Tick, [&](double) {
      // Quits in the second frame, after the first sleep, the one compared below, has been
      // recorded.
      if (loop.FrameCount() == 1) loop.RequestQuit();
    });
    loop.Run();
    ASSERT_GE(sleeps.size(), 1u);
    EXPECT_NEAR(sleeps[0], c.sleep, 1e-9);
  }
}

TEST_F(AppLoop, AWakeCheckEndsTheIdleSleepWhenItsAnimationSteps) {
  app.AddActivityCheck([] { return false; });
  EXPECT_DOUBLE_EQ(app.IdleWait(), 0.1);
  double next = 0.05;
  // The check answers in seconds from now and captures `next` by reference, so the assignments
  // below change its answer without adding another check.
  app.AddWakeCheck([&] { return next; });
  EXPECT_DOUBLE_EQ(app.IdleWait(), 0.05);
  next = 0.0;  // due now: the next frame, not sooner
  EXPECT_DOUBLE_EQ(app.IdleWait(), 1.0 / 60.0);
  app.GetScheduler().After(0.03, [] {});
  // With the wake check a second away, the routine at 0.03 s is the nearest; it lies between the
  // 1/60 s floor and the 0.1 s cap, so it is used as is.
  next = 1.0;
  EXPECT_NEAR(app.IdleWait(), 0.03, 1e-9);
}

TEST_F(AppLoop, ARoutineForTheNextFrameOrAConditionKeepsTheLoopOnTime) {
  app.AddActivityCheck([] { return false; });
  EXPECT_FALSE(app.Busy());
  app.GetScheduler().NextFrame([] {});
  EXPECT_TRUE(app.Busy());
  // Clears the NextFrame routine, so that the last check rests on the condition alone. Neither
  // kind has a due time to sleep towards, which is why both count as busy.
  app.GetScheduler().CancelAll();
  app.GetScheduler().When([] { return false; }, [] {});
  EXPECT_TRUE(app.Busy());
}
