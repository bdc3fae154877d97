/*
 * Turns the clock's running time into ticks of at least 0.1 s and counts the cool-down table down
 * by them. Init has to set the reference point before the first UpdateTime, or the whole time
 * since start-up counts as passed. Open restores the table and the exit time from a slot, and
 * LoadFinishCallBack measures the time away from that exit time, so it comes after Open. Time away
 * is capped, and a minute or more waits in offLineDue_ until TakeOffLineDue collects it.
 */
#include "core/TimeCdManager.h"

#include <cmath>
#include <limits>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

namespace {
float RealTimeNow() { return static_cast<float>(platform::sys::GetClock().RealtimeSinceStartup()); }

bool IsBelowMin(float v) { return !(v >= 0.001f); }  // also drops a NaN

// Gives the highest value a stored cool-down may hold, in seconds. The configured limit is in
// minutes, hence the factor 60; an ad wait of 30 s allows 31.
float MostCd(int32_t id) {
  const auto type = static_cast<TimeCDType>(id);
  if (type == TimeCDType::jinshouzhi_ads) {
    int32_t per = 0, limit = 0;
    CommonData::GetJinSHouZHiConfig(per, limit);
    return static_cast<float>(limit * 60);
  }
  if (type == TimeCDType::jinshouzhi_cd) return 0.001f + 1.0f;
  return static_cast<float>(CommonData::GetAdsWaitSeconds(type) + 1);
}
}  // namespace

void TimeCdManager::Init() { inittime = RealTimeNow(); }

float TimeCdManager::UpdateTime() {
  float now = RealTimeNow();
  // Short frames add up: at 0.04 s a frame, the third call returns about 0.12 and the two before
  // it return 0.
  curStep += now - inittime;
  inittime = now;
  if (curStep < 0.1f) return 0.0f;
  float t = curStep;
  HandleTimeInfo(t);
  // The remainder above 0.1 s is dropped, not carried.
  curStep = 0.0f;
  return t;
}

// Builds a new table without the finished entries, so nothing is erased during the loop. With dt
// 0.5, an entry of 2.0 becomes 1.5 and one of 0.3 disappears, after which GetCd answers 0 for it.
void TimeCdManager::HandleTimeInfo(float dt) {
  OrderedMap<int32_t, TempDataF> kept;
  for (const auto& [type, value] : cdlist) {
    float shown = value.GetShowValue();
    if (IsBelowMin(shown)) continue;
    float next = std::max(shown - dt, 0.0f);
    if (IsBelowMin(next)) continue;
    TempDataF v;
    v.SetValue(next);
    kept.Add(type, v);
  }
  cdlist = std::move(kept);
}

// Replaces whatever time was left, where AddCd extends it.
void TimeCdManager::SetCd(TimeCDType type, int64_t v) {
  TempDataF d;
  d.SetValue(static_cast<float>(v));
  cdlist.Set(EnumInt(type), d);
}

float TimeCdManager::GetCd(TimeCDType type) const {
  const TempDataF* d = cdlist.Find(EnumInt(type));
  if (!d) return 0.0f;
  float v = d->GetShowValue();
  return v > 0.0f ? v : 0.0f;
}

void TimeCdManager::AddCd(TimeCDType type, float addv) {
  if (TempDataF* d = cdlist.Find(EnumInt(type))) {
    d->AddValue(addv);
  } else {
    TempDataF v;
    v.SetValue(addv);
    cdlist.Add(EnumInt(type), v);
  }
}

std::string TimeCdManager::Save(platform::sys::DateTime now) const {
  std::string s = "<timecdmanager lastExitTime=\"" + now.ToInvariantString() + "\" >\n";
  if (!cdlist.empty()) s += CommonData::ListToString("cdlist", cdlist);
  s += "</timecdmanager>";
  return s;
}

void TimeCdManager::Open(const platform::xml::Element& dateElm) {
  // Cleared first, so a slot without a cdlist does not inherit the cool-downs of the game played
  // before. Save leaves the element out when the table is empty.
  cdlist.clear();
  if (auto v = dateElm.Attribute("lastExitTime")) {
    std::string error;
    // The invariant form is how the time is written; it reads the same through the general
    // reader, which is the fallback for every other form.
    std::optional<platform::sys::DateTime> t = platform::sys::DateTime::ParseInvariant(*v, nullptr);
    if (!t) t = platform::sys::DateTime::Parse(*v, &error);
    if (t) {
      lastExitTime = *t;
    } else {
      lastExitTime = platform::sys::DateTime::MinValue();
      platform::sys::LogError("timecdmanager: unreadable lastExitTime \"" + *v + "\", no stored exit time");
    }
  }
  loadcheck::FirstOnly once("timecdmanager");
  for (const platform::xml::Element child : dateElm.ChildElements()) {
    if (child.NameView() == "cdlist" && once.First("cdlist")) {
      CommonData::StringToList(child, cdlist, IdRange::Count(5));
      // Cool-downs count seconds down to 0 from what play sets: an ad's wait, added while less
      // than a second is left; the tenfold time, held to its limit; a second per tap.
      loadcheck::ClampValues("timecdmanager cdlist", cdlist, 0.0f, [](int32_t id) { return MostCd(id); });
    }
  }
}

void TimeCdManager::LoadFinishCallBack(platform::sys::DateTime now, int32_t starRank) {
  HandleOffLineTimeEvent(now, lastExitTime, true, starRank);
}

int32_t TimeCdManager::OffLineSeconds(platform::sys::DateTime newtime, platform::sys::DateTime oldtime) {
  // A clock set back gives a negative number, which OffLineTimEvent drops as less than a minute.
  double s = std::trunc(newtime.SecondsSince(oldtime));
  if (!(s == s)) return 0;
  // The limits are tested before the cast, because converting a double outside the 32-bit range is
  // undefined.
  if (s >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (s <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

void TimeCdManager::HandleOffLineTimeEvent(platform::sys::DateTime newtime, platform::sys::DateTime oldtime,
                                           bool islogingame, int32_t starRank) {
  OffLineTimEvent(OffLineSeconds(newtime, oldtime), islogingame, starRank);
}

void TimeCdManager::OffLineTimEvent(int32_t offlineseconds, bool islogingame, int32_t starRank) {
  int32_t cap = CommonData::InitLvlExtenInfo(starRank).offlinetime;
  // The cap is in minutes. Star rank 2 allows 80 minutes, so 10000 s away are credited as 4800 s.
  int32_t t = std::min(cap * 60, offlineseconds);
  platform::sys::Log("真实离线时长：" + std::to_string(t) + "秒 ； 转换后的离线：" + std::to_string(t / 60) + "分钟 ");
  if (t < 60) return;
  if (islogingame) HandleTimeInfo(static_cast<float>(t));
  // A catch-up that was not collected yet is replaced, not added to.
  offLineDue_ = OffLineDue{t, cap, islogingame};
}

std::optional<TimeCdManager::OffLineDue> TimeCdManager::TakeOffLineDue() {
  std::optional<OffLineDue> due = offLineDue_;
  // Emptied on handing over, so the same time away is not credited twice.
  offLineDue_.reset();
  return due;
}
