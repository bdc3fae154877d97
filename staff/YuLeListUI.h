#pragma once
// The leisure panel: the thirteen trip destinations with the company's money and the number of
// staff. Its rows show the cell template as it stands; a tap only selects the row's item.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "core/common/TempData.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class YuLeCellInfo;

class YuLeListUI : public ListPanel<YuLeListUI, YuLeCellInfo> {
 public:
  YuLeListUI() : ListPanel("YuLeListUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void BackClick();

 private:
  friend class ListPanel<YuLeListUI, YuLeCellInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);

  TempData totalstaffnum;
};
