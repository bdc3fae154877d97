/*
 * Gathers helpers that hold no game state: fixed limits, a 360-day calendar, number and money
 * text, random draws, growth tables, curves and the codecs for lists in save sections. The draws
 * share one engine generator, so adding, dropping or reordering a draw changes the results that
 * follow it. Each ListToString writes what the matching StringToList reads. An empty list writes
 * no element, and a reader accepts a missing element as clean. A bad entry is logged and skipped,
 * reading goes on, and the reader answers false.
 */
#include "core/common/CommonData.h"

#include <algorithm>
#include <cmath>

#include "core/BuildSettings.h"
#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/PeopleInfo.h"

namespace {

using platform::sys::EngineRandom;
using platform::sys::LogError;

// Saturates an intermediate 64-bit result into 32 bits.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Reference heights (cm) at age 0 and age 18 for the four height levels; the rows between
// follow a growth curve (share of the growth from birth to 18 reached at each age).
constexpr float kBoy0[4] = {48.0f, 49.5f, 50.9f, 52.8f};
constexpr float kBoy18[4] = {163.5f, 168.6f, 174.7f, 180.7f};
constexpr float kGirl0[4] = {47.5f, 49.0f, 50.5f, 52.0f};
constexpr float kGirl18[4] = {151.5f, 156.9f, 162.6f, 168.5f};
// Indexed by age. It has to start at 0 and end at 1, so that the first and last rows equal the
// reference heights. Boys of level 0 at age 1: 48.0 + 0.24 * 115.5 = 75.72, stored as 75.7.
constexpr float kGrowth[19] = {0.0f,  0.24f, 0.34f, 0.41f, 0.47f, 0.52f,  0.57f,  0.61f,  0.65f, 0.69f,
                               0.73f, 0.77f, 0.82f, 0.87f, 0.92f, 0.955f, 0.978f, 0.993f, 1.0f};

struct HeightTables {
  float boy[19][4];
  float girl[19][4];
  HeightTables() {
    for (int age = 0; age < 19; ++age) {
      for (int i = 0; i < 4; ++i) {
        // Rounded to 0.1 cm.
        boy[age][i] = std::round((kBoy0[i] + kGrowth[age] * (kBoy18[i] - kBoy0[i])) * 10.0f) / 10.0f;
        girl[age][i] = std::round((kGirl0[i] + kGrowth[age] * (kGirl18[i] - kGirl0[i])) * 10.0f) / 10.0f;
      }
    }
  }
};

// The tables are built on the first call and shared from then on; a local static is initialised
// once even when threads race for it.
const HeightTables& Heights() {
  static const HeightTables tables;
  return tables;
}

// The pieces are views into `text`, which has to outlive them. Empty pieces are kept: "1,,2" gives
// three, and an empty text gives one empty piece.
std::vector<std::string_view> SplitComma(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t pos = text.find(',', start);
    if (pos == std::string_view::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
  return parts;
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Shared reader for the id maps. The map is emptied first, so it ends up with just what the
// element holds. `parseValue` fills the holder and answers false for a value it cannot read.
template <class Holder, class Parse>
bool ReadIdMap(const XmlElement& element, OrderedMap<int32_t, Holder>& map, IdRange ids, Parse parseValue) {
  map.Clear();
  if (element.IsNull()) return true;
  bool clean = true;
  const std::string_view key = element.NameView();
  for (const XmlElement child : element.ChildElements()) {
    // The first attribute of each name counts.
    std::optional<platform::xml::CText> idText, vText;
    for (const auto [name, value] : child.AttributeViews()) {
      if (!idText && name == "id") {
        idText = value;
      } else if (!vText && name == "v") {
        vText = value;
      }
      if (idText && vText) break;
    }
    int32_t id = 0;
    if (!idText || !TryParseInt32(idText->c_str(), id)) {
      LogError("map <" + std::string(key) + ">: entry without a valid id " +
               Quote(idText ? idText->view() : std::string_view()) + " skipped");
      clean = false;
      continue;
    }
    if (!ids.Contains(id)) {
      LogError("map <" + std::string(key) + ">: id " + std::to_string(id) + " out of range, skipped");
      clean = false;
      continue;
    }
    // A repeated id is reported as such whatever its value holds; the common entry is looked
    // up once, by the add.
    Holder holder;
    const bool valid = vText && parseValue(vText->c_str(), holder);
    // An id counts as repeated only once an entry for it was stored. After a valid entry for id 3,
    // a second one is refused; after an entry for id 3 with an unreadable value, a later valid one
    // is taken.
    if (valid ? !map.Add(id, holder) : map.ContainsKey(id)) {
      LogError("map <" + std::string(key) + ">: repeated id " + std::to_string(id) + ", the first is kept");
      clean = false;
      continue;
    }
    if (!valid) {
      LogError("map <" + std::string(key) + ">: id " + std::to_string(id) + " has no valid value " +
               Quote(vText ? vText->view() : std::string_view()) + ", skipped");
      clean = false;
    }
  }
  return clean;
}

// Writes the entries in the map's own order. Nothing is escaped, so `valueText` has to return text
// that may stand inside a quoted XML attribute.
template <class Holder, class Text>
std::string WriteIdMap(std::string_view key, const OrderedMap<int32_t, Holder>& map, Text valueText) {
  if (map.empty()) return {};
  std::string s;
  s.reserve(map.size() * 24 + key.size() * 2 + 8);
  s += "<";
  s += key;
  s += ">";
  for (const auto& [id, holder] : map) {
    s += "\n<p id=\"";
    s += std::to_string(id);
    s += "\" v=\"";
    s += valueText(holder);
    s += "\"/>";
  }
  s += "\n</";
  s += key;
  s += ">\n";
  return s;
}

}  // namespace

// ---- Fixed values

int32_t CommonData::GetTuiXiuAge(bool sex, int32_t type) {
  // True stands for female, as in GetShenGao_mode. Type 0 lowers the age by five years against the
  // other types.
  if (type == 0) return sex ? 50 : 60;
  return sex ? 55 : 65;
}

std::string CommonData::GetQQString() { return BuildSettings::kContactGroup; }

std::string CommonData::GetGameVersion() {
  return FormatText("{0}{1}", std::string("Android") + " v", BuildSettings::kVersion);
}

int32_t CommonData::GetSWLvlLimit(int32_t hotelLvl) {
  static const int32_t table[17] = {25,    120,   200,   450,   700,   1400,   2800,   5000,  8000,
                                    16666, 28888, 38888, 68888, 88888, 128888, 158888, 200000};
  if (hotelLvl < 0) return 0;
  if (hotelLvl >= 17) return 99999;
  return table[hotelLvl];
}

HotupInitInfo CommonData::InitHotupInitInfo() {
  HotupInitInfo info;
  info.laikecd = 10.0f;
  info.diancaicd = 4.0f;
  info.yongcancd = 11.0f;
  info.jiezhancd = 3.0f;
  return info;
}

PingJiLimitInfo CommonData::InitLvlExtenInfo(int32_t lvl) {
  // Widened to 64 bits so that no level overflows in the products. Level 4 gives 20, 7, 100, 40
  // and 20 in the order below; the first stops growing at level 16 (80), the last at level 60
  // (300).
  const int64_t l = lvl;
  PingJiLimitInfo info;
  info.laikesudu = Clamp32(std::min<int64_t>(80, 5 * l));
  info.waitnum = Clamp32(l + 3);
  info.offlinetime = Clamp32(10 * l + 60);
  info.incomeaddrate = Clamp32(10 * l);
  info.moneyaddrate = Clamp32(std::min<int64_t>(300, 5 * l));
  return info;
}

// ---- Calendar

TimeInfo CommonData::GetTimeInfo(int32_t day) {
  TimeInfo info;
  // Days count from 1, in years of twelve 30-day months. Day 95 is year 1, month 4, day 5, and day
  // 5 of quarter 2. Day 361 is the first day of year 2.
  int32_t year = day / 360;
  const int32_t r = day - 360 * year;
  int32_t month;
  if (r != 0) {
    year += 1;
    month = r / 30 + (r % 30 != 0 ? 1 : 0);
  } else {
    // A remainder of 0 is the last day of a year: day 360 stays in year 1 as day 30 of month 12,
    // so the year is not raised here.
    month = 12;
  }
  // year >= 1 here only when r != 0, so 360 * year stays within day + 360.
  const int32_t yearday = static_cast<int32_t>(static_cast<int64_t>(day) - 360LL * year + 360);
  info.totalDay = day;
  info.year = year;
  info.month = month;
  info.yearday = yearday;
  info.day = yearday - 30 * month + 30;
  info.jidu = month <= 3 ? 1 : month <= 6 ? 2 : month <= 9 ? 3 : 4;
  info.jiduday = yearday - 90 * (info.jidu - 1);
  return info;
}

// The total day on which the month's 30th falls: for day 95 (month 4, day 5) it is 95 - 5 + 30 =
// 120.
int32_t CommonData::GetTimeMonthEnd(const TimeInfo& info) { return info.totalDay - info.day + 30; }

// The total day on which the year ends. 390 is a year plus the one month that counting months from
// 1 takes off too much: day 95 gives 95 - 120 - 5 + 390 = 360.
int32_t CommonData::GetTimeYearEnd(const TimeInfo& info) { return info.totalDay - 30 * info.month - info.day + 390; }

int32_t CommonData::RandomBirthday() { return EngineRandom().Range(1, 361); }

// ---- Texts

std::string CommonData::TimeToStr(int32_t s) {
  // Hours are not wrapped at 24: 3725 gives 01:02:05 and 90000 gives 25:00:00.
  return FormatText("{0:D2}:{1:D2}:{2:D2}", s / 3600, (s % 3600) / 60, s % 60);
}

std::string CommonData::TimeToStr2(int32_t s) { return FormatText("{0}s", s); }

std::string CommonData::SplitStr(std::string_view text) {
  if (text.size() < 4) return std::string(text);
  const bool negative = text.front() == '-';
  // The sign is set aside so that it does not count as a digit; otherwise "-123456" would become
  // "-,123,456".
  if (negative) text.remove_prefix(1);
  std::string out;
  out.reserve(text.size() + text.size() / 3 + 1);
  if (negative) out.push_back('-');
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in wherever the number of characters left is a multiple of three, except at the
    // front: "1234567" becomes "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(text[i]);
  }
  return out;
}

std::string CommonData::SplitNum(int64_t v) { return SplitStr(std::to_string(v)); }

// Shortens a long amount to a leading part, three decimals cut without rounding, and a unit. With
// limit 14, the 15 digits 123456789012345 give a lead of 12 and decimals 345; the unit asked for
// is 13, the number of digits after the lead.
std::string CommonData::MoneySplit(std::string_view digits, int32_t limit) {
  const int64_t n = static_cast<int64_t>(digits.size());
  if (n <= limit) return "¥" + SplitStr(digits);
  int64_t lim = limit;
  // Keeps the leading part from growing past eight characters as it nears the next unit: with
  // limit 14, 21 digits leave a lead of 8, and 22 digits leave a lead of 1 with unit 21.
  if (n - lim >= 8) lim += 8;
  // lead: the first n - lim + 1 characters; three: the next three (clipped to the text).
  const size_t leadLen = static_cast<size_t>(std::clamp<int64_t>(n - lim + 1, 0, n));
  const std::string_view lead = digits.substr(0, leadLen);
  const std::string_view three = digits.substr(leadLen, 3);
  const std::string unit = LgManager::GetMoneyUnit(Clamp32(lim - 1));
  return FormatText("{0}{1}.{2}{3}", "¥", SplitStr(lead), three, unit);
}

// A 64-bit amount has at most 20 characters with its sign, so the step to the larger unit is not
// reached from here.
std::string CommonData::MoneySplit(int64_t money) { return MoneySplit(std::to_string(money), 14); }

// ---- Random draws

int32_t CommonData::SeedFromTicks(int64_t ticks) { return static_cast<int32_t>(ticks % 300'000'000LL); }

// The remainder taken by SeedFromTicks stays below 300 million in size, so the cast to 32 bits
// loses nothing.
void CommonData::ResetRandSeed() { EngineRandom().Seed(SeedFromTicks(platform::sys::GetClock().LocalNow().Ticks())); }

// Normal draw with mean u and deviation d by the Box-Muller method. It uses two draws, or none
// when d is 0 or less. With a = 0.5 and b = 0.25 the radius is about 1.177 and the sine 1, giving
// u + 1.177 * d. Results can lie far from u, so callers that need a range clamp it.
float CommonData::NormalRand(float u, float d) {
  if (d <= 0.0f) return u;
  auto& rnd = EngineRandom();
  float a = rnd.RangeF(0.0f, 1.0f);
  const float b = rnd.RangeF(0.0f, 1.0f);
  // ln 0 is infinite: the smallest positive float keeps the result finite (same draws).
  if (!(a > 0.0f)) a = std::numeric_limits<float>::denorm_min();
  const float lnA = static_cast<float>(std::log(static_cast<double>(a)));
  const float r = static_cast<float>(std::sqrt(static_cast<double>(-2.0f * lnA)));
  const float s = static_cast<float>(std::sin(static_cast<double>(b * 6.2831855f)));
  return r * s * d + u;
}

// Picks an index by weight: the first whose running sum exceeds r. For weights 2, 3 and 5, r = 1
// picks index 0, r = 4 picks index 1 and r = 5 picks index 2. An r that no running sum exceeds
// falls back to index 0.
int32_t CommonData::RandList(const std::vector<int32_t>& ratelist) {
  if (ratelist.empty()) return 0;
  int64_t sum = 0;
  for (int32_t w : ratelist) sum += w;
  // Summed in 64 bits and capped here, so that large weights cannot overflow the 32-bit bound of
  // the draw.
  const int64_t total = std::min<int64_t>(sum + 1, INT32_MAX);
  const int32_t r = EngineRandom().Range(0, static_cast<int32_t>(std::max<int64_t>(total, 0)));
  int64_t running = 0;
  for (size_t i = 0; i < ratelist.size(); ++i) {
    running += ratelist[i];
    if (running > r) return static_cast<int32_t>(i);
  }
  return 0;
}

BloodType CommonData::RandBloodType(const std::vector<TempBloodInfo>& rows) {
  // RandList answers 0 for an empty list, and there would be no row 0 to read, so this case has to
  // leave early.
  if (rows.empty()) {
    LogError("RandBloodType(List<TempBloodInfo>targertlist == 0 )");
    return static_cast<BloodType>(0);
  }
  std::vector<int32_t> rates;
  rates.reserve(rows.size());
  for (const auto& row : rows) rates.push_back(row.rate);
  return rows[static_cast<size_t>(RandList(rates))].type;
}

float CommonData::HandleShenGao(bool sex) {
  const float h = NormalRand(sex ? 160.1f : 171.1f, sex ? 8.0f : 10.0f);
  return std::min(300.0f, std::max(50.0f, h));
}

float CommonData::HandleTiZhong(bool sex, float shengao) {
  const float t = shengao * 0.01f;
  // The height in metres squared, times a body mass index of 20 or 22: a man of 170 cm gets 22 *
  // 2.89 = 63.6 as the mean.
  const float m = (sex ? 20.0f : 22.0f) * (t * t);
  const int32_t k = EngineRandom().Range(0, 100);
  // A low k widens the spread from 9 to 20 percent of the mean, so that some people end up far
  // from it.
  const float dev = k < 5 ? m * 0.2f : m * 0.09f;
  return std::min(1000.0f, std::max(1.0f, NormalRand(m, dev)));
}

void CommonData::HandleShenGaoTiZhong(PeopleInfo& person) {
  // The height comes first, because the next line computes from the value stored here.
  person.ShenGao = HandleShenGao(person.Sex);
  person.TiZhong = HandleTiZhong(person.Sex, person.ShenGao);
}

float CommonData::GetShenGao_mode(int32_t age, int32_t index, bool sex) {
  // Ages above the last row read as that row. The two constants must stay within the 19 rows and 4
  // columns of HeightTables, since nothing else guards the index.
  age = std::clamp(age, 0, ShenGao_MaxAge);
  index = std::clamp(index, 0, ShengGaoLvlNum - 1);
  return sex ? Heights().girl[age][index] : Heights().boy[age][index];
}

// Finds the level whose height at the top age is nearest. The comparison is strict, so on a tie
// the lower level stays. On the boys' row for age 18, 171 cm is 2.4 from 168.6 and 3.7 from 174.7,
// which gives index 1.
int32_t CommonData::GetShengaoCloseIndex(float height, bool sex) {
  int32_t best = 0;
  float bestDist = std::fabs(height - GetShenGao_mode(ShenGao_MaxAge, 0, sex));
  for (int32_t i = 1; i < ShengGaoLvlNum; ++i) {
    const float dist = std::fabs(height - GetShenGao_mode(ShenGao_MaxAge, i, sex));
    if (dist < bestDist) {
      best = i;
      bestDist = dist;
    }
  }
  return best;
}

// ---- Curves and small tests

float CommonData::LinearFunc(float x1, float x2, float y1, float y2, float x) {
  // x1 and x2 must differ, or this divides by zero. An x outside them is extrapolated, not
  // clamped: from (0, 100) to (10, 200), x = 3 gives 130 and x = 12 gives 220.
  const float t = (x - x1) / (x2 - x1);
  return (y2 - y1) * t + y1;
}

float CommonData::ParabolaFunc(float x1, float x2, float yCrossover, float yVertex, float x) {
  const float c = (x1 + x2) * 0.5f;
  // Scales the curve so that it has yCrossover at x1 and x2 and yVertex halfway between; x1 and x2
  // must differ. For 0, 10, 0, 5 the factor is 5 / (5 * -5) = -0.2, and x = 5 gives back 5.
  const float k = (yVertex - yCrossover) / ((c - x1) * (c - x2));
  return (x - x2) * ((x - x1) * k) + yCrossover;
}

bool CommonData::IsCollisionWIthRect(const RectInfo& r1, const RectInfo& r2) {
  // Rectangles that merely touch do not collide: with x 0 and width 10, a neighbour starting at x
  // 10 is already apart. One axis with a gap is enough to answer false.
  if (r1.x >= r2.x && r1.x - r2.x >= r2.width) return false;
  if (r2.x >= r1.x && r2.x - r1.x >= r1.width) return false;
  if (r1.y >= r2.y && r1.y - r2.y >= r2.height) return false;
  if (r2.y >= r1.y && r2.y - r1.y >= r1.height) return false;
  return true;
}

bool CommonData::IsHaveSameValue(const std::vector<int32_t>& list, int32_t key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// ---- Save-section codecs

std::string CommonData::ListToString(std::string_view key, const std::vector<int32_t>& values) {
  if (values.empty()) return {};
  std::string s = "<" + std::string(key) + ">";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ",";
    s += std::to_string(values[i]);
  }
  s += "</" + std::string(key) + ">";
  return s;
}

// The list is replaced, and a skipped piece closes up: "1,x,3" gives 1 and 3, so positions are not
// kept.
bool CommonData::StringToList(const XmlElement& element, std::vector<int32_t>& values, IdRange ids) {
  values.clear();
  if (element.IsNull()) return true;
  const std::string text = element.InnerText();
  if (text.empty()) return true;
  bool clean = true;
  const std::string key = element.Name();
  for (std::string_view piece : SplitComma(text)) {
    const auto v = ParseInt32(piece);
    if (!v) {
      LogError("list <" + key + ">: piece " + Quote(piece) + " is not a number, skipped");
      clean = false;
      continue;
    }
    if (!ids.Contains(*v)) {
      LogError("list <" + key + ">: value " + std::to_string(*v) + " out of range, skipped");
      clean = false;
      continue;
    }
    values.push_back(*v);
  }
  return clean;
}

std::string CommonData::ListToString(std::string_view key, std::span<const float> values) {
  if (values.empty()) return {};
  std::string s = "<" + std::string(key) + ">";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ",";
    s += FloatText(values[i]);
  }
  s += "</" + std::string(key) + ">";
  return s;
}

