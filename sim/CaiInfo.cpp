/*
 * Answers what a menu item shows and costs by looking up its CaiType in ProduceCatalog on each
 * call, so nothing fetched is kept here. Price and upgrade cost also depend on the item's own
 * level, which UnLockEvent and SetLevel write and GetLevel reads.
 */
#include "sim/CaiInfo.h"

#include "core/text/LgManager.h"
#include "sim/ProduceCatalog.h"

// Clears only the flag; the level keeps whatever it held.
void CaiInfo::Init() { IsUnLock = false; }

void CaiInfo::UnLockEvent() {
  IsUnLock = true;
  level.SetValue(1);
}

void CaiInfo::SetLevel(int32_t v) { level.SetValue(v); }

int32_t CaiInfo::GetLevel() const { return static_cast<int32_t>(level.GetShowValue()); }

int64_t CaiInfo::GetPrice() const { return ProduceCatalog::GetCaiPrice(CaiType, GetLevel()); }

int64_t CaiInfo::GetUpLvlCost() const { return ProduceCatalog::GetUpLvlCaiCost(CaiType, GetLevel()); }

int64_t CaiInfo::UnLockCost() const { return ProduceCatalog::GetCaiUnLockCost(CaiType); }

int32_t CaiInfo::GetUnLockLvl() const { return GetCaiConfiginfo().unlocklvl; }

CaiConfiginfo CaiInfo::GetCaiConfiginfo() const { return ProduceCatalog::GetCaiConfigInfo(CaiType); }

std::string CaiInfo::GetName() const { return GetCaiConfiginfo().name; }

std::string CaiInfo::GetDes() const { return LgManager::GetLgById(GetCaiConfiginfo().desid); }

// The folder follows the item's big type: a dish whose row holds "x" gives "cai/cai/x". Rows built
// as broth bases or sauces carry no icon name.
std::string CaiInfo::GetIcon() const {
  const std::string icon = GetCaiConfiginfo().icon;
  switch (GetCaiBigType()) {
    case CaiBigType::caipin: return "cai/cai/" + icon;
    case CaiBigType::yinliao: return "cai/yinliao/" + icon;
    default: return icon;
  }
}

HuoGuoType CaiInfo::GetHuoGuoType() const { return GetCaiConfiginfo().huoGuoType; }

std::string CaiInfo::GetHuoGuoTypeName() const { return ProduceCatalog::GetGuoDiTypeStr(GetHuoGuoType()); }

CaiBigType CaiInfo::GetCaiBigType() const { return ProduceCatalog::GetCaiBigType(CaiType); }
