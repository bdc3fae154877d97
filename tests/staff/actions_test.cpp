// The staff module's player actions: what each refuses, what it charges, what it leaves.
#include <cstdint>
#include <limits>
#include <memory>

#include "StaffWorld.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanCellInfo.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffActions.h"
#include "staff/ZhaoPingManager.h"

namespace {

// A quarter of the 64-bit range, about 2.3e18: more than the prices tested here, with room left to
// add to it without overflow.
constexpr int64_t kRich = std::numeric_limits<int64_t>::max() / 4;

using StaffActions = StaffWorld;

std::shared_ptr<DepartmentInfo> Dep(DepType t, int staff) {
  auto d = std::make_shared<DepartmentInfo>();
  d->DepType = t;
  d->IsUnLock = true;
  d->level.SetValue(1);
  for (int i = 0; i < staff; ++i) d->staffList.push_back(1000 + i);  // counted, not resolved
  return d;
}

// The price comes from UpgradeCost rather than a literal, so the test follows the catalogue. A
// department without staff reports locked even though its IsUnLock is true, and plenty of money
// does not change that.
TEST_F(StaffActions, DepartmentUpgradeNeedsStaffAndNoRunningUpgrade) {
  CompanyManager& c = Company();
  auto empty = Dep(DepType::qianting, 0);
  auto dep = Dep(DepType::qianting, 3);
  int64_t cost = 0;
  int32_t days = 0;
  DepartmentManager::UpgradeCost(*dep, cost, days);
  ASSERT_GT(cost, 0);

  c.SetMoney(kRich);
  EXPECT_EQ(staffactions::CanUpgradeDepartment(*empty), ActionStatus::locked);
  EXPECT_EQ(staffactions::UpgradeDepartment(c, *empty), ActionStatus::locked);
  EXPECT_EQ(c.GetMoney(), kRich);

  // CanUpgradeDepartment looks at the department and not at the money, so it still says done when
  // one coin is missing. UpgradeDepartment adds the money check, and its refusal must not start
  // the timer.
  c.SetMoney(cost - 1);
  EXPECT_EQ(staffactions::CanUpgradeDepartment(*dep), ActionStatus::done);
  EXPECT_EQ(staffactions::UpgradeDepartment(c, *dep), ActionStatus::not_enough_money);
  EXPECT_EQ(dep->uplvltime.GetShowValue(), 0);

  // Four coins above the price show that exactly the price is taken. The timer must come out at 1
  // or more, because the next block relies on an upgrade still running.
  c.SetMoney(cost + 4);
  EXPECT_EQ(staffactions::UpgradeDepartment(c, *dep), ActionStatus::done);
  EXPECT_EQ(c.GetMoney(), 4);
  EXPECT_EQ(dep->uplvltime.GetShowValue(), DepartmentManager::GetUpgradeTime(DepType::qianting, 1, 3));
  ASSERT_GE(dep->uplvltime.GetShowValue(), 1);

  // Money is plentiful again, so the running upgrade is the only reason left for the refusal.
  c.SetMoney(kRich);
  EXPECT_EQ(staffactions::CanUpgradeDepartment(*dep), ActionStatus::not_now);
  EXPECT_EQ(staffactions::UpgradeDepartment(c, *dep), ActionStatus::not_now);
  EXPECT_EQ(c.GetMoney(), kRich);
}

// The cases share one department and must run in this order: two refusals leave it locked, the
// third opens it, and the fourth needs it open.
TEST_F(StaffActions, DepartmentUnlockNeedsItsRankAndItsPrice) {
  CompanyManager& c = Company();
  const DepConfigInfo row = DepartmentManager::GetDepTempInfo(DepType::kangle);
  ASSERT_GT(row.unlocklvl, 0);
  auto dep = std::make_shared<DepartmentInfo>();
  dep->DepType = DepType::kangle;
  struct Case {
    const char* what;
    int32_t rank;
    int64_t money;
    ActionStatus status;
  } cases[] = {
      {"below its rank", row.unlocklvl - 1, kRich, ActionStatus::rank_too_low},
      {"one short", row.unlocklvl, row.unlockcost - 1, ActionStatus::not_enough_money},
      {"paid", row.unlocklvl, row.unlockcost + 1, ActionStatus::done},
      {"already unlocked", row.unlocklvl, kRich, ActionStatus::not_now},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.SetStarRank(k.rank);
    c.SetMoney(k.money);
    // Read before the call, because the call itself may open the department. The last case is
    // refused, yet the department has to stay open and registered.
    const bool wasOpen = dep->IsUnLock;
    EXPECT_EQ(staffactions::UnlockDepartment(c, dep), k.status);
    const bool done = k.status == ActionStatus::done;
    // The paid case starts with the price plus 1, so 1 is left; a refused case keeps its money
    // untouched.
    EXPECT_EQ(c.GetMoney(), done ? 1 : k.money);
    EXPECT_EQ(dep->IsUnLock, done || wasOpen);
    EXPECT_EQ(Deps().GetDepartInfo(DepType::kangle) != nullptr, done || wasOpen);
  }
}

// The company's rank and the rank given to GetZhaoPingCost must both be 10, or the expected price
// would not be the one Recruit charges. Each kind is tried one coin short and then with the exact
// price.
TEST_F(StaffActions, RecruitingAndThePartyChargeTheirPrice) {
  CompanyManager& c = Company();
  c.SetStarRank(10);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto kind = static_cast<ZhaoPinType>(i);
    const int64_t price = ZhaoPingManager::GetZhaoPingCost(kind, 10);
    c.SetMoney(price - 1);
    EXPECT_EQ(staffactions::Recruit(c, kind), ActionStatus::not_enough_money);
    EXPECT_EQ(c.GetMoney(), price - 1);
    c.SetMoney(price);
    EXPECT_EQ(staffactions::Recruit(c, kind), ActionStatus::done);
    EXPECT_EQ(c.GetMoney(), 0);
  }
}

