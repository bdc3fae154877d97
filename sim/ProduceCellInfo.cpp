/*
 * Takes one dining table through its service: a free table receives a random group with an order
 * and two drawn durations, ticks move it from ordering to eating to checkout, and payment frees it
 * again. RandomKeRen fills the state, DailySettlement advances it and FinishJieSuan empties it, so
 * the three share HuoguoState, curusetime and cailist. Prices, dish levels and the dishes on offer
 * are read from the current company's ProduceManager at the time of each call. Save and Open carry
 * the same state through XML, and Open holds what it reads to the ranges that play can produce.
 */
#include "sim/ProduceCellInfo.h"

#include <algorithm>
#include <array>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CaiInfo.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"

namespace {

// A build timer below this many seconds counts as run out, so float residue cannot keep a table in
// its build phase.
constexpr float kTimerEpsilon = 0.001f;
// The largest guest group, and the most servings of one dish such a group orders (three
// dishes a guest, all of them possibly the same).
constexpr int32_t kMaxGroup = 8;
constexpr int64_t kMaxServings = 3 * kMaxGroup;
// The use timer is a single-precision count of game seconds that grows by at most 0.2 s a
// tick (double speed); from 2^22 on, such a step is lost to rounding, so it never gets past.
constexpr int32_t kMostUseSeconds = 1 << 22;

// Null while there is no current company. Callers then fall back to no dishes, level 0 and no
// bonuses instead of failing.
ProduceManager* Manager() {
  CompanyManager* company = CompanyManager::Current();
  return company ? company->ProduceM() : nullptr;
}

// One uniform draw over the unlocked dishes of a kind; false when the kind has none (never
// the case in play: the starting dishes cover every kind and are never locked again).
bool DrawDish(const std::vector<CaiType>& unlocked, CaiType& out) {
  if (unlocked.empty()) return false;
  const int32_t count = static_cast<int32_t>(unlocked.size());
  int32_t index = platform::sys::EngineRandom().Range(0, count);
  // Keeps the index inside the vector even if the draw returned its upper bound.
  index = std::clamp(index, 0, count - 1);
  out = unlocked[static_cast<size_t>(index)];
  return true;
}

}  // namespace

// Truncation makes the last fraction of a second count as built: with 0.6 s left the table can
// already be given guests. Their ordering time still waits, because DailySettlement returns early
// until the build timer has run out.
bool ProduceCellInfo::IsCanUse() const { return IsUnLock && TruncToInt32(expendtime.GetShowValue()) <= 0; }

bool ProduceCellInfo::IsCanRuZuo() const { return IsCanUse() && HuoguoState == HuoGuoState::Null; }

// Does not test whether the table is free; ProduceManager::RandomRuZuo picks tables by IsCanRuZuo
// first. An order still on the table would be lost.
void ProduceCellInfo::RandomKeRen() {
  IsHadClick = false;
  // The eight weights stand for groups of 1 to 8. Open cuts a loaded group to kMaxGroup, so a
  // longer list needs a larger kMaxGroup too.
  static const std::vector<int32_t> kGroupWeights = {5, 20, 30, 40, 40, 40, 35, 35};
  const int32_t n = 1 + CommonData::RandList(kGroupWeights);
  peonum.SetValue(n);
  cailist.Clear();

  ProduceManager* pm = Manager();
  std::vector<CaiType> guodi, zhanliao, caipin, yinliao;
  if (pm) {
    guodi = pm->GetUnLockCaiTypes(CaiBigType::guodi);
    zhanliao = pm->GetUnLockCaiTypes(CaiBigType::zhanliao);
    caipin = pm->GetUnLockCaiTypes(CaiBigType::caipin);
    yinliao = pm->GetUnLockCaiTypes(CaiBigType::yinliao);
  }
  CaiType dish{};
  // One broth base for the table, then one sauce, three dishes and one drink per guest: a group of
  // 4 makes 1 + 4 + 12 + 4 = 21 draws. Draws may repeat a dish, which AddCaiInfo turns into more
  // servings of one entry.
  if (DrawDish(guodi, dish)) AddCaiInfo(dish, 1);
  for (int32_t i = 0; i < n; ++i) {
    if (DrawDish(zhanliao, dish)) AddCaiInfo(dish, 1);
  }
  for (int32_t i = 0; i < 3 * n; ++i) {
    if (DrawDish(caipin, dish)) AddCaiInfo(dish, 1);
  }
  for (int32_t i = 0; i < n; ++i) {
    if (DrawDish(yinliao, dish)) AddCaiInfo(dish, 1);
  }

  curusetime.SetValue(0.0f);
  const HotupInitInfo hot = CommonData::InitHotupInitInfo();
  const float nf = static_cast<float>(n);
  const float dc = hot.diancaicd;
  const float yc = hot.yongcancd;
  // The mean ordering time rises in a straight line from dc for one guest to 4.5 dc for eight, so
  // three guests average 2 dc. The random result is then held between 0.5 dc and 5 dc; eating
  // below works alike with a wider spread and a ceiling of 10 yc. Open uses the same two ceilings
  // for loaded values, so they have to change together.
  const float order = CommonData::NormalRand(CommonData::LinearFunc(1.0f, 8.0f, dc, 4.5f * dc, nf), 1.0f);
  diancaitime.SetValue(std::min(5.0f * dc, std::max(0.5f * dc, order)));
  const float eat = CommonData::NormalRand(CommonData::LinearFunc(1.0f, 8.0f, yc, 4.5f * yc, nf), 2.0f);
  yongcantime.SetValue(std::min(10.0f * yc, std::max(0.5f * yc, eat)));
  // Leaving Null is what makes IsCanRuZuo false, so the next queued group cannot be put at this
  // table.
  HuoguoState = HuoGuoState::diancai;
}

