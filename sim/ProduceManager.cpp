/*
 * Holds what the restaurant owns (tables, other businesses, diamond items, dish and room item
 * levels), runs its tick and derives income, scores and star-rank requirements from it. A tick
 * advances the tables, lets guests arrive in a queue, seats them at free tables and then advances
 * the businesses. Unlocking and level-up methods write the owned lists, and the figures are worked
 * out from those lists on each call, with no cached totals to refresh. Open takes its limits from
 * the star rank, so the company's rank has to be restored before it runs.
 */
#include "sim/ProduceManager.h"

#include <algorithm>
#include <utility>

#include "core/common/CommonData.h"
#include "core/common/FloatText.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CaiInfo.h"
#include "sim/CompanyManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/RoomItemInfo.h"
#include "sim/TaskManager.h"
#include "sim/ZSProductcellinfo.h"

namespace {

// These counts bound the loops over whole catalogues; Open also uses the table and room item
// counts to reject unknown numbers.
constexpr int32_t kTableCount = EnumInt(ProductType::type_count);
constexpr int32_t kOtherCount = EnumInt(OtherProductType::type_count);
constexpr int32_t kZSCount = EnumInt(ZSProductType::type_count);
constexpr int32_t kRoomItemCount = EnumInt(ProductItemType::count);

// The dish numbers of a kind, in index order: broth bases 0-37, sauces 1000-1009, dishes
// 2000-2062; any kind above 2 (`all` included) gives the drinks 3000-3009.
std::vector<CaiType> AllCaiOfKind(CaiBigType bigtype) {
  int32_t first = 3000;
  int32_t end = EnumInt(CaiType::yinliao_end);
  switch (bigtype) {
    case CaiBigType::guodi:
      first = 0;
      end = EnumInt(CaiType::guodi_end);
      break;
    case CaiBigType::zhanliao:
      first = 1000;
      end = EnumInt(CaiType::zhanliao_end);
      break;
    case CaiBigType::caipin:
      first = 2000;
      end = EnumInt(CaiType::caiping_end);
      break;
    default: break;
  }
  std::vector<CaiType> out;
  // The end value is exclusive: guodi_end is 38, so the last broth base listed is 37.
  for (int32_t v = first; v < end; ++v) out.push_back(static_cast<CaiType>(v));
  return out;
}

// Goes kind by kind because the numbers have gaps between kinds, such as 38 to 999.
// GetPingJiLimitInfo needs this full menu, locked dishes included.
std::vector<CaiType> AllCai() {
  std::vector<CaiType> out;
  for (CaiBigType k : {CaiBigType::guodi, CaiBigType::zhanliao, CaiBigType::caipin, CaiBigType::yinliao}) {
    auto part = AllCaiOfKind(k);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Sums of prices are done unsigned, where overflow wraps, while signed overflow would be
// undefined.
uint64_t U(int64_t v) { return static_cast<uint64_t>(v); }

}  // namespace

ProduceManager::ProduceManager(CompanyManager* company) : company_(company) {}
ProduceManager::~ProduceManager() = default;

// A manager built without a company falls back to the current one, which can be null as well;
// callers check for that.
CompanyManager* ProduceManager::Company() const { return company_ ? company_ : CompanyManager::Current(); }

// Without a company the rank is 0, which still gives valid caps, for instance dish level 3.
int32_t ProduceManager::StarRank() const {
  const CompanyManager* company = Company();
  return company ? company->GetStarRank() : 0;
}

// ---------------------------------------------------------------- life cycle

void ProduceManager::Init() {
  // A new game starts from nothing but the starting dishes, whatever ran before.
  producelist.Clear();
  otherproducelist.Clear();
  zsproducelist.Clear();
  zhuanxiulist.Clear();
  waitnum.SetValue(0);
  cailist.Clear();
  static const CaiType kStarting[] = {CaiType::guodi_bp_1, CaiType::guodi_bp_2, CaiType::zhanliao_1,
                                      CaiType::zhanliao_2, CaiType::caipin_1,   CaiType::caipin_2,
                                      CaiType::caipin_3,   CaiType::caipin_4,   CaiType::caipin_5,
                                      CaiType::yinliao_1,  CaiType::yinliao_2};
  // Level 1 means unlocked. The list has two broth bases, two sauces, five dishes and two drinks,
  // so the first group already finds something of every kind to order.
  for (CaiType t : kStarting) {
    TempData lvl;
    lvl.SetValue(1);
    cailist.Add(EnumInt(t), lvl);
  }
  // The arrival timer starts with five seconds on it: with a gap of 8 s the first group comes
  // after 3 s, and with a gap of 5 s or less on the first tick.
  keliutimecd = 5.0f;
}

// Tables go first so that one paid automatically in this tick is free again for the seating loop
// below.
void ProduceManager::DailySettlement(float updatetime, float realtime) {
  for (auto& [type, cell] : producelist) {
    if (cell && cell->IsUnLock) cell->DailySettlement(updatetime, realtime);
  }
  const int32_t limit = CommonData::InitLvlExtenInfo(StarRank()).waitnum;
  keliutimecd += updatetime;
  const float cd = GetLaiKeCd();
  if (keliutimecd >= cd) {
    // Subtracting the gap instead of zeroing the timer keeps the remainder: 4.1 s against a gap of
    // 4 s leaves 0.1 s for the next arrival. At most one group arrives per tick.
    keliutimecd -= cd;
    const int64_t next = waitnum.GetShowValue() + 1;
    // With a full queue the group is turned away, though its arrival time is spent, so missed
    // arrivals do not pile up and rush in later.
    if (next <= limit) waitnum.SetValue(next);
  }
  // One unit of waitnum is one group, whatever its size. It is taken off after the group has a
  // table, and the loop ends when the queue is empty or no table is free.
  while (waitnum.GetShowValue() >= 1) {
    if (!RandomRuZuo()) break;
    waitnum.AddValue(-1);
  }
  for (auto& [type, info] : otherproducelist) {
    if (info && info->IsUnLock) info->DailySettlement(updatetime, realtime);
  }
}

// ---------------------------------------------------------------- guests and queue

float ProduceManager::GetLaiKeCd() const {
  const int32_t laikesudu = CommonData::InitLvlExtenInfo(StarRank()).laikesudu;
  const float laikecd = CommonData::InitHotupInitInfo().laikecd;
  // laikesudu is the percentage cut from the base gap: a base of 10 s with 30 gives 7 s. The floor
  // of 1 s keeps a cut of 100 percent or more from making the gap zero or negative, which would
  // bring a group on every tick.
  return std::max(1.0f, laikecd * (static_cast<float>(laikesudu) * -0.01f + 1.0f));
}

int32_t ProduceManager::GetWaitNum() const { return static_cast<int32_t>(waitnum.GetShowValue()); }
// Neither setter applies the rank's queue limit or a floor of 0. A queue set above the limit is
// not cut; it takes no new arrivals until seating brings it below the limit.
void ProduceManager::SetWaitNum(int32_t v) { waitnum.SetValue(v); }
void ProduceManager::ChangeWaitNum(int32_t v) { waitnum.AddValue(v); }

// Seats one group at a free table drawn with equal chance. On false nothing has changed, and the
// caller must stop asking. The raw pointers are good for this call because producelist is not
// altered in between.
bool ProduceManager::RandomRuZuo() {
  std::vector<ProduceCellInfo*> free;
  for (auto& [type, cell] : producelist) {
    if (cell && cell->IsCanRuZuo()) free.push_back(cell.get());
  }
  if (free.empty()) return false;
  const int32_t count = static_cast<int32_t>(free.size());
  const int32_t index = std::clamp(platform::sys::EngineRandom().Range(0, count), 0, count - 1);
  free[static_cast<size_t>(index)]->RandomKeRen();
  return true;
}

// ---------------------------------------------------------------- ownership and levels

void ProduceManager::UnLockProduce(const std::shared_ptr<ProduceCellInfo>& cell, bool istime) {
  // A table already owned is ignored without a message, so the running one keeps its state and
  // timers.
  if (!cell || producelist.ContainsKey(cell->ProductType)) return;
  // UnLockEvent zeroes the build timer, so BeginExpend has to follow it. Without istime the table
  // is ready at once.
  cell->UnLockEvent();
  if (istime) cell->BeginExpend();
  producelist.Add(cell->ProductType, cell);
}

void ProduceManager::UnLockOtherProduce(const std::shared_ptr<OtherProductInfo>& info, bool istime) {
  if (!info || otherproducelist.ContainsKey(info->OtherProductType)) return;
  // Same order as for tables: unlock first, then start the build time if one is wanted.
  info->UnLockEvent();
  if (istime) info->BeginExpend();
  otherproducelist.Add(info->OtherProductType, info);
}

void ProduceManager::UnLockZSProduce(const std::shared_ptr<ZSProductcellinfo>& info) {
  // Items with a temporary effect are turned away before UnLockEvent, so this call changes nothing
  // for them.
  if (!info || zsproducelist.ContainsKey(info->ZSProductType) || info->IsTempEffect()) return;
  info->UnLockEvent();
  zsproducelist.Add(info->ZSProductType, info);
}

// Checks neither money nor the level cap; the caller has to. The first call for a dish unlocks it
// at level 1 and returns before the task count, so only later calls count as level-ups.
void ProduceManager::UpLvlCai(CaiType type) {
  TempData* lvl = cailist.Find(EnumInt(type));
  if (!lvl) {
    TempData first;
    first.SetValue(1);
    cailist.Add(EnumInt(type), first);
    return;
  }
  lvl->AddValue(1);
  // Drinks are the starting value because kind 3 and any unknown kind fall through to default.
  TaskType task = TaskType::task_uplvlyinliao;
  switch (GetCaiBigType(type)) {
    case CaiBigType::guodi: task = TaskType::task_uplvlguodi; break;
    case CaiBigType::zhanliao: task = TaskType::task_uplvlzhanliao; break;
    case CaiBigType::caipin: task = TaskType::task_uplvlcai; break;
    default: break;
  }
  CompanyManager* company = Company();
  if (company && company->TaskM()) company->TaskM()->AddTaskCount(task, 1);
}

void ProduceManager::UpLvlZhuangXiu(ProductItemType type) {
  TempData* lvl = zhuanxiulist.Find(EnumInt(type));
  if (!lvl) {
    TempData first;
    first.SetValue(1);
    zhuanxiulist.Add(EnumInt(type), first);
  } else {
    lvl->AddValue(1);
  }
  // Unlike a dish, a room item counts for its task from the first level on, since both branches
  // reach this line.
  CompanyManager* company = Company();
  if (company && company->TaskM()) company->TaskM()->AddTaskCount(TaskType::task_uplvlzhuanxiu, 1);
}

// ---------------------------------------------------------------- lookups

ProduceCellInfo* ProduceManager::GetProduceInfo(ProductType type) const {
  const auto* cell = producelist.Find(type);
  return cell ? cell->get() : nullptr;
}

OtherProductInfo* ProduceManager::GetOtherProduceInfo(OtherProductType type) const {
  const auto* info = otherproducelist.Find(type);
  return info ? info->get() : nullptr;
}

// A dish without an entry is at level 0, which the rest of the class reads as locked.
int32_t ProduceManager::GetCaiLvl(CaiType type) const {
  const TempData* lvl = cailist.Find(EnumInt(type));
  return lvl ? static_cast<int32_t>(lvl->GetShowValue()) : 0;
}

int32_t ProduceManager::GetZhuangXiuLvl(ProductItemType type) const {
  const TempData* lvl = zhuanxiulist.Find(EnumInt(type));
  return lvl ? static_cast<int32_t>(lvl->GetShowValue()) : 0;
}

// Owning this one diamond item is the whole condition; ProduceCellInfo::DailySettlement asks for
// it before it settles a bill by itself.
bool ProduceManager::IsBuyAutoJieSuan() const { return zsproducelist.ContainsKey(ZSProductType::type_0); }

std::vector<CaiType> ProduceManager::GetUnLockCaiTypes(CaiBigType bigtype) const {
  std::vector<CaiType> out;
  for (CaiType t : AllCaiOfKind(bigtype)) {
    if (GetCaiLvl(t) > 0) out.push_back(t);
  }
  return out;
}

// ---------------------------------------------------------------- income

int64_t ProduceManager::ReallySecondIncome() const {
  if (producelist.empty()) return 0;
  int64_t avg[4] = {0, 0, 0, 0};
  const CaiBigType kinds[4] = {CaiBigType::guodi, CaiBigType::zhanliao, CaiBigType::caipin, CaiBigType::yinliao};
  for (int k = 0; k < 4; ++k) {
    const std::vector<CaiType> unlocked = GetUnLockCaiTypes(kinds[k]);
    if (unlocked.empty()) continue;
    uint64_t sum = 0;
    for (CaiType t : unlocked) sum += U(GetCaiPrice(t, GetCaiLvl(t)));
    // Integer division drops the fraction. A kind with nothing unlocked was skipped above, so its
    // average stays 0 and the divisor is at least 1.
    avg[k] = static_cast<int64_t>(sum) / static_cast<int64_t>(unlocked.size());
  }
  // The typical group has 4 guests and orders as in RandomKeRen: one base, then a sauce, three
  // dishes and a drink each. Averages of 100, 10, 30 and 20 give 100 + 4 x (10 + 90 + 20) = 580.
  const int64_t standard = static_cast<int64_t>(U(avg[0]) + U(4) * (U(avg[1]) + U(3) * U(avg[2]) + U(avg[3])));

  const int32_t rank = StarRank();
  const PingJiLimitInfo ext = CommonData::InitLvlExtenInfo(rank);
  const int32_t bonus = ext.incomeaddrate + GetOtherProductAddRate() + GetZSProductAddRate();
  // The percentages are added before they are applied: a bonus of 50 turns 580 into 870. Each
  // stage is truncated to a whole amount before the next one uses it.
  const int64_t withBonus = TruncToInt64((static_cast<float>(bonus) * 0.01f + 1.0f) * static_cast<float>(standard));
  const int32_t count = producelist.Count();
  // One table gives a factor of 1 and two tables a factor of 2, so the 870 above becomes 1740.
  const float factor = CommonData::LinearFunc(1.0f, 2.0f, 1.0f, 2.0f, static_cast<float>(count));
  const int64_t allTables = TruncToInt64(factor * static_cast<float>(withBonus));

  const HotupInitInfo hot = CommonData::InitHotupInitInfo();
  const float arrival = std::max(1.0f, (1.0f - static_cast<float>(ext.laikesudu) * 0.01f) * hot.laikecd);
  const float service = hot.jiezhancd + (hot.diancaicd * 6.0f * 0.5f + hot.yongcancd * 6.0f * 0.5f);
  // The slower of arrival and service sets the pace. Service is the checkout wait plus three times
  // each base duration: a wait of 2 s with bases of 1 s and 2 s makes 2 + 3 + 6 = 11 s. As arrival
  // is at least 1, the division below cannot meet zero.
  const float divisor = std::max(arrival, service);
  const int64_t result = TruncToInt64(static_cast<float>(allTables) / divisor);

  // A developer's line, written only with debug logging on (it is not even formatted otherwise).
  if (platform::sys::DebugLogging()) {
    platform::sys::LogDebug(
        FormatText("每桌收入: {0}= 加成({1})后收入{2} 餐桌({3})加成({4}) 后的收入{5}  每秒收入{6}   "
                   "锅底:{7} 蘸料：{8} 菜品：{9} 饮料：{10}",
                   standard, bonus, withBonus, count, factor, allTables, result, avg[0], avg[1], avg[2], avg[3]));
  }
  return result;
}

// The two fields are separate surcharges here, not a current value and its maximum. cur is 10
// percent of the bill per star rank and max the sum of the item bonuses: a bill of 1000 at rank 3
// with 20 percent gives 300 and 200. Single precision holds about seven digits, so the parts of
// very large bills are rounded.
CommonStruct2 ProduceManager::GetExtIncome(int64_t baseincome) const {
  const float s = static_cast<float>(baseincome) * 0.01f;
  CommonStruct2 out;
  out.cur = TruncToInt64((s * 10.0f) * static_cast<float>(StarRank()));
  out.max = TruncToInt64(s * static_cast<float>(GetZSProductAddRate() + GetOtherProductAddRate()));
  return out;
}

int32_t ProduceManager::GetOtherProductAddRate() const {
  int32_t sum = 0;
  for (const auto& [type, info] : otherproducelist) {
    // A business still under construction is owned but adds nothing until IsCanUse holds.
    if (info && info->IsCanUse()) sum += info->GetAddRate();
  }
  return sum;
}

int32_t ProduceManager::GetZSProductAddRate() const {
  int32_t sum = 0;
  for (const auto& [type, info] : zsproducelist) {
    if (info && info->IsUnLock && !info->IsTempEffect()) sum += info->GetAddRate();
  }
  return sum;
}

// ---------------------------------------------------------------- scores

int64_t ProduceManager::GetMeiShiScore() const {
  int64_t sum = 0;
  for (const auto& [dish, lvl] : cailist) {
    // No level test is needed: dishes enter the map at level 1, and Open removes lower ones.
    sum += GetCaiScore(static_cast<CaiType>(dish), static_cast<int32_t>(lvl.GetShowValue()));
  }
  return sum;
}

int64_t ProduceManager::GetSheShiScore() const {
  int64_t sum = 0;
  for (const auto& [item, lvl] : zhuanxiulist) {
    // Open accepts room items at level 0, so the map can hold entries that are not yet bought.
    if (lvl.GetShowValue() > 0) {
      sum += GetZhuangXiuScore(static_cast<ProductItemType>(item), static_cast<int32_t>(lvl.GetShowValue()));
    }
  }
  return sum;
}

// ---------------------------------------------------------------- lists

int32_t ProduceManager::GetProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const {
  for (int32_t i = 0; i < kTableCount; ++i) {
    const auto type = static_cast<ProductType>(i);
    if (const auto* owned = producelist.Find(type)) {
      list.push_back(*owned);
    } else {
      auto cell = std::make_shared<ProduceCellInfo>(type);
      cell->IsUnLock = false;
      list.push_back(std::move(cell));
    }
  }
  return producelist.Count();
}

// Follows the pattern of GetProduceList, with the same meaning of the returned count.
int32_t ProduceManager::GetOtherProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const {
  for (int32_t i = 0; i < kOtherCount; ++i) {
    const auto type = static_cast<OtherProductType>(i);
    if (const auto* owned = otherproducelist.Find(type)) {
      list.push_back(*owned);
    } else {
      auto info = std::make_shared<OtherProductInfo>();
      info->OtherProductType = type;
      list.push_back(std::move(info));
    }
  }
  return otherproducelist.Count();
}

int32_t ProduceManager::GetZSProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const {
  for (int32_t i = 0; i < kZSCount; ++i) {
    const auto type = static_cast<ZSProductType>(i);
    if (const auto* owned = zsproducelist.Find(type)) {
      list.push_back(*owned);
    } else {
      auto info = std::make_shared<ZSProductcellinfo>();
      info->ZSProductType = type;
      list.push_back(std::move(info));
    }
  }
  return zsproducelist.Count();
}

// The returned count covers the unlocked dishes of the kind whether or not isfiter hides the
// locked ones. The entries are copies of the current level, so a later level-up needs a new list.
int32_t ProduceManager::GetCaiInfoList(std::vector<std::shared_ptr<CellDataInfo>>& list, CaiBigType bigtype,
                                       bool isfiter) const {
  int32_t unlocked = 0;
  for (CaiType t : AllCaiOfKind(bigtype)) {
    const int32_t lvl = GetCaiLvl(t);
    if (lvl > 0) ++unlocked;
    if (isfiter && lvl <= 0) continue;
    auto info = std::make_shared<CaiInfo>();
    info->CaiType = t;
    info->SetLevel(lvl);
    info->IsUnLock = lvl > 0;
    list.push_back(std::move(info));
  }
  return unlocked;
}

int32_t ProduceManager::GetZhuanXiuList(std::vector<std::shared_ptr<CellDataInfo>>& list) const {
  for (int32_t i = 0; i < kRoomItemCount; ++i) {
    auto info = std::make_shared<RoomItemInfo>();
    info->ProductItemType = static_cast<ProductItemType>(i);
    info->SetLevel(GetZhuangXiuLvl(static_cast<ProductItemType>(i)));
    list.push_back(std::move(info));
  }
  // This is the length of the whole list, including anything it held before the call, so the
  // caller needs an empty list to get the number of room items.
  return static_cast<int32_t>(list.size());
}

// ---------------------------------------------------------------- star-rank requirements

int32_t ProduceManager::GetCurLvlOtherProductLvlLimit(int32_t rank) { return rank <= 0 ? 0 : rank + 1; }

// Pairs what the player has (cur) with what star rank h asks for (max). The demands are what can
// be reached at rank h - 1: the dish cap there is 3(h - 1) + 3 = 3h and the room item cap 2(h - 1)
// + 2 = 2h. For h = 3 that means dishes at level 9 and room items at level 6, so a change to those
// caps has to be matched here.
PingJiLimitInfo ProduceManager::GetPingJiLimitInfo(int32_t hotlelvl) const {
  const int32_t h = hotlelvl;
  PingJiLimitInfo info;
  info.lvl = h;

  for (CaiType t : AllCai()) {
    // Dishes that open at rank h or later are left out of the demand, since they cannot be owned
    // yet.
    if (GetCaiConfigInfo(t).unlocklvl < h) info.foodscore.max += GetCaiScore(t, 3 * h);
    const int32_t lvl = GetCaiLvl(t);
    if (lvl > 0) info.foodscore.cur += GetCaiScore(t, lvl);
  }

  for (int32_t i = 0; i < kRoomItemCount; ++i) {
    const auto item = static_cast<ProductItemType>(i);
    info.roomscore.max += GetZhuangXiuScore(item, 2 * h);
    // Items not bought have level 0 and score 0, so they need no test.
    info.roomscore.cur += GetZhuangXiuScore(item, GetZhuangXiuLvl(item));
  }

  for (int32_t i = 0; i < kTableCount; ++i) {
    const auto type = static_cast<ProductType>(i);
    if (producelist.ContainsKey(type)) ++info.tablenum.cur;
    if (GetProductConfigInfo(type).unlocklvl < h) ++info.tablenum.max;
  }

  // Here max is the number of the first business that opens at rank h - 1, and cur repeats it once
  // it is owned. Comparing cur >= max fits all cases: 0 against -1 when none opens, equal when
  // owned, and -1 against the number when it is missing.
  info.unlockotherproduct.max = -1;
  info.unlockotherproduct.cur = 0;
  for (int32_t i = 0; i < kOtherCount; ++i) {
    const auto type = static_cast<OtherProductType>(i);
    if (GetOtherProductConfigInfo(type).unlocklvl == h - 1) {
      info.unlockotherproduct.max = i;
      info.unlockotherproduct.cur = otherproducelist.ContainsKey(type) ? i : -1;
      break;
    }
  }

  // Every business open at rank h - 1 must be owned and have reached that rank's cap, which is 3
  // for h = 3. A single miss settles the answer, so cur is either the cap or -1 and not a real
  // level.
  const int32_t r = GetCurLvlOtherProductLvlLimit(h - 1);
  bool reached = true;
  for (int32_t i = 0; i < kOtherCount; ++i) {
    const auto type = static_cast<OtherProductType>(i);
    if (GetOtherProductConfigInfo(type).unlocklvl > h - 1) continue;
    const OtherProductInfo* owned = GetOtherProduceInfo(type);
    if (!owned || owned->GetLevel() < r) {
      reached = false;
      break;
    }
  }
  info.otherproductlvl.max = r;
  info.otherproductlvl.cur = reached ? r : -1;
  return info;
}

int32_t ProduceManager::GetCanUnLockCanZhuoNum() const { return kTableCount - producelist.Count(); }
int32_t ProduceManager::GetCanUnLockCaiNum() const { return kTableCount - producelist.Count(); }

// ---------------------------------------------------------------- slot section

std::string ProduceManager::Save() const {
  // producensize is for the reader of the file: Open does not use it and takes the tables from
  // productlist.
  std::string text = FormatText("<{0} producensize=\"{1}\"  keliucd=\"{2}\"  waitnum=\"{3}\">\n", FileKey(),
                                producelist.Count(), FloatText(keliutimecd), waitnum.GetShowValue());
  if (!producelist.empty()) {
    text += "<productlist>";
    for (const auto& [type, cell] : producelist) {
      // Locked tables are left out, which is why ProduceCellInfo::Open can mark each table it
      // reads as unlocked.
      if (cell && cell->IsUnLock) text += "\n" + cell->Save();
    }
    text += "\n</productlist>";
  }
  if (!otherproducelist.empty()) {
    text += "<otherproductlist>";
    for (const auto& [type, info] : otherproducelist) {
      if (info) text += "\n" + info->Save();
    }
    text += "\n</otherproductlist>";
  }
  if (!zsproducelist.empty()) {
    text += "<zsproductlist>";
    for (const auto& [type, info] : zsproducelist) {
      if (info && info->IsUnLock) text += "\n" + info->Save();
    }
    text += "\n</zsproductlist>";
  }
  text += CommonData::ListToString("cailist", cailist);
  text += CommonData::ListToString("zhuangxiulist", zhuanxiulist);
  text += "</" + FileKey() + ">";
  return text;
}

// Treats the two ends differently: a count below lo removes the entry, one above the top is
// lowered to it. With lo 1 and a top of 9, a 0 disappears and a 12 becomes 9. hi is asked only
// about numbers that IsCaiType accepts, so it may look up the dish's row.
void ProduceManager::KeepKnownDishes(std::string_view section, OrderedMap<int32_t, TempData>& map, int64_t lo,
                                     const std::function<int64_t(CaiType)>& hi) {
  // Values are clamped in place; entries that have to go (a file the game wrote has none) are
  // removed afterwards, the others keeping their order.
  const auto attr = [](int32_t id) { return "id " + std::to_string(id); };
  std::vector<int32_t> dropped;
  for (auto& [id, count] : map) {
    if (!IsCaiType(id)) {
      loadcheck::Report(section, attr(id), id, "names no menu item, skipped");
      dropped.push_back(id);
      continue;
    }
    const int64_t v = count.GetShowValue();
    if (v < lo) {
      loadcheck::Report(section, attr(id), v, "below " + std::to_string(lo) + ", skipped");
      dropped.push_back(id);
      continue;
    }
    const int64_t top = hi(static_cast<CaiType>(id));
    if (v > top) count.SetValue(loadcheck::Clamp<int64_t>(section, attr(id), v, lo, top));
  }
  for (int32_t id : dropped) map.Remove(id);
}

void ProduceManager::Open(const XmlElement& dateElm) {
  // Save leaves out the sections of empty lists, so a missing section must mean empty. Clearing
  // first keeps entries of an earlier game from surviving the load.
  producelist.Clear();
  otherproducelist.Clear();
  zsproducelist.Clear();
  cailist.Clear();
  zhuanxiulist.Clear();
  const std::string section = FileKey();

  for (const auto [name, value] : dateElm.AttributeViews()) {
    if (name == "keliucd") {
      if (auto v = ParseFloatText(value.c_str())) {
        // The arrival timer runs from 0 up to the longest arrival gap.
        const float top = std::max(5.0f, CommonData::InitHotupInitInfo().laikecd);
        keliutimecd = loadcheck::Clamp(section, "keliucd", *v, 0.0f, top);
      } else {
        platform::sys::LogError("producemanager keliucd 不是数字：" + std::string(value));
      }
    } else if (name == "waitnum") {
      if (auto v = ParseInt32(value.c_str())) {
        // The queue never grows past the limit of the star rank (which never falls).
        const int32_t top = CommonData::InitLvlExtenInfo(StarRank()).waitnum;
        waitnum.SetValue(loadcheck::Clamp(section, "waitnum", *v, 0, top));
      } else {
        platform::sys::LogError("producemanager waitnum 不是整数：" + std::string(value));
      }
    } else {
      platform::sys::Log("有未使用的producemanager属性");
    }
  }

  loadcheck::FirstOnly once(section);
  for (const XmlElement child : dateElm.ChildElements()) {
    const std::string_view name = child.NameView();
    // If a section appears twice, the first one counts and the others are ignored.
    if (!once.First(name)) continue;
    if (name == "productlist") {
      for (const XmlElement item : child.ChildElements()) {
        auto cell = std::make_shared<ProduceCellInfo>();
        cell->Open(item);
        const int32_t t = EnumInt(cell->ProductType);
        // Of two tables with the same number the first is kept. The range check also keeps unknown
        // numbers out of the list.
        if (t < 0 || t >= kTableCount || producelist.ContainsKey(cell->ProductType)) {
          platform::sys::LogError(FormatText("餐桌无效或重复：{0}", t));
          continue;
        }
        // Copied before the move because the order in which arguments are evaluated is not fixed,
        // and a moved-from pointer could no longer be asked for its type.
        const ::ProductType type = cell->ProductType;
        producelist.Add(type, std::move(cell));
      }
    } else if (name == "otherproductlist") {
      // A level-up is offered below the rank's cap; one pending when the last one is granted
      // early (OtherProductInfo::BeginUpLvl) can end one level past it.
      OtherProductInfo::OpenList(child, otherproducelist, GetOtherProductLvlLimit(StarRank()) + 1);
    } else if (name == "zsproductlist") {
      ZSProductcellinfo::OpenList(child, zsproducelist);
    } else if (name == "cailist") {
      CommonData::StringToList(child, cailist);
      // Levels start at 1 when a dish is unlocked and stop at its cap and the star rank's (which
      // never falls).
      const int32_t rankCap = GetCaiLvlLimit(StarRank());
      KeepKnownDishes("producemanager cailist", cailist, 1,
                      [rankCap](CaiType t) { return static_cast<int64_t>(std::min(GetCaiLvlReachable(t), rankCap)); });
    } else if (name == "zhuangxiulist") {
      // Room item numbers are limited to the catalogue during parsing, and the levels are then
      // held between 0 and the rank's cap, for example 6 at rank 2.
      CommonData::StringToList(child, zhuanxiulist, IdRange::Count(kRoomItemCount));
      const int32_t top = GetZhuangXiuLvlLimit(StarRank());
      loadcheck::ClampValues("producemanager zhuangxiulist", zhuanxiulist, 0, [top](int32_t) { return top; });
    }
  }
}
