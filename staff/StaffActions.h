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

// Pays the party of the current rank; `cost` is its price.
ActionStatus HoldParty(CompanyManager& c, int64_t cost);

// What firing the selected staff costs: each one's wages times the years since entry.
int64_t FireCost(const CellItemList& selected);
// Pays the quoted `cost` and lets the selected staff go: out of `dep` (when given) and the
// staff roll `people` (when given); the department's selection is cleared.
ActionStatus FireStaff(CompanyManager& c, DepartmentInfo* dep, PeopleManager* people, const CellItemList& selected,
                       int64_t cost);

// The pay rise of the selected staff: each gains 5-9 points of zc and 10 % wages (whole tens).
ActionStatus RaiseWages(const CellItemList& selected);

// Pays the month's bill and the loan instalments due on `day`.
ActionStatus PaySettlement(CompanyManager& c, int64_t amount, int32_t day);

}  // namespace staffactions