// Here the position counts: a skipped piece leaves its place as it was, and so do missing pieces
// at the end. "1,x,3" sets the first and third place only, so the caller fills in defaults
// beforehand.
bool CommonData::StringToList(const XmlElement& element, std::span<float> values) {
  if (element.IsNull()) return true;
  const std::string text = element.InnerText();
  if (text.empty()) return true;
  bool clean = true;
  const std::string key = element.Name();
  const auto pieces = SplitComma(text);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Reported once for the whole surplus, then the loop ends.
    if (i >= values.size()) {
      LogError("array <" + key + ">: " + std::to_string(pieces.size() - values.size()) + " pieces beyond its " +
               std::to_string(values.size()) + " places ignored");
      clean = false;
      break;
    }
    const auto v = ParseFloatText(pieces[i]);
    if (!v) {
      LogError("array <" + key + ">: piece " + Quote(pieces[i]) + " is not a finite number, skipped");
      clean = false;
      continue;
    }
    values[i] = *v;
  }
  return clean;
}

// Stores the shown value of each holder; on reading, SetValue puts it into a fresh holder.
std::string CommonData::ListToString(std::string_view key, const OrderedMap<int32_t, TempData>& map) {
  return WriteIdMap(key, map, [](const TempData& h) { return std::to_string(h.GetShowValue()); });
}

bool CommonData::StringToList(const XmlElement& element, OrderedMap<int32_t, TempData>& map, IdRange ids) {
  return ReadIdMap(element, map, ids, [](const char* text, TempData& h) {
    int64_t v = 0;
    if (!TryParseInt64(text, v)) return false;
    h.SetValue(v);
    return true;
  });
}

std::string CommonData::ListToString(std::string_view key, const OrderedMap<int32_t, TempDataF>& map) {
  return WriteIdMap(key, map, [](const TempDataF& h) { return FloatText(h.GetShowValue()); });
}

bool CommonData::StringToList(const XmlElement& element, OrderedMap<int32_t, TempDataF>& map, IdRange ids) {
  return ReadIdMap(element, map, ids, [](const char* text, TempDataF& h) {
    float v = 0.0f;
    if (!TryParseFloatText(text, v)) return false;
    h.SetValue(v);
    return true;
  });
}

// ---- Application

void CommonData::QuitGame() {
  platform::sys::Log("QuitGame");
  platform::sys::GetAppServices().Quit();
}