void ProduceCellInfo::AddCaiInfo(CaiType type, int32_t num) {
  const int32_t key = EnumInt(type);
  // A repeated dish grows in place, which keeps its position in the order and one entry per dish
  // number.
  if (TempData* servings = cailist.Find(key)) {
    servings->AddValue(num);
  } else {
    TempData v;
    v.SetValue(num);
    cailist.Add(key, v);
  }
}

void ProduceCellInfo::DailySettlement(float updatetime, float realtime) {
  // While the table is being built the whole tick goes to the build timer, including the tick that
  // finishes it; service timers start with the next one. Using realtime keeps double speed from
  // shortening the build.
  if (expendtime.GetShowValue() >= kTimerEpsilon) {
    expendtime.SetValue(std::max(expendtime.GetShowValue() - realtime, 0.0f));
    if (expendtime.GetShowValue() <= kTimerEpsilon) {
      platform::sys::Log(FormatText("{0}---修建完成！", GetName()));
    }
    return;
  }
  switch (HuoguoState) {
    case HuoGuoState::diancai:
      curusetime.AddValue(updatetime);
      // The comparison is strict, and the overshoot is dropped when the timer restarts at 0. A
      // tick therefore moves the table by at most one state, however long it is.
      if (curusetime.GetShowValue() > diancaitime.GetShowValue()) {
        HuoguoState = HuoGuoState::yongcan;
        curusetime.SetValue(0.0f);
      }
      break;
    case HuoGuoState::yongcan:
      curusetime.AddValue(updatetime);
      if (curusetime.GetShowValue() > yongcantime.GetShowValue()) {
        HuoguoState = HuoGuoState::jiesuan;
        curusetime.SetValue(0.0f);
      }
      break;
    case HuoGuoState::jiesuan: {
      curusetime.AddValue(updatetime);
      // Without the automatic checkout item the table stays in this state, its timer still
      // growing, until something else calls FinishJieSuan. A tapped table is left alone so that
      // its bill is not settled while the player is looking at it.
      if (curusetime.GetShowValue() >= CommonData::InitHotupInitInfo().jiezhancd && !IsHadClick) {
        CompanyManager* company = CompanyManager::Current();
        ProduceManager* pm = company ? company->ProduceM() : nullptr;
        if (pm && pm->IsBuyAutoJieSuan()) {
          // The money has to be taken first: FinishJieSuan clears cailist, and the bill of an
          // empty order is 0.
          company->AddMoney(GetFinalCaiPrice());
          FinishJieSuan();
        }
      }
      break;
    }
    case HuoGuoState::Null: break;
  }
}

// Pays nothing itself, so the caller must have collected the bill. The table can take a new group
// in the same manager tick, since seating comes after the table ticks.
void ProduceCellInfo::FinishJieSuan() {
  HuoguoState = HuoGuoState::Null;
  peonum.SetValue(0);
  cailist.Clear();
  diancaitime.SetValue(0.0f);
  yongcantime.SetValue(0.0f);
  curusetime.SetValue(0.0f);
  IsHadClick = false;
}

