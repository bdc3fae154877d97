/*
 * Gets the current date-time from the Date headers of web answers and keeps it running on the
 * real-time clock. InitTime sends one request per endpoint; the first readable answer, moved to
 * UTC+8, becomes the base time, and later answers leave it alone. Each request ends in
 * OnNetWorkTimeDelEvent, which reports the attempt's outcome through onNetWorkTimeDelCallBack.
 * That callback has to be set before the outcome arrives, because nothing is kept for one set
 * afterwards. UseLocalTime sets the same base from the device clock.
 */
#include "core/NetWorkTime.h"

#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "platform/app/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

using platform::sys::DateTime;
using platform::sys::Log;
using platform::sys::LogError;

namespace {
float RealTimeNow() { return static_cast<float>(platform::sys::GetClock().RealtimeSinceStartup()); }
constexpr double kBeijingOffsetHours = 8.0;
}  // namespace

NetWorkTime::NetWorkTime() {
  for (size_t i = 0; i < timeUrls.size(); ++i) timeUrls[i] = BuildSettings::kTimeUrls[i];
}

// The failure count restarts with each attempt, but isGetTime does not, so a repeated attempt
// keeps a base time that was already taken.
void NetWorkTime::InitTime() {
  curReqCount = 0;
  for (const auto& url : timeUrls) GetNetworkTime(url);
}

void NetWorkTime::GetNetworkTime(const std::string& url) {
  platform::net::HttpRequestOptions options;
  options.timeoutSeconds = 3.0;
  platform::app::Scheduler* scheduler = GameManager::GetScheduler();
  // Each routine finishes on the main loop one frame after its request completed.
  std::weak_ptr<NetWorkTime*> weak = self_;
  // The routine holds a weak pointer instead of this, and tests it both here and in each deferred
  // step, since the object may be destroyed between the answer and the later frame.
  auto finish = [weak, url, scheduler](const platform::net::HttpRequest& req) {
    auto alive = weak.lock();
    if (!alive) return;
    (void)alive;
    const platform::net::HttpResponse& res = req.Response();
    std::function<void()> next;
    if (!res.Ok()) {
      Log("server time orror : " + (res.error.empty() ? "HTTP " + std::to_string(res.status) : res.error));
      next = [weak] {
        if (auto a = weak.lock()) (*a)->OnNetWorkTimeDelEvent(-1);
      };
    } else {
      std::optional<std::string> date = res.Header("DATE");
      if (!date || date->empty()) {
        Log("DATE is null");
        next = [weak] {
          if (auto a = weak.lock()) (*a)->OnNetWorkTimeDelEvent(-1);
        };
      } else {
        // The header is parsed while the response is at hand; the deferred step carries only the
        // resulting value.
        DateTime dt = GMT2Local(*date);
        Log("url:" + url + " ; gmtdate:" + *date + " ; beijin:" + dt.ToInvariantString());
        next = [weak, dt] {
          auto a = weak.lock();
          if (!a) return;
          NetWorkTime* me = *a;
          // MinValue is how GMT2Local reports an unreadable date, so it counts as a failed request
          // just like a missing header.
          if (dt == DateTime::MinValue()) {
            me->OnNetWorkTimeDelEvent(-1);
            return;
          }
          // Base time and clock reading are taken together, so the elapsed time starts at zero for
          // exactly this date. A second good answer finds the flag set and changes neither.
          if (!me->isGetTime) {
            me->isGetTime = true;
            me->loginTime = dt;
            me->gamebegintime = RealTimeNow();
          }
          me->OnNetWorkTimeDelEvent(0);
        };
      }
    }
    if (scheduler) {
      // Results arrive in the frame's poll, before its routines run: 2 = the next frame.
      scheduler->AfterFrames(2, std::move(next));
    } else {
      next();
    }
  };
  platform::net::GetHttpClient().Get(url, options, finish);
}

