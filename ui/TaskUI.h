#pragma once
// The task panel: the daily tasks (the ad-watch ladder aside) with their progress and a claim
// button for each finished task.
#include <memory>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class TaskInfo;

class TaskUI : public ListPanel<TaskUI, TaskInfo> {
 public:
  TaskUI() : ListPanel("TaskUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();
  // A daily task (ladder excluded) is finished and not claimed.
  static bool IsHaveCanLingQuTask();
};