CaiType ProduceCellInfo::GetGuoDi() const {
  for (const auto& [key, servings] : cailist) {
    // Keys from -999 to 999 are those whose division by 1000 toward zero gives kind 0. RandomKeRen
    // draws a single base, so the first match is the one.
    if (key >= -999 && key <= 999) return static_cast<CaiType>(key);
  }
  return CaiType::guodi_y_1;
}

// Entries are appended without clearing the list, and the returned total covers just this order,
// not what the list held before.
int32_t ProduceCellInfo::GetCaiInfoList(std::vector<std::shared_ptr<CellDataInfo>>& list) const {
  ProduceManager* pm = Manager();
  int32_t total = 0;
  for (const auto& [key, servings] : cailist) {
    auto info = std::make_shared<CaiInfo>();
    info->CaiType = static_cast<CaiType>(key);
    info->TempNum = static_cast<int32_t>(servings.GetShowValue());
    info->SetLevel(pm ? pm->GetCaiLvl(static_cast<CaiType>(key)) : 0);
    total += info->TempNum;
    list.push_back(std::move(info));
  }
  return total;
}

int64_t ProduceCellInfo::GetBaseCaiPrice() const {
  ProduceManager* pm = Manager();
  uint64_t sum = 0;  // 64-bit sum, wrapping rather than overflowing
  for (const auto& [key, servings] : cailist) {
    const CaiType type = static_cast<CaiType>(key);
    // The level is looked up now, not when the dish was ordered, so a level-up during the meal
    // raises this bill. Without a manager, level 0 leaves the plain initial price.
    const int64_t price = ProduceManager::GetCaiPrice(type, pm ? pm->GetCaiLvl(type) : 0);
    sum += static_cast<uint64_t>(price) * static_cast<uint64_t>(servings.GetShowValue());
  }
  return static_cast<int64_t>(sum);
}

int64_t ProduceCellInfo::GetFinalCaiPrice() const {
  const int64_t base = GetBaseCaiPrice();
  ProduceManager* pm = Manager();
  if (!pm) return base;
  // Both parts are taken from the base and added side by side; they do not compound.
  const CommonStruct2 ext = pm->GetExtIncome(base);
  return static_cast<int64_t>(static_cast<uint64_t>(base) + static_cast<uint64_t>(ext.cur) +
                              static_cast<uint64_t>(ext.max));
}

int64_t ProduceCellInfo::GetAddIncome() const {
  ProduceManager* pm = Manager();
  if (!pm) return 0;
  const int32_t percent = pm->GetOtherProductAddRate() + pm->GetZSProductAddRate();
  // The result is a whole factor, not a percentage: 250 percent gives 2, and 0 to 99 percent give
  // 0.
  return TruncToInt64(static_cast<float>(percent) * 0.01f);
}

void ProduceCellInfo::UnLockEvent() {
  IsUnLock = true;
  // Clears the build timer, so a timed build needs BeginExpend after this call, not before it.
  expendtime.SetValue(0.0f);
}

void ProduceCellInfo::BeginExpend() { expendtime.SetValue(static_cast<float>(GetConfigInfo().unlocktime)); }

int32_t ProduceCellInfo::GetExpendTime() const { return TruncToInt32(expendtime.GetShowValue()); }
int32_t ProduceCellInfo::GetDianCanTime() const { return TruncToInt32(diancaitime.GetShowValue()); }
int32_t ProduceCellInfo::GetYongCanTime() const { return TruncToInt32(yongcantime.GetShowValue()); }
int32_t ProduceCellInfo::GetCurUseTime() const { return TruncToInt32(curusetime.GetShowValue()); }
int32_t ProduceCellInfo::GetPeoNum() const { return static_cast<int32_t>(peonum.GetShowValue()); }
int32_t ProduceCellInfo::GetunLockLvl() const { return GetConfigInfo().unlocklvl; }
int64_t ProduceCellInfo::UnLockCost() const { return GetConfigInfo().unlockm; }

ProductConfiginfo ProduceCellInfo::GetConfigInfo() const { return ProduceManager::GetProductConfigInfo(ProductType); }

std::string ProduceCellInfo::GetName() const { return ProduceManager::GetProductName(ProductType); }

