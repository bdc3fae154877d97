// The pop-up event queue and its events, with the scene root's message box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/AdsManager.h"
#include "core/CoreHooks.h"
#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/MusicManager.h"
#include "core/PanelIncludes.h"
#include "core/TurnBased.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/text/RichText.h"
#include "sim/CompanyManager.h"
#include "sim/PingJiTerms.h"
#include "sim/ProduceManager.h"
#include "tests/core/rt_scene_fixture.h"
#include "tests/support/GameDataFill.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/UIPanel.h"

namespace {

// An event that records its checks; it "shows a box" when asked to.
class ProbeEvent : public GameEvent {
 public:
  // The log is borrowed, so it must outlive every check of the event; the tests pass the fixture's
  // seen list.
  ProbeEvent(float delay, bool showsBox, std::vector<std::string>* log, std::string name)
      : GameEvent(delay), showsBox_(showsBox), log_(log), name_(std::move(name)) {}
  // The return value tells the queue whether a box went up. Without a box the event stops itself
  // and leaves the queue; with one it stays and is checked again on later steps until someone
  // calls Stop.
  bool Update() override {
    log_->push_back(name_);
    if (!showsBox_) Stop();
    return showsBox_;
  }

 private:
  bool showsBox_;
  std::vector<std::string>* log_;
  std::string name_;
};

class EventTest : public ::testing::Test {
 protected:
  EventTest() {
    scene.Boot();
    scene.StartSlot(0);
    // Both pointers belong to the scene root's data and are valid only while scene.root exists.
    events = scene.root->Data().GameEventM();
    company = scene.root->Data().CompanyM();
  }
  PopBoxUI& Box() { return *scene.Game().popboxui; }

  RtScene scene;
  GameEventManager* events = nullptr;
  CompanyManager* company = nullptr;
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(EventTest, DelaysCountDownInSteps) {
  events->AddGameEvent(std::make_shared<ProbeEvent>(0.5f, false, &seen, "half"));
  events->AddGameEvent(std::make_shared<ProbeEvent>(0.1f, false, &seen, "tenth"));
  // With steps of 0.1 the shorter event runs on the first step and the longer one, at 0.5, still
  // has 0.1 to go after the fourth. UpdateEvent returns false even on the step where an event ran,
  // because no box was shown.
  for (int step = 1; step <= 4; ++step) EXPECT_FALSE(events->UpdateEvent(0.1f));
  EXPECT_EQ(seen, std::vector<std::string>{"tenth"});
  EXPECT_FALSE(events->UpdateEvent(0.1f));
  EXPECT_EQ(seen, (std::vector<std::string>{"tenth", "half"}));
  EXPECT_EQ(events->GetGameEventListSize(), 0);
}

TEST_F(EventTest, TheFirstBoxEndsTheStepAndLaterEventsWait) {
  auto first = std::make_shared<ProbeEvent>(0.1f, true, &seen, "first");
  auto second = std::make_shared<ProbeEvent>(0.1f, true, &seen, "second");
  events->AddGameEvent(first);
  events->AddGameEvent(second);
  EXPECT_TRUE(events->UpdateEvent(0.1f));
  EXPECT_TRUE(events->UpdateEvent(0.1f));  // the first shows again: its box was not answered
  // The first event's box ended both steps before the queue reached this one, so its delay has not
  // moved from 0.1.
  EXPECT_FLOAT_EQ(second->delayTime, 0.1f);
  first->Stop();
  // With the first event stopped, this step uses up the second one's 0.1 and shows its box.
  EXPECT_TRUE(events->UpdateEvent(0.1f));
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "second"}));
  // The second event is still queued because its box has not been answered; the stopped one is
  // gone.
  EXPECT_EQ(events->GetGameEventListSize(), 1);
}

