/*
 * Drives the scheduler by hand: each Step is one frame, and its argument is the current time in
 * seconds. Callbacks append to a log or raise a counter, which shows what ran and in which frame.
 * No real time passes, so deadlines can be tested exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Scheduler.h"

using namespace platform::app;

TEST(Scheduler, NextFrameAndFrameCounts) {
  Scheduler s;
  std::vector<std::string> log;
  s.NextFrame([&] { log.push_back("next"); });
  // Counted in steps, not seconds: it runs in the third Step, whatever times are passed.
  s.AfterFrames(3, [&] { log.push_back("third"); });
  s.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"next"}));
  s.Step(0.016);
  s.Step(0.033);
  EXPECT_EQ(log, (std::vector<std::string>{"next", "third"}));
  EXPECT_EQ(s.Count(), 0u);
}

TEST(Scheduler, AfterSecondsRunsAtTheFirstFrameAtOrPastTheDeadline) {
  Scheduler s;
  // Sets the current time, so the one-second wait below is due at 11.0 and not yet at 10.999.
  s.Step(10.0);
  int ran = 0;
  s.After(1.0, [&] { ++ran; });
  s.After(0.0, [&] { ran += 10; });  // not in this frame: at the next
  s.Step(10.5);
  EXPECT_EQ(ran, 10);
  s.Step(10.999);
  EXPECT_EQ(ran, 10);
  s.Step(11.0);
  EXPECT_EQ(ran, 11);
  s.Step(50.0);
  EXPECT_EQ(ran, 11);  // once only
}

TEST(Scheduler, EveryRepeatsUntilCancelledAndDoesNotBurstAfterALateFrame) {
  Scheduler s;
  int ran = 0;
  const RoutineHandle h = s.Every(1.0, [&] { ++ran; });
  // Due at 1.0 and 2.0; 2.9 is still short of the third run.
  for (double t : {0.5, 1.0, 1.5, 2.0, 2.9}) s.Step(t);
  EXPECT_EQ(ran, 2);
  s.Step(10.0);  // a long stall: one run, not eight
  EXPECT_EQ(ran, 3);
  s.Step(10.5);
  EXPECT_EQ(ran, 3);
  // After the late run at 10.0 the next one falls a full interval later, at 11.0.
  s.Step(11.0);
  EXPECT_EQ(ran, 4);
  EXPECT_TRUE(s.IsScheduled(h));
  EXPECT_TRUE(s.Cancel(h));
  EXPECT_FALSE(s.Cancel(h));
  s.Step(20.0);
  EXPECT_EQ(ran, 4);
  EXPECT_FALSE(s.Cancel(0));
  EXPECT_FALSE(s.Cancel(9999));
}

TEST(Scheduler, CallbacksMayScheduleAndCancelOthers) {
  Scheduler s;
  std::vector<std::string> log;
  // Declared ahead of the callbacks, which capture them by reference and read the handles only
  // once Step runs, after they have been assigned.
  RoutineHandle victim = 0;
  RoutineHandle self = 0;
  s.NextFrame([&] {
    log.push_back("a");
    s.Cancel(victim);                               // due in this same frame: must not run
    s.NextFrame([&] { log.push_back("from-a"); });  // runs next frame, not now
  });
  victim = s.NextFrame([&] { log.push_back("victim"); });
  self = s.Every(0.0, [&] {
    log.push_back("self");
    s.Cancel(self);  // a routine may stop itself
  });
  s.Step(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "self"}));
  s.Step(2.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "self", "from-a"}));
  // Cancelling one scheduled during a Step, before it ever ran.
  RoutineHandle late = 0;
  s.NextFrame([&] {
    late = s.NextFrame([&] { log.push_back("late"); });
    s.Cancel(late);
  });
  s.Step(3.0);
  s.Step(4.0);
  // Had the cancelled callback run in the last Step, "late" would now be at the end of the log.
  EXPECT_EQ(log.back(), "from-a");
  EXPECT_EQ(s.Count(), 0u);
}

TEST(Scheduler, CancelAllStopsEverythingEvenMidStep) {
  Scheduler s;
  int ran = 0;
  s.NextFrame([&] {
    ++ran;
    s.CancelAll();
  });
  s.NextFrame([&] { ++ran; });
  s.Every(0.5, [&] { ++ran; });
  s.Step(1.0);
  s.Step(2.0);
  EXPECT_EQ(ran, 1);
}

TEST(Scheduler, WhenAndWhenDoneWaitForTheirCondition) {
  Scheduler s;
  platform::net::FakeHttpClient http;
  auto req = http.Get("https://time.example/");
  std::string date;
  int frameOfAnswer = 0;
  int frame = 0;
  s.WhenDone(req, [&](const platform::net::HttpRequest& r) {
    date = r.Response().Header("date").value_or("?");
    frameOfAnswer = frame;
  });
  bool flag = false;
  int whenRan = 0;
  s.When([&] { return flag; }, [&] { ++whenRan; });
  // The request is still unanswered and the flag false, so three frames pass with neither callback
  // run. The loop leaves frame at 4, which is the first frame after the answer.
  for (frame = 1; frame <= 3; ++frame) {
    http.Poll();
    s.Step(frame);
  }
  EXPECT_TRUE(date.empty());
  http.Complete("https://time.example/", platform::net::HttpResponse::Answer(200, {{"Date", "D"}}));
  flag = true;
  for (; frame <= 6; ++frame) {
    http.Poll();  // the main loop polls the client before the scheduler
    s.Step(frame);
  }
  EXPECT_EQ(date, "D");
  EXPECT_EQ(frameOfAnswer, 4);
  // The flag stays true through frames 5 and 6, yet the callback ran only once.
  EXPECT_EQ(whenRan, 1);
}
