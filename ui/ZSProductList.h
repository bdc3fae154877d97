#pragma once
// The diamond-item panel: the thirteen marketing items bought with diamonds after a
// confirmation box. Permanent items (the checkout robot, the endorsements) show an owned mark
// once bought; one-off campaigns pay minutes of income at once and stay buyable.
#include <memory>
#include <string>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class ZSProductcellinfo;

class ZSProductList : public ListPanel<ZSProductList, ZSProductcellinfo> {
 public:
  ZSProductList() : ListPanel("ZSProductList") {}
  void Init() override;
  // Rebuilds the cells and the header; the list keeps its scroll position.
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  // The effect text of an item.
  std::string GetIncomeStr(const ZSProductcellinfo& info) const;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  int BuyZSBoxCallBack(int type);
  void BackClick();
};