TEST_F(EventTest, ShowingPanelsHoldTheQueueExceptTheSixThatNeverDo) {
  GameManager& gm = scene.Game();
  const std::set<UIPanel*> never = {gm.initsdkui.get(), gm.loadui.get(),    gm.funcui.get(),
                                    gm.logui.get(),     gm.produceui.get(), gm.zsproductlistui.get()};
  TurnBased& turn = scene.root->Turn();
  int holding = 0;
  for (UIPanel* p : gm.AllPanels()) {
    // Hiding everything and emptying the queue on each pass means the result depends on a single
    // visible panel and a single fresh event.
    gm.HideAll();
    // A delay of 0.2 outlasts the one step of 0.1, so the probe never comes due. A true result
    // below can then only mean that a panel held the queue, and the delay left, 0.2 or 0.1,
    // confirms it.
    auto e = std::make_shared<ProbeEvent>(0.2f, false, &seen, p->ClassName());
    events->RemoveAllEvent();
    events->AddGameEvent(e);
    p->Show();
    bool held = never.count(p) == 0;
    holding += held ? 1 : 0;
    EXPECT_EQ(turn.GameEventUpdate(0.1f), held) << p->ClassName();
    EXPECT_FLOAT_EQ(e->delayTime, held ? 0.2f : 0.1f) << p->ClassName();
  }
  // Counting the holding panels catches a change in the panel list that the per-panel checks would
  // accept.
  EXPECT_EQ(holding, 30);
}

TEST_F(EventTest, RankRiseOffersTheRewardAndPaysOnTheButton) {
  FillEverySection(scene.root->Data());
  // Four rounds of upgrades over every product type, on top of the filled data, meet the terms for
  // rank 1; the loop over terms below checks this before the event relies on it.
  for (int round = 0; round < 4; ++round)
    for (int t = 0; t < EnumInt(ProductItemType::count); ++t)
      company->ProduceM()->UpLvlZhuangXiu(static_cast<ProductItemType>(t));
  company->SetStarRank(0);
  company->SetMoney(1000000);
  std::vector<PingJiTerms> terms;
  PingJiTermRules::GetPingJiTermsList(1, terms);
  for (const auto& t : terms) ASSERT_TRUE(PingJiTermRules::IsFinishPingJiTerms(t));

  auto rise = std::make_shared<GameUpgradeTips>(0.1f);
  events->AddGameEvent(rise);
  EXPECT_TRUE(events->UpdateEvent(0.1f));
  EXPECT_EQ(rise->addmoney.GetShowValue(), 50000);
  ASSERT_TRUE(Box().IsShowIng());
  EXPECT_EQ(Box().ShownInfo().title, "提  示");
  EXPECT_EQ(Box().ShownInfo().btnTitle[0], "确  定");
  EXPECT_EQ(Box().ShownInfo().btnTitle[1], "");
  EXPECT_NE(Box().ShownInfo().des.find("<color=red>¥50,000</color>"), std::string::npos);
  // rfind with position 0 matches only at the start, so this is a prefix test.
  EXPECT_EQ(Box().ShownInfo().des.rfind("恭喜!!!\n成功升级为「黑铁1星」「" + company->GetName() + "」\n", 0), 0u);
  Box().BtnClickEvent(0);
  EXPECT_FALSE(Box().IsShowIng());
  // The starting 1,000,000 plus the 50,000 reward.
  EXPECT_EQ(company->GetMoney(), 1050000);
  EXPECT_EQ(company->GetStarRank(), 1);
  EXPECT_TRUE(rise->IsDone());
}

TEST_F(EventTest, RankRiseBoxShowsATypedCompanyNameLiterally) {
  FillEverySection(scene.root->Data());
  for (int round = 0; round < 4; ++round)
    for (int t = 0; t < EnumInt(ProductItemType::count); ++t)
      company->ProduceM()->UpLvlZhuangXiu(static_cast<ProductItemType>(t));
  company->SetStarRank(0);
  company->SetName("<color=green>老王</color>");
  events->AddGameEvent(std::make_shared<GameUpgradeTips>(0.1f));
  ASSERT_TRUE(events->UpdateEvent(0.1f));
  // What the player sees: the name with its tag characters, never a green run.
  const std::string shown = platform::text::PlainText(Box().ShownInfo().des);
  // The search text leaves out the opening bracket, so the test does not depend on how that
  // character is made harmless to the rich text parser.
  EXPECT_NE(shown.find("color=green>老王"), std::string::npos) << shown;
  // The reward amount in the same text is coloured on purpose, so only a coloured run that
  // contains the name counts as a failure.
  for (const auto& run : platform::text::ParseRichText(Box().ShownInfo().des))
    EXPECT_FALSE(run.color && run.text.find("老王") != std::string::npos) << run.text;
}