// Ranks 17 and -1 are not refused: both fall back to the same price, 999999, which is lower than
// that of rank 9.
TEST_F(StaffActions, ThePartyChargesTheRowOfTheRankItIsHeldAt) {
  CompanyManager& c = Company();
  const struct {
    int32_t rank;
    int64_t cost;
  } cases[] = {{0, 100000}, {9, 100000000}, {16, 100000000000}, {17, 999999}, {-1, 999999}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rank);
    c.SetStarRank(k.rank);
    c.SetMoney(k.cost - 1);
    EXPECT_EQ(staffactions::HoldParty(c), ActionStatus::not_enough_money);
    EXPECT_EQ(c.GetMoney(), k.cost - 1);
    c.SetMoney(k.cost + 3);
    EXPECT_EQ(staffactions::HoldParty(c), ActionStatus::done);
    EXPECT_EQ(c.GetMoney(), 3);
  }
}

// Severance is the current wage times the years begun since entry. On day 400, entry on day 399
// gives 1 year and entry on day 39 gives 361 days, which already counts as 2.
TEST_F(StaffActions, FiringPaysWagesPerStartedYearAndLetsTheStaffGo) {
  CompanyManager& c = Company();
  SetGameDay(400);
  auto a = AddPerson();
  auto b = AddPerson();
  a->SetWages(1000);
  a->EntryTime = 399;  // 1 day: the first year
  b->SetWages(300);
  b->EntryTime = 39;  // 361 days: into the second year
  auto dep = Dep(DepType::qianting, 0);
  dep->staffList = {a->PeoPleID(), b->PeoPleID()};
  a->IsSelected = b->IsSelected = true;
  CellItemList sel{a, b};
  const int64_t cost = staffactions::FireCost(sel);
  // The second year's wages carry the yearly rise.
  ASSERT_GT(b->GetWages(), 300);
  EXPECT_EQ(cost, 1000 * 1 + b->GetWages() * 2);

  // A refusal must change nothing: both people stay in the department, active and registered.
  c.SetMoney(cost - 1);
  EXPECT_EQ(staffactions::FireStaff(c, dep.get(), &People(), sel), ActionStatus::not_enough_money);
  EXPECT_EQ(dep->GetStaffCount(), 2);
  EXPECT_TRUE(a->IsActive);
  EXPECT_NE(People().GetPeopleInfo(a->PeoPleID()), nullptr);

  c.SetMoney(cost);
  EXPECT_EQ(staffactions::FireStaff(c, dep.get(), &People(), sel), ActionStatus::done);
  EXPECT_EQ(c.GetMoney(), 0);
  EXPECT_EQ(dep->GetStaffCount(), 0);
  // The test's own shared pointers keep the two objects alive after the manager has dropped them,
  // so their flags can still be read.
  for (const auto& p : {a, b}) {
    EXPECT_FALSE(p->IsActive);
    EXPECT_EQ(People().GetPeopleInfo(p->PeoPleID()), nullptr);
  }
}

