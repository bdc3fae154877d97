#pragma once
// The bill of one table: what it ordered, the guests and the income split; confirming pays the
// bill at the amount of that moment and frees the table. While it shows, the pop-up event
// queue waits.
#include <memory>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class ProduceCellInfo;

class CanDanListUI : public ListPanel<CanDanListUI> {
 public:
  CanDanListUI() : ListPanel("CanDanListUI") {}
  void Init() override;
  void Show(std::shared_ptr<ProduceCellInfo> canzuo);
  using ListPanel::Show;
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo*, int) {}
  void SureClick();

  ProduceCellInfo* Table() const { return curcanzuo.get(); }

 private:
  platform::scene::Node* zhuohaotext = nullptr;
  platform::scene::Node* peonumtext = nullptr;
  platform::scene::Node* incometext = nullptr;
  std::shared_ptr<ProduceCellInfo> curcanzuo;
};
