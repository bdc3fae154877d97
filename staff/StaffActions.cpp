/*
 * Carries out the staff module's paid actions on the company and its departments, staff and loans.
 * Each paid action runs its free checks first, then PayMoney, and only then changes state, so a
 * refusal at any step leaves everything as it was. The settlement adds up the bill in
 * SettlementBillOn, which serves both the display and PaySettlement, so the two follow the same
 * rules.
 */
#include "staff/StaffActions.h"

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanCellInfo.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/JiuHuiConfig.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"

namespace staffactions {

namespace {
// Reports each refusal by DeductMoney as not_enough_money, whatever its reason.
ActionStatus PayMoney(CompanyManager& c, int64_t cost) {
  return c.DeductMoney(cost, false) ? ActionStatus::done : ActionStatus::not_enough_money;
}
// a + b with 64-bit wrap instead of overflow on stored extremes.
int64_t WrapAdd(int64_t a, int64_t b) {
  // Signed overflow is undefined in C++, while unsigned addition wraps: INT64_MAX plus 1 comes out
  // as INT64_MIN.
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
}  // namespace

// A department without staff answers locked even if an upgrade is running, because that test comes
// first. An uplvltime of 1 or more counts as a running upgrade.
ActionStatus CanUpgradeDepartment(const DepartmentInfo& dep) {
  if (dep.GetStaffCount() == 0) return ActionStatus::locked;
  if (dep.uplvltime.GetShowValue() >= 1) return ActionStatus::not_now;
  return ActionStatus::done;
}

ActionStatus UpgradeDepartment(CompanyManager& c, DepartmentInfo& dep) {
  if (ActionStatus s = CanUpgradeDepartment(dep); s != ActionStatus::done) return s;
  int64_t cost = 0;
  int32_t days = 0;
  // Fills cost and days by reference; only the cost is used here.
  DepartmentManager::UpgradeCost(dep, cost, days);
  if (ActionStatus s = PayMoney(c, cost); s != ActionStatus::done) return s;
  dep.BeginUpgrade();
  return ActionStatus::done;
}

ActionStatus CanUnlockDepartment(const CompanyManager& c, const DepartmentInfo& dep) {
  if (dep.IsUnLock) return ActionStatus::not_now;
  if (c.GetStarRank() < DepartmentManager::GetDepTempInfo(dep.DepType).unlocklvl) return ActionStatus::rank_too_low;
  return ActionStatus::done;
}

// The null checks come before the payment, so no money is taken when there is nothing to unlock.
ActionStatus UnlockDepartment(CompanyManager& c, const std::shared_ptr<DepartmentInfo>& dep) {
  DepartmentManager* deps = c.DepartmentM();
  if (!deps || !dep) return ActionStatus::not_now;
  if (ActionStatus s = CanUnlockDepartment(c, *dep); s != ActionStatus::done) return s;
  if (ActionStatus s = PayMoney(c, DepartmentManager::GetDepTempInfo(dep->DepType).unlockcost); s != ActionStatus::done)
    return s;
  deps->UnLockDep(dep);
  return ActionStatus::done;
}

// An answer of done means only that the fee was taken; no candidates are created here.
ActionStatus Recruit(CompanyManager& c, ZhaoPinType type) {
  return PayMoney(c, static_cast<int64_t>(ZhaoPingManager::GetZhaoPingCost(type)));
}

ActionStatus HoldParty(CompanyManager& c) { return PayMoney(c, JiuHuiConfig::OfStarRank(c.GetStarRank()).cost); }

// Multiplies wages by the year field that GetTimeInfo gives for the entry time: wages of 3,000 and
// a year of 2 add 6,000, and a year of 0 adds nothing. Items that are not people are skipped.
int64_t FireCost(const CellItemList& selected) {
  int64_t cost = 0;
  for (const auto& i : selected) {
    auto* p = dynamic_cast<PeopleInfo*>(i.get());
    if (!p) continue;
    const int32_t y = CommonData::GetTimeInfo(p->GetEntryTime()).year;
    // 64-bit wrap instead of overflow on stored extremes.
    cost = static_cast<int64_t>(static_cast<uint64_t>(cost) +
                                static_cast<uint64_t>(p->GetWages()) * static_cast<uint64_t>(static_cast<int64_t>(y)));
  }
  return cost;
}

ActionStatus FireStaff(CompanyManager& c, DepartmentInfo* dep, PeopleManager* people, const CellItemList& selected) {
  if (ActionStatus s = PayMoney(c, FireCost(selected)); s != ActionStatus::done) return s;
  for (const auto& i : selected) {
    // Holds a reference of its own, so the person stays alive while being taken out of the
    // department and the roll.
    auto p = std::dynamic_pointer_cast<PeopleInfo>(i);
    if (!p) continue;
    if (dep) dep->RemoveStaff(*p);
    p->IsActive = false;
    if (people) people->RemovePeople(p);
  }
  // Cleared only after the loop, which matters if `selected` refers to the department's own
  // selection.
  if (dep) dep->ClearSelStaff();
  return ActionStatus::done;
}

// Costs nothing at once and cannot be refused; the price is the higher wage in later bills.
ActionStatus RaiseWages(const CellItemList& selected) {
  for (const auto& i : selected) {
    auto* p = dynamic_cast<PeopleInfo*>(i.get());
    if (!p) continue;
    p->AddPeoAttr(PeoAttr::PeoAttr_zc, platform::sys::EngineRandom().Range(5, 10));
    const float t = static_cast<float>(p->GetWages()) * 1.1f;
    const int32_t w = TruncToInt32(t);
    // Integer division drops the last digit: wages of 3,456 become 3,801.6, then 3,801, and are
    // stored as 3,800.
    p->SetWages(w / 10 * 10);
  }
  return ActionStatus::done;
}

int64_t SettlementBill::Total() const { return WrapAdd(WrapAdd(upkeep, wages), instalments); }

// A missing department or loan manager adds nothing, so its sums stay 0. The departments come from
// the same GetDepList call as the rows of the detail list, which keeps the two in step.
SettlementBill SettlementBillOn(const CompanyManager& c, int32_t day) {
  SettlementBill b;
  if (const DepartmentManager* deps = c.DepartmentM()) {
    CellItemList list;
    deps->GetDepList(list, true);
    for (const auto& i : list) {
      auto* d = dynamic_cast<DepartmentInfo*>(i.get());
      if (!d) continue;
      b.upkeep = WrapAdd(b.upkeep, d->GetWeiHuCost());
      b.income = WrapAdd(b.income, d->GetIncome());
      b.wages = WrapAdd(b.wages, d->GetTotalWages());
    }
  }
  if (const DaiKuanmanager* loans = c.DaiKuanM()) {
    CellItemList due;
    loans->GetHaveDaiList(due, day);
    for (const auto& i : due)
      if (auto* d = dynamic_cast<DaiKuanCellInfo*>(i.get())) b.instalments = WrapAdd(b.instalments, d->GetPerCost());
  }
  return b;
}

// The loans are touched only after the whole bill is paid. The instalments are looked up for the
// same day as in the bill, so those marked paid are those that were charged.
ActionStatus PaySettlement(CompanyManager& c, int32_t day) {
  if (ActionStatus s = PayMoney(c, SettlementBillOn(c, day).Total()); s != ActionStatus::done) return s;
  if (DaiKuanmanager* loans = c.DaiKuanM()) {
    CellItemList due;
    loans->GetHaveDaiList(due, day);
    for (const auto& i : due)
      if (auto* d = dynamic_cast<DaiKuanCellInfo*>(i.get())) d->HuanKuanEvent();
  }
  return ActionStatus::done;
}

}  // namespace staffactions
