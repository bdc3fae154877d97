// Daily tasks: the list drawn up for a state, progress, red dots, claims, texts, and the
// calendar day deciding between keeping and replacing the list.
#include <cstdint>
#include <vector>

#include "core/common/CommonData.h"
#include "core/common/IDataManager.h"
#include "platform/sys/DateTime.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Draws up the daily task list for chosen company states and compares it, as plain rows, with the
// expected kinds, targets and rewards. GeneralTaskList builds the list from the star rank, from
// what is still locked and from two random draws, so a test that checks the ad rewards must script
// those draws first. AddTaskCount then moves progress and lights the red dots, and LingQuReward
// pays a claim into the company. The last tests send the list through Save and Open, and let
// UpdateTodayInfo decide whether it is kept or replaced.
struct Row {
  TaskType kind;
  TaskRewardType reward;
  int64_t target;
  int64_t value;
};

using TT = TaskType;
constexpr TaskRewardType kMoney = TaskRewardType::money;
constexpr TaskRewardType kZs = TaskRewardType::zhuanshi;

// Keeps the order of the list, which the tests rely on when they pick entries by index. Progress
// and the claimed flag are not copied, so they have to be checked on the tasks themselves.
std::vector<Row> Rows(const TaskManager& tm) {
  std::vector<Row> out;
  for (const auto& t : tm.taskList) {
    out.push_back({t->TaskId, t->RewardType, t->GetMaxProcess(), t->GetRewardValue()});
  }
  return out;
}

void ExpectRows(const std::vector<Row>& got, const std::vector<Row>& want) {
  // Leaves this helper on a size mismatch, before the loop could index past the shorter list. The
  // calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].reward, want[i].reward);
    EXPECT_EQ(got[i].target, want[i].target);
    EXPECT_EQ(got[i].value, want[i].value);
  }
}

