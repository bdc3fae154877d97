#pragma once
// The current date-time from the Date header of web answers (moved to UTC+8), with the device
// clock as fallback; afterwards it runs on the real-time clock.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/common/DataEnum.h"
#include "platform/sys/DateTime.h"

using NetWorkTimeDel = std::function<void(TimeState state)>;

class NetWorkTime {
 public:
  NetWorkTime();
  NetWorkTime(const NetWorkTime&) = delete;
  NetWorkTime& operator=(const NetWorkTime&) = delete;

  std::array<std::string, 4> timeUrls;
  platform::sys::DateTime loginTime;
  NetWorkTimeDel onNetWorkTimeDelCallBack;
  int32_t curReqCount = 0;
  bool isGetTime = false;
  float gamebegintime = 0.0f;

  void Init() {}
  // Starts one attempt: one request per endpoint, all in the same frame.
  void InitTime();
  void GetNetworkTime(const std::string& url);
  // Reads a Date header value and moves it to UTC+8; MinValue when unreadable.
  static platform::sys::DateTime GMT2Local(const std::string& gmt);
  void OnNetWorkTimeDelEvent(int nCode);
  // The device-clock fallback (device UTC + 8 h).
  void UseLocalTime();
  platform::sys::DateTime GetCurrentTime() const;
  platform::sys::DateTime GetDay(int day) const;
  void CompareGameTime();

 private:
  // Requests still in flight reach this object only while it lives.
  std::shared_ptr<NetWorkTime*> self_ = std::make_shared<NetWorkTime*>(this);
};
