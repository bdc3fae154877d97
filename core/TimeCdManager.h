#pragma once
// The tick's real-time accumulator, the cool-down table and the stored exit time. It counts and
// reports what is due; TurnBased runs it (the settlement, the pop-up queue, the offline income).
// The current time and the star rank are given by the caller; it reads no game state itself.
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/DataEnum.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "platform/sys/DateTime.h"
#include "platform/xml/Xml.h"

class TimeCdManager {
 public:
  // A catch-up for time spent away, found due here and run by TurnBased.
  struct OffLineDue {
    // The credited seconds: the time away capped to the star rank's limit, at least 60.
    int32_t seconds = 0;
    // The star rank's offline limit in minutes.
    int32_t capMinutes = 0;
    // After a load the real-second timers also run down by the credited time.
    bool afterLoad = false;
  };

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
  // Gathers the real time since the last call. Once 0.1 s have gathered a tick is due: the
  // cool-downs count down by the gathered seconds, gathering starts again and those seconds are
  // returned for the rest of the tick. 0 while no tick is due.
  float UpdateTime();
  // Counts every cool-down down by dt seconds.
  void HandleTimeInfo(float dt);
  void SetCd(TimeCDType type, int64_t v);
  float GetCd(TimeCDType type) const;
  void AddCd(TimeCDType type, float addv);

  std::string FileKey() const { return "timecdmanager"; }
  // The section text, with `now` as the exit time.
  std::string Save(platform::sys::DateTime now) const;
  void Open(const platform::xml::Element& dateElm);

  // After a slot was read: the catch-up for the time from the stored exit time to `now`, at the
  // company's star rank `starRank`.
  void LoadFinishCallBack(platform::sys::DateTime now, int32_t starRank);
  void HandleOffLineTimeEvent(platform::sys::DateTime newtime, platform::sys::DateTime oldtime, bool islogingame,
                              int32_t starRank);
  // Caps the time away to the limit of star rank `starRank`. A minute or more is due as a
  // catch-up (after a load the cool-downs count down by it at once); less is nothing.
  void OffLineTimEvent(int32_t offlineseconds, bool islogingame, int32_t starRank);
  // The catch-up found due and not yet handed over, if any; handed over once.
  std::optional<OffLineDue> TakeOffLineDue();
  void ResetCheck() { checkTime = 0; }

  // Seconds from oldtime to newtime, truncated toward zero and saturated to 32 bits.
  static int32_t OffLineSeconds(platform::sys::DateTime newtime, platform::sys::DateTime oldtime);

 private:
  std::optional<OffLineDue> offLineDue_;
};
