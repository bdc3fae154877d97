#pragma once
// The month-end detail list: one row per unlocked department with its wages, upkeep, income
// and profit, closed by a "******" row.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ScroViewList.h"
#include "ui/ListPanel.h"

class CellStringInfo;

class SettlementListUI : public ListPanel<SettlementListUI> {
 public:
  SettlementListUI() : ListPanel("SettlementListUI") {}
  void Init() override;
  // Redraws the rows; the list keeps its place.
  void UpdateInfo(bool b);
  void BackClick();

  const CellItemList& Items() const { return items_; }

 private:
  friend class ListPanel<SettlementListUI>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);

  std::shared_ptr<CellStringInfo> selDateInfo;
  CellItemList items_;
};