std::string ProduceCellInfo::Save() const {
  // Timers are written as whole seconds, so a save drops their fractions. IsUnLock is not written
  // because the manager saves unlocked tables only. The attribute order must match kNames in Open,
  // whose positions also index the timers and their upper limits.
  std::string text = FormatText(
      "<{0} producttype=\"{1}\" expendtime=\"{2}\" huoguostate=\"{3}\"  peonum=\"{4}\" "
      "diancaitime=\"{5}\" yongcantime=\"{6}\" curusetime=\"{7}\"   >\n",
      FileKey(), EnumInt(ProductType), GetExpendTime(), EnumInt(HuoguoState), GetPeoNum(), GetDianCanTime(),
      GetYongCanTime(), GetCurUseTime());
  text += CommonData::ListToString("cailist", cailist);
  text += "</" + FileKey() + ">";
  return text;
}

void ProduceCellInfo::Open(const XmlElement& dateElm) {
  IsUnLock = true;
  const std::string section = FileKey();
  // The attribute names in the order Save writes them; the four timers by their place there.
  static constexpr platform::xml::NameTable kNames(
      {"producttype", "expendtime", "huoguostate", "peonum", "diancaitime", "yongcantime", "curusetime"});
  // Null marks the places that are not timers (0, 2 and 3). Each of them has its own branch below,
  // so a null entry is not dereferenced.
  TempDataF* const timers[] = {nullptr, &expendtime, nullptr, nullptr, &diancaitime, &yongcantime, &curusetime};
  size_t next = 0;
  for (const auto [name, value] : dateElm.AttributeViews()) {
    const int which = kNames.Find(name, next);
    if (which < 0) {
      platform::sys::Log("有未读取的餐桌属性：" + std::string(name.view()));
      continue;
    }
    int32_t v = 0;
    if (!TryParseInt32(value.c_str(), v)) {
      platform::sys::LogError("餐桌属性不是整数：" + std::string(name.view()) + "=\"" + std::string(value.view()) +
                              "\"");
      continue;
    }
    if (which == 0) {
      // Stored unchecked here; ProduceManager::Open rejects tables whose number is out of range or
      // already taken.
      ProductType = static_cast<::ProductType>(v);
    } else if (which == 2) {
      // A state outside the range leaves the default Null: the table comes back free, and the next
      // group replaces whatever order was loaded.
      if (v >= EnumInt(HuoGuoState::Null) && v <= EnumInt(HuoGuoState::jiesuan)) {
        HuoguoState = static_cast<HuoGuoState>(v);
      } else {
        platform::sys::LogError("餐桌状态无效：" + std::string(value.view()));
      }
    } else if (which == 3) {
      peonum.SetValue(loadcheck::Clamp(section, kNames.Name(3), v, 0, kMaxGroup));
    } else {
      // Timers count seconds and never run below 0. The ordering and eating times are drawn
      // within 5 and 10 times their base; the build timer is held once the table is known.
      static const std::array<int32_t, 7> tops = [] {
        const HotupInitInfo hot = CommonData::InitHotupInitInfo();
        return std::array<int32_t, 7>{0,
                                      INT32_MAX,
                                      0,
                                      0,
                                      TruncToInt32(5.0f * hot.diancaicd),
                                      TruncToInt32(10.0f * hot.yongcancd),
                                      kMostUseSeconds};
      }();
      const auto n = static_cast<size_t>(which);
      timers[n]->SetValue(static_cast<float>(loadcheck::Clamp(section, kNames.Name(n), v, 0, tops[n])));
    }
  }
  // The check keeps a bad table number away from the build time lookup.
  if (EnumInt(ProductType) >= 0 && ProductType < ::ProductType::type_count) {
    // The build timer starts at the table's build time.
    const float top = static_cast<float>(GetConfigInfo().unlocktime);
    expendtime.SetValue(loadcheck::Clamp(section, "expendtime", expendtime.GetShowValue(), 0.0f, top));
  }
  loadcheck::FirstOnly once(section);
  for (const XmlElement child : dateElm.ChildElements()) {
    if (child.NameView() != "cailist" || !once.First("cailist")) continue;
    CommonData::StringToList(child, cailist);
    // An order holds at least one serving of each dish and at most what the largest group
    // draws of one dish.
    ProduceManager::KeepKnownDishes("productinfo cailist", cailist, 1, [](CaiType) { return kMaxServings; });
  }
  IsHadClick = false;
}