// One integer is drawn per person in list order and added to zc: 10 + 7 = 17 and 0 + 5 = 5.
// Rounding down to tens can swallow the whole rise of a small wage, as it does for 50.
TEST_F(StaffActions, PayRiseAddsAbilityAndTenPercentInWholeTens) {
  auto a = AddPerson();
  auto b = AddPerson();
  a->SetWages(1234);
  b->SetWages(50);
  a->SetPeoAttr(PeoAttr::PeoAttr_zc, 10);
  b->SetPeoAttr(PeoAttr::PeoAttr_zc, 0);
  rng.PushInt(7);
  rng.PushInt(5);
  EXPECT_EQ(staffactions::RaiseWages({a, b}), ActionStatus::done);
  EXPECT_EQ(a->GetWages(), 1350);  // 1357.4 -> 1357 -> 1350
  EXPECT_EQ(b->GetWages(), 50);    // 55 -> 50
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_zc), 17);
  EXPECT_EQ(b->GetPeoAttr(PeoAttr::PeoAttr_zc), 5);
}

// SettlementBillOn only computes; PaySettlement takes the money and moves the loan on. The first
// instalment falls due the day after BeginDay.
TEST_F(StaffActions, TheBillPaysTheLoanInstalmentsDueOnlyWhenPaid) {
  CompanyManager& c = Company();
  DaiKuanmanager& loans = Loans();
  auto offer = std::make_shared<DaiKuanCellInfo>();
  offer->DaiKuanType = DaiKuanType::type_0;
  c.SetSW(0);
  ASSERT_TRUE(loans.ConfirmDaiKuan(offer, c));
  DaiKuanCellInfo* loan = loans.GetDaiKuanInfo(DaiKuanType::type_0).get();
  ASSERT_NE(loan, nullptr);
  const int32_t left = loan->GetTime();
  const int32_t due = loan->BeginDay + 1;

  const staffactions::SettlementBill onDue = staffactions::SettlementBillOn(c, due);
  EXPECT_EQ(onDue.instalments, loan->GetPerCost());
  EXPECT_EQ(staffactions::SettlementBillOn(c, loan->BeginDay).instalments, 0);  // nothing due yet
  const int64_t bill = onDue.Total();
  ASSERT_GT(bill, 0);

  // A refused payment must not count as an instalment, so the remaining time stays as it was.
  c.SetMoney(bill - 1);
  EXPECT_EQ(staffactions::PaySettlement(c, due), ActionStatus::not_enough_money);
  EXPECT_EQ(c.GetMoney(), bill - 1);
  EXPECT_EQ(loan->GetTime(), left);
  c.SetMoney(bill);
  // The bill of BeginDay has no instalment in it. Paying it succeeds but leaves the loan's
  // remaining time alone.
  const int64_t early = staffactions::SettlementBillOn(c, loan->BeginDay).Total();
  EXPECT_EQ(staffactions::PaySettlement(c, loan->BeginDay), ActionStatus::done);
  EXPECT_EQ(c.GetMoney(), bill - early);
  EXPECT_EQ(loan->GetTime(), left);
  // The earlier payment does not change what the due day costs, so the amount computed at the
  // start still empties the account exactly, and this time one instalment is used up.
  c.SetMoney(bill);
  EXPECT_EQ(staffactions::PaySettlement(c, due), ActionStatus::done);
  EXPECT_EQ(c.GetMoney(), 0);
  EXPECT_EQ(loan->GetTime(), left - 1);
}

}  // namespace
