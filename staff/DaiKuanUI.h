#pragma once
// The loan panel: the 22 loan offers with their amount, instalment and term, which of them run,
// the company's money and the count of running loans. A free offer's button (when the
// company's reputation reaches its need) asks for confirmation and then takes the loan.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class DaiKuanCellInfo;

class DaiKuanUI : public ListPanel<DaiKuanUI, DaiKuanCellInfo> {
 public:
  DaiKuanUI() : ListPanel("DaiKuanUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  // The confirmation box's handler; always closes the box.
  int BoxCallBack(int type);
  int FinishReadyLvyouCallBack(int type);
  void BackClick();

  ScroViewList* List() const { return dateScroList; }

 private:
  friend class ListPanel<DaiKuanUI, DaiKuanCellInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);
};