TEST_F(EventTest, RankRiseEndsSilentlyAtTheTopOrWithTermsUnmet) {
  // Rank 66 has no next rank to offer. Rank 0 has one, but this test fills no data, so its terms
  // are unmet. In both cases the event must finish, or it would stay in the queue.
  for (int rank : {66, 0}) {
    company->SetStarRank(rank);
    auto rise = std::make_shared<GameUpgradeTips>();
    events->AddGameEvent(rise);
    EXPECT_FALSE(events->UpdateEvent(0.1f)) << rank;
    EXPECT_TRUE(rise->IsDone()) << rank;
    EXPECT_FALSE(Box().IsShowIng()) << rank;
  }
}

TEST_F(EventTest, OfflineIncomeBoxTexts) {
  struct Case {
    int minutes, cap;
    int64_t profit;
    std::string text;
  };
  // Twelve minutes is under the cap of 60, so the text also names the cap; at 60 of 60 the other
  // text is used, which takes no cap argument.
  const Case cases[] = {
      {12, 60, 9876, FormatText(LgManager::GetLgById(233), 12, "¥9,876", 60)},
      {60, 60, 9876, FormatText(LgManager::GetLgById(234), 60, "¥9,876")},
  };
  for (const Case& c : cases) {
    company->SetOfflineTime(c.minutes);
    company->SetOfflineProfit(c.profit);
    company->CurTempOffLineTimeMax = c.cap;
    events->AddGameEvent(std::make_shared<OffLineProfit>(0.5f));
    // The delay of 0.5 takes five steps of 0.1: four silent ones, then the one that shows the box.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(events->UpdateEvent(0.1f));
    EXPECT_TRUE(events->UpdateEvent(0.1f));
    EXPECT_EQ(Box().ShownInfo().des, c.text);
    EXPECT_EQ(Box().ShownInfo().btnTitle[0], "收入翻倍(看视频)");
    EXPECT_EQ(Box().ShownInfo().btnTitle[1], "确  定");
    // The plain button settles this income and closes the box before the next case queues its own
    // event.
    Box().BtnClickEvent(1);
  }
}

TEST_F(EventTest, OfflineIncomePaysOnceWhateverTheOrderOfButtonsAndAd) {
  scene.root->Ads().BeginInitSDK();
  auto offer = [&] {
    company->SetOfflineTime(30);
    company->SetOfflineProfit(1000);
    company->CurTempOffLineTimeMax = 60;
    // Starting from zero makes the balance equal to what this offer paid.
    company->SetMoney(0);
    events->AddGameEvent(std::make_shared<OffLineProfit>(0.1f));
    ASSERT_TRUE(events->UpdateEvent(0.1f));
  };

  // No ad ready: the box stays and nothing is paid; then the plain button pays once.
  offer();
  // Button 0 asks for an ad. With none ready the request is answered as loading, which must
  // neither pay nor use up the income.
  Box().BtnClickEvent(0);
  EXPECT_TRUE(Box().IsShowIng());
  EXPECT_EQ(company->GetMoney(), 0);
  Box().BtnClickEvent(1);
  EXPECT_FALSE(Box().IsShowIng());
  EXPECT_EQ(company->GetMoney(), 1000);
  EXPECT_FALSE(company->IsHaveOffLineProfit());

  // The ad is watched: twice the profit, the box hides itself.
  offer();
  scene.root->Ads().Ready();
  scene.ads.FireLoadedAndCached();
  Box().BtnClickEvent(0);
  scene.ads.FireWatchedToTheEnd();
  scene.Frames(2);
  // Twice the 1000 offered; the balance was set back to zero by offer.
  EXPECT_EQ(company->GetMoney(), 2000);
  EXPECT_FALSE(Box().IsShowIng());

  // The plain button in the frame before the ad's payout: paid once, never twice.
  offer();
  scene.root->Ads().Ready();
  scene.ads.FireLoadedAndCached();
  Box().BtnClickEvent(0);
  scene.ads.FireWatchedToTheEnd();
  // The ad has finished but its answer waits for a frame, so the plain button gets in first and
  // takes the 1000. When the answer arrives there is no income left to pay; otherwise the balance
  // would be above 1000.
  Box().BtnClickEvent(1);
  scene.Frames(3);
  EXPECT_EQ(company->GetMoney(), 1000);
}

