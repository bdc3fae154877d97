// Rewarded-video requests over the scripted ad SDK: each way a request can end.
#include <gtest/gtest.h>

#include <vector>

#include "core/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "tests/core/rt_scene_fixture.h"
#include "ui/LogUI.h"

namespace {

// Drives rewarded-video requests through a booted scene whose ad SDK is scripted, so a test fires
// the SDK callbacks itself. The fixture puts two tasks in the task list, then calls BeginInitSDK,
// which sets up the slot without loading it. A test then loads and caches an ad, calls PlayAds,
// fires show, reward or close callbacks and runs frames. Answers land in the shared results list,
// and task progress shows whether the watch counted. Frames must run before a played ad's outcome
// is checked, because it is delivered outside the callback.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    scene.Boot();
    tasks = scene.root->Data().CompanyM()->TaskM();
    tasks->Reset();
    tasks->AddTaskInfo(TaskType::task_playads, TaskRewardType::money, 100, 10);
    tasks->AddTaskInfo(TaskType::taks_adszhuanshi, TaskRewardType::zhuanshi, 5, 1);
    ads().BeginInitSDK();
  }
  AdsManager& ads() { return scene.root->Ads(); }
  PalyAdsInfo Request() {
    PalyAdsInfo info;
    // Only the final state is kept, so the length of results is also the number of times the
    // request was answered.
    info.palyAdsCallBack = [this](const PalyAdsInfo& done) { results.push_back(done.asdState); };
    return info;
  }
  int64_t Progress(size_t i) const { return tasks->taskList[i]->GetCurProcess(); }
  // A hidden toast reads as an empty string, so text left over from an earlier message is not
  // mistaken for a visible one.
  std::string Toast() { return scene.Game().logui->IsShowIng() ? scene.Game().logui->Text() : ""; }
  void LoadAndCache() {
    ads().Ready();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(scene.ads.FireLoadedAndCached());
  }

  RtScene scene;
  TaskManager* tasks = nullptr;
  std::vector<AdsState> results;
};

}  // namespace

TEST_F(AdsTest, SetUpMakesOneRewardedSlotAndLoadsNothing) {
  ASSERT_EQ(scene.ads.Setups().size(), 1u);
  EXPECT_EQ(scene.ads.Setups()[0].appName, "Korsavin");
  EXPECT_FALSE(scene.ads.Setups()[0].debugLog);
  ASSERT_EQ(ads().adsCellInfoList.size(), 1u);
  EXPECT_TRUE(ads().adsCellInfoList[0]->IsNullState());
  EXPECT_TRUE(scene.ads.Loads().empty());
  EXPECT_EQ(scene.app.requested.size(), 4u);  // the four permissions, none granted on desktop
}

TEST_F(AdsTest, NoReadyAdAnswersLoadingAtOnceAndStartsLoading) {
  ads().PlayAds(Request());
  // No frame has run yet, so unlike the outcome of a played ad this answer comes from inside
  // PlayAds.
  EXPECT_EQ(results, std::vector<AdsState>{AdsState::AdsState_loading});
  EXPECT_EQ(Toast(), "广告正在努力加载中，请稍后再试...");
  ASSERT_EQ(scene.ads.Loads().size(), 1u);
  const auto& slot = scene.ads.Loads()[0].slot;
  EXPECT_EQ(slot.rewardName, "金币");
  EXPECT_EQ(slot.rewardAmount, 3);
  ASSERT_EQ(slot.customData.size(), 2u);
  EXPECT_EQ(slot.customData[0].json, "{\"gdt\":\"gdt custom data\"}");
  EXPECT_EQ(slot.customData[1].json, "{\"ks\":\"ks custom data\"}");
  EXPECT_EQ(ads().adsCellInfoList[0]->AdsLoadCount, 1);
  EXPECT_EQ(ads().adsCellInfoList[0]->LoadState(), AdsLoadState::state_ing);
  EXPECT_EQ(Progress(0), 0);
}

