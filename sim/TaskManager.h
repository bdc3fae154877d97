#pragma once
// The company's daily tasks, the steps of the daily ad-watch ladder (kind 0) included. A new
// list is drawn up on every new calendar day and whenever the list is found empty; the other
// parts of the game bump the counters as the player acts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "sim/TaskInfo.h"

class CompanyManager;

class TaskManager : public IDataManager {
 public:
  // `company` is the owner; without one the manager answers for the company of the app.
  explicit TaskManager(CompanyManager* company = nullptr);
  ~TaskManager() override;

  std::vector<std::shared_ptr<TaskInfo>> taskList;

  // Steps of the ad-watch ladder (ad counts 1 to 7).
  static constexpr int32_t adsZhuanshiSize = 7;
  // The longest list GeneralTaskList draws up: 3 ladder steps, 2 ad tasks, 3 tiers of each of
  // the six upgrade counts, the checkout robot, 2 table unlocks, 3 unlocks of each of the four
  // dish kinds, 3 business unlocks, 4 tap counts, 2 tap takings and the rename.
  static constexpr int32_t kMostTasks = 3 + 2 + 6 * 3 + 1 + 2 + 4 * 3 + 3 + 4 + 2 + 1;

  // Nothing: the list comes with the new calendar day.
  void Init() override {}
  std::string FileKey() const override { return "taskmanager"; }
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;
  void Reset() { taskList.clear(); }
  void NewDay() { GeneralTaskList(); }
  // Draws up a new list at the current star rank and production state.
  void GeneralTaskList();
  static std::shared_ptr<TaskInfo> CreateOneCell(TaskType kind, TaskRewardType rewardkind, int64_t reward,
                                                 int64_t target);
  void AddTaskInfo(TaskType kind, TaskRewardType rewardkind, int64_t reward, int64_t target);
  // Diamonds of ladder step `adsnum` (0 outside 1..7).
  static int32_t GetZhuanShiConfig(int32_t adsnum);
  // The unlock tasks of one dish kind, by the number of its dishes still locked.
  void AddCaiTask(CaiBigType kind, TaskType taskType);
  // Progress on every task of that kind, claimed or not.
  void AddTaskCount(TaskType type, int32_t v);
  // The first ladder step whose target equals `adsnum`, or nullptr.
  TaskInfo* GetAdsZhuanShiTaskByAdsNum(int32_t adsnum) const;
  // Appends the ladder steps (iszhuanshi) or the other tasks; returns how many of them are
  // finished. Draws up a list first when it is empty.
  int32_t GetTaskList(std::vector<std::shared_ptr<CellDataInfo>>& list, bool iszhuanshi);
  void DailySettlement(const TimeInfo&) {}

  static TaskTempInfo GetTaskTempInfo(TaskType type);
  static TaskRewardTempInfo GetTaskRewardTempInfo(TaskRewardType type);
  // "{0} {1}": the reward kind's text and the amount as money, hh:mm:ss or a plain number.
  static std::string GetTaskRewardName(TaskRewardType type, int64_t v);
  // Pays a reward to the company and shows it on the toast line.
  static void LingQuReward(TaskRewardType type, int64_t v);

 private:
  CompanyManager* Company() const;
  CompanyManager* company_ = nullptr;
};
