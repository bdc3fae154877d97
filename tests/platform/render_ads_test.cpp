// The simulated ad network: event sequences of loads and shows on a stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

using namespace platform::ads;

namespace {

// One object listens to both the load and the show and writes each callback as a short word into
// one list, so a test compares the whole sequence, order included. Error codes and messages are
// left out.
struct Recorder : RewardedLoadListener, RewardedShowListener {
  std::vector<std::string> events;
  void OnLoadError(int32_t, const std::string&) override { events.push_back("loadError"); }
  void OnLoaded() override { events.push_back("loaded"); }
  void OnVideoCached() override { events.push_back("cached"); }
  void OnShowStarted(const AdShowInfo&) override { events.push_back("started"); }
  void OnShowFailed(int32_t, const std::string&) override { events.push_back("showFailed"); }
  void OnRewardVerified(bool v, const RewardInfo& r) override {
    events.push_back(std::string("reward:") + (v ? "yes" : "no") + ":" + r.rewardName + ":" +
                     std::to_string(r.rewardAmount));
  }
  void OnClosed() override { events.push_back("closed"); }
  void OnRenderFailure(int32_t, const std::string&) override { events.push_back("renderFailure"); }
  void OnSkipped() override { events.push_back("skipped"); }
  void OnFillFailure() override { events.push_back("fillFailure"); }
  void OnVideoComplete() override { events.push_back("complete"); }
};

// Takes the place of the ad screen and notes the calls made to it. The onClose that a test calls
// as the player's tap comes from AdOverlay.
struct FakeOverlay : AdOverlay {
  std::vector<std::string> calls;
  void Open(int s) override { calls.push_back("open:" + std::to_string(s)); }
  void SetSecondsLeft(int s) override { calls.push_back("left:" + std::to_string(s)); }
  void Close() override { calls.push_back("close"); }
};

class RenderSimulatedAds : public ::testing::Test {
 protected:
  void SetUp() override {
    net.Settings().loadDelaySeconds = 1.0;
    net.Settings().countdownSeconds = 3;
  }
  // Steps the clock in small frames, polling each one.
  void Run(double seconds) {
    // A quarter second is exact in binary, so Run(1.0) makes four steps and lands on 1.0. The
    // small margin keeps rounding from adding a step.
    for (double t = 0; t < seconds - 1e-9; t += 0.25) {
      clock.Advance(0.25);
      // The tests expect their events from Poll, so each step of the clock is followed by one.
      net.Poll();
    }
  }
  void LoadSlot() {
    RewardedSlot slot;
    slot.slotId = "slot-1";
    slot.rewardName = "金币";
    slot.rewardAmount = 3;
    net.LoadRewarded(slot, rec);
  }
  platform::sys::FakeClock clock;
  FakeOverlay overlay;
  // Takes the addresses of the clock and the overlay, so it is declared after both: they are built
  // before it and destroyed after it.
  SimulatedAdNetwork net{&clock, &overlay};
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
};

}  // namespace

TEST_F(RenderSimulatedAds, LoadCachesAfterTheDelayAndWatchingToTheEndRewards) {
  LoadSlot();
  net.Poll();
  EXPECT_TRUE(rec->events.empty());  // nothing inside the call, nothing before the delay
  Run(1.0);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"loaded", "cached"}));
  EXPECT_TRUE(net.HasLoaded("slot-1"));

  rec->events.clear();
  net.ShowRewarded("slot-1", {}, rec);
  EXPECT_TRUE(net.Showing());
  EXPECT_FALSE(net.HasLoaded("slot-1"));  // the ad is used up
  EXPECT_TRUE(rec->events.empty());
  // ShowRewarded has opened the ad at once, but the listener hears of it at this Poll and not
  // inside the call.
  net.Poll();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"started"}));
  Run(2.0);
  EXPECT_EQ(net.SecondsLeft(), 1);
  EXPECT_EQ(rec->events.size(), 1u);  // no reward during the countdown
  Run(1.0);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"started", "complete", "reward:yes:金币:3"}));
  EXPECT_TRUE(net.Showing());  // stays until closed
  overlay.onClose();           // the player taps the close button
  EXPECT_FALSE(net.Showing());
  // The close, too, is reported by the next Poll, although Showing() has turned false already.
  net.Poll();
  EXPECT_EQ(rec->events.back(), "closed");
  // The opening call carries the 3, so the updates begin at 2.
  EXPECT_EQ(overlay.calls, (std::vector<std::string>{"open:3", "left:2", "left:1", "left:0", "close"}));
}

