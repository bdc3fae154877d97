/*
 * Prices a share as its base price times one plus a relative rate, and keeps the holding, the
 * average rate paid and the yearly rates together. SetSellRate moves the current rate and appends
 * the year's history point in one step. Buy and sell marks attach only to a point that already
 * exists for their year, so the rate has to be pushed before the mark. Save and Open carry the
 * same state through one XML element, with the points nested under "historys".
 */
#include "staff/GuPiaoCellInfo.h"

#include <algorithm>
#include <cmath>

#include "core/common/CommonData.h"
#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/StaffEnv.h"
#include "staff/StaffXml.h"

namespace {
constexpr const char* kReadWhat = "股票属性无法读取：";
constexpr float kNoChange = -999.0f;
}  // namespace

std::string GuPiaoInfoStruct::GetName() const { return StaffEnv::Text(nameid); }

std::string GuPiaoPriceInfo::Save() const {
  std::string s = "<p";
  s += FormatText(" y=\"{0}\" v=\"{1}\" ", year, FloatText(value));
  // Marks are written only when set, because Open tests for presence alone: b="0" would load as
  // bought.
  if (isbuy) s += "b=\"1\" ";
  if (issell) s += "s=\"1\" ";
  s += "/>";
  return s;
}

void GuPiaoPriceInfo::Open(const XmlElement& dateElm) {
  // An absent attribute leaves the field untouched, so a fresh point keeps year 0 and value 0.
  if (auto v = dateElm.Attribute("y")) StaffXml::ReadInt32(kReadWhat, "y", *v, year);
  if (auto v = dateElm.Attribute("v")) StaffXml::ReadFloat(kReadWhat, "v", *v, value);
  // A mark is set by its presence, whatever its value.
  if (dateElm.HasAttribute("b")) isbuy = true;
  if (dateElm.HasAttribute("s")) issell = true;
}

GuPiaoCellInfo::GuPiaoCellInfo() = default;

// There is no share catalogue: every share reads the empty row, so every price is 0.
GuPiaoInfoStruct GuPiaoCellInfo::GetConfigInfo() const { return GuPiaoInfoStruct(GuPiaoType::GuPiao_001, 0, 0); }

int64_t GuPiaoCellInfo::GetBasePrice() const { return GetConfigInfo().GetBasePrice(); }

int64_t GuPiaoCellInfo::GetPriceByRate(float rate) const {
  // Rate 0 is the base price itself and -1 is a price of zero. For a base of 1,000 a rate of 0.25
  // gives 1,250. The product is a float, so very large prices lose their last digits before the
  // fraction is cut.
  return TruncToInt64((rate + 1.0f) * static_cast<float>(GetBasePrice()));
}

int64_t GuPiaoCellInfo::GetCurSellPrice() const { return GetPriceByRate(sellrate); }

int64_t GuPiaoCellInfo::GetBuyPrice() const { return GetPriceByRate(buyrate); }

// Each call appends a point, so two calls for one year leave two points of that year.
void GuPiaoCellInfo::SetSellRate(int32_t year, float rate) {
  sellrate = rate;
  PushHistoryData(year, rate);
}

// The history is bounded at maxdatacount + 1 points: the oldest point is dropped only once
// 101 are held, so a history built by this call keeps 101 points.
void GuPiaoCellInfo::PushHistoryData(int32_t year, float v) {
  if (historydatalist.size() >= static_cast<size_t>(maxdatacount + 1)) historydatalist.erase(historydatalist.begin());
  historydatalist.emplace_back(year, v);
}

float GuPiaoCellInfo::GetSellCHangeRate(int32_t year) const {
  bool havePrev = false, haveCur = false;
  float prev = 0.0f, cur = 0.0f;
  // The loop runs to the end, so among several points of one year the last one counts.
  for (const auto& p : historydatalist) {
    if (p.year == year - 1) {
      prev = p.value;
      havePrev = true;
    }
    if (p.year == year) {
      cur = p.value;
      haveCur = true;
    }
  }
  if (!havePrev || !haveCur) return kNoChange;
  // Rates are relative to the base price, so prev + 1 is last year's price in units of the base.
  // Going from 0.25 to 0.5 gives 0.25 / 1.25 = 0.2, a rise of 20 per cent.
  float rate = (cur - prev) / (prev + 1.0f);
  // A price of zero the year before (value -1) leaves no relative change to report.
  if (!std::isfinite(rate)) return kNoChange;
  return rate;
}

void GuPiaoCellInfo::GetHistorydatalist(std::vector<GuPiaoPriceInfo>& datelist) const {
  // The caller's list is not cleared first; the stored points keep their plain rates.
  for (const auto& p : historydatalist) datelist.emplace_back(p.year, p.value * 100.0f, p.isbuy, p.issell);
}