TEST_F(EventTest, RatingRequest) {
  company->SetStarRank(4);
  auto ask = std::make_shared<HaoPingEvent>();
  EXPECT_EQ(ask->GetMoney(), 250000);
  events->AddGameEvent(ask);
  ASSERT_TRUE(events->UpdateEvent(0.1f));
  EXPECT_EQ(
      Box().ShownInfo().des,
      "本游戏由zorvik业余时间开发完成！\n一直以来很感谢各位大佬的鼓励与支持～\n～如果可以的话希望大佬可以给个好评支持下～\n"
      "～～感激不尽~～～\n（也欢迎各位大佬入群交流～QQ群：738219046）");
  EXPECT_EQ(Box().ShownInfo().btnTitle[0], "好评支持 ( 获得福利)");
  EXPECT_EQ(Box().ShownInfo().btnTitle[1], "暂不考虑");
  int64_t before = company->GetMoney();
  Box().BtnClickEvent(0);
  EXPECT_EQ(company->GetMoney(), before + 250000);
  EXPECT_TRUE(MusicManager::Instance->GetAddScoreState());
  EXPECT_EQ(scene.Game().logui->Text(), "资金：+250,000");
  // Once rated, a new request finishes without a box.
  auto again = std::make_shared<HaoPingEvent>();
  events->AddGameEvent(again);
  EXPECT_FALSE(events->UpdateEvent(0.1f));
  EXPECT_TRUE(again->IsDone());
}

TEST_F(EventTest, EventsReachTheInterfaceOnlyThroughTheCoreHooks) {
  // The scene root put its panels behind the hooks; recorders in their place see every call.
  ASSERT_TRUE(CoreHooks::Current().showBox);
  // The recorders capture calls and shown by reference, so both must outlive the installed hooks.
  std::vector<std::string> calls;
  PopBoxInfo shown;
  CoreHooks::Table recorder;
  recorder.showBox = [&](const PopBoxInfo& info) {
    calls.push_back("box");
    shown = info;
  };
  recorder.hideBox = [&] { calls.push_back("hide"); };
  recorder.showLog = [&](const std::string& text, LogType) { calls.push_back("toast " + text); };
  recorder.haoPingEvent2 = [&] { calls.push_back("rated"); };
  CoreHooks::Install(recorder);
  company->SetStarRank(4);
  events->AddGameEvent(std::make_shared<HaoPingEvent>());
  // True comes from the event itself: the recorder took the box and the real panel stayed hidden.
  ASSERT_TRUE(events->UpdateEvent(0.1f));
  EXPECT_FALSE(Box().IsShowIng());
  ASSERT_TRUE(shown.onClickEvent);
  EXPECT_EQ(shown.onClickEvent(0), 0);
  // The rating is reported before the toast, and no "hide" appears because this handler does not
  // close the box through the hooks.
  EXPECT_EQ(calls, (std::vector<std::string>{"box", "rated", "toast 资金：+250,000"}));
  EXPECT_FALSE(scene.Game().logui->IsShowIng());
  // The scene root takes its hooks away when it goes.
  scene.root.reset();
  EXPECT_FALSE(CoreHooks::Current().showBox);
  EXPECT_FALSE(CoreHooks::Current().showLog);
}
