/*
 * Takes a house's name, text and capacity from the catalogue row of its kind, and recomputes its
 * market price on demand. The price itself is not stored: the same seed and year replay the same
 * draws, so it stays equal within a year and after loading. Save writes the seed with the purchase
 * data, and Open limits what it reads before keeping it.
 */
#include "staff/HouseInfo.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Random.h"
#include "staff/HouseManager.h"
#include "staff/StaffEnv.h"
#include "staff/StaffXml.h"

namespace {
constexpr const char* kReadWhat = "房屋属性无法读取：";
constexpr int32_t kLeastSeed = 10;
constexpr int32_t kMostSeed = 999999;
}  // namespace

std::string HouseTempInfo::GetName() const { return StaffEnv::Text(nameid); }

std::string HouseTempInfo::GetDes() const { return StaffEnv::Text(desid); }

// Draws no seed, so Seed stays 0 until it is loaded or assigned.
HouseInfo::HouseInfo() = default;

HouseInfo::HouseInfo(int32_t hId) : HouseId(hId) {
  // Range leaves out its upper bound; the + 1 keeps 999999 possible.
  Seed = platform::sys::EngineRandom().Range(kLeastSeed, kMostSeed + 1);
}

void HouseInfo::Reset() {}

HouseTempInfo HouseInfo::GetHouseTempInfo() const { return HouseManager::GetHouseTempInfo(HouseType); }

std::string HouseInfo::GetName() const { return GetHouseTempInfo().GetName(); }

std::string HouseInfo::GetDes() const { return GetHouseTempInfo().GetDes(); }

int32_t HouseInfo::GetPeoNum() const { return GetHouseTempInfo().peonum; }

int64_t HouseInfo::GetPrice() const {
  const HouseTempInfo row = GetHouseTempInfo();
  // The generator is shared, so no other draw may come between this seeding and the end of the
  // walk, or the price would shift.
  platform::sys::EngineRandom().Seed(Seed);
  int32_t n = StaffEnv::GetTimeInfo().year - CommonData::GetBeginYear();
  // A catalogue price of 50 starts the walk at 500,000.
  float p = static_cast<float>(row.price * 10000);
  if (n >= 0) {
    // The begin year already takes one step, and three years later it is four. A date before the
    // begin year skips the walk.
    for (int32_t i = 0; i <= n; ++i) p = CommonData::NormalRand(p, p * 0.01f);
  }
  float m = std::max(p, static_cast<float>(row.price / 200));
  // The draws above used the house's own seed; the shared generator goes back to the clock.
  CommonData::ResetRandSeed();
  // Whole-number division comes first: 512,300 / 5000 is 102, which gives 510,000.
  return TruncToInt64(m) / 5000 * 5000;
}

std::string HouseInfo::Save() const {
  return FormatText("<house id=\"{0}\" type=\"{1}\" seed=\"{2}\" buytime=\"{3}\" buyprice=\"{4}\" />", HouseId,
                    static_cast<int32_t>(HouseType), Seed, BuyTime, BuyPrice);
}

void HouseInfo::Open(const XmlElement& dateElm) {
  static constexpr std::string_view kNames[] = {"id", "type", "seed", "buytime", "buyprice"};
  // Results are addressed by position in kNames, so reordering the names means renumbering every
  // v[...] below.
  std::optional<std::string_view> v[std::size(kNames)];
  dateElm.FindAttributes(kNames, v);
  if (v[0]) StaffXml::ReadInt32(kReadWhat, "id", *v[0], HouseId);
  if (v[1]) {
    int32_t t = 0;
    // The closing value is a count, so the last valid kind is one less. A kind out of range leaves
    // the present one.
    if (StaffXml::ReadInt32(kReadWhat, "type", *v[1], t) &&
        loadcheck::InRange("houseinfo", "type", t, 0, static_cast<int32_t>(::HouseType::HouseType_cout) - 1))
      HouseType = static_cast<::HouseType>(t);
  }
  // Shared by seed and purchase day; each use follows its own successful read.
  int32_t n = 0;
  // The price draws' seed is drawn from 10..999999 when the house is made.
  if (v[2] && StaffXml::ReadInt32(kReadWhat, "seed", *v[2], n))
    Seed = loadcheck::Clamp("houseinfo", "seed", n, kLeastSeed, kMostSeed);
  // The game day of the purchase, 0 until bought.
  if (v[3] && StaffXml::ReadInt32(kReadWhat, "buytime", *v[3], n) &&
      loadcheck::InRange("houseinfo", "buytime", n, 0, StaffEnv::GameDay()))
    BuyTime = n;
  if (v[4] && StaffXml::ReadInt64(kReadWhat, "buyprice", *v[4], BuyPrice))
    BuyPrice = loadcheck::Clamp<int64_t>("houseinfo", "buyprice", BuyPrice, 0, INT64_MAX);
}
