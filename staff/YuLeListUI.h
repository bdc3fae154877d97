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
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* xxdestext = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* totalnumtext = nullptr;
  ScroViewList* dateScroList = nullptr;
  std::shared_ptr<YuLeCellInfo> selDateInfo;
  TempData totalstaffnum;
  CellItemList items_;
};
