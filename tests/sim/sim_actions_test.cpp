// The player's actions on a company made directly: for each action, every answer it gives, the
// exact charge and the state it leaves.
#include <cstdint>
#include <limits>
#include <memory>

#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "sim/FenDianCellInfo.h"
#include "sim/FenDianManager.h"
#include "sim/PlayerActions.h"
#include "sim/TaskInfo.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Each test sets rank, balances and levels on the fixture's company, calls a function of
// `actions`, then compares the returned ActionStatus with the balance, level, timer or task count
// left behind. Refusals are checked as closely as successes: the amount held must be unchanged.
// Prices mostly come from the same config lookups the game uses, and balances are set to exactly
// the price or one less, so a wrong charge shows at once. State carries over between the rows of a
// table within one test, so the order of rows can matter. kRich rules out lack of money as the
// reason for a refusal and, at a quarter of the 64-bit maximum, leaves room for additions.
constexpr int64_t kRich = std::numeric_limits<int64_t>::max() / 4;

// The level helpers write straight into the production lists, passing by prices, rank checks and
// task counts, so a case can start from a state that play would need many steps to reach.
class Actions : public SimFixture {
 protected:
  // A locked dish is one with no entry in cailist, so a level of 0 or less removes the entry
  // instead of storing a zero.
  void SetCai(CaiType t, int32_t lvl) {
    if (lvl <= 0) {
      pm().cailist.Remove(EnumInt(t));
      return;
    }
    // An entry already in the list is changed in place and a missing one is added, so a row can
    // set the level whatever the row before it left.
    if (TempData* v = pm().cailist.Find(EnumInt(t))) {
      v->SetValue(lvl);
    } else {
      TempData d;
      d.SetValue(lvl);
      pm().cailist.Add(EnumInt(t), d);
    }
  }
  // Unlike SetCai, a level of 0 is stored as an entry here, because room items have no locked
  // state: level 0 is simply the first level to upgrade from.
  void SetRoom(ProductItemType t, int32_t lvl) {
    TempData d;
    d.SetValue(lvl);
    if (TempData* v = pm().zhuanxiulist.Find(EnumInt(t)))
      *v = d;
    else
      pm().zhuanxiulist.Add(EnumInt(t), d);
  }
  // A task of `kind` to watch the counts of.
  TaskInfo* Watch(TaskType kind) {
    // The task is added first and then looked up by kind, because the test needs the object whose
    // progress the actions change. Repeated calls for one kind are fine for callers that compare
    // the count before and after instead of expecting a fixed number.
    tasks().AddTaskInfo(kind, TaskRewardType::money, 1, 1000);
    CellItemList list;
    tasks().GetTaskList(list, false);
    // The first task of the kind is returned as a raw pointer that outlives this local list, so it
    // can be used only while the task manager still holds the task.
    for (auto& i : list)
      if (auto* t = dynamic_cast<TaskInfo*>(i.get()); t && t->TaskId == kind) return t;
    // A null result lets the caller stop with ASSERT_NE before it reads a count.
    return nullptr;
  }
};

// ---------------------------------------------------------------- upgrades by the button rule

TEST_F(Actions, DishUpgradeChecksTheLevelItHasNowAndPaysThatLevel) {
  const CaiType dish = CaiType::guodi_bp_1;
  // The highest level comes from the config, so the at_cap row follows the table if the dish's
  // levels are changed.
  const int32_t top = ProduceManager::GetCaiConfigInfo(dish).maxlvl;
  // Two limits meet here: the dish's own highest level and the cap of the current rank. The row at
  // `top` with rank 0 breaks both and must answer at_cap, which fixes the order of the two checks.
  // The locked row has rank 66 and plenty of money, so the missing unlock alone can refuse it.
  struct Case {
    const char* what;
    int32_t rank;
    int32_t level;
    int64_t short_by;  // money = the price of `level` less this; -1 for plenty
    ActionStatus status;
  } cases[] = {
      {"paid at its own level", 0, 2, 0, ActionStatus::done},
      {"one short", 0, 2, 1, ActionStatus::not_enough_money},
      {"the cap of rank 0 is 3", 0, 3, -1, ActionStatus::rank_too_low},
      {"rank 1 raises the cap", 1, 3, 0, ActionStatus::done},
      {"the highest level, before the cap", 0, top, -1, ActionStatus::at_cap},
      {"locked", 66, 0, -1, ActionStatus::locked},
  };
  TaskInfo* task = Watch(TaskType::task_uplvlguodi);
  ASSERT_NE(task, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    company->SetStarRank(k.rank);
    SetCai(dish, k.level);
    // The price is looked up for the level held before the upgrade. Going from level 2 to 3 costs
    // the level 2 price, and a charge taken after the level was raised would fail the balance
    // check.
    const int64_t price = ProduceManager::GetUpLvlCaiCost(dish, k.level);
    // With short_by 0 the company holds exactly the price and ends at 0; with 1 it lacks a single
    // coin and must keep what it has.
    const int64_t money = k.short_by < 0 ? kRich : price - k.short_by;
    company->SetMoney(money);
    // The task keeps counting across the rows, so each row checks the difference and not the
    // total.
    const int64_t before = task->GetCurProcess();
    EXPECT_EQ(actions::UpgradeCai(*company, dish), k.status);
    const bool done = k.status == ActionStatus::done;
    EXPECT_EQ(pm().GetCaiLvl(dish), k.level + (done ? 1 : 0));
    EXPECT_EQ(company->GetMoney(), done ? money - price : money);
    EXPECT_EQ(task->GetCurProcess(), before + (done ? 1 : 0));
  }
}