void GuPiaoCellInfo::TestData2() {
  auto& rng = platform::sys::EngineRandom();
  historydatalist.clear();
  const int32_t y0 = CommonData::GetBeginYear();
  const int64_t base = GetBasePrice();
  float r = 0.0f;
  // Both ends are included, which makes 100 points, one below the bound at which the oldest is
  // dropped.
  for (int32_t year = y0; year <= y0 + 99; ++year) {
    float s = rng.RangeF(0.2f, 0.4f);
    r = CommonData::NormalRand(r, s);
    // Adds a small upward drift each year and stops the fall at -0.8, a fifth of the base price.
    // The next year walks on from the limited rate.
    r = std::max(-0.8f, r + rng.RangeF(0.001f, 0.002f));
    PushHistoryData(year, r);
    // Range leaves out its upper bound, so 0..7 are 8 of 100 values and 0..4 below are 5 of 100.
    // The year's point is already in the history here, otherwise the marks would find nothing to
    // attach to.
    if (rng.Range(0, 100) <= 7) PushBuyData(year, 0);
    if (rng.Range(0, 100) <= 4) PushSellData(year, 0);
  }
  platform::sys::Log(FormatText("{0}: {1}->{2}", GetName(), base, TruncToInt64((r + 1.0f) * static_cast<float>(base))));
}

// Marks the first point of the year and stops. A year without a point is passed over silently, and
// the number is not recorded.
void GuPiaoCellInfo::PushBuyData(int32_t year, int32_t) {
  for (auto& p : historydatalist) {
    if (p.year == year) {
      p.isbuy = true;
      return;
    }
  }
}

void GuPiaoCellInfo::PushSellData(int32_t year, int32_t) {
  for (auto& p : historydatalist) {
    if (p.year == year) {
      p.issell = true;
      return;
    }
  }
}

// Widened to 64 bits before the arithmetic: kind 0 gives 588, kind 19 gives 892.
int64_t GuPiaoCellInfo::GetInitNum() const { return static_cast<int64_t>(GupiaoType) * 16 + 588; }

void GuPiaoCellInfo::SetHaveData(int64_t) { havenum.SetValue(0); }

void GuPiaoCellInfo::AddHaveNum(int64_t num) { havenum.AddValue(num); }

int64_t GuPiaoCellInfo::GetShowNum() const { return std::max<int64_t>(havenum.GetShowValue(), 0); }

// Averages the rate paid, weighted by share counts. Holding 100 at 0.2 and buying 50 at 0.5 gives
// (1.5 x 50 + 1.2 x 100) / 150 - 1 = 0.3. The average must be taken before the new holding is
// stored, since it needs the old count.
void GuPiaoCellInfo::BuyEvent(int64_t curbuynum, float curSellrate) {
  int64_t a = havenum.GetShowValue();
  if (a >= 1) {
    // Denominator summed in 64 bits (wrapping like the integer sum), then converted.
    int64_t den = static_cast<int64_t>(static_cast<uint64_t>(curbuynum) + static_cast<uint64_t>(a));
    float avg = ((curSellrate + 1.0f) * static_cast<float>(curbuynum) + (buyrate + 1.0f) * static_cast<float>(a)) /
                    static_cast<float>(den) -
                1.0f;
    // Selling the whole holding leaves nothing to average over: the rate paid is kept.
    if (std::isfinite(avg)) buyrate = avg;
  } else {
    // With nothing held the new rate stands alone, and a holding below zero is not carried into
    // the new count.
    buyrate = curSellrate;
    a = 0;
  }
  havenum.SetValue(static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(curbuynum)));
}

std::string GuPiaoCellInfo::Save() const {
  std::string attrs = FormatText(" type=\"{0}\" havenum=\"{1}\" sellrate=\"{2}\" buyrate=\"{3}\" isopen=\"{4}\" >",
                                 static_cast<int32_t>(GupiaoType), havenum.GetShowValue(), FloatText(sellrate),
                                 FloatText(buyrate), IsOpen ? 1 : 0);
  std::string hist;
  if (!historydatalist.empty()) {
    hist = "<historys>";
    for (const auto& p : historydatalist) {
      hist += '\n';
      hist += p.Save();
    }
    hist += "\n</historys>\n";
  }
  // attrs ends with the ">" that closes the opening tag, so the history must follow it.
  return "<gupiaocell " + attrs + "\n" + hist + "\n</gupiaocell>";
}

void GuPiaoCellInfo::Open(const XmlElement& dateElm) {
  // The history is replaced rather than extended; an element without "historys" therefore leaves
  // it empty.
  historydatalist.clear();
  for (const auto& [name, value] : dateElm.Attributes()) {
    if (name == "type") {
      int32_t v = 0;
      // Read into a local first, so the kind changes only when the read succeeds.
      if (StaffXml::ReadInt32(kReadWhat, name, value, v)) GupiaoType = static_cast<::GuPiaoType>(v);
    } else if (name == "havenum") {
      int64_t v = 0;
      if (StaffXml::ReadInt64(kReadWhat, name, value, v)) havenum.SetValue(v);
    } else if (name == "sellrate") {
      StaffXml::ReadFloat(kReadWhat, name, value, sellrate);
    } else if (name == "buyrate") {
      StaffXml::ReadFloat(kReadWhat, name, value, buyrate);
    } else if (name == "isopen") {
      int32_t v = 0;
      if (StaffXml::ReadInt32(kReadWhat, name, value, v)) IsOpen = v == 1;
    } else {
      // An unknown attribute is logged and skipped, and the rest still loads.
      platform::sys::Log("error: gupiao no read : " + name);
    }
  }
  XmlElement hist = dateElm.Child("historys");
  if (hist.IsNull()) return;
  for (const auto& elm : hist.Children()) {
    GuPiaoPriceInfo p;
    p.Open(elm);
    historydatalist.push_back(p);
  }
}

std::string GuPiaoCellInfo::GetName() const { return GetConfigInfo().GetName(); }
