// The task panel and the daily diamond ladder, opened from the main screen.
#include <algorithm>
#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Slider.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "tests/ui/panels_fixture.h"

namespace {

using platform::scene::Color;
using platform::scene::Image;

// Compares the three colour channels and leaves alpha out. The tolerance absorbs float rounding
// and is far smaller than one byte step of about 0.0039.
bool Same(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}
// Teal paints a ladder mark whose number of ads has been watched, grey one that is still ahead.
constexpr Color kTeal{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1.0f};
constexpr Color kGrey{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f};

// Works on two views of one task list. Daily tasks fill the rows of the task panel, while the task
// that counts watched ads drives the seven marks of the diamond ladder. Tests change progress or
// claim flags in the tasks directly, then open a panel to have it drawn from them. The red dots on
// the main screen are checked after claiming or closing.
class TaskPanel : public panelstest::Started {
 public:
  // The daily tasks in list order (ladder excluded).
  std::vector<TaskInfo*> Daily() {
    // Plain pointers to tasks the company owns, valid while the list keeps them. The order has to
    // match the panel's items, because tests use one index for both.
    std::vector<TaskInfo*> out;
    for (auto& t : company().TaskM()->taskList)
      if (t->TaskId != TaskType::taks_adszhuanshi) out.push_back(t.get());
    return out;
  }
  // May scroll the list to bring the row fully into view.
  std::string Row(std::size_t i) { return CellOf("TaskUI/list", gm().taskui->Items(), i); }
  void OpenTasks() {
    ASSERT_TRUE(h->Tap("FuncUI/main/bottom/task"));
    ASSERT_TRUE(gm().taskui->IsShowIng());
  }
  // Marks run from 1 to 7, and the number is also how many ads the mark stands for.
  std::string Mark(int i) { return "ZhuanShiUI/plane/line/lvl" + std::to_string(i); }
  float Bar() { return h->Find("ZhuanShiUI/plane/line/bar")->Height(); }
  float Line() { return h->Find("ZhuanShiUI/plane/line")->Height(); }
  // A tap on the dimmed area beside the ladder's box.
  void TapOutsideTheBox() {
    // Makes sure the point falls on the mask; if the box covered it, the tap would test something
    // else.
    ASSERT_EQ(h->Scene().HitTest({30.0f, 30.0f}), h->Find("ZhuanShiUI/mask"));
    h->TapAtCanvas({30.0f, 30.0f});
  }
  // Adds to the ads already counted: calling it twice with 1 gives 2.
  void WatchAds(int n) { company().TaskM()->AddTaskCount(TaskType::taks_adszhuanshi, n); }
  void OpenLadder() {
    ASSERT_TRUE(h->Tap("FuncUI/main/bottom/zhuanshi"));
    ASSERT_TRUE(gm().zhuanshiui->IsShowIng());
  }
};

TEST_F(TaskPanel, RowsShowProgressRewardAndTheCountOfFinishedTasks) {
  auto daily = Daily();
  ASSERT_GE(daily.size(), 3u);
  // Three finished, two of them claimed.
  for (int i = 0; i < 3; ++i)
    daily[static_cast<std::size_t>(i)]->SetCurProcess(daily[static_cast<std::size_t>(i)]->GetMaxProcess());
  // Setting the flag directly marks a task as claimed without paying its reward.
  daily[0]->IsLingQu = true;
  daily[1]->IsLingQu = true;
  // Progress 5 past the goal must still show a full bar and a claim button.
  daily[2]->SetCurProcess(daily[2]->GetMaxProcess() + 5);
  OpenTasks();
  EXPECT_EQ(h->TextOf("TaskUI/plane/title"), "任务列表");
  EXPECT_EQ(h->TextOf("TaskUI/plane/xxdes"),
            "～任务每日凌晨0:00刷新哦～\n～要做的抓紧啦～\n（如果遇到未刷新，建议重启游戏试试）");
  // Claimed tasks stay in the count of finished ones, hence 3 and not 1.
  EXPECT_EQ(h->TextOf("TaskUI/plane/num"), FormatText("已完成：3/{0}", static_cast<int32_t>(daily.size())));
  ASSERT_EQ(gm().taskui->Items().size(), daily.size());
  std::string claimed = Row(0);
  EXPECT_TRUE(h->IsActive(claimed + "/haslingqu"));
  EXPECT_FALSE(h->IsActive(claimed + "/lingqu"));
  std::string over = Row(2);
  EXPECT_EQ(h->TextOf(over + "/des"), daily[2]->GetDes());
  EXPECT_EQ(h->TextOf(over + "/reward"), "奖励: " + daily[2]->GetRewardStr());
  EXPECT_EQ(h->TextOf(over + "/processbar/barvalue"),
            FormatText("{0}/{1}", daily[2]->GetCurProcess(), daily[2]->GetMaxProcess()));
  EXPECT_FLOAT_EQ(h->Find(over + "/processbar")->GetComponent<platform::scene::Slider>()->Value(), 1.0f);
  EXPECT_TRUE(h->IsActive(over + "/lingqu"));
  EXPECT_EQ(h->TextOf(over + "/lingqu/text"), "领取奖励");
  std::string open = Row(3);
  EXPECT_FALSE(h->IsActive(open + "/lingqu"));
  EXPECT_FALSE(h->IsActive(open + "/haslingqu"));
  // Both numbers are converted before dividing, since an integer division would give 0 for any
  // unfinished task.
  const float part = static_cast<float>(daily[3]->GetCurProcess()) / static_cast<float>(daily[3]->GetMaxProcess());
  EXPECT_FLOAT_EQ(h->Find(open + "/processbar")->GetComponent<platform::scene::Slider>()->Value(), part);
}

TEST_F(TaskPanel, ClaimPaysOnceAndTheBackButtonSetsTheRedDot) {
  auto daily = Daily();
  TaskInfo* t = nullptr;
  // Keeps the last task that pays money, so the payment can be read from the balance.
  for (TaskInfo* d : daily)
    if (d->RewardType == TaskRewardType::money) t = d;
  ASSERT_NE(t, nullptr);
  std::size_t index = 0;
  while (daily[index] != t) ++index;
  t->SetCurProcess(t->GetMaxProcess());
  // From 0, the balance after the claim is exactly the reward.
  company().SetMoney(0);
  OpenTasks();
  ASSERT_TRUE(h->Tap(Row(index) + "/lingqu"));
  EXPECT_TRUE(t->IsLingQu);
  EXPECT_EQ(company().GetMoney(), t->GetRewardValue());
  EXPECT_TRUE(h->IsActive(Row(index) + "/haslingqu"));
  EXPECT_FALSE(h->IsActive(Row(index) + "/lingqu"));
  // Another finished task left unclaimed: the dot is lit when the panel closes.
  TaskInfo* other = daily[index == 0 ? 1 : 0];
  // Finished while the panel is already open, so the dot has to be worked out on closing, not on
  // opening.
  other->SetCurProcess(other->GetMaxProcess());
  ASSERT_TRUE(h->Tap("TaskUI/plane/back"));
  EXPECT_FALSE(gm().taskui->IsShowIng());
  EXPECT_TRUE(h->Find("FuncUI/main/bottom/task/red")->ActiveSelf());
  // With this one claimed as well, no finished task is waiting and the dot must go out.
  other->IsLingQu = true;
  OpenTasks();
  ASSERT_TRUE(h->Tap("TaskUI/plane/back"));
  EXPECT_FALSE(h->Find("FuncUI/main/bottom/task/red")->ActiveSelf());
}

// A tap meant to stop a gliding list stops it and claims nothing, even where a finished
// task's claim button has glided under the finger.
TEST_F(TaskPanel, ATapOnTheGlidingListStopsItAndClaimsNothing) {
  auto daily = Daily();
  // With every daily task finished, whichever row stops under the finger offers a claim button.
  for (TaskInfo* t : daily) t->SetCurProcess(t->GetMaxProcess());
  OpenTasks();
  auto* list = h->Find("TaskUI/list")->GetComponent<platform::scene::ScrollRect>();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->MaxContentY(), 300.0f);
  h->Drag("TaskUI/list", 0, 250, 4, 0);  // a flick
  h->Frames(2);
  // The list must still be moving, or the tap would be an ordinary one.
  ASSERT_NE(list->Velocity(), 0.0f);
  // A claim button in the middle of the view (found without scrolling the list).
  const platform::scene::Rect view = list->Viewport()->WorldRect();
  std::string button;
  for (ScroViewCell* c : h->Find("TaskUI/list")->GetComponent<ScroViewList>()->CellList()) {
    platform::scene::Node* b = c->GetNode()->Find("lingqu");
    const platform::scene::Vec2 at = b->WorldRect().Center();
    // Takes a button whose centre lies between 30 % and 70 % of the view's height, away from the
    // edges, so that it is still in view when tapped. Row() is no use here, as it could scroll the
    // list.
    if (c->isUse && b->ActiveInHierarchy() && at.y > view.y + view.height * 0.3f && at.y < view.y + view.height * 0.7f)
      button = b->PathFromRoot().substr(std::string("Canvas/").size());
  }
  ASSERT_FALSE(button.empty());
  const int64_t money = company().GetMoney(), diamonds = company().GetZhuanShi();
  ASSERT_TRUE(h->Tap(button));
  // The first tap is spent on stopping the list.
  EXPECT_EQ(list->Velocity(), 0.0f);
  for (TaskInfo* t : daily) EXPECT_FALSE(t->IsLingQu);
  EXPECT_EQ(company().GetMoney(), money);
  EXPECT_EQ(company().GetZhuanShi(), diamonds);
  // Standing still, the same button claims.
  h->Frames(60);
  ASSERT_TRUE(h->Tap(button));
  // Counts over all daily tasks, because after the glide it is not fixed which one the button
  // belongs to.
  EXPECT_EQ(std::count_if(daily.begin(), daily.end(), [](TaskInfo* t) { return t->IsLingQu; }), 1);
}