// The rows share one company and run in order: the third unlocks guodi_bp_3, and the fourth relies
// on that to get not_now. The sauce, dish and drink rows show that each kind adds to its own task.
TEST_F(Actions, DishUnlockNeedsItsRankAndCountsTheTaskOfItsKind) {
  struct Case {
    const char* what;
    CaiType dish;
    TaskType task;
    bool atRank;
    bool shortByOne;
    ActionStatus status;
  } cases[] = {
      {"broth below its rank", CaiType::guodi_bp_3, TaskType::task_unlock_guodi, false, false,
       ActionStatus::rank_too_low},
      {"broth one short", CaiType::guodi_bp_3, TaskType::task_unlock_guodi, true, true, ActionStatus::not_enough_money},
      {"broth", CaiType::guodi_bp_3, TaskType::task_unlock_guodi, true, false, ActionStatus::done},
      {"broth already unlocked", CaiType::guodi_bp_3, TaskType::task_unlock_guodi, true, false, ActionStatus::not_now},
      {"sauce", CaiType::zhanliao_3, TaskType::task_unlock_zhanliao, true, false, ActionStatus::done},
      {"dish", CaiType::caipin_6, TaskType::task_unlock_cai, true, false, ActionStatus::done},
      {"drink", CaiType::yinliao_3, TaskType::task_unlock_yinliao, true, false, ActionStatus::done},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TaskInfo* task = Watch(k.task);
    ASSERT_NE(task, nullptr);
    const int32_t need = ProduceManager::GetCaiConfigInfo(k.dish).unlocklvl;
    // Without this stop, a dish open from rank 0 would be tried at rank -1 and the row would prove
    // nothing about ranks.
    if (!k.atRank && need == 0) GTEST_FAIL() << "the dish needs no rank";
    company->SetStarRank(k.atRank ? need : need - 1);
    const int64_t price = ProduceManager::GetCaiUnLockCost(k.dish);
    // The 5 extra coins must remain after the purchase, which tells an exact charge apart from one
    // that empties the balance.
    const int64_t money = k.shortByOne ? price - 1 : price + 5;
    company->SetMoney(money);
    // The old level is kept because a refusal must leave it alone, whether it is 0 for a locked
    // dish or 1 for one unlocked by an earlier row.
    const int32_t levelBefore = pm().GetCaiLvl(k.dish);
    const int64_t countBefore = task->GetCurProcess();
    EXPECT_EQ(actions::UnlockCai(*company, k.dish), k.status);
    const bool done = k.status == ActionStatus::done;
    EXPECT_EQ(pm().GetCaiLvl(k.dish), done ? 1 : levelBefore);
    EXPECT_EQ(company->GetMoney(), done ? 5 : money);
    EXPECT_EQ(task->GetCurProcess(), countBefore + (done ? 1 : 0));
  }
}

// One call makes a single pass: an item it cannot afford is skipped without ending the pass, and
// an item it can afford rises by one level. The return value is the number of items raised, so
// callers can repeat the call until it gives 0.
TEST_F(Actions, UpgradeAllRaisesEachAffordableItemOnceInListOrder) {
  // Broths: 1 and 2 unlocked, 3 locked; the money pays the second broth's level but not the
  // first one's, which comes first in the list.
  company->SetStarRank(66);
  SetCai(CaiType::guodi_bp_1, 190);
  SetCai(CaiType::guodi_bp_2, 1);
  const int64_t cheap = ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_2, 1);
  // The case depends on the first broth costing more than the whole balance. The assertion stops
  // the test if a change of prices ends that, since the counts below would then mean something
  // else.
  ASSERT_GT(ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_1, 190), cheap * 3);
  company->SetMoney(cheap * 3);
  EXPECT_EQ(actions::UpgradeAllCai(*company, CaiBigType::guodi), 1);
  EXPECT_EQ(pm().GetCaiLvl(CaiType::guodi_bp_1), 190);
  EXPECT_EQ(pm().GetCaiLvl(CaiType::guodi_bp_2), 2);
  // The third broth stays at 0, so the pass over a kind does not unlock dishes.
  EXPECT_EQ(pm().GetCaiLvl(CaiType::guodi_bp_3), 0);
  EXPECT_EQ(company->GetMoney(), cheap * 2);

  // Room items: the first two at level 0, paid exactly; the third is left.
  const auto second = static_cast<ProductItemType>(1);
  // Room items are priced from level 0 and need no unlock, so these two go from 0 to 1 although
  // neither has been set up before.
  const int64_t a = ProduceManager::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 0);
  const int64_t b = ProduceManager::GetUpLvlZhuangXiuCost(second, 0);
  // The sum pays the first two items and leaves 0, so the third stays at level 0 for want of
  // money.
  company->SetMoney(a + b);
  EXPECT_EQ(actions::UpgradeAllRoomItems(*company), 2);
  EXPECT_EQ(pm().GetZhuangXiuLvl(ProductItemType::zhuoyi), 1);
  EXPECT_EQ(pm().GetZhuangXiuLvl(second), 1);
  EXPECT_EQ(pm().GetZhuangXiuLvl(static_cast<ProductItemType>(2)), 0);
  EXPECT_EQ(company->GetMoney(), 0);
}

