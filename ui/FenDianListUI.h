#pragma once
// The branch-store panel: the twenty stores with their profit percentage and state. A store is
// started after a confirmation box (money, with the star rank and the reputation as
// conditions), is then built for a number of days, and opens when its remaining days are paid
// with diamonds.
#include <memory>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class FenDianCellInfo;

class FenDianListUI : public ListPanel<FenDianListUI, FenDianCellInfo> {
 public:
  FenDianListUI() : ListPanel("FenDianListUI") {}
  void Init() override;
  // Rebuilds the cells and the header; the list keeps its scroll position.
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  // The start confirmation box.
  int BoxCallBack(int type);
  int FinishReadyLvyouCallBack(int type);
  void BackClick();
};