TEST_F(TaskPanel, LadderWithoutAdsIsGreyWithThreeBubbles) {
  OpenLadder();
  EXPECT_EQ(h->TextOf("ZhuanShiUI/plane/title"), "Zorvik福利中心");
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Same(h->Find(Mark(i))->GetComponent<Image>()->GetColor(), kGrey));
    // Rewards hang at 2, 4 and 7 ads; the other marks just count.
    const bool bubble = i == 2 || i == 4 || i == 7;
    EXPECT_EQ(h->Find(Mark(i) + "/box")->ActiveSelf(), bubble);
    if (bubble) {
      EXPECT_EQ(h->TextOf(Mark(i) + "/box/clicktips"), "");
    }
  }
  EXPECT_EQ(h->TextOf(Mark(2) + "/box/text"), "+5钻石");
  EXPECT_EQ(h->TextOf(Mark(4) + "/box/text"), "+10钻石");
  EXPECT_EQ(h->TextOf(Mark(7) + "/box/text"), "+20钻石");
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  // The marks lie evenly down the line.
  EXPECT_FLOAT_EQ(h->Find(Mark(1))->AnchoredPosition().y, 0.0f);
  // Mark 1 sits at the top and mark 7 at the bottom end, so seven marks make six equal gaps.
  EXPECT_FLOAT_EQ(h->Find(Mark(7))->AnchoredPosition().y, -Line());
  TapOutsideTheBox();
  EXPECT_FALSE(gm().zhuanshiui->IsShowIng());
}

