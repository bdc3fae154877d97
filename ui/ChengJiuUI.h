#pragma once
// The achievement panel: a title, a note, a list and a count line. This game keeps no
// achievements, so the list is empty and the count reads 0 of 0.
#include <memory>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class TaskInfo;

class ChengJiuUI : public ListPanel<ChengJiuUI, TaskInfo> {
 public:
  ChengJiuUI() : ListPanel("ChengJiuUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void OnUpdateCellInfo(ScroViewCell*, CellDataInfo*) {}
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();
};
