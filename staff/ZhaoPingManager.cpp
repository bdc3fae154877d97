/*
 * Prices the recruiting channels and draws random candidates for a department. The channel sets
 * the ranges for education, attributes, growth, wages and age; rare extreme attributes, a name
 * and, for two of the channels, training follow. The manager has no state of its own, so its save
 * section is empty. The draws made here share the engine's generator, so adding or moving one
 * changes the later results.
 */
#include "staff/ZhaoPingManager.h"

#include <vector>

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "platform/sys/Random.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffEnv.h"
#include "staff/StaffMath.h"

namespace {

platform::sys::Random& Rng() { return platform::sys::EngineRandom(); }
// A whole number from a to b, both included.
int32_t DrawInt(int32_t a, int32_t b) { return Rng().Range(a, b + 1); }

// The fraction is cut off, not rounded: a draw of 24.9 becomes 24.
int32_t NormalAttr(float u, float d) { return TruncToInt32(CommonData::NormalRand(u, d)); }

int32_t BaseCost(ZhaoPinType type) {
  switch (type) {
    case ZhaoPinType::zp_chuandan: return 10000;
    case ZhaoPinType::zp_wangluo: return 50000;
    default: return 100000;  // the job fair (as the candidate draw treats any other value)
  }
}

}  // namespace

ZhaoPingManager::ZhaoPingManager() = default;
ZhaoPingManager::~ZhaoPingManager() = default;

std::string ZhaoPingManager::GetZhaoPinName(ZhaoPinType type) {
  // Names start at text 61 and descriptions at 64, which leaves room for three channels before the
  // two ranges meet.
  return StaffEnv::Text(61 + static_cast<int32_t>(type));
}

std::string ZhaoPingManager::GetZhaoPinDes(ZhaoPinType type) { return StaffEnv::Text(64 + static_cast<int32_t>(type)); }

int32_t ZhaoPingManager::GetZhaoPingCost(ZhaoPinType type) { return GetZhaoPingCost(type, StaffEnv::StarRank()); }

int32_t ZhaoPingManager::GetZhaoPingCost(ZhaoPinType type, int32_t starRank) {
  // The factor grows in a straight line from 1 at rank 0 to 11 at the highest rank. Halfway it is
  // 6, so a base of 50000 costs 300000.
  float f = CommonData::LinearFunc(0.0f, static_cast<float>(CommonData::GetMaxStarRank()), 1.0f, 11.0f,
                                   static_cast<float>(starRank));
  return TruncToInt32(static_cast<float>(BaseCost(type)) * f);
}

int32_t ZhaoPingManager::GetSexRate(DepType type) {
  static constexpr int32_t kRates[10] = {80, 65, 55, 15, 10, 50, 40, 60, 50, 50};
  int32_t i = static_cast<int32_t>(type);
  if (i < 0 || i > 9) return 50;
  return kRates[i];
}

