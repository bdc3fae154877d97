/*
 * Holds the company's balances and drives its six managers. Each tick DailySettlement stretches
 * the game step by the remaining double-speed time and passes it to production, while a changed
 * calendar key starts new daily tasks and clears the ad counts. A deduction checks the balance
 * before it changes anything. Save writes the balances as attributes, and the lists and managers
 * as children, of one element; Open reads that element back and holds its numbers to their ranges.
 * The managers are made before the company registers itself for Current().
 */
#include "sim/CompanyManager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/common/FloatText.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "names/NameCleaning.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"
#include "platform/text/Utf8.h"
#include "sim/FenDianManager.h"
#include "sim/ProduceManager.h"
#include "sim/SimHooks.h"
#include "sim/TaskManager.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentManager.h"
#include "staff/YuLeManager.h"

namespace {

// The cap, in seconds, on stored double-speed time, applied when time is added and when a save is
// read.
constexpr float kJiaSuMax = 7200.0f;
// Double-speed time below this counts as none, so a float remainder of the countdown does not keep
// it alive.
constexpr float kJiaSuEpsilon = 0.001f;
// The name box's field takes at most this many characters (code points).
constexpr size_t kNameMostChars = 20;

// Whether `key` (month x 100 + day) names a day of the calendar; February 29 is one, as the
// year of a stored key is not known.
bool IsCalendarDay(int32_t key) {
  // Key 229 splits into month 2 and day 29 and passes; 1301 gives month 13 and fails. The month is
  // tested first because it indexes this table.
  static constexpr int32_t kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int32_t month = key / 100;
  const int32_t day = key % 100;
  return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

// Companies in order of construction, newest last. The list holds plain pointers and owns nothing;
// constructor and destructor keep it in step with the living objects. Being local to the function,
// it exists by the first call, whatever the order of static initialisation.
std::vector<CompanyManager*>& LiveCompanies() {
  static std::vector<CompanyManager*> live;
  return live;
}

// Empty until a source is installed; UpdateTodayInfo takes an empty function to mean the game's
// own time.
std::function<platform::sys::DateTime()>& TimeSource() {
  static std::function<platform::sys::DateTime()> source;
  return source;
}

// Works in unsigned arithmetic, where overflow wraps instead of being undefined, as when a
// negative amount is taken from a very large balance.
int64_t WrapSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// Replaces what XML 1.0 does not allow in a document (C0 control characters, U+FFFE,
// U+FFFF, surrogate code points and bytes that are no UTF-8) by "-", so that the slot file
// always parses. Everything else is copied unchanged.
std::string XmlSafeText(const std::string& text) {
  std::string out;
  // Room enough for the result, as a unit is either copied as it is or replaced by one byte.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const platform::text::Utf8Unit unit = platform::text::DecodeUtf8At(text, i);
    if (!unit.valid || unit.cp < 0x20 || unit.cp == 0xFFFE || unit.cp == 0xFFFF) {
      out.push_back('-');
    } else {
      out.append(text, i, unit.bytes);
    }
    // Steps over the whole unit, so one bad unit gives one "-". The loop needs a step of at least
    // 1 byte to end.
    i += unit.bytes;
  }
  return out;
}

}  // namespace

CompanyManager::CompanyManager() {
  departmentM = std::make_unique<DepartmentManager>();
  yuleM = std::make_unique<YuLeManager>();
  daikuanM = std::make_unique<DaiKuanmanager>();
  // The task manager gets this pointer while fendianM and produceM are still null, so its
  // constructor must not use them.
  taskM = std::make_unique<TaskManager>(this);
  fendianM = std::make_unique<FenDianManager>();
  produceM = std::make_unique<ProduceManager>(this);
  // Registered last: while the managers are being built, Current() does not yet answer with this
  // company, and a constructor that throws leaves no dangling pointer in the list.
  LiveCompanies().push_back(this);
}

