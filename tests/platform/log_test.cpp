#include <gtest/gtest.h>

#include "platform/sys/Log.h"

using namespace platform::sys;

TEST(Log, CaptureCollectsLinesAndDebugIsOffByDefault) {
  LogCapture cap;
  Log("plain");
  LogError("bad");
  LogDebug("hidden");
  ASSERT_EQ(cap.Lines().size(), 2u);
  EXPECT_EQ(cap.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(cap.Lines()[1].level, LogLevel::Error);
  EXPECT_FALSE(cap.Contains("hidden"));
  SetDebugLogging(true);
  LogDebug("shown");
  SetDebugLogging(false);
  EXPECT_TRUE(cap.Contains("shown"));
}