TEST_F(Actions, RoomItemUpgradeFollowsTheRuleOnItsCurrentLevel) {
  const ProductItemType item = ProductItemType::zhuoyi;
  // The first row holds exactly the price. The other two are rich, so their refusals come from the
  // level: 2 is the cap at rank 0, and kRoomItemMaxLevel ends the upgrades even at rank 66.
  struct Case {
    const char* what;
    int32_t rank;
    int32_t level;
    bool rich;
    ActionStatus status;
  } cases[] = {
      {"paid at its own level", 0, 1, false, ActionStatus::done},
      {"the cap of rank 0 is 2", 0, 2, true, ActionStatus::rank_too_low},
      {"the highest level", 66, actions::kRoomItemMaxLevel, true, ActionStatus::at_cap},
  };
  TaskInfo* task = Watch(TaskType::task_uplvlzhuanxiu);
  ASSERT_NE(task, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    company->SetStarRank(k.rank);
    SetRoom(item, k.level);
    const int64_t price = ProduceManager::GetUpLvlZhuangXiuCost(item, k.level);
    company->SetMoney(k.rich ? kRich : price);
    // The balance is read back after it is set, so the check below works for both the rich rows
    // and the exact one.
    const int64_t money = company->GetMoney();
    const int64_t before = task->GetCurProcess();
    EXPECT_EQ(actions::UpgradeRoomItem(*company, item), k.status);
    const bool done = k.status == ActionStatus::done;
    EXPECT_EQ(pm().GetZhuangXiuLvl(item), k.level + (done ? 1 : 0));
    EXPECT_EQ(company->GetMoney(), done ? money - price : money);
    EXPECT_EQ(task->GetCurProcess(), before + (done ? 1 : 0));
  }
  // Level 1 is below the rank 0 cap of 2, so the single missing coin is the one reason left for
  // this refusal.
  company->SetStarRank(0);
  SetRoom(item, 1);
  company->SetMoney(ProduceManager::GetUpLvlZhuangXiuCost(item, 1) - 1);
  EXPECT_EQ(actions::UpgradeRoomItem(*company, item), ActionStatus::not_enough_money);
  EXPECT_EQ(pm().GetZhuangXiuLvl(item), 1);
}

// ---------------------------------------------------------------- tables

TEST_F(Actions, TableUnlockStartsTheBuildAndFinishNowPaysItsMinutes) {
  const ProductType type = ProductType::type_1;
  const ProductConfiginfo row = ProduceManager::GetProductConfigInfo(type);
  // The test needs a table that takes time to build; with no build time there would be no waiting
  // state to check and nothing to finish with diamonds.
  ASSERT_GT(row.unlocktime, 0);
  TaskInfo* task = Watch(TaskType::task_unlockproduct);
  auto table = std::make_shared<ProduceCellInfo>(type);

  company->SetStarRank(row.unlocklvl);
  // The rank is already met here, so the missing coin decides the answer.
  company->SetMoney(row.unlockm - 1);
  EXPECT_EQ(actions::UnlockTable(*company, table), ActionStatus::not_enough_money);
  // A table that was never unlocked answers locked here, which differs from the not_now given
  // later for one whose build is over.
  EXPECT_EQ(actions::FinishTableNow(*company, *table), ActionStatus::locked);
  // A table open from rank 0 has no lower rank to try, so the rank check is left out for it.
  if (row.unlocklvl > 0) {
    company->SetStarRank(row.unlocklvl - 1);
    company->SetMoney(row.unlockm);
    EXPECT_EQ(actions::UnlockTable(*company, table), ActionStatus::rank_too_low);
  }
  // After the refusals the manager must not hold the table and the task must not have moved, so a
  // failed unlock leaves nothing half done.
  EXPECT_EQ(pm().GetProduceInfo(type), nullptr);
  EXPECT_EQ(task->GetCurProcess(), 0);

  company->SetStarRank(row.unlocklvl);
  company->SetMoney(row.unlockm + 2);
  ASSERT_EQ(actions::UnlockTable(*company, table), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 2);
  // The manager keeps the very object passed in, not a copy. That is why later changes made
  // through `table` are seen by the actions and the manager alike.
  EXPECT_EQ(pm().GetProduceInfo(type), table.get());
  EXPECT_TRUE(table->IsUnLock);
  // Unlocked and usable are separate states: the table is owned from now on but cannot be used
  // until its build time is over.
  EXPECT_FALSE(table->IsCanUse());
  EXPECT_EQ(task->GetCurProcess(), 1);
  // A second unlock of the same table is refused, and the 2 coins left show that it is not charged
  // twice.
  EXPECT_EQ(actions::UnlockTable(*company, table), ActionStatus::not_now);
  EXPECT_EQ(company->GetMoney(), 2);

  table->expendtime.SetValue(61.5f);  // 61 whole seconds: two minutes
  // Two started minutes cost 2 diamonds, so 1 is one short. With 3 held the finish succeeds and
  // leaves 1.
  company->SetZhuanShi(1);
  EXPECT_EQ(actions::FinishTableNow(*company, *table), ActionStatus::not_enough_diamonds);
  EXPECT_EQ(company->GetZhuanShi(), 1);
  company->SetZhuanShi(3);
  EXPECT_EQ(actions::FinishTableNow(*company, *table), ActionStatus::done);
  EXPECT_EQ(company->GetZhuanShi(), 1);
  EXPECT_TRUE(table->IsCanUse());
  // Once the build is over, asking again must not take the last diamond.
  EXPECT_EQ(actions::FinishTableNow(*company, *table), ActionStatus::not_now);
  EXPECT_EQ(company->GetZhuanShi(), 1);
}

