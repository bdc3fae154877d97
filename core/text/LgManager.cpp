/*
 * Answers text requests by number and builds composite texts by passing a table entry to
 * FormatText as the format string. GetLgById calls EnsureTables before Entry checks the bounds, so
 * a lookup works even if InitAllLg has not run. The tables and the tablesBuilt flag are shared by
 * the lookups, while the unit words sit in a function-local static that is built on its own first
 * use.
 */
#include "core/text/LgManager.h"

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Random.h"

namespace {

// Constant-initialised, so it already reads false when a lookup arrives during static start-up;
// InitAllLg sets it last, after filling the four tables.
bool tablesBuilt = false;

void EnsureTables() {
  if (!tablesBuilt) LgManager::InitAllLg();
}

// The index is a power of ten: its low two bits pick 10^0 to 10^3, and each higher bit, worth 4 to
// 128, adds the word for ten to that power. Index 13 is 1 + 4 + 8, giving 十万亿.
std::vector<std::string> BuildUnitWords() {
  std::vector<std::string> t;
  t.reserve(256);
  // Index 0 would compose to an empty string, so its word is set here and the loop starts at 1.
  t.emplace_back("个");
  static const char* const kSmall[4] = {"", "十", "百", "千"};
  static const char* const kBig[5] = {"万", "亿", "兆", "京", "垓"};
  for (int n = 1; n < 256; ++n) {
    std::string s = kSmall[n % 4];
    for (int b = 0; b < 5; ++b) {
      if (n & (4 << b)) s += kBig[b];
    }
    if (n & 128) s += "秭";
    t.push_back(std::move(s));
  }
  return t;
}

std::string Entry(const std::vector<std::string>& table, int32_t id) {
  // A literal rather than unKnowStr: lookups may run during other files' static start-up.
  if (id < 0 || static_cast<size_t>(id) >= table.size()) return "???";
  return table[static_cast<size_t>(id)];
}

}  // namespace

const std::string LgManager::unKnowStr = "???";
std::vector<std::string> LgManager::commonLg;
std::vector<std::string> LgManager::eventLg;
std::vector<std::string> LgManager::bingNameLg;
std::vector<std::string> LgManager::simsnameLg;

const std::vector<std::string>& LgManager::strunit() {
  static const std::vector<std::string> table = BuildUnitWords();
  return table;
}

void LgManager::InitAllLg() {
  // The stored language choice is read elsewhere and changes nothing: every table is the
  // Simplified-Chinese one.
  Chinese_01::InitCommonLg(commonLg);
  Chinese_01::InitEventLg(eventLg);
  Chinese_01::InitBingNameLg(bingNameLg);
  Chinese_01::InitSimsNameLg(simsnameLg);
  tablesBuilt = true;
}

std::string LgManager::GetLgById(int32_t _id) {
  EnsureTables();
  return Entry(commonLg, _id);
}

std::string LgManager::GetEventLgById(int32_t _id) {
  EnsureTables();
  return Entry(eventLg, _id);
}

std::string LgManager::RandomSimsLgById() {
  EnsureTables();
  const int32_t r = platform::sys::EngineRandom().Range(0, static_cast<int32_t>(simsnameLg.size()));
  return Entry(simsnameLg, r);
}

std::string LgManager::GetKeyValue(const std::string& keystr, const std::string& v) {
  return FormatText(GetLgById(24), keystr, v);
}

std::string LgManager::GetKeyValue(int32_t lgid, const std::string& v) { return GetKeyValue(GetLgById(lgid), v); }

// FormatArg only views a string; the temporaries made here live until the full expression ends,
// which covers the call.
std::string LgManager::GetKeyValue(int32_t lgid, int32_t v) { return FormatText(GetLgById(24), GetLgById(lgid), v); }

std::string LgManager::GetNumChangeStr(const std::string& keystr, int64_t v) {
  if (v >= 0) return FormatText("{0} +{1}", keystr, v);
  // -v as an unsigned magnitude, so the smallest 64-bit value is written correctly.
  return FormatText("{0} -{1}", keystr, 0 - static_cast<uint64_t>(v));
}

