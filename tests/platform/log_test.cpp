/*
 * Checks the logger through two process-wide settings, the sink that takes the lines and the debug
 * flag. Each test switches the flag off again and puts a sink it replaced back, because later
 * tests share both.
 */
#include "platform/sys/Log.h"

#include <gtest/gtest.h>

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

TEST(Log, LogWantedFollowsTheSinkAndTheDebugFlag) {
  {
    LogCapture cap;
    EXPECT_TRUE(LogWanted(LogLevel::Info));
    EXPECT_TRUE(LogWanted(LogLevel::Error));
    EXPECT_FALSE(LogWanted(LogLevel::Debug));
    SetDebugLogging(true);
    EXPECT_TRUE(LogWanted(LogLevel::Debug));
    SetDebugLogging(false);
  }
  // An empty sink drops every line, so nothing asks for one to be built.
  LogSink old = SetLogSink({});
  Log("dropped");
  SetDebugLogging(true);
  EXPECT_FALSE(LogWanted(LogLevel::Info));
  // The flag is on here, so it is the empty sink that makes this false.
  EXPECT_FALSE(LogWanted(LogLevel::Debug));
  SetDebugLogging(false);
  SetLogSink(std::move(old));
  EXPECT_TRUE(LogWanted(LogLevel::Error));
}
