/*
 * Checks the clocks that time the frames: a fake one moved by hand, the system one, and the shared
 * one that can be replaced. DeltaTime is measured between two BeginFrame calls, so time added by
 * Advance shows there only after the next BeginFrame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sys/Clock.h"

using namespace platform::sys;

TEST(Clock, FakeClockStepsRealTimeAndDeviceTimeTogether) {
  FakeClock c;
  const DateTime start = c.UtcNow();
  c.SetUtcOffsetSeconds(8 * 3600);
  EXPECT_EQ(c.LocalNow(), start.AddHours(8));

  c.BeginFrame();
  EXPECT_DOUBLE_EQ(c.DeltaTime(), 0.0);  // no previous frame
  c.Advance(0.25);
  c.BeginFrame();
  EXPECT_DOUBLE_EQ(c.DeltaTime(), 0.25);
  EXPECT_DOUBLE_EQ(c.RealtimeSinceStartup(), 0.25);
  EXPECT_EQ(c.UtcNow(), start.AddSeconds(0.25));
  EXPECT_EQ(c.FrameCount(), 2);

  // Setting the device clock back (as a player may) does not move real time.
  c.SetLocalNow(start);
  EXPECT_EQ(c.LocalNow(), start);
  // The UTC offset of 8 hours is still set, so a local time of start means that UTC is start minus
  // 8 hours.
  EXPECT_EQ(c.UtcNow(), start.AddHours(-8));
  c.BeginFrame();
  EXPECT_DOUBLE_EQ(c.DeltaTime(), 0.0);
  EXPECT_DOUBLE_EQ(c.RealtimeSinceStartup(), 0.25);
}

TEST(Clock, SystemClockIsMonotonicAndAgreesWithTheSystemTime) {
  SystemClock c;
  const double a = c.RealtimeSinceStartup();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const double b = c.RealtimeSinceStartup();
  EXPECT_GE(a, 0.0);
  EXPECT_GT(b, a);
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  // now is cut to whole seconds and so lags by up to one; the 2 second margin covers that and the
  // gap between the reads.
  EXPECT_NEAR(c.UtcNow().ToUnixSeconds(), now, 2.0);
  EXPECT_EQ(c.LocalNow().Date(), c.UtcNow().UtcToLocal(c.UtcOffsetSeconds()).Date());
  c.BeginFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  c.BeginFrame();
  EXPECT_GT(c.DeltaTime(), 0.0);
}

TEST(Clock, TheClockInUseCanBeReplaced) {
  FakeClock fake;
  fake.Advance(42);
  SetClock(&fake);
  EXPECT_DOUBLE_EQ(GetClock().RealtimeSinceStartup(), 42.0);
  SetClock(nullptr);
  EXPECT_NE(&GetClock(), static_cast<Clock*>(&fake));
}