std::string LgManager::GetStarRank(int32_t lvl) {
  if (lvl <= 0) return GetLgById(144);
  // Levels count from 1, hence the shift before dividing: level 5 is text 275 with step 5, level 6
  // is text 276 with step 1.
  if (lvl <= 45) return FormatText("{0}{1}星", GetLgById(275 + (lvl - 1) / 5), (lvl - 1) % 5 + 1);
  return FormatText("{0}{1}星", GetLgById(284), lvl - 46);
}

std::string LgManager::GetLvlStr(int32_t lvl) { return FormatText(GetLgById(198), lvl); }

std::string LgManager::GetCostZhuanShiLg(int32_t v) {
  return GetKeyValue(GetLgById(44), FormatText("{0}x{1}", GetLgById(43), v));
}

std::string LgManager::GetZSCostStr(int32_t zs) { return FormatText(GetLgById(351), zs); }

std::string LgManager::GetSex(bool sex) { return GetLgById(sex ? 140 : 141); }

std::string LgManager::GetGongLing(int32_t workday) {
  const TimeInfo t = CommonData::GetTimeInfo(workday);
  // The running year is not counted: a day in year 3 fills text 92 with 2.
  if (t.year >= 2) return FormatText(GetLgById(92), t.year - 1);
  return FormatText(GetLgById(93), t.month);
}

std::string LgManager::GetShenGaoTiZhong(float shengao, float tizhong) {
  // The weight is rounded to text first and then inserted as it stands, so 65.25 arrives as 65.3.
  return FormatText(GetLgById(246), TruncToInt32(shengao), FormatText("{0:F1}", tizhong));
}

std::string LgManager::GetPlayAdsLog(AdsState nCode) {
  switch (nCode) {
    case AdsState::AdsState_loadOk: return GetLgById(3);
    case AdsState::AdsState_loading: return GetLgById(4);
    case AdsState::AdsState_playOk: return GetLgById(5);
    case AdsState::AdsState_playError: return GetLgById(6);
    default: return "???";
  }
}

std::string LgManager::GetMoneyUnit(int32_t index) {
  const auto& t = strunit();
  // Clamping both ends keeps the subscript inside the 256 entries; index 300 reads entry 255,
  // 千万亿兆京垓秭.
  if (index < 0) index = 0;
  if (index > 255) index = 255;
  return t[static_cast<size_t>(index)];
}

std::string LgManager::GetMYDStr(float v) { return FormatText("{0:F2}%", v); }

std::string LgManager::ConverTime(int32_t targetid, const TimeInfo& info) {
  return FormatText(GetLgById(targetid), info.year, info.month, info.day);
}

std::string LgManager::GetGameDayStr(const TimeInfo& info) { return ConverTime(37, info); }

std::string LgManager::GetGameDayStr(int32_t day) { return GetGameDayStr(CommonData::GetTimeInfo(day)); }

std::string LgManager::GetGameDayStr2(const TimeInfo& info) { return ConverTime(38, info); }

std::string LgManager::RadomTimestr(const TimeInfo& info) {
  auto& rnd = platform::sys::EngineRandom();
  // Separate statements fix the order of the draws; as call arguments they could be evaluated in
  // any order, changing the result for a given generator state.
  const int32_t hour = rnd.Range(0, 24);
  const int32_t minute = rnd.Range(1, 60);
  const int32_t second = rnd.Range(1, 60);
  return FormatText("{0} {1:D2}:{2:D2}:{3:D2}", GetGameDayStr(info), hour, minute, second);
}

std::string LgManager::GetAge(int32_t day, int32_t age) { return FormatText(GetLgById(18), GetGameDayStr(day), age); }

std::string LgManager::ZhiShiShuiPingDuStr(int32_t v) { return GetNumChangeStr(GetLgById(23), v); }

LgTempInfo GameLgInfo::GetTempInfo() const { return DataEnum::GetLgTempInfo(lgType); }

std::string GameLgInfo::GetName() const { return GetTempInfo().name; }
