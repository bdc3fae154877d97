#pragma once
// One menu item (broth base, dipping sauce, dish or drink) as a list item. It carries a copy
// of the level kept by the production manager and answers its name, icon, description, price
// and costs from the catalogue. Changing the level here changes only this item.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/TempData.h"
#include "sim/CatalogRows.h"

class CaiInfo : public CellDataInfo {
 public:
  CaiInfo() = default;
  explicit CaiInfo(::CaiType type) : CaiType(type) {}

  // The dish: big type x 1000 + index within the big type.
  ::CaiType CaiType = ::CaiType::guodi_bp_1;
  // Servings of this dish in one table's order, when built from that order; 0 otherwise.
  int32_t TempNum = 0;
  // The dish is unlocked.
  bool IsUnLock = false;
  // The level; 0 = locked.
  TempData level;

  void Init();
  // Unlocked at level 1.
  void UnLockEvent();
  // Sets the level only (the unlocked flag is not touched).
  void SetLevel(int32_t v);
  int32_t GetLevel() const;
  // Price of one serving at the item's level.
  int64_t GetPrice() const;
  // Money for the next level.
  int64_t GetUpLvlCost() const;
  // Money to unlock.
  int64_t UnLockCost() const;
  // Star rank needed to unlock.
  int32_t GetUnLockLvl() const;
  CaiConfiginfo GetCaiConfiginfo() const;
  std::string GetName() const override;
  // The text of the row's description id.
  std::string GetDes() const;
  // Sprite path: "cai/cai/" for dishes, "cai/yinliao/" for drinks, the bare icon otherwise.
  std::string GetIcon() const;
  HuoGuoType GetHuoGuoType() const;
  std::string GetHuoGuoTypeName() const;
  CaiBigType GetCaiBigType() const;
};
