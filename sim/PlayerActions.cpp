/*
 * Carries out what the player asks for, as free functions over the company and its managers. The
 * purchases share one path: check the state, then rank or level limits, take the payment, and only
 * then change the manager or item and count the task. An early return therefore leaves nothing
 * half done, and the ActionStatus names the first condition that failed. The ad top-ups and the
 * coin tap are held back by cooldowns in TimeCdManager instead of a price.
 */
#include "sim/PlayerActions.h"

#include <algorithm>
#include <cmath>

#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianCellInfo.h"
#include "sim/FenDianManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "sim/ZSProductcellinfo.h"

namespace actions {

namespace {

void CountTask(CompanyManager& c, TaskType task, int32_t n) {
  // Without a task manager the progress is simply not counted; the action itself still succeeds.
  if (TaskManager* tm = c.TaskM()) tm->AddTaskCount(task, n);
}

// Pays `cost` money, or answers why not.
ActionStatus PayMoney(CompanyManager& c, int64_t cost) {
  return c.DeductMoney(cost, false) ? ActionStatus::done : ActionStatus::not_enough_money;
}
ActionStatus PayDiamonds(CompanyManager& c, int64_t cost) {
  return c.DeductZhuanShi(cost, false) ? ActionStatus::done : ActionStatus::not_enough_diamonds;
}

TaskType UnlockTaskOf(CaiType type) {
  switch (ProduceCatalog::GetCaiBigType(type)) {
    case CaiBigType::guodi: return TaskType::task_unlock_guodi;
    case CaiBigType::zhanliao: return TaskType::task_unlock_zhanliao;
    case CaiBigType::caipin: return TaskType::task_unlock_cai;
    // Kinds not listed above count toward the task_unlock_yinliao task.
    default: return TaskType::task_unlock_yinliao;
  }
}

}  // namespace

// The order of the tests decides which reason is reported. With maxlvl 100, cap 30, level 30 and
// no money the answer is lvl_limit, because more money would not help. Money equal to the cost is
// enough.
UpLvlState UpLvlRule(int32_t level, int32_t maxlvl, int32_t cap, int64_t money, int64_t cost) {
  if (level >= maxlvl) return UpLvlState::full_lvl;
  if (level >= cap) return UpLvlState::lvl_limit;
  if (money < cost) return UpLvlState::money_notenough;
  return UpLvlState::canuplvl;
}

ActionStatus StatusOf(UpLvlState state) {
  switch (state) {
    case UpLvlState::full_lvl: return ActionStatus::at_cap;
    case UpLvlState::lvl_limit: return ActionStatus::rank_too_low;
    case UpLvlState::money_notenough: return ActionStatus::not_enough_money;
    case UpLvlState::canuplvl: break;
  }
  // Reached for canuplvl; done here means that nothing stands in the way, not that an upgrade took
  // place.
  return ActionStatus::done;
}

// ---------------------------------------------------------------- dishes

UpLvlState CaiUpLvlState(const CompanyManager& c, CaiType type, int32_t level) {
  return UpLvlRule(level, ProduceCatalog::GetCaiConfigInfo(type).maxlvl,
                   ProduceCatalog::GetCaiLvlLimit(c.GetStarRank()), c.GetMoney(),
                   ProduceCatalog::GetUpLvlCaiCost(type, level));
}

ActionStatus UnlockCai(CompanyManager& c, CaiType type) {
  ProduceManager* p = c.ProduceM();
  // A level above 0 is what marks a dish as unlocked, so a second unlock is refused before any
  // money is taken.
  if (!p || p->GetCaiLvl(type) > 0) return ActionStatus::not_now;
  if (c.GetStarRank() < ProduceCatalog::GetCaiConfigInfo(type).unlocklvl) return ActionStatus::rank_too_low;
  // Payment is the last step that can fail; UnLockCai and the task count follow only when the
  // money was taken.
  if (ActionStatus s = PayMoney(c, ProduceCatalog::GetCaiUnLockCost(type)); s != ActionStatus::done) return s;
  p->UnLockCai(type);
  CountTask(c, UnlockTaskOf(type), 1);
  return ActionStatus::done;
}

ActionStatus UpgradeCai(CompanyManager& c, CaiType type) {
  ProduceManager* p = c.ProduceM();
  if (!p) return ActionStatus::not_now;
  const int32_t lvl = p->GetCaiLvl(type);
  if (lvl <= 0) return ActionStatus::locked;
  if (ActionStatus s = StatusOf(CaiUpLvlState(c, type, lvl)); s != ActionStatus::done) return s;
  // The state check above only compares the balance; this call takes the money. Both price the
  // same lvl, read once before UpLvlCai raises it.
  if (ActionStatus s = PayMoney(c, ProduceCatalog::GetUpLvlCaiCost(type, lvl)); s != ActionStatus::done) return s;
  p->UpLvlCai(type);
  return ActionStatus::done;
}

int32_t UpgradeAllCai(CompanyManager& c, CaiBigType kind) {
  ProduceManager* p = c.ProduceM();
  if (!p) return 0;
  int32_t n = 0;
  // Each dish gains at most one level per call. Money shrinks along the way, and a dish that
  // cannot be paid for is skipped without ending the loop, so a cheaper one later in the list may
  // still succeed.
  for (CaiType t : p->GetUnLockCaiTypes(kind))
    if (UpgradeCai(c, t) == ActionStatus::done) ++n;
  return n;
}

// ---------------------------------------------------------------- room items

UpLvlState RoomItemUpLvlState(const CompanyManager& c, ProductItemType type, int32_t level) {
  return UpLvlRule(level, kRoomItemMaxLevel, ProduceCatalog::GetZhuangXiuLvlLimit(c.GetStarRank()), c.GetMoney(),
                   ProduceCatalog::GetUpLvlZhuangXiuCost(type, level));
}

ActionStatus UpgradeRoomItem(CompanyManager& c, ProductItemType type) {
  ProduceManager* p = c.ProduceM();
  if (!p) return ActionStatus::not_now;
  // There is no locked answer as there is for dishes: an item at level 0 goes through the same
  // rule as others.
  const int32_t lvl = p->GetZhuangXiuLvl(type);
  if (ActionStatus s = StatusOf(RoomItemUpLvlState(c, type, lvl)); s != ActionStatus::done) return s;
  if (ActionStatus s = PayMoney(c, ProduceCatalog::GetUpLvlZhuangXiuCost(type, lvl)); s != ActionStatus::done) return s;
  p->UpLvlZhuangXiu(type);
  return ActionStatus::done;
}

int32_t UpgradeAllRoomItems(CompanyManager& c) {
  int32_t n = 0;
  // Items are tried in enum order, one level each, so when money is short the earlier ones are
  // served first.
  for (int32_t i = 0; i < EnumInt(ProductItemType::count); ++i)
    if (UpgradeRoomItem(c, static_cast<ProductItemType>(i)) == ActionStatus::done) ++n;
  return n;
}

// ---------------------------------------------------------------- tables

int32_t TableFinishNowCost(int32_t seconds) {
  // Each started minute costs one diamond: 60 s costs 1, 61 s costs 2, and 0 s still costs the
  // minimum of 1.
  const float z = std::ceil(static_cast<float>(seconds) / 60.0f);
  const int32_t v = TruncToInt32(z);
  return v < 1 ? 1 : v;
}

ActionStatus UnlockTable(CompanyManager& c, const std::shared_ptr<ProduceCellInfo>& table) {
  ProduceManager* p = c.ProduceM();
  // The null and ownership tests come first because the lines below read the table and charge for
  // it.
  if (!p || !table || table->IsUnLock) return ActionStatus::not_now;
  const ProductConfiginfo row = ProduceCatalog::GetProductConfigInfo(table->ProductType);
  if (c.GetStarRank() < row.unlocklvl) return ActionStatus::rank_too_low;
  if (ActionStatus s = PayMoney(c, row.unlockm); s != ActionStatus::done) return s;
  p->UnLockProduce(table, true);
  CountTask(c, TaskType::task_unlockproduct, 1);
  return ActionStatus::done;
}

ActionStatus FinishTableNow(CompanyManager& c, ProduceCellInfo& table) {
  const int32_t left = TruncToInt32(table.expendtime.GetShowValue());
  if (!table.IsUnLock) return ActionStatus::locked;
  // The time is truncated, so under one full second left there is nothing to buy and the build is
  // left to end by itself.
  if (left < 1) return ActionStatus::not_now;
  if (ActionStatus s = PayDiamonds(c, TableFinishNowCost(left)); s != ActionStatus::done) return s;
  table.FinishExpend();
  return ActionStatus::done;
}

ActionStatus CheckOutTable(CompanyManager& c, ProduceCellInfo& table, int64_t* paid) {
  // Only a table in the jiesuan state has a bill to collect, which keeps the same bill from being
  // asked for in other states.
  if (table.HuoguoState != HuoGuoState::jiesuan) return ActionStatus::not_now;
  // The amount is read before FinishJieSuan runs, so that call cannot affect what is credited or
  // reported in paid.
  const int64_t money = table.GetFinalCaiPrice();
  c.AddMoney(money);
  table.FinishJieSuan();
  if (paid) *paid = money;
  return ActionStatus::done;
}

// ---------------------------------------------------------------- other businesses

UpLvlState BusinessUpLvlState(const CompanyManager& c, const OtherProductInfo& info) {
  const int32_t lvl = info.GetLevel();
  // Uses the price function behind GetUpLvlCost with the same type and level, so the amount tested
  // here is the one UpgradeBusiness pays.
  return UpLvlRule(lvl, OtherProductInfo::kMaxLevel, ProduceCatalog::GetOtherProductLvlLimit(c.GetStarRank()),
                   c.GetMoney(), ProduceCatalog::GetUpLvlOtherProductCost(info.OtherProductType, lvl));
}

ActionStatus UnlockBusiness(CompanyManager& c, const std::shared_ptr<OtherProductInfo>& info) {
  ProduceManager* p = c.ProduceM();
  if (!p || !info || info->IsUnLock) return ActionStatus::not_now;
  const OtherProductConfiginfo row = info->GetConfiginfo();
  if (c.GetStarRank() < row.unlocklvl) return ActionStatus::rank_too_low;
  if (ActionStatus s = PayMoney(c, row.unlockmoney); s != ActionStatus::done) return s;
  // Follows the payment; the row was copied beforehand, so the rank test and the price come from
  // the same data.
  p->UnLockOtherProduce(info, true);
  CountTask(c, TaskType::task_unlockotherproduct, 1);
  return ActionStatus::done;
}

ActionStatus FinishBusinessBuild(CompanyManager& c, OtherProductInfo& info) {
  const int32_t s = info.GetExpendTime();
  if (!info.IsUnLock) return ActionStatus::locked;
  // Zero means that less than one second of building is left, which is already usable by IsCanUse,
  // so no diamonds are charged.
  if (s <= 0) return ActionStatus::not_now;
  if (ActionStatus st = PayDiamonds(c, ProduceCatalog::GetZSByTime(s)); st != ActionStatus::done) return st;
  info.FinishExpend();
  return ActionStatus::done;
}

ActionStatus UpgradeBusiness(CompanyManager& c, OtherProductInfo& info) {
  // Covers both a business that is not owned and one still being built, since IsCanUse needs
  // ownership and a finished build.
  if (!info.IsCanUse()) return ActionStatus::locked;
  if (info.GetUpLvlTime() > 0) return ActionStatus::not_now;
  if (ActionStatus s = StatusOf(BusinessUpLvlState(c, info)); s != ActionStatus::done) return s;
  // Must come before BeginUpLvl: that call can grant a pending level, and the price depends on the
  // level.
  if (ActionStatus s = PayMoney(c, info.GetUpLvlCost()); s != ActionStatus::done) return s;
  info.BeginUpLvl();
  CountTask(c, TaskType::task_uplvlotherproduct, 1);
  return ActionStatus::done;
}

ActionStatus FinishBusinessUpgrade(CompanyManager& c, OtherProductInfo& info) {
  // A remainder from 0.01 s up to one second reads as 1, so it can still be finished for diamonds;
  // a smaller one reads as 0 and is refused below.
  const int32_t s = info.GetUpLvlTime();
  if (!info.IsCanUse()) return ActionStatus::locked;
  if (s <= 0) return ActionStatus::not_now;
  if (ActionStatus st = PayDiamonds(c, ProduceCatalog::GetZSByTime(s)); st != ActionStatus::done) return st;
  info.FinishUpLvl();
  return ActionStatus::done;
}

// ---------------------------------------------------------------- diamond items

ActionStatus BuyZSProduct(CompanyManager& c, const std::shared_ptr<ZSProductcellinfo>& info, int64_t* gained) {
  ProduceManager* p = c.ProduceM();
  if (!p || !info || info->IsUnLock) return ActionStatus::not_now;
  const ZSProductConfiginfo row = info->GetConfiginfo();
  if (ActionStatus s = PayDiamonds(c, row.unlockzs); s != ActionStatus::done) return s;
  int64_t money = 0;
  // This type is tested first, so it counts its task and pays no money even if its row has
  // istempeffect set.
  if (info->ZSProductType == ZSProductType::type_0) {
    CountTask(c, TaskType::task_buyjiqiren, 1);
  } else if (row.istempeffect) {
    // Works out the income before UnLockZSProduce records the item. The row's addrate is
    // multiplied by 60, so 30 is passed on as 1800.
    money = c.HandleOffLineProfitEvent(static_cast<float>(row.addrate * 60));
    c.AddMoney(money);
  }
  p->UnLockZSProduce(info);
  // Receives 0 for items that bring no money, so the caller can tell a plain purchase from one
  // with a payout.
  if (gained) *gained = money;
  return ActionStatus::done;
}

// ---------------------------------------------------------------- branch stores

namespace {
// Days left of the store's build in this company (0: not started or open).
int64_t BuildDaysLeft(const CompanyManager& c, const FenDianCellInfo& store) {
  const FenDianManager* f = c.FenDianM();
  return f ? f->GetExpendTime(store.FenDianType) : 0;
}
}  // namespace

ActionStatus CanBuildFenDian(const CompanyManager& c, const FenDianCellInfo& store) {
  // Both tests are needed: an open store has 0 days left, the same as one never started, and only
  // IsOpen separates them. The flag comes from the cell, so the cell should be freshly filled.
  if (store.IsOpen || BuildDaysLeft(c, store) > 0) return ActionStatus::not_now;
  if (c.GetStarRank() < store.UnLockLvl()) return ActionStatus::rank_too_low;
  // Reputation is only compared, never spent; BuildFenDian takes nothing but money.
  if (c.GetSW() < store.GetNeddSW()) return ActionStatus::not_enough_reputation;
  if (c.GetMoney() < store.GetCost()) return ActionStatus::not_enough_money;
  return ActionStatus::done;
}

ActionStatus BuildFenDian(CompanyManager& c, const FenDianCellInfo& store) {
  FenDianManager* f = c.FenDianM();
  if (!f) return ActionStatus::not_now;
  if (ActionStatus s = CanBuildFenDian(c, store); s != ActionStatus::done) return s;
  // Charged before the build starts. BeginExpendFenDian does nothing for a store that already has
  // an entry, so the check above is what prevents paying twice for one store.
  if (ActionStatus s = PayMoney(c, store.GetCost()); s != ActionStatus::done) return s;
  f->BeginExpendFenDian(store.FenDianType);
  return ActionStatus::done;
}

ActionStatus FinishFenDianNow(CompanyManager& c, const FenDianCellInfo& store) {
  FenDianManager* f = c.FenDianM();
  const int64_t days = BuildDaysLeft(c, store);
  // A store that was never started has 0 days and stops here too, so diamonds are taken only for a
  // build in progress.
  if (!f || store.IsOpen || days < 1) return ActionStatus::not_now;
  // The price follows the days still left: 45 days cost 3 diamonds, 20 days or fewer cost 1.
  if (ActionStatus s = PayDiamonds(c, FenDianManager::GetZSCost(days)); s != ActionStatus::done) return s;
  f->FinishExpend(store.FenDianType);
  return ActionStatus::done;
}

// ---------------------------------------------------------------- tasks

ActionStatus ClaimTask(TaskInfo& task) {
  // Tested before IsFinish, so a reward already collected answers not_now rather than locked.
  if (task.IsLingQu) return ActionStatus::not_now;
  if (!task.IsFinish()) return ActionStatus::locked;
  task.LingQuReward();
  return ActionStatus::done;
}

// ---------------------------------------------------------------- top-ups

namespace {
struct TopUpCd {
  TimeCDType kind;
  float seconds;
};
TopUpCd TopUpCdOf(ZiChanType type) {
  // Starts with the diamond cooldown, which the zs case keeps as it is; the other two replace it.
  TimeCDType kind = TimeCDType::zhuanshi_ads;
  switch (type) {
    case ZiChanType::money: kind = TimeCDType::money_ads; break;
    case ZiChanType::sw: kind = TimeCDType::shengwang_ads; break;
    case ZiChanType::zs: break;
  }
  return {kind, static_cast<float>(CommonData::GetAdsWaitSeconds(kind))};
}
}  // namespace

int64_t AdTopUpMoneyNow(const CompanyManager& c) {
  const ProduceManager* p = c.ProduceM();
  const int64_t rank = c.GetStarRank();
  const int64_t income = p ? p->ReallySecondIncome() : 0;
  // Wrapping 64-bit arithmetic keeps an absurd income from being undefined.
  const uint64_t k = static_cast<uint64_t>(50 * rank + 50);
  // Income over 2 * rank + 5 minutes. For rank 2 and an income of 7 per second: 9 * 7 * 60 = 3780.
  const int64_t minutes =
      static_cast<int64_t>(static_cast<uint64_t>(2 * rank + 5) * static_cast<uint64_t>(income) * 60u);
  // Rounds down to a multiple of k so the offer looks even: at rank 2 k is 150, and 3780 becomes
  // 25 * 150 = 3750. Results below 1000 are raised to 1000 by the return.
  const int64_t m = static_cast<int64_t>(static_cast<uint64_t>(minutes / static_cast<int64_t>(k)) * k);
  return m > 1000 ? m : 1000;
}

// Stores the amount in the company, because AdTopUpAmount reads this stored offer instead of
// calculating again. The player is thus paid what was offered even if income changes meanwhile.
void OfferAdTopUps(CompanyManager& c) { c.zcAdsMoneyOffer.SetValue(AdTopUpMoneyNow(c)); }

int64_t AdTopUpAmount(const CompanyManager& c, ZiChanType type) {
  const int32_t r = c.GetStarRank();
  if (r < 0 || r > CommonData::GetMaxStarRank()) return 1;
  switch (type) {
    case ZiChanType::money: return c.zcAdsMoneyOffer.GetShowValue();
    // Integer halves: at rank 5 reputation gives 2 + 2 = 4 and diamonds 2 + 5 = 7. Diamonds reach
    // their limit of 16 at rank 22.
    case ZiChanType::sw: return r / 2 + 2;
    case ZiChanType::zs: return std::min(r / 2 + 5, 16);
  }
  return 1;
}

// Truncates, so a cooldown with less than one second left reads as 0 and CanAdTopUp lets the next
// top-up through.
int AdTopUpCdLeft(const TimeCdManager& cds, ZiChanType type) { return TruncToInt32(cds.GetCd(TopUpCdOf(type).kind)); }

void StartAdTopUpCd(TimeCdManager& cds, ZiChanType type) {
  const TopUpCd cd = TopUpCdOf(type);
  cds.AddCd(cd.kind, cd.seconds);
}

ActionStatus CanAdTopUp(const CompanyManager& c, const TimeCdManager& cds, ZiChanType type) {
  // The count limit is tested before the cooldown, so a player at the limit is told at_cap rather
  // than to wait.
  if (c.GetZCAdsCount(type) >= CommonData::GetAddZCLimit()) return ActionStatus::at_cap;
  if (AdTopUpCdLeft(cds, type) >= 1) return ActionStatus::not_now;
  return ActionStatus::done;
}

ActionStatus AdTopUp(CompanyManager& c, TimeCdManager& cds, ZiChanType type, int64_t* gained) {
  if (ActionStatus s = CanAdTopUp(c, cds, type); s != ActionStatus::done) return s;
  // Fixed before crediting, so gained reports exactly the amount that was added.
  const int64_t amount = AdTopUpAmount(c, type);
  switch (type) {
    case ZiChanType::zs: c.AddZhuanShi(amount); break;
    case ZiChanType::sw: c.AddSW(amount); break;
    case ZiChanType::money: c.AddMoney(amount); break;
  }
  // The cooldown and the count below are the two values CanAdTopUp reads; leaving either out would
  // let top-ups repeat without that limit.
  StartAdTopUpCd(cds, type);
  c.AddZCAdsCount(type, 1);
  if (gained) *gained = amount;
  return ActionStatus::done;
}

// ---------------------------------------------------------------- the main screen's ad offers

ActionStatus AdSpeedUp(CompanyManager& c) {
  int32_t per = 0, cap = 0;
  CommonData::GetJiasuConfig(per, cap);
  // Widened to 64 bits before the multiplication, so the product cannot overflow a 32-bit integer.
  c.AddJiaSuTime(static_cast<int64_t>(per) * 60);
  return ActionStatus::done;
}

ActionStatus AdTapBonus(TimeCdManager& cds) {
  int32_t per = 0, cap = 0;
  CommonData::GetJinSHouZHiConfig(per, cap);
  const int32_t r = TruncToInt32(cds.GetCd(TimeCDType::jinshouzhi_ads));
  // Extends the time still running but holds it to the cap. With per 10, cap 30 and 1500 left,
  // 1500 + 600 = 2100 is cut to 1800.
  const float v = std::min(static_cast<float>(cap * 60), static_cast<float>(r + per * 60));
  // Replaces the cooldown instead of adding to it, because v already includes the remaining time.
  cds.SetCd(TimeCDType::jinshouzhi_ads, TruncToInt64(v));
  return ActionStatus::done;
}

// ---------------------------------------------------------------- the coin tap

int32_t JinShouZhiMoney(const CompanyManager& c) {
  // The tap is worth ten times the square of rank + 1: rank 0 gives 10 and rank 4 gives 250. The
  // unsigned product below wraps instead of overflowing.
  const int32_t n = c.GetStarRank() + 1;
  return static_cast<int32_t>(static_cast<uint32_t>(n) * static_cast<uint32_t>(n) * 10u);
}

int32_t JinShouZhiTapMoney(const CompanyManager& c, const TimeCdManager& cds) {
  // The bonus applies while at least one whole second of the ad time is left; after that the
  // factor is 1.
  const int32_t rate = TruncToInt32(cds.GetCd(TimeCDType::jinshouzhi_ads)) >= 1 ? kJinShouZhiRate : 1;
  return static_cast<int32_t>(static_cast<uint32_t>(rate) * static_cast<uint32_t>(JinShouZhiMoney(c)));
}

ActionStatus TapJinShouZhi(CompanyManager& c, TimeCdManager& cds) {
  // Compared with a small threshold rather than 0, so a tiny float remainder does not block the
  // tap.
  if (cds.GetCd(TimeCDType::jinshouzhi_cd) > 0.001f) return ActionStatus::not_now;
  // Read once so that the money credited and the money counted for the task are the same figure.
  const int32_t amount = JinShouZhiTapMoney(c, cds);
  c.AddMoney(amount);
  // Started only after a successful tap, so refused taps do not lengthen the one-second wait.
  cds.AddCd(TimeCDType::jinshouzhi_cd, 1.0f);
  CountTask(c, TaskType::task_jinshouzhicount, 1);
  CountTask(c, TaskType::task_jinshouzhimoney, amount);
  return ActionStatus::done;
}

// ---------------------------------------------------------------- company name

ActionStatus PayRename(CompanyManager& c, bool costs) {
  // A free rename skips the payment but still counts for the task; a rename that cannot be paid
  // for does not.
  if (costs) {
    if (ActionStatus s = PayDiamonds(c, kRenameDiamonds); s != ActionStatus::done) return s;
  }
  CountTask(c, TaskType::task_editname, 1);
  return ActionStatus::done;
}

}  // namespace actions