// The price never falls below 1 diamond, even with 0 seconds left. Exactly 60 seconds is still one
// minute, 61 begins the second, and 3599 is 59 full minutes plus a started one, so 60.
TEST_F(Actions, FinishNowCostsAWholeMinutePerStartedMinute) {
  const struct {
    int32_t seconds;
    int32_t diamonds;
  } cases[] = {{0, 1}, {1, 1}, {60, 1}, {61, 2}, {600, 10}, {3599, 60}};
  for (const auto& k : cases) EXPECT_EQ(actions::TableFinishNowCost(k.seconds), k.diamonds) << k.seconds;
}

TEST_F(Actions, CheckoutPaysTheBillOnlyOfATableAtCheckout) {
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  ASSERT_NE(table, nullptr);
  company->SetMoney(10);
  // -1 cannot be a bill, so finding it after the refusal proves that the output was not written.
  int64_t paid = -1;
  EXPECT_EQ(actions::CheckOutTable(*company, *table, &paid), ActionStatus::not_now);
  EXPECT_EQ(paid, -1);
  EXPECT_EQ(company->GetMoney(), 10);
  // The state is set directly, which saves playing a whole meal to bring the table to the bill.
  table->HuoguoState = HuoGuoState::jiesuan;
  // The bill is read before the checkout, because the checkout moves the table out of this state
  // and the amount may no longer be there to compare.
  const int64_t bill = table->GetFinalCaiPrice();
  EXPECT_EQ(actions::CheckOutTable(*company, *table, &paid), ActionStatus::done);
  EXPECT_EQ(paid, bill);
  EXPECT_EQ(company->GetMoney(), 10 + bill);
  EXPECT_NE(table->HuoguoState, HuoGuoState::jiesuan);
}

// ---------------------------------------------------------------- other businesses

TEST_F(Actions, BusinessUnlockBuildUpgradeAndFinish) {
  const OtherProductType type = OtherProductType::qipai;
  // The same object is used all the way through, so each step starts from the state that the one
  // before it left: locked, being built, usable, being upgraded.
  auto info = std::make_shared<OtherProductInfo>(type);
  const OtherProductConfiginfo row = info->GetConfiginfo();
  TaskInfo* unlocks = Watch(TaskType::task_unlockotherproduct);
  TaskInfo* upgrades = Watch(TaskType::task_uplvlotherproduct);

  // Unlock.
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::locked);
  // Before the unlock, both the upgrade and the build finish answer locked, whatever the company
  // holds.
  EXPECT_EQ(actions::FinishBusinessBuild(*company, *info), ActionStatus::locked);
  if (row.unlocklvl > 0) {
    company->SetStarRank(row.unlocklvl - 1);
    company->SetMoney(kRich);
    EXPECT_EQ(actions::UnlockBusiness(*company, info), ActionStatus::rank_too_low);
  }
  company->SetStarRank(row.unlocklvl);
  company->SetMoney(row.unlockmoney - 1);
  EXPECT_EQ(actions::UnlockBusiness(*company, info), ActionStatus::not_enough_money);
  // The refusals must not mark the business as unlocked, or the paid unlock below would answer
  // not_now.
  EXPECT_FALSE(info->IsUnLock);
  company->SetMoney(row.unlockmoney);
  ASSERT_EQ(actions::UnlockBusiness(*company, info), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 0);
  EXPECT_EQ(unlocks->GetCurProcess(), 1);
  EXPECT_EQ(actions::UnlockBusiness(*company, info), ActionStatus::not_now);

  // The build, finished with diamonds.
  const int32_t build = info->GetExpendTime();
  // A build time is needed for the checks that follow: while it runs the business still counts as
  // locked for upgrades.
  ASSERT_GT(build, 0);
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::locked);
  // The diamond price is derived from the time left, so it must be read before the finish clears
  // that time.
  const int32_t buildPrice = ProduceManager::GetZSByTime(build);
  company->SetZhuanShi(buildPrice - 1);
  EXPECT_EQ(actions::FinishBusinessBuild(*company, *info), ActionStatus::not_enough_diamonds);
  company->SetZhuanShi(buildPrice);
  EXPECT_EQ(actions::FinishBusinessBuild(*company, *info), ActionStatus::done);
  EXPECT_EQ(company->GetZhuanShi(), 0);
  EXPECT_TRUE(info->IsCanUse());
  // There is nothing left to finish, which is a different answer from the locked one given before
  // the unlock.
  EXPECT_EQ(actions::FinishBusinessBuild(*company, *info), ActionStatus::not_now);

  // The upgrade rule on its level, then the timed upgrade and its finish.
  EXPECT_EQ(actions::FinishBusinessUpgrade(*company, *info), ActionStatus::not_now);
  company->SetStarRank(0);  // no business levels at rank 0
  company->SetMoney(kRich);
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::rank_too_low);
  company->SetStarRank(66);
  // The level is written directly to reach the maximum. Rank 66 comes first, because at rank 0 the
  // refusal was rank_too_low.
  info->level.SetValue(OtherProductInfo::kMaxLevel);
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::at_cap);
  // The level goes back to 1 before the price is read, since the cost depends on the level the
  // business has at that moment.
  info->level.SetValue(1);
  const int64_t price = info->GetUpLvlCost();
  company->SetMoney(price - 1);
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::not_enough_money);
  EXPECT_EQ(upgrades->GetCurProcess(), 0);
  company->SetMoney(price);
  // Money is taken and the task counted when the timed upgrade starts. The diamonds paid later
  // only end the wait.
  ASSERT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 0);
  EXPECT_EQ(upgrades->GetCurProcess(), 1);
  const int32_t running = info->GetUpLvlTime();
  ASSERT_GT(running, 0);
  // With plenty of money the running timer is what refuses a second upgrade, and the untouched
  // balance shows that nothing was charged for it.
  company->SetMoney(kRich);
  EXPECT_EQ(actions::UpgradeBusiness(*company, *info), ActionStatus::not_now);
  EXPECT_EQ(company->GetMoney(), kRich);
  company->SetZhuanShi(ProduceManager::GetZSByTime(running));
  EXPECT_EQ(actions::FinishBusinessUpgrade(*company, *info), ActionStatus::done);
  EXPECT_EQ(company->GetZhuanShi(), 0);
  // One paid upgrade gives one level, from 1 to 2, and its timer is back at 0, so another could
  // start.
  EXPECT_EQ(info->GetLevel(), 2);
  EXPECT_EQ(info->GetUpLvlTime(), 0);
}

