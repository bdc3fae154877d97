#pragma once
// The month-end detail list: one row per unlocked department with its wages, upkeep, income
// and profit, closed by a "******" row.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class CellStringInfo;

class SettlementListUI : public ListPanel<SettlementListUI, CellStringInfo> {
 public:
  SettlementListUI() : ListPanel("SettlementListUI") {}
  void Init() override;
  // Redraws the rows; the list keeps its place.
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void BackClick();

 private:
  friend class ListPanel<SettlementListUI, CellStringInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);
};
