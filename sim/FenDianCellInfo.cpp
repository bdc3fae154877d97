/*
 * Answers questions about one branch store by looking the figures up again on each call. The fixed
 * figures come from the catalogue row of the cell's type, and the remaining days come from the
 * current company's manager. No result is kept in the cell, so only IsOpen can grow stale after
 * the cell is filled.
 */
#include "sim/FenDianCellInfo.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianManager.h"

int64_t FenDianCellInfo::ExpendTime() const {
  // The company's manager, reached through the data owner.
  GameDataManager* data = GameManager::GetGameDataManager();
  CompanyManager* company = data ? data->CompanyM() : nullptr;
  FenDianManager* manager = company ? company->FenDianM() : nullptr;
  // A store that is not started and one that is open also give 0, so this value alone cannot tell
  // them apart; IsOpen does.
  return manager ? manager->GetExpendTime(FenDianType) : 0;
}

int32_t FenDianCellInfo::UnLockLvl() const { return GetFenDianTempInfo().unlocklimit; }

int32_t FenDianCellInfo::TotalNeedTime() const { return GetFenDianTempInfo().needtime; }

int64_t FenDianCellInfo::GetCost() const { return GetFenDianTempInfo().money * FenDianManager::kMoneyUnit; }

int64_t FenDianCellInfo::GetNeddSW() const { return GetFenDianTempInfo().needsw; }

int32_t FenDianCellInfo::GetAddRate() const { return GetFenDianTempInfo().addrate; }

FenDianConfiginfo FenDianCellInfo::GetFenDianTempInfo() const {
  return FenDianManager::GetFenDianTempInfo(FenDianType);
}

std::string FenDianCellInfo::GetName() const { return FenDianManager::GetFenDianName(FenDianType); }