// ---------------------------------------------------------------- diamond items

TEST_F(Actions, DiamondItemsPayTheirPriceAndGiveWhatTheyAre) {
  // The first item flagged istempeffect is looked up in the config, so the test does not depend on
  // which number that item has. type_count means that none was found, and the assertion below
  // stops the test in that case.
  const ZSProductType oneOff = [] {
    for (int i = 0; i < EnumInt(ZSProductType::type_count); ++i) {
      const auto t = static_cast<ZSProductType>(i);
      if (ProduceManager::GetZSProductConfigInfo(t).istempeffect) return t;
    }
    return ZSProductType::type_count;
  }();
  ASSERT_NE(oneOff, ZSProductType::type_count);
  TaskInfo* robots = Watch(TaskType::task_buyjiqiren);

  auto robot = std::make_shared<ZSProductcellinfo>(ZSProductType::type_0);
  const int64_t robotPrice = robot->GetConfiginfo().unlockzs;
  company->SetZhuanShi(robotPrice - 1);
  // -1 marks the output as unset; the successful purchase must overwrite it with 0, because the
  // robot brings no income of its own.
  int64_t gained = -1;
  EXPECT_EQ(actions::BuyZSProduct(*company, robot, &gained), ActionStatus::not_enough_diamonds);
  EXPECT_FALSE(pm().IsBuyAutoJieSuan());
  company->SetZhuanShi(robotPrice + 1);
  EXPECT_EQ(actions::BuyZSProduct(*company, robot, &gained), ActionStatus::done);
  EXPECT_EQ(gained, 0);
  EXPECT_EQ(company->GetZhuanShi(), 1);
  EXPECT_TRUE(pm().IsBuyAutoJieSuan());
  EXPECT_EQ(robots->GetCurProcess(), 1);
  // The full price is held again, so the refusal can come only from the robot being owned already.
  company->SetZhuanShi(robotPrice);
  EXPECT_EQ(actions::BuyZSProduct(*company, robot, &gained), ActionStatus::not_now);
  EXPECT_EQ(company->GetZhuanShi(), robotPrice);

  // A one-off item pays its minutes of income and can be bought again.
  OwnTable(ProductType::type_0);
  auto item = std::make_shared<ZSProductcellinfo>(oneOff);
  const ZSProductConfiginfo row = item->GetConfiginfo();
  // addrate is in minutes and the income function takes seconds, so a rate of 10 would ask for 600
  // seconds. The table owned since the line above gives the company an income to pay out.
  const int64_t income = company->HandleOffLineProfitEvent(static_cast<float>(row.addrate * 60));
  // The second round must succeed just as the first did, unlike the robot, which can be bought
  // once. Balances are set again each time so both rounds expect the same figures.
  for (int round = 0; round < 2; ++round) {
    company->SetZhuanShi(row.unlockzs);
    // Starting from 7 shows that the income is added to the money held and does not replace it.
    company->SetMoney(7);
    EXPECT_EQ(actions::BuyZSProduct(*company, item, &gained), ActionStatus::done);
    EXPECT_EQ(gained, income);
    EXPECT_EQ(company->GetMoney(), 7 + income);
    EXPECT_EQ(company->GetZhuanShi(), 0);
  }
}

