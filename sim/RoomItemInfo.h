#pragma once
// One of the 13 room decoration items as a list item, with a copy of its level.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/TempData.h"

class RoomItemInfo : public CellDataInfo {
 public:
  RoomItemInfo() = default;
  explicit RoomItemInfo(::ProductItemType type) : ProductItemType(type) {}

  // Which room item.
  ::ProductItemType ProductItemType = ::ProductItemType::zhuoyi;
  // The level; 0 = never upgraded.
  TempData level;

  void SetLevel(int32_t v);
  int32_t GetLevel() const;
  // Money for the next level.
  int64_t GetUpLvlCost() const;
  std::string GetName() const override;
  // "jiaju/" + the row's icon.
  std::string GetIcon() const;
};