TEST_F(AdsTest, RewardThenCloseEndsOnceAFrameLaterWithTheReward) {
  LoadAndCache();
  ads().PlayAds(Request());
  ASSERT_EQ(scene.ads.Shows().size(), 1u);
  EXPECT_EQ(scene.ads.Shows()[0].options.customInfo, "custom info");
  EXPECT_TRUE(ads().adsCellInfoList[0]->IsNullState());  // a shown ad must be loaded again
  scene.ads.FireShowStarted();
  scene.ads.FireRewardVerified(true);
  scene.ads.FireClosed();
  EXPECT_TRUE(results.empty());  // never inside the SDK's callback
  scene.Frames(2);
  EXPECT_EQ(results, std::vector<AdsState>{AdsState::AdsState_playOk});
  EXPECT_EQ(Progress(0), 1);
  // The two tasks have different types, yet one rewarded watch moves both on by one.
  EXPECT_EQ(Progress(1), 1);
  EXPECT_EQ(scene.ads.Loads().size(), 2u);  // loading again after the close
  // Extra frames show that the answer is delivered once and then dropped.
  scene.Frames(5);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsTest, ClosedBeforeTheRewardReportsNothing) {
  LoadAndCache();
  ads().PlayAds(Request());
  scene.ads.FireShowStarted();
  scene.ads.FireSkipped();
  scene.ads.FireClosed();
  scene.Frames(3);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Progress(0), 0);
  // One load came from LoadAndCache and the second follows the close, even though no reward was
  // earned.
  EXPECT_EQ(scene.ads.Loads().size(), 2u);
}

TEST_F(AdsTest, ShowFailureAnswersPlayErrorAFrameLater) {
  LoadAndCache();
  ads().PlayAds(Request());
  scene.ads.FireShowFailed(40001, "no fill");
  EXPECT_TRUE(results.empty());
  scene.Frames(2);
  EXPECT_EQ(results, std::vector<AdsState>{AdsState::AdsState_playError});
  EXPECT_EQ(Toast(), "广告播放失败，请重新重试");
  EXPECT_EQ(Progress(0), 0);
}

TEST_F(AdsTest, ANewRequestStartsWithoutTheLastOnesReward) {
  LoadAndCache();
  ads().PlayAds(Request());
  scene.ads.FireRewardVerified(true);
  // The player never closes that ad; a new request starts after another load.
  LoadAndCache();
  ads().PlayAds(Request());
  scene.ads.FireShowFailed(1, "failed");
  scene.Frames(2);
  // A reward carried over from the first request would show up here as playOk, or as a second
  // entry.
  EXPECT_EQ(results, std::vector<AdsState>{AdsState::AdsState_playError});
}

TEST_F(AdsTest, LoadErrorResetsTheSlot) {
  ads().Ready();
  scene.ads.FireLoadError(20001, "no ad");
  EXPECT_TRUE(ads().adsCellInfoList[0]->IsNullState());
  // The slot is back in its null state after the error, so Ready starts a second load.
  ads().Ready();
  EXPECT_EQ(scene.ads.Loads().size(), 2u);
}

TEST(AdsSlots, TheFirstReadySlotInConfigurationOrderPlays) {
  RtScene scene;
  scene.Boot();
  AdsManager& ads = scene.root->Ads();
  // The slots are built from this list in BeginInitSDK, so the ids have to be in place before that
  // call.
  ads.rewardcodeIdStr = {"slot-a", "slot-b"};
  ads.BeginInitSDK();
  ads.Ready();
  ASSERT_EQ(scene.ads.Loads().size(), 2u);
  scene.ads.FireLoadedAndCached(1);  // only slot-b is ready
  ads.PlayAds(PalyAdsInfo{});
  ASSERT_EQ(scene.ads.Shows().size(), 1u);
  EXPECT_EQ(scene.ads.Shows()[0].slotId, "slot-b");
  scene.ads.FireLoadedAndCached(0);
  // slot-b was used up by the first play, so slot-a is now the ready one.
  ads.PlayAds(PalyAdsInfo{});
  EXPECT_EQ(scene.ads.Shows()[1].slotId, "slot-a");
}