DateTime NetWorkTime::GMT2Local(const std::string& gmtIn) {
  DateTime r = DateTime::MinValue();
  std::string gmt = gmtIn;
  enum class Pattern { None, Offset, Rfc1123 } pattern = Pattern::None;
  // An offset form such as "08:12:31 GMT+0000" loses its zone name and becomes "08:12:31 +0000"
  // for the numeric parser. A plain "Tue, 15 Nov 1994 08:12:31 GMT" skips this block, is read as
  // RFC 1123 and comes out as 16:12:31 on the same day.
  if (gmt.find("+0") != std::string::npos) {
    for (size_t p; (p = gmt.find("GMT")) != std::string::npos;) gmt.erase(p, 3);
    // Removing the zone name can leave a double blank before the offset.
    for (size_t p; (p = gmt.find("  ")) != std::string::npos;) gmt.erase(p, 1);
    while (!gmt.empty() && gmt.back() == ' ') gmt.pop_back();
    pattern = Pattern::Offset;
  }
  std::string upper = gmt;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (upper.find("GMT") != std::string::npos) pattern = Pattern::Rfc1123;
  std::string error;
  if (pattern != Pattern::None) {
    std::optional<DateTime> utc =
        pattern == Pattern::Rfc1123 ? DateTime::ParseRfc1123(gmt, &error) : DateTime::ParseNumericOffset(gmt, &error);
    if (!utc) {
      LogError("GMT2Local catch");
      return r;
    }
    r = utc->AddHours(kBeijingOffsetHours);
    Log("~~~~cur time  " + r.ToInvariantString());
    return r;
  }
  std::optional<DateTime> any = DateTime::Parse(gmt, &error);
  LogError("pattern == null!");
  if (!any) {
    LogError("GMT2Local catch");
    return r;
  }
  return *any;
}

void NetWorkTime::OnNetWorkTimeDelEvent(int nCode) {
  const int total = static_cast<int>(timeUrls.size());
  if (nCode == 0) {
    if (onNetWorkTimeDelCallBack) {
      Log("获取时间成功 ");
      // The callback is moved out and the field cleared before the call, so it runs once per
      // setting and may itself install a new one for another attempt.
      NetWorkTimeDel cb = std::move(onNetWorkTimeDelCallBack);
      onNetWorkTimeDelCallBack = nullptr;
      cb(TimeState::state_success);
    }
    return;
  }
  curReqCount += 1;
  std::string counts = std::to_string(curReqCount) + "/" + std::to_string(total);
  // Failure is reported only when every endpoint has failed: with four endpoints, three failures
  // and one success stop at 3/4 and never get here.
  if (curReqCount == total) {
    if (onNetWorkTimeDelCallBack) {
      NetWorkTimeDel cb = std::move(onNetWorkTimeDelCallBack);
      onNetWorkTimeDelCallBack = nullptr;
      cb(TimeState::state_fail);
    }
    Log("全部失败 : " + counts);
  } else {
    Log("失败次数 : " + counts);
  }
}

void NetWorkTime::UseLocalTime() {
  // With the flag set, a network answer that arrives later does not replace the device-clock base.
  isGetTime = true;
  // Device UTC moved to UTC+8, like the network time, so that offline time and the calendar
  // day do not jump by the device's time-zone difference.
  loginTime = platform::sys::GetClock().UtcNow().AddHours(kBeijingOffsetHours);
  gamebegintime = RealTimeNow();
  Log("localtime: " + loginTime.ToInvariantString());
}

// With a base of 10:00:00 taken at 20 s on the real-time clock, a reading of 80 s gives 10:01:00.
// Changing the device's date does not enter into it.
DateTime NetWorkTime::GetCurrentTime() const {
  float elapsed = RealTimeNow() - gamebegintime;
  return loginTime.AddSeconds(static_cast<double>(elapsed));
}

// Date() drops the time of day, so GetDay(0) is today's midnight and GetDay(1) tomorrow's.
DateTime NetWorkTime::GetDay(int day) const { return GetCurrentTime().Date().AddDays(day); }

void NetWorkTime::CompareGameTime() {
  std::string saved = platform::prefs::GetPrefs().GetString("SavedAfterDayTime", "11/30/2018 00:00:00 AM");
  std::optional<DateTime> t = DateTime::Parse(saved);
  if (!t) return;
  // The comparison decides nothing.
  (void)(GetDay(0) > t->Date());
}