TEST_F(TaskPanel, LadderMarksAndBarFollowTheAdsWatched) {
  WatchAds(1);
  OpenLadder();
  EXPECT_TRUE(Same(h->Find(Mark(1))->GetComponent<Image>()->GetColor(), kTeal));
  EXPECT_TRUE(Same(h->Find(Mark(2))->GetComponent<Image>()->GetColor(), kGrey));
  // One ad reaches the mark at the very top of the line, so the mark turns teal while the bar
  // still has no length.
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  TapOutsideTheBox();
  WatchAds(1);
  OpenLadder();
  // The bar covers one gap less than the ads watched: 2 ads fill 1 of 6 gaps, which is 100 on a
  // line of 600.
  EXPECT_FLOAT_EQ(Bar(), Line() / 6.0f);
  // The hint to tap shows once a step is reached and unclaimed; the tick beside it waits for the
  // claim.
  EXPECT_EQ(h->TextOf(Mark(2) + "/box/clicktips"), "（点击领取）");
  EXPECT_FALSE(h->Find(Mark(2) + "/box/gou")->ActiveSelf());
}

TEST_F(TaskPanel, ClaimingALadderStepPaysItsDiamondsOnce) {
  WatchAds(7);
  company().SetZhuanShi(0);
  OpenLadder();
  // Seven ads fill all six gaps.
  EXPECT_FLOAT_EQ(Bar(), Line());
  ASSERT_TRUE(h->Tap(Mark(4)));
  // Claiming step 4 pays its own 10 diamonds and does not collect the step at 2 along the way.
  EXPECT_EQ(company().GetZhuanShi(), 10);
  EXPECT_TRUE(h->Find(Mark(4) + "/box/gou")->ActiveSelf());
  EXPECT_EQ(h->TextOf(Mark(4) + "/box/clicktips"), "");
  EXPECT_TRUE(h->Find("FuncUI/main/bottom/zhuanshi/red")->ActiveSelf());  // marks 2 and 7 remain
  ASSERT_TRUE(h->Tap(Mark(4)));                                           // claimed: nothing more
  ASSERT_TRUE(h->Tap(Mark(3)));                                           // no step at 3 ads
  EXPECT_EQ(company().GetZhuanShi(), 10);
  ASSERT_TRUE(h->Tap(Mark(2)));
  ASSERT_TRUE(h->Tap(Mark(7)));
  // 10 + 5 + 20, with nothing added by the repeated tap or by mark 3.
  EXPECT_EQ(company().GetZhuanShi(), 35);
  EXPECT_FALSE(h->Find("FuncUI/main/bottom/zhuanshi/red")->ActiveSelf());
}