// No screen of the running game draws a candidate (the department panel only charges the
// channel's cost), so recruiting creates nobody there; the draw is kept for the staff screens.
std::shared_ptr<PeopleInfo> ZhaoPingManager::RandomZhaoPinPeo(ZhaoPinType zptype, DepType deptype) {
  // The result is null without the managers, for a missing or locked department, or when no person
  // could be created, so callers must check it.
  DepartmentManager* dm = StaffEnv::Departments();
  PeopleManager* pm = StaffEnv::People();
  if (!dm || !pm) return nullptr;
  auto dep = dm->GetDepartInfo(deptype);
  if (!dep || !dep->IsUnLock) return nullptr;
  const int32_t L = dep->GetLevel();

  auto peo = pm->GeneralPeopleInfo(false);
  if (!peo) return nullptr;
  peo->Sex = DrawInt(0, 99) < GetSexRate(deptype);
  const int32_t B = DepartmentManager::GetDepTempInfo(deptype).basewages;

  int32_t x = 0, d = 0, age = 0;
  auto setAttrs = [&peo](int32_t nl, int32_t yz, int32_t zc, int32_t lx, int32_t jk) {
    peo->SetPeoAttr(PeoAttr::PeoAttr_nl, nl);
    peo->SetPeoAttr(PeoAttr::PeoAttr_yz, yz);
    peo->SetPeoAttr(PeoAttr::PeoAttr_zc, zc);
    peo->SetPeoAttr(PeoAttr::PeoAttr_lx, lx);
    peo->SetPeoAttr(PeoAttr::PeoAttr_jk, jk);
  };
  if (zptype == ZhaoPinType::zp_chuandan) {
    x = CommonData::RandList({60, 30, 10});
    // Each draw in argument order: the attribute draws must follow PeoAttr order.
    int32_t nl = NormalAttr(20.0f, 5.0f);
    int32_t yz = NormalAttr(70.0f, 10.0f);
    int32_t zc = NormalAttr(100.0f, 15.0f);
    int32_t lx = NormalAttr(90.0f, 20.0f);
    int32_t jk = NormalAttr(100.0f, 20.0f);
    setAttrs(nl, yz, zc, lx, jk);
    d = DrawInt(15, 24);
    peo->GrowthFactor = Rng().RangeF(0.05f, 0.3f);
    // With d from 15 to 24 this is 1500 to 2400 above the base wage; here the department's level
    // plays no part.
    peo->SetWages(B + 100 * d);
    age = DrawInt(18, 44);
  } else if (zptype == ZhaoPinType::zp_wangluo) {
    x = CommonData::RandList({15, 15, 30, 20, 10, 10});
    const float xf = static_cast<float>(x);
    // Higher education moves the mean up: x = 3 centres the first attribute on 36 and the second
    // on 86.
    int32_t nl = NormalAttr(2.0f * xf + 30.0f, 5.0f);
    int32_t yz = NormalAttr(2.0f * xf + 80.0f, 10.0f);
    int32_t zc = NormalAttr(110.0f, 10.0f);
    int32_t lx = NormalAttr(100.0f, 20.0f);
    int32_t jk = NormalAttr(110.0f, 10.0f);
    setAttrs(nl, yz, zc, lx, jk);
    d = DrawInt(35, 49);
    peo->GrowthFactor = Rng().RangeF(0.2f, 0.5f);
    // The -500 cancels the first level, so level 1 adds nothing. At level 3 with d = 40 the extra
    // is 1500 + 4000 - 500 = 5000. The sum is made in 64 bits and then wrapped to avoid signed
    // overflow.
    peo->SetWages(Wrap32(static_cast<int64_t>(B) + 500LL * L + 100LL * d - 500));
    age = DrawInt(20, 39);
  } else {
    x = CommonData::RandList({1, 2, 5, 5, 20, 40, 15, 10, 5});
    const float xf = static_cast<float>(x);
    int32_t nl = NormalAttr(2.0f * xf + 50.0f, 5.0f);
    int32_t yz = NormalAttr(xf + 90.0f, 10.0f);
    int32_t zc = NormalAttr(120.0f, 15.0f);
    int32_t lx = NormalAttr(110.0f, 21.0f);
    int32_t jk = NormalAttr(120.0f, 25.0f);
    setAttrs(nl, yz, zc, lx, jk);
    d = DrawInt(60, 74);
    peo->GrowthFactor = Rng().RangeF(0.03f * xf + 0.4f, 1.0f);
    // Here education pays as well: level 2, x = 4 and d = 60 add 1600 + 200 + 6000 - 800 = 7000.
    peo->SetWages(Wrap32(static_cast<int64_t>(B) + 800LL * L + 50LL * x + 100LL * d - 800));
    // Higher education also means older candidates: x = 4 gives ages 22 to 38.
    age = x + DrawInt(18, 34);
  }
  peo->XueLi = static_cast<XueLiType>(x);
  peo->SetAge(age, CommonData::RandomBirthday());

  // Runs after the normal draws because it overwrites them: each attribute has one chance in a
  // hundred of becoming 0 and one of reaching the maximum.
  for (int32_t i = 0; i < 5; ++i) {
    int32_t r = DrawInt(0, 99);
    if (r == 99) peo->SetPeoAttr(static_cast<PeoAttr>(i), 0);
    if (r == 88) peo->SetPeoAttr(static_cast<PeoAttr>(i), CommonData::PeoAttrMax());
  }
  peo->SurnameId = StaffEnv::RandomSurName();
  // The name depends on Sex, so that draw has to come earlier.
  peo->NameId = StaffEnv::RandomName(peo->Sex);
  peo->Deptype = deptype;
  CommonData::HandleShenGaoTiZhong(*peo);
  if (zptype != ZhaoPinType::zp_chuandan) {
    // One training per level from 2 up to the department's own: level 4 gives three, level 1 none.
    // It comes last, when the person's other values are set.
    for (int32_t l = 2; l <= L; ++l) peo->PeiXun(deptype, l, false);
  }
  return peo;
}

void ZhaoPingManager::Init() {}

std::string ZhaoPingManager::FileKey() const { return "zhaopingmanager"; }

std::string ZhaoPingManager::Save() const { return ""; }

void ZhaoPingManager::Open(const XmlElement&) {}
