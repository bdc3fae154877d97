#pragma once
// The leisure panel: the thirteen trip destinations with the company's money and the number of
// staff. Its rows show the cell template as it stands; a tap only selects the row's item.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "core/common/TempData.h"
#include "ui/ScroViewList.h"
#include "ui/ListPanel.h"

class YuLeCellInfo;

class YuLeListUI : public ListPanel<YuLeListUI> {
 public:
  YuLeListUI() : ListPanel("YuLeListUI") {}
  void Init() override;
  void UpdateInfo();
  void BackClick();

  const CellItemList& Items() const { return items_; }
  const std::shared_ptr<YuLeCellInfo>& Selected() const { return selDateInfo; }

 private:
  friend class ListPanel<YuLeListUI>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);

  std::shared_ptr<YuLeCellInfo> selDateInfo;
  TempData totalstaffnum;
  CellItemList items_;
};