// The bubble that reads "（点击领取）" takes the tap as its mark does.
TEST_F(TaskPanel, TappingABubbleClaimsItsStep) {
  WatchAds(7);
  company().SetZhuanShi(0);
  OpenLadder();
  ASSERT_EQ(h->TextOf(Mark(4) + "/box/clicktips"), "（点击领取）");
  // Taps the bubble's own node, which has to lead to the same claim as its mark.
  ASSERT_TRUE(h->Tap(Mark(4) + "/box"));
  EXPECT_EQ(company().GetZhuanShi(), 10);
  EXPECT_TRUE(h->Find(Mark(4) + "/box/gou")->ActiveSelf());
  ASSERT_TRUE(h->Tap(Mark(4) + "/box"));  // claimed: nothing more
  EXPECT_EQ(company().GetZhuanShi(), 10);
}

TEST_F(TaskPanel, UnreachedLadderStepCannotBeClaimed) {
  // Three ads pass step 2 but not step 4, so the tap is refused although another step could be
  // claimed.
  WatchAds(3);
  company().SetZhuanShi(0);
  OpenLadder();
  ASSERT_TRUE(h->Tap(Mark(4)));
  EXPECT_EQ(company().GetZhuanShi(), 0);
  EXPECT_EQ(h->TextOf(Mark(4) + "/box/clicktips"), "");
}

}  // namespace
