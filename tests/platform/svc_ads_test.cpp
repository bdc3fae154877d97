/*
 * Plays ad events by hand through a scripted SDK and checks which listener hears them and in what
 * order. The two listener types turn callbacks into strings, so comparing one vector covers the
 * events, their order and the arguments kept. A test first registers a listener with a load or a
 * show, then fires events, since firing with nothing registered reports false. The last test swaps
 * the process-wide SDK and puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdSdk.h"

using namespace platform::ads;

namespace {
struct Load : RewardedLoadListener {
  std::vector<std::string> log;
  void OnLoadError(int32_t code, const std::string& m) override {
    log.push_back("error " + std::to_string(code) + " " + m);
  }
  void OnLoaded() override { log.push_back("loaded"); }
  void OnVideoCached() override { log.push_back("cached"); }
};
struct Show : RewardedShowListener {
  std::vector<std::string> log;
  ScriptedAdSdk* sdk = nullptr;  // when set, OnClosed clears the SDK's records
  void OnShowStarted(const AdShowInfo& i) override { log.push_back("started " + i.networkName); }
  void OnShowFailed(int32_t code, const std::string&) override { log.push_back("failed " + std::to_string(code)); }
  void OnRewardVerified(bool v, const RewardInfo&) override { log.push_back(v ? "reward" : "no reward"); }
  void OnClosed() override {
    log.push_back("closed");
    // Drops the SDK's records from inside a callback, while the SDK is still delivering events to
    // this very listener.
    if (sdk) sdk->Clear();
  }
  void OnRenderFailure(int32_t, const std::string&) override { log.push_back("render"); }
  void OnSkipped() override { log.push_back("skipped"); }
  void OnFillFailure() override { log.push_back("fill"); }
  void OnVideoComplete() override { log.push_back("complete"); }
};
}  // namespace

TEST(ScriptedAds, RecordsCallsAndFiresEventsToTheRightListener) {
  ScriptedAdSdk sdk;
  EXPECT_FALSE(sdk.FireLoaded());  // nothing loaded yet
  EXPECT_FALSE(sdk.FireClosed());

  sdk.Setup({"app-id", "Korsavin", false});
  RewardedSlot slot;
  slot.slotId = "slot-1";
  slot.rewardName = "金币";
  slot.rewardAmount = 3;
  slot.customData = {{"neta", "{\"k\":\"v\"}"}};
  auto first = std::make_shared<Load>();
  auto second = std::make_shared<Load>();
  sdk.LoadRewarded(slot, first);
  slot.slotId = "slot-2";
  sdk.LoadRewarded(slot, second);
  ASSERT_EQ(sdk.Setups().size(), 1u);
  EXPECT_EQ(sdk.Setups()[0].appName, "Korsavin");
  ASSERT_EQ(sdk.Loads().size(), 2u);
  EXPECT_EQ(sdk.Loads()[0].slot.slotId, "slot-1");
  EXPECT_EQ(sdk.Loads()[1].slot.customData[0].json, "{\"k\":\"v\"}");

  // Index 0 picks the first load; with no index the event goes to the latest one, here the second.
  EXPECT_TRUE(sdk.FireLoadError(40001, "no fill", 0));
  EXPECT_TRUE(sdk.FireLoadedAndCached());  // the latest load
  // Two loads are recorded, so 0 and 1 are the valid indices and 2 finds no listener.
  EXPECT_FALSE(sdk.FireLoaded(2));
  EXPECT_EQ(first->log, (std::vector<std::string>{"error 40001 no fill"}));
  EXPECT_EQ(second->log, (std::vector<std::string>{"loaded", "cached"}));

  auto show = std::make_shared<Show>();
  sdk.ShowRewarded("slot-2", {10, 0, "custom info"}, show);
  ASSERT_EQ(sdk.Shows().size(), 1u);
  EXPECT_EQ(sdk.Shows()[0].options.customInfo, "custom info");
  EXPECT_EQ(sdk.Shows()[0].options.first, 10);
  AdShowInfo info;
  info.networkName = "neta";
  // The order is not that of a real show; it just has to come out of the log unchanged.
  sdk.FireShowStarted(info);
  sdk.FireRewardVerified(false);
  sdk.FireShowFailed(5, "x");
  sdk.FireRenderFailure(1, "r");
  sdk.FireSkipped();
  sdk.FireFillFailure();
  sdk.FireClosed();
  EXPECT_EQ(show->log,
            (std::vector<std::string>{"started neta", "no reward", "failed 5", "render", "skipped", "fill", "closed"}));
}

TEST(ScriptedAds, AWholeShowSurvivesAListenerThatClearsTheRecords) {
  ScriptedAdSdk sdk;
  auto show = std::make_shared<Show>();
  show->sdk = &sdk;
  std::weak_ptr<Show> watch = show;
  // Moving the pointer in leaves the test with just the weak one, so its expiry below proves that
  // the SDK let go of the listener.
  sdk.ShowRewarded("s", {}, std::move(show));
  EXPECT_TRUE(sdk.FireWatchedToTheEnd());
  EXPECT_TRUE(watch.expired());  // released by Clear once the events were delivered
  EXPECT_TRUE(sdk.Shows().empty());
}

TEST(ScriptedAds, WatchedToTheEndOrder) {
  ScriptedAdSdk sdk;
  auto show = std::make_shared<Show>();
  sdk.ShowRewarded("s", {}, show);
  sdk.FireWatchedToTheEnd();
  // The network name is empty here, which leaves "started " with its trailing space.
  EXPECT_EQ(show->log, (std::vector<std::string>{"started ", "reward", "complete", "closed"}));
}

TEST(ScriptedAds, TheSdkInUseCanBeReplaced) {
  ScriptedAdSdk mine;
  SetAdSdk(&mine);
  GetAdSdk().Setup({"id", "t", false});
  EXPECT_EQ(mine.Setups().size(), 1u);
  // Must run before `mine` goes out of scope, or the global would point at a dead object.
  // Afterwards GetAdSdk still returns an SDK, just not this one.
  SetAdSdk(nullptr);
  EXPECT_NE(&GetAdSdk(), static_cast<AdSdk*>(&mine));
}
