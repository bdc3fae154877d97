#pragma once
// The decoration panel: the 13 room items with their levels; each rises one level at a time up
// to the cap of the star rank. The one-key upgrade goes once down the list.
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/common/DataEnum.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class RoomItemInfo;

class RoomItemsListUI : public ListPanel<RoomItemsListUI, RoomItemInfo> {
 public:
  RoomItemsListUI() : ListPanel("RoomItemsListUI") {}
  void Init() override;
  // Redraws the list; with isreset the list scrolls back to its top.
  void UpdateInfo(bool isreset);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void DireUpdate() { UpdateInfo(false); }
  UpLvlState GetUpLvlBtnState(const RoomItemInfo& info) const;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void YiJianUpLvlClick();
  void BackClick();

 private:
  // Item, level, rank, the upgrade button's state (all the money decides).
  ShownCells<std::tuple<int, int32_t, int32_t, int>> shown_;
};