std::vector<Row> OfKind(const TaskManager& tm, TaskType kind) {
  std::vector<Row> out;
  for (const Row& r : Rows(tm)) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

class TaskTest : public SimFixture {};

TEST_F(TaskTest, NewGameListInOrderWithTheAdRewardsAtTheTopOfTheirRanges) {
  // The first draw times 1000 pays for 2 ads and the second times 2000 for 6 ads: 10 gives 10000
  // and 15 gives 30000. The draws are used up in this order.
  script.PushInt(10);  // R1 in 5..10
  script.PushInt(15);  // R2 in 10..15
  tasks().GeneralTaskList();
  const std::vector<Row> want = {
      {TT::taks_adszhuanshi, kZs, 2, 5},
      {TT::taks_adszhuanshi, kZs, 4, 10},
      {TT::taks_adszhuanshi, kZs, 7, 20},
      {TT::task_playads, kMoney, 2, 10000},
      {TT::task_playads, kMoney, 6, 30000},
      {TT::task_uplvlzhuanxiu, kMoney, 10, 2000},
      {TT::task_uplvlzhuanxiu, kMoney, 30, 4000},
      {TT::task_uplvlzhuanxiu, kMoney, 50, 6000},
      {TT::task_uplvlguodi, kMoney, 2, 2000},
      {TT::task_uplvlguodi, kMoney, 5, 3500},
      {TT::task_uplvlguodi, kMoney, 8, 6000},
      {TT::task_uplvlzhanliao, kMoney, 2, 2000},
      {TT::task_uplvlzhanliao, kMoney, 4, 3500},
      {TT::task_uplvlzhanliao, kMoney, 6, 5000},
      {TT::task_uplvlcai, kMoney, 5, 2000},
      {TT::task_uplvlcai, kMoney, 10, 2500},
      {TT::task_uplvlcai, kMoney, 15, 4000},
      {TT::task_uplvlyinliao, kMoney, 2, 2000},
      {TT::task_uplvlyinliao, kMoney, 4, 3800},
      {TT::task_uplvlyinliao, kMoney, 8, 50000},
      {TT::task_uplvlotherproduct, kMoney, 2, 5000},
      {TT::task_uplvlotherproduct, kMoney, 4, 6000},
      {TT::task_uplvlotherproduct, kMoney, 8, 75000},
      {TT::task_buyjiqiren, kZs, 1, 10},
      {TT::task_unlockproduct, kMoney, 1, 3000},
      {TT::task_unlockproduct, kMoney, 3, 5000},
      {TT::task_unlock_guodi, kMoney, 1, 4000},
      {TT::task_unlock_guodi, kMoney, 3, 8000},
      {TT::task_unlock_guodi, kMoney, 5, 16000},
      {TT::task_unlock_zhanliao, kMoney, 1, 3000},
      {TT::task_unlock_zhanliao, kMoney, 3, 6000},
      {TT::task_unlock_zhanliao, kMoney, 5, 12000},
      {TT::task_unlock_cai, kMoney, 1, 2000},
      {TT::task_unlock_cai, kMoney, 3, 4000},
      {TT::task_unlock_cai, kMoney, 5, 8000},
      {TT::task_unlock_yinliao, kMoney, 1, 2500},
      {TT::task_unlock_yinliao, kMoney, 3, 5000},
      {TT::task_unlock_yinliao, kMoney, 5, 10000},
      {TT::task_unlockotherproduct, kMoney, 1, 5000},
      {TT::task_unlockotherproduct, kMoney, 2, 10000},
      {TT::task_unlockotherproduct, kMoney, 3, 20000},
      {TT::task_jinshouzhicount, kMoney, 50, 2000},
      {TT::task_jinshouzhicount, kMoney, 100, 4000},
      {TT::task_jinshouzhicount, kMoney, 200, 5000},
      {TT::task_jinshouzhicount, kMoney, 600, 6000},
      {TT::task_jinshouzhimoney, kZs, 5000, 2},
      {TT::task_jinshouzhimoney, kZs, 20000, 5},
      {TT::task_editname, kZs, 1, 10},
  };
  ExpectRows(Rows(tasks()), want);
  // With everything still locked the list is the longest one: a loaded list is cut to it.
  EXPECT_EQ(static_cast<int32_t>(want.size()), TaskManager::kMostTasks);
  for (const auto& t : tasks().taskList) {
    EXPECT_EQ(t->GetCurProcess(), 0);
    EXPECT_FALSE(t->IsLingQu);
  }
}

TEST_F(TaskTest, AdRewardsAtTheBottomOfTheirRanges) {
  script.PushInt(5);
  script.PushInt(10);
  tasks().GeneralTaskList();
  // The same factors at the low end: 5 times 1000 and 10 times 2000.
  ExpectRows(OfKind(tasks(), TT::task_playads),
             {{TT::task_playads, kMoney, 2, 5000}, {TT::task_playads, kMoney, 6, 20000}});
}

TEST_F(TaskTest, RewardsScaleWithTheStarRank) {
  // Money rewards shown here are multiplied by c, 2000 becoming 200000, while diamonds rise by
  // small additions: 10 to 11, 2 to 5 and 5 to 8. The ad rewards are not compared, as no draws are
  // scripted.
  company->SetStarRank(9);  // a = 10, c = 100
  tasks().GeneralTaskList();
  ExpectRows(OfKind(tasks(), TT::task_editname), {{TT::task_editname, kZs, 1, 11}});
  ExpectRows(OfKind(tasks(), TT::task_jinshouzhimoney),
             {{TT::task_jinshouzhimoney, kZs, 5000, 5}, {TT::task_jinshouzhimoney, kZs, 20000, 8}});
  ExpectRows(OfKind(tasks(), TT::task_uplvlzhuanxiu), {{TT::task_uplvlzhuanxiu, kMoney, 10, 200000},
                                                       {TT::task_uplvlzhuanxiu, kMoney, 30, 400000},
                                                       {TT::task_uplvlzhuanxiu, kMoney, 50, 600000}});
  // The dish-unlock rewards are not scaled.
  EXPECT_EQ(OfKind(tasks(), TT::task_unlock_cai)[0].value, 2000);
}

TEST_F(TaskTest, TableTasksFollowTheTablesStillLocked) {
  struct Case {
    int owned;
    std::vector<int64_t> targets;
  };
  // There are 21 tables. A second task asks for 3 while at least 3 are locked, and for 2 when
  // exactly 2 are, as with 19 owned. With one left just the first task remains, and with none
  // there is no task, so no target exceeds what can still be unlocked.
  const Case cases[] = {{0, {1, 3}}, {18, {1, 3}}, {19, {1, 2}}, {20, {1}}, {21, {}}};
  for (const Case& c : cases) {
    // Starts again from a new company; otherwise the tables of the previous case would still be
    // owned.
    company->Init();
    for (int i = 0; i < c.owned; ++i) OwnTable(static_cast<ProductType>(i));
    tasks().GeneralTaskList();
    std::vector<int64_t> targets;
    for (const Row& r : OfKind(tasks(), TT::task_unlockproduct)) targets.push_back(r.target);
    EXPECT_EQ(targets, c.targets) << c.owned << " owned";
  }
  // Builds the case of 19 owned tables once more to look at the reward: the shortened second task
  // pays 7000, not the 5000 of the usual one for 3 tables.
  const auto two = [&] {
    company->Init();
    for (int i = 0; i < 19; ++i) OwnTable(static_cast<ProductType>(i));
    tasks().GeneralTaskList();
    return OfKind(tasks(), TT::task_unlockproduct);
  }();
  EXPECT_EQ(two[1].value, 7000);
}

TEST_F(TaskTest, DishUnlockTasksFollowTheDishesStillLocked) {
  // Sauces: 8 locked at the start; unlock more to leave 6, 5, 3 and 0 locked.
  struct Case {
    int lockedLeft;
    std::vector<int64_t> targets;
  };
  // The larger targets need more dishes locked than they ask for: the task for 5 is there with 6
  // locked but gone with exactly 5, and the one for 3 is gone with exactly 3. The table tasks
  // differ, since there a target may equal the number left.
  const Case cases[] = {{6, {1, 3, 5}}, {5, {1, 3}}, {3, {1}}, {0, {}}};
  for (const Case& c : cases) {
    company->Init();
    // Sauces are numbered from 1000 and there are ten. For 6 locked the loop covers 1000 to 1003;
    // the first two are held from the start, so unlocking them again must change nothing.
    for (int i = 0; i < 10 - c.lockedLeft; ++i) pm().UnLockCai(static_cast<CaiType>(1000 + i));
    tasks().GeneralTaskList();
    std::vector<int64_t> targets;
    for (const Row& r : OfKind(tasks(), TT::task_unlock_zhanliao)) targets.push_back(r.target);
    EXPECT_EQ(targets, c.targets) << c.lockedLeft << " locked";
  }
}

TEST_F(TaskTest, OwnedRobotDropsTheRobotTask) {
  OwnRobot();
  tasks().GeneralTaskList();
  EXPECT_TRUE(OfKind(tasks(), TT::task_buyjiqiren).empty());
  // The full list of 48 less the single robot task.
  EXPECT_EQ(tasks().taskList.size(), 47u);
}

TEST_F(TaskTest, ProgressAdvancesEveryTaskOfAKindAndLightsTheRightDot) {
  tasks().GeneralTaskList();
  // Seven ads reach the highest target of both kinds, so every step of the ladder and both ad
  // tasks end up finished.
  for (int ad = 1; ad <= 7; ++ad) {
    tasks().AddTaskCount(TT::taks_adszhuanshi, 1);
    tasks().AddTaskCount(TT::task_playads, 1);
  }
  for (const auto& t : tasks().taskList) {
    if (t->TaskId == TT::taks_adszhuanshi || t->TaskId == TT::task_playads) {
      EXPECT_TRUE(t->IsFinish());
      EXPECT_EQ(t->GetCurProcess(), 7);  // progress keeps counting past the target
    } else {
      EXPECT_EQ(t->GetCurProcess(), 0);
    }
  }
  // Ladder steps finish at the 2nd, 4th and 7th ad (one dot each time and on every later ad
  // while unclaimed: 6 + 4 + 1); ad tasks at the 2nd and 6th (6 + 2).
  EXPECT_EQ(record.zhuanshiPointOn, 11);
  EXPECT_EQ(record.taskPointOn, 8);

  // A claimed task lights no dot any more; a kind without tasks changes nothing.
  for (const auto& t : tasks().taskList) t->IsLingQu = true;
  record = {};
  tasks().AddTaskCount(TT::task_playads, 1);
  // task_count is the end mark of the kinds, and no task in the list has it.
  tasks().AddTaskCount(TT::task_count, 1);
  EXPECT_EQ(record.taskPointOn, 0);
}

TEST_F(TaskTest, TaskListSplitsLadderFromTasksAndCountsFinishedOnes) {
  std::vector<std::shared_ptr<CellDataInfo>> ladder, others;
  EXPECT_EQ(tasks().GetTaskList(ladder, true), 0);  // an empty list is drawn up first
  EXPECT_EQ(ladder.size(), 3u);
  // Four ads finish the ladder steps for 2 and 4 but not the one for 7, hence the count of 2
  // below.
  tasks().AddTaskCount(TT::taks_adszhuanshi, 4);
  tasks().AddTaskCount(TT::task_editname, 1);
  // The rename task closes the list and has just been finished, so this claims it.
  tasks().taskList.back()->LingQuReward();
  ladder.clear();
  EXPECT_EQ(tasks().GetTaskList(ladder, true), 2);
  EXPECT_EQ(tasks().GetTaskList(others, false), 1);  // claimed tasks count as finished
  // The 48 tasks of a new game without the 3 steps of the ladder.
  EXPECT_EQ(others.size(), 45u);

  struct Case {
    int32_t ads;
    bool found;
  };
  // A step is found at exactly its target, 2, 4 or 7, and not at the numbers between, so a caller
  // can tell that this very ad completed a step.
  for (const Case c :
       {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}, Case{5, false}, Case{6, false}, Case{7, true}}) {
    TaskInfo* step = tasks().GetAdsZhuanShiTaskByAdsNum(c.ads);
    EXPECT_EQ(step != nullptr, c.found) << c.ads;
    if (step) {
      EXPECT_EQ(step->GetRewardValue(), TaskManager::GetZhuanShiConfig(c.ads));
    }
  }
  // Counts on either side of the ladder are worth 0.
  EXPECT_EQ(TaskManager::GetZhuanShiConfig(0), 0);
  EXPECT_EQ(TaskManager::GetZhuanShiConfig(8), 0);
}

