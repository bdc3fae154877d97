#pragma once
// The tick's real-time accumulator, the cool-down table and the stored exit time.
#include <cstdint>
#include <string>

#include "core/common/DataEnum.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "platform/sys/DateTime.h"
#include "platform/xml/Xml.h"

class TimeCdManager {
 public:
  // Real time gathered since the last tick, seconds.
  float curStep = 0.0f;
  // The clock's real time since start-up at the last update (the reference point).
  float inittime = 0.0f;
  int64_t checkTime = 0;
  // The exit time read from the slot file; MinValue until a slot is read.
  platform::sys::DateTime lastExitTime;
  // Remaining seconds of each running cool-down, by TimeCDType.
  OrderedMap<int32_t, TempDataF> cdlist;

  void Init();
  // Gathers real time and runs a tick once 0.1 s have gathered.
  void UpdateTime();
  // Counts every cool-down down by dt seconds.
  void HandleTimeInfo(float dt);
  void SetCd(TimeCDType type, int64_t v);
  float GetCd(TimeCDType type) const;
  void AddCd(TimeCDType type, float addv);

  std::string FileKey() const { return "timecdmanager"; }
  std::string Save() const;
  void Open(const platform::xml::Element& dateElm);

  void LoadFinishCallBack();
  void HandleOffLineTimeEvent(platform::sys::DateTime newtime, platform::sys::DateTime oldtime, bool islogingame);
  void OffLineTimEvent(int32_t offlineseconds, bool islogingame);
  void ResetCheck() { checkTime = 0; }

  // Seconds from oldtime to newtime, truncated toward zero and saturated to 32 bits.
  static int32_t OffLineSeconds(platform::sys::DateTime newtime, platform::sys::DateTime oldtime);
};
