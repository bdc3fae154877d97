#pragma once
// The other-business panel: the thirteen businesses with their income bonus. A business is
// unlocked with money and then built over real seconds; once usable it starts timed level-ups
// with money. A running build or level-up can be finished at once with diamonds. The tick
// redraws the panel while it is shown, so the timers count down on screen.
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/common/DataEnum.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class OtherProductInfo;

class OtherProductList : public ListPanel<OtherProductList, OtherProductInfo> {
 public:
  OtherProductList() : ListPanel("OtherProductList") {}
  void Init() override;
  // Rebuilds the cells and the header; the list keeps its scroll position.
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  UpLvlState GetUpLvlBtnState(const OtherProductInfo& info) const;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();

 private:
  // Business, usable, unlocked, level, upgrade and build seconds, rank, and what the money or the
  // diamonds pay for (whether they finish the running step now, the upgrade button's state, whether
  // they pay the unlock).
  ShownCells<std::tuple<int, bool, bool, int32_t, int32_t, int32_t, int32_t, int>> shown_;
};