TEST_F(TaskTest, ClaimsPayTheRewardAndShowIt) {
  struct Case {
    TaskRewardType type;
    int64_t value;
    const char* text;
    int64_t money, diamonds;
    int32_t jiasu;
  };
  // A new company has 10000 money and 5 diamonds, so the claims lead to 15000 and 15. The speed
  // reward is in seconds: 1800 is shown as 00:30:00. The end mark pays nothing, yet its claim is
  // still marked and logged.
  const Case cases[] = {
      {TaskRewardType::money, 5000, "资金 ¥5,000", 15000, 5, 0},
      {TaskRewardType::zhuanshi, 10, "钻石 10", 10000, 15, 0},
      {TaskRewardType::doublejiasu, 1800, "双倍加速 00:30:00", 10000, 5, 1800},
      {TaskRewardType::count, 7, "确  定 7", 10000, 5, 0},  // the end mark carries text 0
  };
  for (const Case& c : cases) {
    company->Init();
    company->jiasutime.SetValue(0.0f);
    record.logs.clear();
    // The task is made outside the list and has no progress; what is paid follows from its type
    // and value alone.
    auto task = TaskManager::CreateOneCell(TT::task_editname, c.type, c.value, 1);
    EXPECT_EQ(task->GetRewardStr(), c.text);
    task->LingQuReward();
    EXPECT_TRUE(task->IsLingQu);
    EXPECT_EQ(company->GetMoney(), c.money);
    EXPECT_EQ(company->GetZhuanShi(), c.diamonds);
    EXPECT_EQ(company->GetJiaSuTime(), c.jiasu);
    // One claim writes one line, with the same text that GetRewardStr gives.
    ASSERT_EQ(record.logs.size(), 1u);
    EXPECT_EQ(record.logs[0].first, c.text);
    EXPECT_EQ(record.logs[0].second, LogType::LogType_good);
  }
}