CompanyManager::~CompanyManager() {
  // Removes this entry wherever it stands, so companies may die in any order. The members are
  // destroyed after this body, when Current() no longer answers with this company.
  auto& live = LiveCompanies();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Null when no company is alive, so callers must allow for that.
CompanyManager* CompanyManager::Current() {
  auto& live = LiveCompanies();
  return live.empty() ? nullptr : live.back();
}

void CompanyManager::SetTimeSource(std::function<platform::sys::DateTime()> source) {
  TimeSource() = std::move(source);
}

// ---------------------------------------------------------------- assets

int64_t CompanyManager::GetMoney() const { return money.GetShowValue(); }
int64_t CompanyManager::GetSW() const { return shengwang.GetShowValue(); }
int64_t CompanyManager::GetZhuanShi() const { return zhuanshi.GetShowValue(); }
int32_t CompanyManager::GetStarRank() const { return static_cast<int32_t>(starrank.GetShowValue()); }

void CompanyManager::AddMoney(int64_t v) {
  money.AddValue(v);
  money.LimitValue();
}

void CompanyManager::SetMoney(int64_t v) {
  money.SetValue(v);
  money.LimitValue();
}

bool CompanyManager::DeductMoney(int64_t v, bool istips) {
  // A cost equal to the balance is accepted: with 500 held, 500 is paid and 501 is refused.
  if (GetMoney() < v) {
    if (istips) SimHooks::ShowLog(LgManager::GetLgById(46), LogType::LogType_error);
    return false;
  }
  money.SetValue(WrapSub(GetMoney(), v));
  money.LimitValue();
  return true;
}

// Reputation and diamonds, unlike money, are not passed through LimitValue after a change.
void CompanyManager::AddSW(int64_t v) { shengwang.AddValue(v); }
void CompanyManager::SetSW(int64_t v) { shengwang.SetValue(v); }
void CompanyManager::AddZhuanShi(int64_t v) { zhuanshi.AddValue(v); }
void CompanyManager::SetZhuanShi(int64_t v) { zhuanshi.SetValue(v); }

bool CompanyManager::DeductZhuanShi(int64_t v, bool istips) {
  if (GetZhuanShi() < v) {
    if (istips) SimHooks::ShowLog(LgManager::GetLgById(45), LogType::LogType_error);
    return false;
  }
  zhuanshi.SetValue(WrapSub(GetZhuanShi(), v));
  return true;
}

void CompanyManager::SetStarRank(int32_t v) { starrank.SetValue(v); }
void CompanyManager::UpStarRank() { starrank.AddValue(1); }

// ---------------------------------------------------------------- double speed

int32_t CompanyManager::GetJiaSuTime() {
  // Reading also tidies: a remainder under kJiaSuEpsilon is written back as 0, which is why this
  // method is not const.
  if (jiasutime.GetShowValue() < kJiaSuEpsilon) jiasutime.SetValue(0.0f);
  return TruncToInt32(jiasutime.GetShowValue());
}

void CompanyManager::AddJiaSuTime(int64_t v) {
  // Builds on whole seconds, so a fraction is dropped: 100.7 s left plus 600 gives 700. The
  // unsigned sum wraps rather than overflowing.
  const int64_t total = static_cast<int64_t>(static_cast<uint64_t>(v) + static_cast<uint64_t>(GetJiaSuTime()));
  // With 7000 s left, adding 500 stops at 7200.
  jiasutime.SetValue(std::min(static_cast<float>(total), kJiaSuMax));
}

void CompanyManager::DailySettlement(float updatetime, float realtime) {
  // The time left before this tick decides the step; the countdown follows at the end.
  const float s = jiasutime.GetShowValue();
  const float covered = std::max(0.0f, std::min(updatetime, s));
  const float rest = std::max(0.0f, updatetime - s);
  // Only the part of the step covered by double speed counts twice. With updatetime 0.1 and 0.04 s
  // left, covered is 0.04, rest 0.06 and step 0.14. With nothing left the step stays 0.1.
  const float step = covered * (s > 0.0f ? 2.0f : 1.0f) + rest;
  if (produceM) produceM->DailySettlement(step, realtime);
  if (s < kJiaSuEpsilon) return;
  // The time runs down by real seconds, not by the game step, and ends at exactly 0.
  const float left = s - realtime;
  jiasutime.SetValue(left < kJiaSuEpsilon ? 0.0f : left);
}

// ---------------------------------------------------------------- offline income

int64_t CompanyManager::HandleOffLineProfitEvent(float dt) const {
  // Income per second times dt, so dt is in seconds: 150 a second over 60 gives 9000. The amount
  // is only computed here, neither paid nor stored. The float product keeps about seven
  // significant digits, and its fraction is cut off.
  const int64_t perSecond = produceM ? produceM->ReallySecondIncome() : 0;
  return TruncToInt64(static_cast<float>(perSecond) * dt);
}

void CompanyManager::SetOfflineTime(int64_t minutes) { offlinetime.SetValue(minutes); }
void CompanyManager::SetOfflineProfit(int64_t profit) { offlienprofit.SetValue(profit); }
int32_t CompanyManager::GetOffLineTime() const { return static_cast<int32_t>(offlinetime.GetShowValue()); }
int64_t CompanyManager::GetOffLineProfit() const { return offlienprofit.GetShowValue(); }

// Both must be positive: time away without income, or the reverse, does not count.
bool CompanyManager::IsHaveOffLineProfit() const { return GetOffLineTime() > 0 && GetOffLineProfit() > 0; }

void CompanyManager::ResetOffLineInfo() {
  offlinetime.SetValue(0);
  offlienprofit.SetValue(0);
}

// ---------------------------------------------------------------- calendar day

void CompanyManager::UpdateTodayInfo() {
  // An installed source takes precedence over the game's clock.
  const auto& source = TimeSource();
  if (source) {
    UpdateTodayInfo(source());
    return;
  }
  // The game's current time (network time moved to UTC+8, or its device-clock fallback);
  // the device's local time while no time service runs.
  const platform::sys::DateTime now = GameManager::CurrentTime();
  UpdateTodayInfo(now == platform::sys::DateTime::MinValue() ? platform::sys::GetClock().LocalNow() : now);
}

void CompanyManager::UpdateTodayInfo(const platform::sys::DateTime& now) {
  const int32_t key = CommonData::ConverTodayDate(now.Month(), now.Day());
  // Any difference counts, even a clock set back. 3 May gives key 503; a fresh company holds 0,
  // which matches no date, so its first check begins a new day.
  if (key != TodayDate) {
    // Stored first, since BeginNewToday logs the new key.
    TodayDate = key;
    BeginNewToday();
  }
}

void CompanyManager::BeginNewToday() {
  platform::sys::Log(FormatText("开启新的一天:{0}", TodayDate));
  if (taskM) taskM->NewDay();
  ResetEverydayAdsInfo();
}

// A missing entry reads as 0, so emptying the list resets the count of each kind of asset.
void CompanyManager::ResetEverydayAdsInfo() { zichanadscountlist.Clear(); }

int32_t CompanyManager::GetZCAdsCount(ZiChanType type) const {
  const TempData* count = zichanadscountlist.Find(EnumInt(type));
  if (!count) return 0;
  // Limited to 0..INT32_MAX before narrowing, so a huge 64-bit count cannot turn negative.
  return static_cast<int32_t>(std::clamp<int64_t>(count->GetShowValue(), 0, INT32_MAX));
}

void CompanyManager::AddZCAdsCount(ZiChanType type, int32_t n) {
  // Find gives a pointer into the list, so an existing count grows in place; the first ad of a
  // kind adds its entry.
  if (TempData* count = zichanadscountlist.Find(EnumInt(type))) {
    count->AddValue(n);
  } else {
    TempData first;
    first.SetValue(n);
    zichanadscountlist.Add(EnumInt(type), first);
  }
}

// ---------------------------------------------------------------- rank records

void CompanyManager::AddPingJiRecord2(int32_t lvl, int32_t day) {
  // The first day recorded for a rank stands; later calls for that rank change nothing.
  if (pingjiRocordList.ContainsKey(lvl)) return;
  TempData v;
  v.SetValue(day);
  pingjiRocordList.Add(lvl, v);
}

int32_t CompanyManager::GetPingJiTime(int32_t lvl) const {
  const TempData* day = pingjiRocordList.Find(lvl);
  // 0 stands for a rank without a record.
  return day ? static_cast<int32_t>(day->GetShowValue()) : 0;
}

// ---------------------------------------------------------------- slot section

void CompanyManager::Init() {
  // The company's own starting values are in place before the managers' Init calls run.
  starrank.SetValue(0);
  SetMoney(10000);
  zhuanshi.SetValue(5);
  name = LgManager::GetLgById(50);
  jiasutime.SetValue(0.0f);
  if (departmentM) departmentM->Init();
  if (yuleM) yuleM->Init();
  if (fendianM) fendianM->Init();
  if (produceM) produceM->Init();
}

std::string CompanyManager::Save() const {
  const float js = jiasutime.GetShowValue();
  // Rounds as GetJiaSuTime does but without its write-back, as Save is const; 7.9 s is saved as 7.
  const int32_t jiasuSeconds = js < kJiaSuEpsilon ? 0 : TruncToInt32(js);
  std::string text = "<" + FileKey();
  // The name goes through three cleaning steps, the XML one last, because it sits inside a quoted
  // attribute.
  text += FormatText(" money=\"{0}\" sw=\"{1}\" zs=\"{2}\" lvl=\"{3}\"  name=\"{4}\"  jiasutime=\"{5}\" ", GetMoney(),
                     GetSW(), GetZhuanShi(), GetStarRank(),
                     XmlSafeText(names::ReplaceMarkupChars(SimHooks::CleanName(name))), jiasuSeconds);
  // 0 means no day has been recorded; the attribute is then left out, and Open keeps the key it
  // has.
  if (TodayDate != 0) text += FormatText("todaydate=\"{0}\" ", TodayDate);
  text += ">\n";
  for (const std::string& list : {CommonData::ListToString("zcadscountlist", zichanadscountlist),
                                  CommonData::ListToString("pingjirecordlist", pingjiRocordList)}) {
    if (!list.empty()) text += list + "\n";
  }
  // A missing manager gives an empty string, which the loop below skips. Open finds the sections
  // by tag, so their order here only sets the order of loading.
  const std::string sections[] = {
      departmentM ? departmentM->Save() : std::string(), yuleM ? yuleM->Save() : std::string(),
      daikuanM ? daikuanM->Save() : std::string(),       taskM ? taskM->Save() : std::string(),
      fendianM ? fendianM->Save() : std::string(),       produceM ? produceM->Save() : std::string(),
  };
  for (const std::string& section : sections) {
    if (!section.empty()) text += section + "\n";
  }
  text += "</" + FileKey() + ">";
  return text;
}

void CompanyManager::Open(const platform::xml::Element& dateElm) {
  // The lists are emptied first, so one that is absent from the save ends empty. Attributes
  // differ: a number that is absent or unreadable leaves the current value in place.
  zichanadscountlist.Clear();
  pingjiRocordList.Clear();

  // Only logs; the field concerned stays as it was.
  auto badNumber = [](std::string_view attr, std::string_view value) {
    platform::sys::LogError("公司属性不是数字：" + std::string(attr) + "=\"" + std::string(value) + "\"");
  };
  for (const auto [attr, value] : dateElm.AttributeViews()) {
    if (attr == "money" || attr == "sw" || attr == "zs") {
      const std::optional<int64_t> v = ParseInt64(value.c_str());
      if (!v) {
        badNumber(attr, value);
      } else {
        // Money, fame and diamonds never fall below 0 in play.
        const int64_t kept = loadcheck::Clamp<int64_t>(FileKey(), attr, *v, 0, INT64_MAX);
        if (attr == "money") {
          // Going through the setter makes loaded money pass LimitValue just as earned money does.
          SetMoney(kept);
        } else if (attr == "sw") {
          SetSW(kept);
        } else {
          SetZhuanShi(kept);
        }
      }
    } else if (attr == "lvl") {
      const std::optional<int32_t> v = ParseInt32(value.c_str());
      if (!v) {
        badNumber(attr, value);
      } else {
        // The rank indexes bonuses and caps: keep it inside 0..66.
        SetStarRank(loadcheck::Clamp(FileKey(), attr, *v, 0, CommonData::GetMaxStarRank()));
      }
    } else if (attr == "name") {
      // Longer than the name box lets a player type: the characters it would have taken.
      name = loadcheck::HoldChars(FileKey(), attr, value.view(), kNameMostChars);
    } else if (attr == "jiasutime") {
      const std::optional<float> v = ParseFloatText(value.c_str());
      if (!v) {
        badNumber(attr, value);
      } else {
        // Double-speed time lies in 0..7200 s; a value outside would distort the game step.
        jiasutime.SetValue(loadcheck::Clamp(FileKey(), attr, *v, 0.0f, kJiaSuMax));
      }
    } else if (attr == "todaydate") {
      const std::optional<int32_t> v = ParseInt32(value.c_str());
      if (!v) {
        badNumber(attr, value);
      } else if (*v == 0 || IsCalendarDay(*v)) {
        // 0 is accepted as "no day recorded": the next day check then finds a difference and
        // begins a new day.
        TodayDate = *v;
      } else {
        // A month x 100 + day; anything else is no date, so today's tasks are drawn afresh.
        loadcheck::Report(FileKey(), attr, value, "not a month and day, skipped");
      }
    } else {
      platform::sys::Log("有未读取的公司属性：" + std::string(attr));
    }
  }

  // Lets the first child of each tag through; a repeated one is skipped, so it cannot overwrite
  // what was loaded.
  loadcheck::FirstOnly once(FileKey());
  for (const platform::xml::Element child : dateElm.ChildElements()) {
    const std::string_view key = child.NameView();
    if (!once.First(key)) continue;
    // The ids are the enum's numbers, and the + 1 in the range below takes in zs itself.
    if (key == "zcadscountlist") {
      // Today's rewarded ads per kind of asset: 0 up to the daily limit.
      CommonData::StringToList(child, zichanadscountlist, IdRange::Count(EnumInt(ZiChanType::zs) + 1));
      loadcheck::ClampValues("companymanager zcadscountlist", zichanadscountlist, 0,
                             [](int32_t) { return CommonData::GetAddZCLimit(); });
    } else if (key == "pingjirecordlist") {
      // The game day on which each star rank (1 to 66) was reached.
      CommonData::StringToList(child, pingjiRocordList, IdRange{1, CommonData::GetMaxStarRank() + 1});
      // Days have no upper limit beyond the 32-bit range that GetPingJiTime returns.
      loadcheck::ClampValues("companymanager pingjirecordlist", pingjiRocordList, 0, [](int32_t) { return INT32_MAX; });
    } else if (key == "departmentmanager") {
      if (departmentM) departmentM->Open(child);
    } else if (yuleM && key == yuleM->FileKey()) {
      // This section's tag comes from the manager itself, so without a manager the element ends in
      // the log below.
      yuleM->Open(child);
    } else if (key == "daikuanmanager") {
      if (daikuanM) daikuanM->Open(child);
    } else if (key == "taskmanager") {
      if (taskM) taskM->Open(child);
    } else if (key == "fendianmanager") {
      if (fendianM) fendianM->Open(child);
    } else if (key == "producemanager") {
      if (produceM) produceM->Open(child);
    } else {
      // An unknown section is only logged, and loading goes on with the next child.
      platform::sys::Log("有未读取的公司列表：" + std::string(key));
    }
  }
}
