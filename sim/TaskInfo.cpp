/*
 * Tracks one task from progress to claimed reward and turns it into a save element and back.
 * Progress added here lights a red dot through SimHooks once the target is met, and claiming hands
 * the payout to TaskManager and sets IsLingQu. Texts are looked up by TaskId or RewardType when
 * asked for, so the save holds only numbers.
 */
#include "sim/TaskInfo.h"

#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"
#include "sim/SimHooks.h"
#include "sim/TaskManager.h"

std::string TaskRewardTempInfo::GetDes(const std::string& valuestr) const {
  return FormatText("{0} {1}", LgManager::GetLgById(desid), valuestr);
}

std::string TaskRewardTempInfo::GetDes(int64_t v) const { return GetDes(std::to_string(v)); }

void TaskInfo::AddCurProcess(int32_t v) {
  curprocess.AddValue(v);
  // Tested after the add, so the step that reaches the target already lights the dot; later adds
  // light it again until IsLingQu is set.
  if (IsFinish() && !IsLingQu) {
    if (TaskId == TaskType::taks_adszhuanshi) {
      SimHooks::UpdateZhuanShiPoint(true);
    } else {
      SimHooks::UpdateTaskPoint(true);
    }
  }
}

TaskTempInfo TaskInfo::GetTaskTempInfo() const { return TaskManager::GetTaskTempInfo(TaskId); }

std::string TaskInfo::GetDes() const {
  return FormatText(LgManager::GetLgById(GetTaskTempInfo().desid), GetMaxProcess());
}

std::string TaskInfo::GetRewardStr() const { return TaskManager::GetTaskRewardName(RewardType, GetRewardValue()); }

void TaskInfo::LingQuReward() {
  TaskManager::LingQuReward(RewardType, GetRewardValue());
  // From here on AddCurProcess leaves the dots alone, and Save writes the claim.
  IsLingQu = true;
}

std::string TaskInfo::Save() const {
  std::string text = FormatText("<task id=\"{0}\" rewardtype=\"{1}\" rewardvalue=\"{2}\" maxprocess=\"{3}\" ",
                                EnumInt(TaskId), EnumInt(RewardType), GetRewardValue(), GetMaxProcess());
  // Zero progress and an unclaimed reward are left out, so Open must start from a task that holds
  // those defaults.
  if (GetCurProcess() > 0) text += FormatText("curprocess=\"{0}\" ", GetCurProcess());
  if (IsLingQu) text += FormatText("islingqu=\"{0}\" ", 1);
  return FormatText("{0} />", text);
}

// Returns false only for an id or reward type outside its enum; an unreadable number is logged and
// its field keeps the earlier value.
bool TaskInfo::Open(const XmlElement& dateElm) {
  static constexpr std::string_view kSection = "task";
  for (const auto& [name, value] : dateElm.Attributes()) {
    // Presence alone marks the reward as claimed; the value is not read.
    if (name == "islingqu") {
      IsLingQu = true;
      continue;
    }
    const bool known =
        name == "id" || name == "rewardtype" || name == "rewardvalue" || name == "maxprocess" || name == "curprocess";
    if (!known) {
      platform::sys::Log("TaskInfo not readdata:" + name);
      continue;
    }
    if (name == "id" || name == "rewardtype") {
      const std::optional<int32_t> v = ParseInt32(value);
      if (!v) {
        platform::sys::LogError("TaskInfo bad number:" + name + "=" + value);
        continue;
      }
      if (name == "id") {
        if (!loadcheck::InRange(kSection, name, *v, 0, EnumInt(TaskType::task_count) - 1)) return false;
        TaskId = static_cast<TaskType>(*v);
      } else {
        if (!loadcheck::InRange(kSection, name, *v, 0, EnumInt(TaskRewardType::count) - 1)) return false;
        RewardType = static_cast<TaskRewardType>(*v);
      }
      continue;
    }
    const std::optional<int64_t> v = ParseInt64(value);
    if (!v) {
      platform::sys::LogError("TaskInfo bad number:" + name + "=" + value);
      continue;
    }
    // Rewards and progress are never negative; a target is at least 1.
    if (name == "rewardvalue") {
      // A negative reward is skipped, not raised to 0, whereas a stored maxprocess of 0 becomes 1
      // and a curprocess of -5 becomes 0.
      if (loadcheck::InRange(kSection, name, *v, 0, INT64_MAX)) SetRewardValue(*v);
    } else if (name == "maxprocess") {
      SetMaxProcess(loadcheck::Clamp<int64_t>(kSection, name, *v, 1, INT64_MAX));
    } else {
      SetCurProcess(loadcheck::Clamp<int64_t>(kSection, name, *v, 0, INT64_MAX));
    }
  }
  return true;
}