TEST_F(TaskTest, DescriptionsCarryTheTarget) {
  struct Case {
    TaskType kind;
    int64_t target;
    const char* text;
  };
  // Targets appear as plain digits, 20000, whereas money rewards are grouped, 5,000. The robot
  // text has no number at all, although its target is 1.
  const Case cases[] = {
      {TT::task_playads, 6, "观看视频广告6次"},       {TT::task_unlock_zhanliao, 3, "解锁蘸料3次"},
      {TT::task_unlock_cai, 5, "解锁菜品5次"},        {TT::task_jinshouzhimoney, 20000, "点击金手指获得20000资金"},
      {TT::task_buyjiqiren, 1, "购买自助结算机器人"}, {TT::task_editname, 1, "修改火锅店名字1次"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaskManager::CreateOneCell(c.kind, kMoney, 1, c.target)->GetDes(), c.text);
  }
}

TEST_F(TaskTest, SectionTextIsExact) {
  // With no tasks the tasklist element is left out, and saving does not draw up a list.
  EXPECT_EQ(tasks().Save(), "<taskmanager>\n</taskmanager>");
  tasks().AddTaskInfo(TT::task_playads, kMoney, 5000, 2);
  tasks().AddTaskInfo(TT::task_editname, kZs, 10, 1);
  // Three steps on a target of 1 show that progress is written as counted, not cut to the target.
  tasks().taskList[1]->AddCurProcess(3);
  tasks().taskList[1]->IsLingQu = true;
  // Progress and the claimed flag are written when set; the untouched first task has neither
  // attribute.
  EXPECT_EQ(tasks().Save(),
            "<taskmanager>\n<tasklist>\n"
            "<task id=\"1\" rewardtype=\"0\" rewardvalue=\"5000\" maxprocess=\"2\"  />\n"
            "<task id=\"17\" rewardtype=\"2\" rewardvalue=\"10\" maxprocess=\"1\" curprocess=\"3\" "
            "islingqu=\"1\"  />\n"
            "</tasklist>\n</taskmanager>");
}

