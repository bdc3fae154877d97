/*
 * Draws up the day's tasks, counts progress on them, hands them to panels, pays rewards and keeps
 * the list in the save file. Everything turns on taskList: GeneralTaskList fills it from the star
 * rank and from what production still has locked, AddTaskCount raises the counters, and
 * GetTaskList gives out the same shared objects, drawing up a list first when there is none. Save
 * and Open write and rebuild that list. The static helpers below read fixed tables by enum value
 * and need no manager object.
 */
#include "sim/TaskManager.h"

#include <algorithm>
#include <limits>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "sim/SimHooks.h"

namespace {

// Text of every task kind, indexed by the kind (the last row closes the table).
const TaskTempInfo kTaskTempInfo[] = {
    {TaskType::taks_adszhuanshi, 253},
    {TaskType::task_playads, 254},
    {TaskType::task_uplvlzhuanxiu, 255},
    {TaskType::task_uplvlguodi, 256},
    {TaskType::task_uplvlzhanliao, 257},
    {TaskType::task_uplvlcai, 258},
    {TaskType::task_uplvlyinliao, 259},
    {TaskType::task_uplvlotherproduct, 260},
    {TaskType::task_buyjiqiren, 261},
    {TaskType::task_unlockproduct, 262},
    {TaskType::task_unlock_guodi, 263},
    {TaskType::task_unlock_zhanliao, 266},
    {TaskType::task_unlock_cai, 417},
    {TaskType::task_unlock_yinliao, 418},
    {TaskType::task_unlockotherproduct, 419},
    {TaskType::task_jinshouzhicount, 264},
    {TaskType::task_jinshouzhimoney, 265},
    {TaskType::task_editname, 267},
    {TaskType::task_count, 0},
};

// Rows must stand in the order of the enum, because the lookup indexes by value and never compares
// rewardtype. The closing row also answers for values outside the enum.
const TaskRewardTempInfo kRewardTempInfo[] = {
    {TaskRewardType::money, 26},
    {TaskRewardType::doublejiasu, 313},
    {TaskRewardType::zhuanshi, 43},
    {TaskRewardType::count, 0},
};

// Diamonds of the ladder steps for ad counts 1 to 7.
const int32_t kLadder[TaskManager::adsZhuanshiSize] = {0, 5, 0, 10, 0, 0, 20};

// Holds a 64-bit amount at the int32 bounds: 3000000000 becomes 2147483647 instead of wrapping to
// a negative number.
int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TaskManager::TaskManager(CompanyManager* company) : company_(company) {}
TaskManager::~TaskManager() = default;

// Asked afresh on each call, so a manager without an owner follows whichever company is current at
// that moment. The result may be null, and callers here test it.
CompanyManager* TaskManager::Company() const { return company_ ? company_ : CompanyManager::Current(); }

TaskTempInfo TaskManager::GetTaskTempInfo(TaskType type) {
  const int32_t i = EnumInt(type);
  const int32_t last = EnumInt(TaskType::task_count);
  // A kind below 0 or above task_count reads the closing row, whose text id is 0, instead of
  // leaving the table.
  return kTaskTempInfo[(i < 0 || i > last) ? last : i];
}

TaskRewardTempInfo TaskManager::GetTaskRewardTempInfo(TaskRewardType type) {
  const int32_t i = EnumInt(type);
  const int32_t last = EnumInt(TaskRewardType::count);
  return kRewardTempInfo[(i < 0 || i > last) ? last : i];
}

std::string TaskManager::GetTaskRewardName(TaskRewardType type, int64_t v) {
  const TaskRewardTempInfo row = GetTaskRewardTempInfo(type);
  switch (type) {
    case TaskRewardType::money: return row.GetDes(CommonData::MoneySplit(v));
    case TaskRewardType::doublejiasu: return row.GetDes(CommonData::TimeToStr(ClampToInt32(v)));
    // Diamonds print as a plain number. An unknown kind also lands here, with the closing row's
    // text.
    default: return row.GetDes(v);
  }
}

void TaskManager::LingQuReward(TaskRewardType type, int64_t v) {
  // A static method has no owner to ask, so the reward goes to the current company even if the
  // task sits in another company's list.
  CompanyManager* company = CompanyManager::Current();
  if (company) {
    switch (type) {
      case TaskRewardType::zhuanshi: company->AddZhuanShi(v); break;
      case TaskRewardType::doublejiasu: company->AddJiaSuTime(v); break;
      case TaskRewardType::money: company->AddMoney(v); break;
      default: break;
    }
  }
  SimHooks::ShowLog(GetTaskRewardName(type, v), LogType::LogType_good);
}

int32_t TaskManager::GetZhuanShiConfig(int32_t adsnum) {
  if (adsnum < 1 || adsnum > adsZhuanshiSize) return 0;
  // Ad counts start at 1 and the table at 0: count 4 reads kLadder[3], which is 10.
  return kLadder[adsnum - 1];
}

std::shared_ptr<TaskInfo> TaskManager::CreateOneCell(TaskType kind, TaskRewardType rewardkind, int64_t reward,
                                                     int64_t target) {
  auto task = std::make_shared<TaskInfo>();
  task->TaskId = kind;
  task->RewardType = rewardkind;
  task->SetRewardValue(reward);
  task->SetMaxProcess(target);
  // IsFinish tests progress >= target, so a target of 0 would be finished from the start; the
  // lists drawn up here use targets of 1 and more.
  task->SetCurProcess(0);
  task->IsLingQu = false;
  return task;
}

void TaskManager::AddTaskInfo(TaskType kind, TaskRewardType rewardkind, int64_t reward, int64_t target) {
  taskList.push_back(CreateOneCell(kind, rewardkind, reward, target));
}

void TaskManager::AddCaiTask(CaiBigType kind, TaskType taskType) {
  CompanyManager* company = Company();
  ProduceManager* pm = company ? company->ProduceM() : nullptr;
  if (!pm) return;
  std::vector<std::shared_ptr<CellDataInfo>> all;
  const int32_t unlocked = pm->GetCaiInfoList(all, kind, false);
  // Whatever is listed but not counted as unlocked is still locked: 9 listed with 4 unlocked
  // leaves 5.
  const int64_t locked = static_cast<int64_t>(all.size()) - unlocked;
  // 2500 is what yinliao gets, the one kind called for below that has no case of its own. These
  // rewards do not grow with the star rank.
  int64_t r = 2500;
  switch (kind) {
    case CaiBigType::guodi: r = 4000; break;
    case CaiBigType::zhanliao: r = 3000; break;
    case CaiBigType::caipin: r = 2000; break;
    default: break;
  }
  // Each target stays below or at the number of locked dishes, so it can be reached. With 5 guodi
  // dishes locked the tasks are 1 for 4000 and 3 for 8000; the task for 5 needs 6 locked.
  if (locked >= 1) {
    AddTaskInfo(taskType, TaskRewardType::money, r, 1);
    if (locked >= 4) {
      AddTaskInfo(taskType, TaskRewardType::money, 2 * r, 3);
      if (locked >= 6) AddTaskInfo(taskType, TaskRewardType::money, 4 * r, 5);
    }
  }
}

void TaskManager::GeneralTaskList() {
  // Progress and claim marks go with the old list. A panel that still holds one of its shared
  // tasks keeps an object that AddTaskCount no longer reaches.
  taskList.clear();
  CompanyManager* company = Company();
  ProduceManager* pm = company ? company->ProduceM() : nullptr;
  const int32_t s = company ? company->GetStarRank() : 0;
  const int32_t a = s + 1;
  // Money rewards grow with the square of rank plus one: at rank 2, a is 3 and c is 9, so a base
  // of 2000 pays 18000.
  const int64_t c = a * a;
  const auto money = TaskRewardType::money;
  const auto zs = TaskRewardType::zhuanshi;

  // Built in the order the task panel lists them.
  // The ad-watch ladder.
  for (int32_t n = 1; n <= adsZhuanshiSize; ++n) {
    // Just the counts 2, 4 and 7 carry diamonds, so the loop adds the three steps that kMostTasks
    // allows for.
    const int32_t diamonds = GetZhuanShiConfig(n);
    if (diamonds > 0) AddTaskInfo(TaskType::taks_adszhuanshi, zs, diamonds, n);
  }
  // Ads watched; the two multipliers drawn in this order, both ends included.
  const int64_t r1 = platform::sys::EngineRandom().Range(5, 11);
  const int64_t r2 = platform::sys::EngineRandom().Range(10, 16);
  // At rank 0, draws of 7 and 12 give 7000 for 2 ads and 24000 for 6.
  AddTaskInfo(TaskType::task_playads, money, c * 1000 * r1, 2);
  AddTaskInfo(TaskType::task_playads, money, c * 2000 * r2, 6);
  // Upgrade counts of the decoration, the four dish kinds and the other businesses.
  struct Tier {
    int64_t target;
    int64_t reward;
  };
  auto addTiers = [&](TaskType kind, std::initializer_list<Tier> tiers) {
    for (const Tier& t : tiers) AddTaskInfo(kind, money, t.reward * c, t.target);
  };
  // A tier added here or in the calls further down must be counted in kMostTasks as well, or Open
  // cuts the tail off a full saved list.
  addTiers(TaskType::task_uplvlzhuanxiu, {{10, 2000}, {30, 4000}, {50, 6000}});
  addTiers(TaskType::task_uplvlguodi, {{2, 2000}, {5, 3500}, {8, 6000}});
  addTiers(TaskType::task_uplvlzhanliao, {{2, 2000}, {4, 3500}, {6, 5000}});
  addTiers(TaskType::task_uplvlcai, {{5, 2000}, {10, 2500}, {15, 4000}});
  addTiers(TaskType::task_uplvlyinliao, {{2, 2000}, {4, 3800}, {8, 50000}});
  addTiers(TaskType::task_uplvlotherproduct, {{2, 5000}, {4, 6000}, {8, 75000}});
  // The checkout robot, while it is not owned.
  if (!pm || !pm->IsBuyAutoJieSuan()) AddTaskInfo(TaskType::task_buyjiqiren, zs, 10, 1);
  // Tables still locked.
  const int32_t n = pm ? pm->GetCanUnLockCaiNum() : EnumInt(ProductType::type_count);
  // One locked table gives the target 1 alone, two give 1 and 2, three or more give 1 and 3, so
  // this adds two tasks at most.
  if (n >= 1) {
    AddTaskInfo(TaskType::task_unlockproduct, money, 3000 * c, 1);
    if (n >= 3) {
      AddTaskInfo(TaskType::task_unlockproduct, money, 5000 * c, 3);
    } else if (n == 2) {
      AddTaskInfo(TaskType::task_unlockproduct, money, 7000 * c, 2);
    }
  }
  // Dish unlocks, kind by kind.
  AddCaiTask(CaiBigType::guodi, TaskType::task_unlock_guodi);
  AddCaiTask(CaiBigType::zhanliao, TaskType::task_unlock_zhanliao);
  AddCaiTask(CaiBigType::caipin, TaskType::task_unlock_cai);
  AddCaiTask(CaiBigType::yinliao, TaskType::task_unlock_yinliao);
  // Other businesses unlocked, the golden-finger taps and takings, the company rename.
  addTiers(TaskType::task_unlockotherproduct, {{1, 5000}, {2, 10000}, {3, 20000}});
  addTiers(TaskType::task_jinshouzhicount, {{50, 2000}, {100, 4000}, {200, 5000}, {600, 6000}});
  // Integer division makes diamonds rise in steps: at rank 5, a is 6, which gives 4 and 7 here and
  // 10 for the rename.
  AddTaskInfo(TaskType::task_jinshouzhimoney, zs, a / 3 + 2, 5000);
  AddTaskInfo(TaskType::task_jinshouzhimoney, zs, a / 3 + 5, 20000);
  AddTaskInfo(TaskType::task_editname, zs, a / 10 + 10, 1);
}

void TaskManager::AddTaskCount(TaskType type, int32_t v) {
  for (auto& task : taskList) {
    // Tiers of one kind advance side by side: a step of 1 counts toward the targets 10, 30 and 50
    // at once.
    if (task && task->TaskId == type) task->AddCurProcess(v);
  }
}

TaskInfo* TaskManager::GetAdsZhuanShiTaskByAdsNum(int32_t adsnum) const {
  for (const auto& task : taskList) {
    if (task && task->TaskId == TaskType::taks_adszhuanshi && task->GetMaxProcess() == adsnum) {
      // The pointer is borrowed from taskList and dies with its entry unless someone else shares
      // the task, so don't keep it past a new day, Reset or Open.
      return task.get();
    }
  }
  return nullptr;
}

int32_t TaskManager::GetTaskList(std::vector<std::shared_ptr<CellDataInfo>>& list, bool iszhuanshi) {
  if (taskList.empty()) GeneralTaskList();
  int32_t finished = 0;
  for (const auto& task : taskList) {
    if (!task) continue;
    const bool ladder = task->TaskId == TaskType::taks_adszhuanshi;
    if (ladder != iszhuanshi) continue;
    // Appended without clearing, so the caller must pass an empty list if it wants these tasks
    // alone.
    list.push_back(task);
    // Claimed tasks count too, since IsFinish looks at progress and not at IsLingQu.
    if (task->IsFinish()) ++finished;
  }
  return finished;
}

std::string TaskManager::Save() const {
  std::string text = "<" + FileKey() + ">\n";
  // An empty list leaves no tasklist element, so after loading the list is empty again and the
  // next GetTaskList draws one up.
  if (!taskList.empty()) {
    text += "<tasklist>";
    for (const auto& task : taskList) {
      if (task) text += "\n" + task->Save();
    }
    text += "\n</tasklist>\n";
  }
  text += "</" + FileKey() + ">";
  return text;
}

void TaskManager::Open(const XmlElement& dateElm) {
  taskList.clear();
  for (const auto& [name, value] : dateElm.Attributes()) {
    if (name != "xxx") platform::sys::Log("有未读取的taskmanager属性：" + name);
  }
  loadcheck::FirstOnly once(FileKey());
  for (const XmlElement& child : dateElm.Children()) {
    // The name is tested first, so other elements don't use up the single tasklist that is read.
    if (child.Name() != "tasklist" || !once.First("tasklist")) continue;
    int32_t beyond = 0;
    for (const XmlElement& item : child.Children()) {
      auto task = std::make_shared<TaskInfo>();
      // Unusable entries drop out before the length test and so take no place: of 50 usable
      // entries 48 are kept and the report names 50.
      if (!task->Open(item)) continue;
      // No day's list is longer than the longest one the game draws up.
      if (static_cast<int32_t>(taskList.size()) >= kMostTasks) {
        ++beyond;
        continue;
      }
      taskList.push_back(std::move(task));
    }
    if (beyond > 0)
      loadcheck::Report(FileKey(), "tasklist", kMostTasks + beyond,
                        "tasks, more than the " + std::to_string(kMostTasks) + " of a day, the first " +
                            std::to_string(kMostTasks) + " kept");
  }
}
