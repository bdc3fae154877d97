#pragma once
// The company's eight departments: a locked one offers unlocking (gated by the star rank, paid
// after a confirmation box); an unlocked one shows its level, staff, busyness, wages and
// description and offers training, recruiting and its staff list.
#include <memory>

#include "core/common/CellDataInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class DepartmentInfo;

class DepListUI : public ListPanel<DepListUI, DepartmentInfo> {
 public:
  DepListUI() : ListPanel("DepListUI") {}
  void Init() override;
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void DireUpdate() { UpdateInfo(false); }
  int UpgradeBoxCallBack(int type);
  int UnLockBoxCallBack(int type);
  int ZhaoPinBoxXunWenClick(int type);
  int ZPFinishEvent(int type);
  void BackClick();

 private:
  friend class ListPanel<DepListUI, DepartmentInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
  void DateCellClick(CellDataInfo* dateInfo, int type);
};
