// Network time: reading Date headers, one attempt over four endpoints with the fake HTTP
// client, the device-clock fallback and the running clock.
#include <gtest/gtest.h>

#include <vector>

#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/NetWorkTime.h"
#include "platform/app/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

using platform::net::HttpOutcome;
using platform::net::HttpResponse;
using platform::sys::DateTime;

// Each header is converted to UTC and then moved forward 8 hours. With "GMT +0100" the offset
// counts: 10:00 is 09:00 UTC, which gives 17:00. The New Year case checks the carry: 20:00 on 31
// December becomes 04:00 on 1 January 2025.
TEST(GMT2Local, ReadsTheHeaderFormsAndMovesToUtcPlusEight) {
  struct Case {
    const char* header;
    std::optional<DateTime> expected;  // nullopt: MinValue
  };
  const Case cases[] = {
      {"Tue, 17 Dec 2024 10:00:00 GMT", DateTime::FromParts(2024, 12, 17, 18, 0, 0)},
      {"Tue, 17 Dec 2024 10:00:00 +0000", DateTime::FromParts(2024, 12, 17, 18, 0, 0)},
      {"Tue, 17 Dec 2024 10:00:00 GMT +0100", DateTime::FromParts(2024, 12, 17, 17, 0, 0)},
      {"Tue, 17 Dec 2024 20:30:00 +0800", DateTime::FromParts(2024, 12, 17, 20, 30, 0)},
      {"Tue, 31 Dec 2024 20:00:00 GMT", DateTime::FromParts(2025, 1, 1, 4, 0, 0)},
      // A general date-time text is taken as it stands (no pattern, no 8 hours).
      {"12/17/2024 10:00:00", DateTime::FromParts(2024, 12, 17, 10, 0, 0)},
      {"Mon, 17 Dec 2024 10:00:00 GMT", std::nullopt},  // wrong weekday
      {"garbage GMT", std::nullopt},
      {"garbage", std::nullopt},
      {"", std::nullopt},
  };
  // One capture spans the whole table, so the two messages checked below may come from any of its
  // rows.
  platform::sys::LogCapture log;
  for (const Case& c : cases)
    EXPECT_EQ(NetWorkTime::GMT2Local(c.header), c.expected.value_or(DateTime::MinValue())) << c.header;
  EXPECT_TRUE(log.Contains("GMT2Local catch"));
  EXPECT_TRUE(log.Contains("pattern == null!"));
}