// ---------------------------------------------------------------- branch stores

TEST_F(Actions, BranchStoreNeedsItsRankReputationAndMoneyThenFinishesForDiamonds) {
  const FenDianCellInfo store(FenDianType::type_0);
  // The first row goes one rank below the requirement, which needs a store that asks for more than
  // rank 0.
  ASSERT_GT(store.UnLockLvl(), 0);
  FenDianManager& stores = *company->FenDianM();
  // A false flag sets that value one below what the store needs. Each of the first three rows
  // lacks a single condition, so its answer names that condition. The row with everything must
  // come last, because it starts the build.
  struct Case {
    const char* what;
    bool rank;
    bool reputation;
    bool money;
    ActionStatus status;
  } cases[] = {
      {"one rank short, everything else there", false, true, true, ActionStatus::rank_too_low},
      {"reputation short", true, false, true, ActionStatus::not_enough_reputation},
      {"money short", true, true, false, ActionStatus::not_enough_money},
      {"all there", true, true, true, ActionStatus::done},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    company->SetStarRank(k.rank ? store.UnLockLvl() : store.UnLockLvl() - 1);
    company->SetSW(k.reputation ? store.GetNeddSW() : store.GetNeddSW() - 1);
    company->SetMoney(k.money ? store.GetCost() : store.GetCost() - 1);
    const int64_t money = company->GetMoney();
    // CanBuildFenDian answers the question without paying, and BuildFenDian must then give the
    // same answer, so a panel can use the first to decide what to show.
    EXPECT_EQ(actions::CanBuildFenDian(*company, store), k.status);
    EXPECT_EQ(company->GetMoney(), money);
    EXPECT_EQ(actions::BuildFenDian(*company, store), k.status);
    EXPECT_EQ(company->GetMoney(), k.status == ActionStatus::done ? 0 : money);
    // The build time becomes positive only when the store was paid for; a refusal starts no timer.
    EXPECT_EQ(stores.GetExpendTime(store.FenDianType) > 0, k.status == ActionStatus::done);
  }
  const int64_t days = stores.GetExpendTime(FenDianType::type_0);
  ASSERT_GT(days, 0);
  company->SetMoney(kRich);
  EXPECT_EQ(actions::BuildFenDian(*company, store), ActionStatus::not_now);  // being built
  EXPECT_EQ(company->GetMoney(), kRich);

  // The price follows from the build time left, so it is taken while the store is still being
  // built.
  const int64_t price = FenDianManager::GetZSCost(days);
  company->SetZhuanShi(price - 1);
  EXPECT_EQ(actions::FinishFenDianNow(*company, store), ActionStatus::not_enough_diamonds);
  // Being one diamond short must not shorten the build.
  EXPECT_EQ(stores.GetExpendTime(FenDianType::type_0), days);
  company->SetZhuanShi(price);
  EXPECT_EQ(actions::FinishFenDianNow(*company, store), ActionStatus::done);
  EXPECT_EQ(company->GetZhuanShi(), 0);
  EXPECT_EQ(stores.GetExpendTime(FenDianType::type_0), 0);
  // A build time of 0 is found both on a finished store and on one never started. Both answer
  // not_now, so neither can be charged.
  EXPECT_EQ(actions::FinishFenDianNow(*company, store), ActionStatus::not_now);

  const FenDianCellInfo other(FenDianType::type_1);
  EXPECT_EQ(actions::FinishFenDianNow(*company, other), ActionStatus::not_now);  // not started
}

// ---------------------------------------------------------------- tasks, top-ups, the name

TEST_F(Actions, ATaskIsClaimedOnceWhenFinished) {
  // This diamond task goes in before Watch adds its own money task of the same kind. The checks
  // below read the diamond balance, so they need Watch to return this one.
  tasks().AddTaskInfo(TaskType::task_editname, TaskRewardType::zhuanshi, 9, 2);
  TaskInfo* task = Watch(TaskType::task_editname);
  ASSERT_NE(task, nullptr);
  company->SetZhuanShi(0);
  // A task still in progress answers locked, while one already claimed answers not_now.
  EXPECT_EQ(actions::ClaimTask(*task), ActionStatus::locked);
  EXPECT_EQ(company->GetZhuanShi(), 0);
  // Adding the full target in one go finishes the task without playing it.
  task->AddCurProcess(task->GetMaxProcess());
  EXPECT_EQ(actions::ClaimTask(*task), ActionStatus::done);
  EXPECT_EQ(company->GetZhuanShi(), task->GetRewardValue());
  // IsLingQu marks the reward as taken, and the second claim must then leave the balance as it is.
  EXPECT_TRUE(task->IsLingQu);
  EXPECT_EQ(actions::ClaimTask(*task), ActionStatus::not_now);
  EXPECT_EQ(company->GetZhuanShi(), task->GetRewardValue());
}