TEST_F(RenderSimulatedAds, ClosingDuringTheCountdownGivesNoReward) {
  LoadSlot();
  Run(1.0);
  rec->events.clear();
  net.ShowRewarded("slot-1", {}, rec);
  Run(1.0);
  net.CloseAd();
  // Runs well past the two seconds that were left, so a reward still tied to the countdown would
  // show up in the list.
  Run(5.0);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"started", "skipped", "closed"}));
}

TEST_F(RenderSimulatedAds, FailureSettingsAndShowsWithoutAnAd) {
  struct Case {
    const char* name;
    bool failLoad;
    bool failShow;
    bool load;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"fail to load", true, false, true, {"loadError", "showFailed"}},
      {"fail to show", false, true, true, {"loaded", "cached", "showFailed"}},
      {"nothing loaded", false, false, false, {"showFailed"}},
  };
  for (const Case& c : cases) {
    platform::sys::FakeClock clk;
    // The network runs without an overlay here. Each case has its own clock and network, so no
    // loaded ad carries over to the next.
    SimulatedAdNetwork n(&clk, nullptr);
    n.Settings().loadDelaySeconds = 0.5;
    n.Settings().failLoad = c.failLoad;
    n.Settings().failShow = c.failShow;
    auto r = std::make_shared<Recorder>();
    if (c.load) n.LoadRewarded(RewardedSlot{"s", "金币", 3, "", "", {}}, r);
    // One jump past the 0.5 second delay lets a single Poll deliver the load.
    clk.Advance(1.0);
    n.Poll();
    // In the first case the failed load left no ad, so the show fails as well and both errors
    // stand in the list.
    n.ShowRewarded("s", {}, r);
    EXPECT_FALSE(n.Showing()) << c.name;
    n.Poll();
    EXPECT_EQ(r->events, c.expected) << c.name;
    // A failed show used up a loaded ad.
    EXPECT_FALSE(n.HasLoaded("s")) << c.name;
  }
}

TEST_F(RenderSimulatedAds, ASecondShowWhileOneIsOpenFailsAndLeavesTheFirstRunning) {
  LoadSlot();
  LoadSlot();
  Run(1.0);
  EXPECT_TRUE(net.HasLoaded("slot-1"));
  net.ShowRewarded("slot-1", {}, rec);
  // A recorder of its own keeps the refusal apart from the events of the ad that is open.
  auto second = std::make_shared<Recorder>();
  net.ShowRewarded("slot-1", {}, second);
  net.Poll();
  EXPECT_EQ(second->events, (std::vector<std::string>{"showFailed"}));
  EXPECT_TRUE(net.Showing());
}

TEST(RenderSimulatedAdSettings, SettingTextPicksTheResultToTryByHand) {
  struct Case {
    const char* text;
    bool failLoad, failShow;
    int countdown;
    double delay;
    bool logged;
  };
  const Case cases[] = {
      {"", false, false, 5, 1.5, false},
      {"fail-load", true, false, 5, 1.5, false},
      {" fail-show , countdown=2,delay=0.25", false, true, 2, 0.25, false},
      {"countdown=-1,delay=abc,countdown=99", false, false, 5, 1.5, true},
      {"fail-everything", false, false, 5, 1.5, true},
  };
  for (const Case& c : cases) {
    platform::sys::LogCapture log;
    // Spaces around the items are allowed. A value that is out of range or not a number leaves its
    // setting at the default, so countdown=99 still gives 5 and delay=abc still gives 1.5; such a
    // text, or one with an unknown word, also leaves something in the log.
    const SimulatedAdSettings s = SimulatedAdSettings::Parse(c.text);
    EXPECT_EQ(s.failLoad, c.failLoad) << c.text;
    EXPECT_EQ(s.failShow, c.failShow) << c.text;
    EXPECT_EQ(s.countdownSeconds, c.countdown) << c.text;
    EXPECT_DOUBLE_EQ(s.loadDelaySeconds, c.delay) << c.text;
    EXPECT_EQ(!log.Lines().empty(), c.logged) << c.text;
  }
}