TEST_F(TaskTest, SectionRoundTripAndReaderTolerance) {
  tasks().GeneralTaskList();
  tasks().AddTaskCount(TT::task_uplvlcai, 6);
  // Entry 20 is the first task_uplvlotherproduct task, which has no progress. The text thus holds
  // tasks with progress alone, one with the claimed flag alone, and many with neither.
  tasks().taskList[20]->LingQuReward();
  const std::string text = tasks().Save();
  auto doc = platform::xml::Document::Parse(text);
  ASSERT_TRUE(doc.ok());
  TaskManager other(company.get());
  other.Open(doc.Root());
  EXPECT_EQ(other.Save(), text);

  auto odd = platform::xml::Document::Parse(
      "<taskmanager xxx=\"1\" extra=\"2\"><junk/><tasklist>"
      "<task id=\"5\" rewardtype=\"0\" rewardvalue=\"x\" maxprocess=\"10\" colour=\"red\" "
      "islingqu=\"0\" /></tasklist></taskmanager>");
  ASSERT_TRUE(odd.ok());
  // Drops earlier lines so that the checks below, above all the one for a missing line, concern
  // just the second section.
  logs.Clear();
  // Read into the manager that already holds a full list: the single task must replace that list,
  // not join it.
  other.Open(odd.Root());
  ASSERT_EQ(other.taskList.size(), 1u);
  EXPECT_EQ(other.taskList[0]->TaskId, TT::task_uplvlcai);
  EXPECT_EQ(other.taskList[0]->GetMaxProcess(), 10);
  EXPECT_EQ(other.taskList[0]->GetRewardValue(), 0);  // a bad number is skipped
  EXPECT_TRUE(other.taskList[0]->IsLingQu);           // any value marks it claimed
  EXPECT_TRUE(logs.Contains("有未读取的taskmanager属性：extra"));
  // The attribute xxx is passed over without a word, while extra is named in the log.
  EXPECT_FALSE(logs.Contains("有未读取的taskmanager属性：xxx"));
  EXPECT_TRUE(logs.Contains("TaskInfo not readdata:colour"));
}

// Slot start: the company is saved, a fresh one (start-up values) reads the section and the
// calendar day is compared.
TEST_F(TaskTest, SameDayReloadKeepsClaimsAndANewDayReplacesThem) {
  const auto day = [](int m, int d) { return *platform::sys::DateTime::FromParts(2026, m, d, 8); };
  company->UpdateTodayInfo(day(12, 18));
  tasks().AddTaskCount(TT::task_editname, 1);
  tasks().taskList.back()->LingQuReward();
  company->AddZCAdsCount(ZiChanType::zs, 3);
  const std::string saved = company->Save();
  // The first company is gone before the loading starts, so what the new ones hold can come from
  // the saved text alone.
  company.reset();

  struct Case {
    int month, day;
    bool kept;
  };
  // The dates become 1218, 1219 and 1118. The last has the same day of the month but an earlier
  // month: any difference replaces the list, not just a later date.
  for (const Case c : {Case{12, 18, true}, Case{12, 19, false}, Case{11, 18, false}}) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
    auto doc = platform::xml::Document::Parse(saved);
    ASSERT_TRUE(doc.ok());
    CompanyManager loaded;
    loaded.Init();
    loaded.Open(doc.Root());
    // Must follow Open: the comparison needs the date stored in the section, and a list replaced
    // earlier would be overwritten by the one read.
    loaded.UpdateTodayInfo(day(c.month, c.day));
    EXPECT_EQ(loaded.TodayDate, c.month * 100 + c.day);
    const auto& list = loaded.TaskM()->taskList;
    // The length is 48 whether the list was kept or drawn up anew, so the claimed flag, the
    // progress and the ad count have to tell the two apart.
    ASSERT_EQ(list.size(), 48u);
    EXPECT_EQ(list.back()->IsLingQu, c.kept);
    EXPECT_EQ(list.back()->GetCurProcess(), c.kept ? 1 : 0);
    EXPECT_EQ(loaded.GetZCAdsCount(ZiChanType::zs), c.kept ? 3 : 0);
  }
}

}  // namespace
