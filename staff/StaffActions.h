#pragma once
// The staff module's player actions: department upgrade and unlock, recruiting, the party,
// firing, the pay rise and the bill of the month. Each checks, pays and applies, and answers how
// it went (ActionStatus); the panels only show the answer. A refused action changes nothing.
#include <cstdint>
#include <memory>

#include "core/common/CellDataInfo.h"
#include "sim/PlayerActions.h"
#include "staff/ZhaoPingManager.h"

class CompanyManager;
class DepartmentInfo;
class PeopleManager;

namespace staffactions {

// The upgrade a department allows now (it needs staff, and no upgrade running), without paying.
ActionStatus CanUpgradeDepartment(const DepartmentInfo& dep);
// Pays the upgrade cost and starts the upgrade.
ActionStatus UpgradeDepartment(CompanyManager& c, DepartmentInfo& dep);

// The unlock the star rank allows now, without paying.
ActionStatus CanUnlockDepartment(const CompanyManager& c, const DepartmentInfo& dep);
ActionStatus UnlockDepartment(CompanyManager& c, const std::shared_ptr<DepartmentInfo>& dep);

// Pays a recruiting round of the given kind (0-2).
ActionStatus Recruit(CompanyManager& c, ZhaoPinType type);

// Pays the party of the current star rank (JiuHuiConfig::OfStarRank).
ActionStatus HoldParty(CompanyManager& c);

// What firing the selected staff costs: each one's wages times the years since entry.
int64_t FireCost(const CellItemList& selected);
// Pays FireCost of the selected staff and lets them go: out of `dep` (when given) and the staff
// roll `people` (when given); the department's selection is cleared.
ActionStatus FireStaff(CompanyManager& c, DepartmentInfo* dep, PeopleManager* people, const CellItemList& selected);

// The pay rise of the selected staff: each gains 5-9 points of zc and 10 % wages (whole tens).
ActionStatus RaiseWages(const CellItemList& selected);

// The month's bill on game day `day`: the departments' upkeep and wages and the loan
// instalments due that day (64-bit wrapping sums); the departments' income is shown beside it
// and is not part of it.
struct SettlementBill {
  int64_t upkeep = 0;
  int64_t income = 0;
  int64_t wages = 0;
  int64_t instalments = 0;
  int64_t Total() const;
};
SettlementBill SettlementBillOn(const CompanyManager& c, int32_t day);

// Pays the month's bill of `day` (SettlementBillOn) and marks the instalments due paid.
ActionStatus PaySettlement(CompanyManager& c, int32_t day);

}  // namespace staffactions