namespace {

const char* kDate = "Tue, 17 Dec 2024 10:00:00 GMT";

class NetTimeTest : public ::testing::Test {
 protected:
  // The clock, HTTP client and scheduler are global hooks, and all three must be set before
  // InitTime() starts its requests.
  NetTimeTest() {
    platform::sys::SetClock(&clock);
    platform::net::SetHttpClient(&http);
    GameManager::SetScheduler(&scheduler);
    // The fake client finds its answers by address, so the tests use the same four built-in
    // addresses that an attempt requests by default.
    for (int i = 0; i < 4; ++i) urls.push_back(BuildSettings::kTimeUrls[i]);
    time.onNetWorkTimeDelCallBack = [this](TimeState s) { results.push_back(s); };
  }
  // Runs before the members are destroyed, so no global hook is left pointing at a dead object.
  ~NetTimeTest() override {
    GameManager::SetScheduler(nullptr);
    platform::net::SetHttpClient(nullptr);
    platform::sys::SetClock(nullptr);
  }
  // One frame of the main loop.
  void Frame() {
    // The clock moves first, then finished answers are delivered, then the routines run with the
    // new time. Tests that count frames depend on this order.
    clock.Advance(1.0 / 60);
    http.Poll();
    scheduler.Step(clock.RealtimeSinceStartup());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The header name is lower case here, and the time must be found under that spelling too.
  static HttpResponse DateAnswer(const std::string& date) { return HttpResponse::Answer(200, {{"date", date}}); }

  platform::sys::FakeClock clock;
  platform::net::FakeHttpClient http;
  platform::app::Scheduler scheduler;
  std::vector<std::string> urls;
  NetWorkTime time;
  std::vector<TimeState> results;
};

}  // namespace

TEST_F(NetTimeTest, FourHttpsRequestsWithThreeSecondTimeOuts) {
  time.InitTime();
  ASSERT_EQ(http.RequestedUrls(), urls);
  // Searching backwards from position 0 can match at the start alone, which makes this a prefix
  // test.
  for (const auto& u : urls) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
  for (const auto& o : http.RequestedOptions()) EXPECT_DOUBLE_EQ(o.timeoutSeconds, 3.0);
}

TEST_F(NetTimeTest, FirstReadableAnswerSetsTheTimeOneFrameAfterItCame) {
  http.SetAnswer(urls[0], HttpResponse::Failure(HttpOutcome::TimedOut, "Timeout was reached"));
  // The date is readable, but status 500 makes this answer a failure.
  http.SetAnswer(urls[1], HttpResponse::Answer(500, {{"Date", kDate}}));
  http.SetAnswer(urls[2], DateAnswer("Wed, 18 Dec 2024 00:00:00 GMT"), 1);
  http.SetAnswer(urls[3], DateAnswer("Thu, 19 Dec 2024 00:00:00 GMT"), 2);
  platform::sys::LogCapture log;
  time.InitTime();
  Frame();  // two failures arrive; they count one frame later
  EXPECT_EQ(time.curReqCount, 0);
  Frame();
  EXPECT_EQ(time.curReqCount, 2);
  EXPECT_TRUE(log.Contains("server time orror : "));
  EXPECT_FALSE(time.isGetTime);
  // Enough frames for the fourth answer to arrive as well, so that its later date had the chance
  // to overwrite the first.
  Frames(4);
  ASSERT_EQ(results, std::vector<TimeState>{TimeState::state_success});
  EXPECT_EQ(time.loginTime, *DateTime::FromParts(2024, 12, 18, 8, 0, 0));  // the first, not the later one
  // Only failures are counted; neither dated answer raises the number above 2.
  EXPECT_EQ(time.curReqCount, 2);
  EXPECT_TRUE(log.Contains("获取时间成功 "));
}

TEST_F(NetTimeTest, AnswerFirstThenThreeFailuresIsOneSuccess) {
  http.SetAnswer(urls[0], DateAnswer(kDate));
  // Status 200 without a Date header is a failure, and the delay of 2 makes these three arrive
  // after the success.
  for (int i = 1; i < 4; ++i) http.SetAnswer(urls[static_cast<size_t>(i)], HttpResponse::Answer(200, {}), 2);
  time.InitTime();
  Frames(6);
  EXPECT_EQ(results, std::vector<TimeState>{TimeState::state_success});
  // Failures are still counted after a success, but three are not four, so no failure is reported
  // on top.
  EXPECT_EQ(time.curReqCount, 3);
  EXPECT_EQ(time.loginTime, *DateTime::FromParts(2024, 12, 17, 18, 0, 0));
}

TEST_F(NetTimeTest, FourFailuresOfEveryKindAreOneFailure) {
  http.SetAnswer(urls[0], HttpResponse::Failure(HttpOutcome::NetworkError, "Could not resolve host"));
  http.SetAnswer(urls[1], HttpResponse::Failure(HttpOutcome::TimedOut, "Timeout was reached"), 1);
  http.SetAnswer(urls[2], HttpResponse::Answer(200, {{"Server", "x"}}), 2);  // no Date
  // The delays 0 to 3 spread the failures over successive frames, so the count can be watched
  // rising.
  http.SetAnswer(urls[3], DateAnswer("yesterday around noon"), 3);
  platform::sys::LogCapture log;
  time.InitTime();
  // An answer counts one frame after it arrives, so after three frames the last one is still
  // outstanding and nothing may be reported yet.
  Frames(3);
  EXPECT_TRUE(results.empty());
  Frames(3);
  EXPECT_EQ(results, std::vector<TimeState>{TimeState::state_fail});
  EXPECT_FALSE(time.isGetTime);
  EXPECT_TRUE(log.Contains("DATE is null"));
  EXPECT_TRUE(log.Contains("失败次数 : 3/4"));
  EXPECT_TRUE(log.Contains("全部失败 : 4/4"));
  // A new attempt starts counting again.
  results.clear();
  time.onNetWorkTimeDelCallBack = [this](TimeState s) { results.push_back(s); };
  for (const auto& u : urls) http.SetAnswer(u, DateAnswer(kDate));
  time.InitTime();
  // The count was 4 after the failed attempt; InitTime() resets it at once, before any frame runs.
  EXPECT_EQ(time.curReqCount, 0);
  Frames(3);
  EXPECT_EQ(results, std::vector<TimeState>{TimeState::state_success});
}

TEST_F(NetTimeTest, FallbackIsDeviceUtcPlusEightAndLateAnswersChangeNothing) {
  clock.SetUtcOffsetSeconds(-5 * 3600);  // the device sits in another time zone
  // 23:30 UTC plus 8 hours is 07:30 on the next day. If the device's own offset of -5 hours
  // slipped in, the result would differ.
  clock.SetUtcNow(*DateTime::FromParts(2025, 3, 1, 23, 30, 0));
  // Held back for 5 frames so that it arrives after the fallback has been taken; the ten frames
  // below go well past it.
  http.SetAnswer(urls[0], DateAnswer(kDate), 5);
  time.InitTime();
  time.UseLocalTime();
  EXPECT_TRUE(time.isGetTime);
  EXPECT_EQ(time.loginTime, *DateTime::FromParts(2025, 3, 2, 7, 30, 0));
  Frames(10);
  EXPECT_EQ(time.loginTime, *DateTime::FromParts(2025, 3, 2, 7, 30, 0));
}

TEST_F(NetTimeTest, CurrentTimeRunsOnTheRealTimeClock) {
  http.SetAnswer(urls[0], DateAnswer(kDate));
  time.InitTime();
  // The first frame delivers the answer and the second one reads it.
  Frames(2);
  ASSERT_TRUE(time.isGetTime);
  DateTime start = time.GetCurrentTime();
  // No frame runs after this jump, so the current time must be worked out from the clock on
  // request, not summed up frame by frame.
  clock.Advance(3600 * 5);
  EXPECT_NEAR(time.GetCurrentTime().SecondsSince(start), 3600 * 5, 0.01);
  // Five hours after 18:00 is 23:00, still 17 December, so one day ahead is midnight of the 18th.
  EXPECT_EQ(time.GetDay(1), *DateTime::FromParts(2024, 12, 18, 0, 0, 0));
}