TEST_F(Actions, AdTopUpsPayTheirOwnAmountCountTheDayAndCoolDown) {
  TimeCdManager cds;
  OwnTable(ProductType::type_0);
  company->SetStarRank(10);
  // The money amount is fixed at this call and held for later, while the reputation and diamond
  // amounts follow the rank at the time of asking.
  actions::OfferAdTopUps(*company);
  const int64_t offer = actions::AdTopUpMoneyNow(*company);
  ASSERT_GT(offer, 1000);
  // At rank 10 the divisor is 550, so the offer must be a whole multiple of it.
  ASSERT_EQ(offer % (50 * 10 + 50), 0);
  // The money offered stays what it was when the offers were made.
  company->SetStarRank(12);
  ASSERT_NE(actions::AdTopUpMoneyNow(*company), offer);
  // Rank 10 is restored because the 7 reputation and 10 diamonds in the table belong to that rank.
  company->SetStarRank(10);
  struct Case {
    ZiChanType type;
    int64_t amount;
    TimeCDType cd;
    float seconds;
  } cases[] = {
      {ZiChanType::money, offer, TimeCDType::money_ads, 120.0f},
      {ZiChanType::sw, 7, TimeCDType::shengwang_ads, 180.0f},
      {ZiChanType::zs, 10, TimeCDType::zhuanshi_ads, 150.0f},
  };
  // The cool-downs of earlier rows are still running when a later row starts, so each success also
  // shows that an asset has a timer and a daily count of its own.
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    // Three different starting balances make a credit to the wrong asset visible.
    company->SetMoney(1);
    company->SetSW(2);
    company->SetZhuanShi(3);
    EXPECT_EQ(actions::AdTopUpAmount(*company, k.type), k.amount);
    EXPECT_EQ(actions::CanAdTopUp(*company, cds, k.type), ActionStatus::done);
    int64_t gained = -1;
    EXPECT_EQ(actions::AdTopUp(*company, cds, k.type, &gained), ActionStatus::done);
    EXPECT_EQ(gained, k.amount);
    EXPECT_EQ(company->GetMoney(), 1 + (k.type == ZiChanType::money ? k.amount : 0));
    EXPECT_EQ(company->GetSW(), 2 + (k.type == ZiChanType::sw ? k.amount : 0));
    EXPECT_EQ(company->GetZhuanShi(), 3 + (k.type == ZiChanType::zs ? k.amount : 0));
    EXPECT_EQ(company->GetZCAdsCount(k.type), 1);
    EXPECT_FLOAT_EQ(cds.GetCd(k.cd), k.seconds);
    EXPECT_EQ(actions::AdTopUpCdLeft(cds, k.type), static_cast<int>(k.seconds));
    // Cooling down: refused, nothing paid or counted.
    const int64_t money = company->GetMoney(), sw = company->GetSW(), zs = company->GetZhuanShi();
    EXPECT_EQ(actions::CanAdTopUp(*company, cds, k.type), ActionStatus::not_now);
    EXPECT_EQ(actions::AdTopUp(*company, cds, k.type, &gained), ActionStatus::not_now);
    EXPECT_EQ(company->GetMoney(), money);
    EXPECT_EQ(company->GetSW(), sw);
    EXPECT_EQ(company->GetZhuanShi(), zs);
    EXPECT_EQ(company->GetZCAdsCount(k.type), 1);
  }
  // Less than a second left counts as over.
  cds.SetCd(TimeCDType::zhuanshi_ads, 0);
  // The half second is added as a fraction to a cleared timer. It is still above zero, yet the ad
  // is allowed, because whole seconds are what counts.
  cds.AddCd(TimeCDType::zhuanshi_ads, 0.5f);
  EXPECT_EQ(actions::CanAdTopUp(*company, cds, ZiChanType::zs), ActionStatus::done);
  // A rank outside the table pays 1 of anything.
  company->SetStarRank(CommonData::GetMaxStarRank() + 1);
  // The fallback of 1 also applies to money, even though a larger offer was made earlier at a
  // valid rank.
  for (const Case& k : cases) EXPECT_EQ(actions::AdTopUpAmount(*company, k.type), 1);
}

TEST_F(Actions, AdTopUpsStopAtTodaysCapHoweverOftenTheyAreCalled) {
  TimeCdManager cds;
  company->SetZhuanShi(0);
  int credited = 0;
  ActionStatus last = ActionStatus::done;
  // Three calls more than the cap are made, so the last answer comes from a call that must be
  // refused.
  for (int i = 0; i < CommonData::GetAddZCLimit() + 3; ++i) {
    // Without this the cool-down would refuse the second call with not_now, and the daily cap
    // would never be reached.
    cds.cdlist.clear();  // every cool-down over
    last = actions::AdTopUp(*company, cds, ZiChanType::zs, nullptr);
    if (last == ActionStatus::done) ++credited;
  }
  EXPECT_EQ(credited, CommonData::GetAddZCLimit());
  EXPECT_EQ(last, ActionStatus::at_cap);
  // The company is at rank 0 here, where one ad pays 5 diamonds, so the total is 5 times the cap
  // and the extra calls add nothing.
  EXPECT_EQ(company->GetZhuanShi(), 5 * CommonData::GetAddZCLimit());
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::zs), CommonData::GetAddZCLimit());
  EXPECT_EQ(actions::CanAdTopUp(*company, cds, ZiChanType::zs), ActionStatus::at_cap);
}

