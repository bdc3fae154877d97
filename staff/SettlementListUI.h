#pragma once
// The month-end detail list: one row per unlocked department with its wages, upkeep, income
// and profit, closed by a "******" row.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ScroViewList.h"
#include "ui/UIPanel.h"

class CellStringInfo;

class SettlementListUI : public UIPanel {
 public:
  SettlementListUI() : UIPanel("SettlementListUI") {}
  void Init() override;
  void Show() override;
  void UpdateInfo(bool b);
  void BackClick();

  const CellItemList& Items() const { return items_; }

 private:
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);

  platform::scene::Node* titletext = nullptr;
  ScroViewList* dateScroList = nullptr;
  std::shared_ptr<CellStringInfo> selDateInfo;
  CellItemList items_;
};
