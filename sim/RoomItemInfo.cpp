/*
 * Keeps one room item's type and level, and asks ProduceCatalog for the rest: the cost from type
 * and current level, the name and icon from type alone.
 */
#include "sim/RoomItemInfo.h"

#include "sim/ProduceCatalog.h"

void RoomItemInfo::SetLevel(int32_t v) { level.SetValue(v); }

int32_t RoomItemInfo::GetLevel() const { return static_cast<int32_t>(level.GetShowValue()); }

int64_t RoomItemInfo::GetUpLvlCost() const {
  return ProduceCatalog::GetUpLvlZhuangXiuCost(ProductItemType, GetLevel());
}

std::string RoomItemInfo::GetName() const { return ProduceCatalog::GetRoomItemName(ProductItemType); }

std::string RoomItemInfo::GetIcon() const {
  return "jiaju/" + ProduceCatalog::GetRoomItemTempInfo(ProductItemType).icon;
}