TEST_F(Actions, TheMainScreensAdsAddTheirTimeUpToTheirCaps) {
  const struct {
    float before;
    float after;
  } speed[] = {{0.0f, 1800.0f}, {0.0005f, 1800.0f}, {6000.7f, 7200.0f}};
  // An ad adds 1800 seconds to the whole seconds held, up to 7200: 6000.7 loses its fraction,
  // becomes 7800 and is cut to 7200. A remainder of 0.0005 is dropped too.
  for (const auto& k : speed) {
    SCOPED_TRACE(k.before);
    company->jiasutime.SetValue(k.before);
    EXPECT_EQ(actions::AdSpeedUp(*company), ActionStatus::done);
    EXPECT_FLOAT_EQ(static_cast<float>(company->GetJiaSuTime()), k.after);
  }
  const struct {
    int64_t before;
    float after;
  } bonus[] = {{0, 3600.0f}, {3599, 7199.0f}, {12000, 14400.0f}, {14400, 14400.0f}};
  // The tap bonus grows by 3600 seconds up to 14400, so 12000 would give 15600 and is cut. At the
  // full 14400 the ad still answers done and changes nothing.
  for (const auto& k : bonus) {
    SCOPED_TRACE(k.before);
    TimeCdManager cds;
    cds.SetCd(TimeCDType::jinshouzhi_ads, k.before);
    EXPECT_EQ(actions::AdTapBonus(cds), ActionStatus::done);
    EXPECT_FLOAT_EQ(cds.GetCd(TimeCDType::jinshouzhi_ads), k.after);
  }
}

TEST_F(Actions, CoinTapPaysOncePerCoolDownAndCountsBothTasks) {
  TimeCdManager cds;
  // One task counts taps and the other the coins they bring, so a single tap moves the first by 1
  // and the second by 40.
  TaskInfo* taps = Watch(TaskType::task_jinshouzhicount);
  TaskInfo* earned = Watch(TaskType::task_jinshouzhimoney);
  company->SetStarRank(1);  // (1 + 1)^2 x 10
  company->SetMoney(0);
  EXPECT_EQ(actions::TapJinShouZhi(*company, cds), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 40);
  EXPECT_FLOAT_EQ(cds.GetCd(TimeCDType::jinshouzhi_cd), 1.0f);
  EXPECT_EQ(taps->GetCurProcess(), 1);
  EXPECT_EQ(earned->GetCurProcess(), 40);
  // The one-second cool-down is still running, so this tap pays nothing and is not counted.
  EXPECT_EQ(actions::TapJinShouZhi(*company, cds), ActionStatus::not_now);
  EXPECT_EQ(company->GetMoney(), 40);
  EXPECT_EQ(taps->GetCurProcess(), 1);
  // Time moves only when HandleTimeInfo is called, so exactly one second here ends the cool-down
  // without any real waiting.
  cds.HandleTimeInfo(1.0f);
  EXPECT_EQ(actions::TapJinShouZhi(*company, cds), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 80);
  // Tenfold while the bonus runs.
  cds.HandleTimeInfo(1.0f);
  // The bonus is set after the clock has been moved, so its full 60 seconds remain. The tap then
  // pays 400 instead of 40, and 80 becomes 480.
  cds.SetCd(TimeCDType::jinshouzhi_ads, 60);
  EXPECT_EQ(actions::TapJinShouZhi(*company, cds), ActionStatus::done);
  EXPECT_EQ(company->GetMoney(), 480);
  EXPECT_EQ(earned->GetCurProcess(), 480);
}

TEST_F(Actions, RenamePaysItsDiamondsWhenItCostsAndCountsTheTask) {
  TaskInfo* task = Watch(TaskType::task_editname);
  // A paid rename costs 5 diamonds, so 4 is one short. A free one succeeds with none held and
  // still counts for the task.
  const struct {
    bool costs;
    int64_t diamonds;
    ActionStatus status;
    int64_t left;
    int64_t counted;
  } cases[] = {
      {true, 4, ActionStatus::not_enough_diamonds, 4, 0},
      {true, 5, ActionStatus::done, 0, 1},
      {false, 0, ActionStatus::done, 0, 1},
  };
  for (const auto& k : cases) {
    company->SetZhuanShi(k.diamonds);
    const int64_t before = task->GetCurProcess();
    EXPECT_EQ(actions::PayRename(*company, k.costs), k.status);
    EXPECT_EQ(company->GetZhuanShi(), k.left);
    EXPECT_EQ(task->GetCurProcess(), before + k.counted);
  }
}

TEST_F(Actions, RefusalsLeaveNoToastOfTheirOwn) {
  // The panels show the answer; an action itself never writes the toast line.
  company->SetMoney(0);
  // With both balances at 0, the two payments must fail. The dish answers not_enough_money and not
  // locked, so caipin_1 is already unlocked in a new company.
  company->SetZhuanShi(0);
  EXPECT_EQ(actions::UpgradeCai(*company, CaiType::caipin_1), ActionStatus::not_enough_money);
  EXPECT_EQ(actions::PayRename(*company, true), ActionStatus::not_enough_diamonds);
  // The company's own payment calls write a toast when asked for tips, so an action has to pay
  // without them for this list to stay empty.
  EXPECT_TRUE(record.logs.empty());
}

}  // namespace
