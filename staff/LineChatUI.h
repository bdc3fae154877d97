#pragma once
// The share price-history panel: one cell per share, each drawing the share's yearly price
// changes (in per cent) on a line chart.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class LineChatUI : public ListPanel<LineChatUI> {
 public:
  LineChatUI();
  void Init() override;
  using ListPanel::Show;
  void Show(const std::shared_ptr<CellItemList>& showlist);
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo*, int) {}
  void SortClick(int) {}
  void BackClick();

  const std::shared_ptr<CellItemList>& Items() const { return showlist_; }

 private:
  platform::scene::Node* mairutext = nullptr;
  platform::scene::Node* maichutext = nullptr;
  std::shared_ptr<CellItemList> showlist_ = std::make_shared<CellItemList>();
};
