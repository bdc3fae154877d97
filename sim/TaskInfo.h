#pragma once
// One daily task: a counted goal with a reward the player claims by hand once it is reached.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/TempData.h"

// The describing text of a task kind.
struct TaskTempInfo {
  TaskType taksid = TaskType::task_count;
  int32_t desid = 0;
};

// The describing text of a reward kind.
struct TaskRewardTempInfo {
  TaskRewardType rewardtype = TaskRewardType::count;
  int32_t desid = 0;
  // "{0} {1}" of the kind's text and the value text.
  std::string GetDes(const std::string& valuestr) const;
  // The same with the value in plain decimal.
  std::string GetDes(int64_t v) const;
};

class TaskInfo : public CellDataInfo {
 public:
  TaskType TaskId = TaskType::taks_adszhuanshi;
  TaskRewardType RewardType = TaskRewardType::money;
  bool IsLingQu = false;  // the reward was claimed
  TempData rewardValue;
  TempData curprocess;
  TempData maxprocess;

  int64_t GetRewardValue() const { return rewardValue.GetShowValue(); }
  int64_t GetCurProcess() const { return curprocess.GetShowValue(); }
  int64_t GetMaxProcess() const { return maxprocess.GetShowValue(); }
  void SetRewardValue(int64_t v) { rewardValue.SetValue(v); }
  void SetCurProcess(int64_t v) { curprocess.SetValue(v); }
  void SetMaxProcess(int64_t v) { maxprocess.SetValue(v); }

  // Progress + v; a finished, unclaimed task lights its red dot on the main screen.
  void AddCurProcess(int32_t v);
  bool IsFinish() const { return GetCurProcess() >= GetMaxProcess(); }
  TaskTempInfo GetTaskTempInfo() const;
  // The kind's text formatted with the target.
  std::string GetDes() const;
  std::string GetRewardStr() const;
  // Pays the reward and marks the task claimed (the panels call it for finished tasks only).
  void LingQuReward();

  std::string Save() const;
  // False when the entry names a task kind or reward kind outside the catalogue (its owner
  // skips it).
  bool Open(const XmlElement& dateElm);
};
