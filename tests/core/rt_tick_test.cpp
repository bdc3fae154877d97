// The tick (real-time accumulator, cool-downs, the steps TurnBased runs in their order), the
// timecdmanager section and the offline catch-up, without a scene root.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameEvent.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/TimeCdManager.h"
#include "core/TurnBased.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "tests/support/GameDataFixture.h"

using platform::sys::DateTime;

namespace {
class TickTest : public GameDataTest {
 protected:
  TimeCdManager& Cd() { return *game.Data().TimecdM(); }
  // The fake clock has to move before RunDue, which then finds that much time elapsed, so no test
  // really waits.
  void Frame(double seconds) {
    game.Clock().Advance(seconds);
    game.Turn().RunDue();
  }
  // Time away found due by the counters, then run.
  void Away(int32_t seconds, bool afterLoad) {
    // OffLineTimEvent only leaves the time away as due, and RunOffLineDue settles it, so the calls
    // must stay in this order. The star rank is passed in because the cap on the time depends on
    // it.
    Cd().OffLineTimEvent(seconds, afterLoad, game.Data().CompanyM()->GetStarRank());
    game.Turn().RunOffLineDue();
  }
};
}  // namespace

// Three frames add up to 0.09 s, below the 0.1 s a tick needs; the fourth makes 0.12 s. The
// cool-down then drops by the full 0.12, and until then it keeps the value of the previous tick.
TEST_F(TickTest, FramesOfThirtyMillisecondsTickEveryFourthFrame) {
  Cd().SetCd(TimeCDType::money_ads, 100);
  ProduceManager* pm = game.Data().CompanyM()->ProduceM();
  float arrival = pm->GetCurLaiKeTime();
  for (int tick = 1; tick <= 3; ++tick) {
    for (int f = 0; f < 3; ++f) {
      Frame(0.03);
      EXPECT_NEAR(Cd().GetCd(TimeCDType::money_ads), 100.0f - 0.12f * static_cast<float>(tick - 1), 1e-3);
    }
    Frame(0.03);
    EXPECT_NEAR(Cd().GetCd(TimeCDType::money_ads), 100.0f - 0.12f * static_cast<float>(tick), 1e-3);
    // The extra 0.02 s is not carried over. If it were, the next tick would come after three
    // frames, at 0.02 + 0.09 = 0.11 s.
    EXPECT_FLOAT_EQ(Cd().curStep, 0.0f);
    // Each tick is one game step of 0.1 s, whatever real time it carried.
    EXPECT_NEAR(pm->GetCurLaiKeTime(), arrival + 0.1f * static_cast<float>(tick), 1e-4);
  }
}

// The 0.35 s are not split into three ticks. The cool-down loses all of it, 10 - 0.35 = 9.65,
// while the arrival timer moves by a single game step of 0.1.
TEST_F(TickTest, ALongFrameRunsOneTickCarryingAllItsTime) {
  Cd().SetCd(TimeCDType::shengwang_ads, 10);
  ProduceManager* pm = game.Data().CompanyM()->ProduceM();
  float arrival = pm->GetCurLaiKeTime();
  Frame(0.35);
  EXPECT_NEAR(Cd().GetCd(TimeCDType::shengwang_ads), 9.65f, 1e-4);
  EXPECT_NEAR(pm->GetCurLaiKeTime(), arrival + 0.1f, 1e-4);
}

TEST_F(TickTest, CoolDownsCountDownAndDropBelowAThousandth) {
  TimeCdManager& cd = Cd();
  // AddCd on a kind that has no entry starts from zero, and on an existing one it adds: 7 + 1.5 =
  // 8.5, which the 0.1 s step brings to 8.4. The two short ones run out in that step and leave the
  // list.
  cd.AddCd(TimeCDType::jinshouzhi_cd, 0.0005f);
  cd.AddCd(TimeCDType::money_ads, 0.05f);
  cd.SetCd(TimeCDType::zhuanshi_ads, 7);
  cd.AddCd(TimeCDType::zhuanshi_ads, 1.5f);
  cd.HandleTimeInfo(0.1f);
  ASSERT_EQ(cd.cdlist.Count(), 1);
  EXPECT_EQ(cd.cdlist.begin()->first, EnumInt(TimeCDType::zhuanshi_ads));
  EXPECT_FLOAT_EQ(cd.GetCd(TimeCDType::zhuanshi_ads), 8.4f);
  // A kind without an entry reads as 0, whether it ran out or was never set.
  EXPECT_EQ(cd.GetCd(TimeCDType::money_ads), 0.0f);
  EXPECT_EQ(cd.GetCd(TimeCDType::jinshouzhi_ads), 0.0f);
  cd.HandleTimeInfo(100.0f);
  EXPECT_TRUE(cd.cdlist.empty());
}

TEST_F(TickTest, SectionTextAndReadingBack) {
  TimeCdManager& cd = Cd();
  // The fake device clock starts at 2026-01-01 00:00:00 UTC; the game's time is UTC+8.
  EXPECT_EQ(cd.Save(GameManager::CurrentTime()),
            "<timecdmanager lastExitTime=\"2026-01-01 08:00:00\" >\n</timecdmanager>");
  cd.SetCd(TimeCDType::jinshouzhi_ads, 3600);
  cd.SetCd(TimeCDType::money_ads, 300);
  // Entries are written in the order they were set, so id 3 comes before id 0.
  EXPECT_EQ(cd.Save(GameManager::CurrentTime()),
            "<timecdmanager lastExitTime=\"2026-01-01 08:00:00\" >\n<cdlist>\n<p id=\"3\" v=\"3600\"/>\n<p id=\"0\" "
            "v=\"300\"/>\n</cdlist>\n</timecdmanager>");

  struct Case {
    const char* stamp;
    DateTime expected;
  };
  // Three date formats are accepted, including the twelve-hour one, where 4 PM becomes 16. Text
  // that is no date gives MinValue, which counts as having no stored exit time.
  const Case cases[] = {
      {"2026-12-18 04:05:06", *DateTime::FromParts(2026, 12, 18, 4, 5, 6)},
      {"12/18/2026 04:05:06", *DateTime::FromParts(2026, 12, 18, 4, 5, 6)},
      {"12/18/2026 4:05:06 PM", *DateTime::FromParts(2026, 12, 18, 16, 5, 6)},
      {"not a time", DateTime::MinValue()},
  };
  for (const Case& c : cases) {
    // Id 1 is good, id 9 is not a known kind and the value of id 2 is not finite. The extra
    // attribute must not disturb the reading.
    auto doc = platform::xml::Document::Parse(std::string("<timecdmanager lastExitTime=\"") + c.stamp +
                                              "\" other=\"1\"><cdlist><p id=\"1\" v=\"5\"/><p id=\"9\" v=\"5\"/>"
                                              "<p id=\"2\" v=\"nan\"/></cdlist></timecdmanager>");
    // A different stamp is put in first, so a failed parse that left the old value in place would
    // show. The single entry expected below also proves that Open replaces the earlier cool-downs
    // and does not add to them.
    cd.lastExitTime = *DateTime::FromParts(2000, 1, 1);
    cd.Open(doc.Root());
    EXPECT_EQ(cd.lastExitTime, c.expected) << c.stamp;
    // Only the known, finite cool-down is kept.
    ASSERT_EQ(cd.cdlist.Count(), 1) << c.stamp;
    EXPECT_FLOAT_EQ(cd.GetCd(TimeCDType::shengwang_ads), 5.0f);
  }
}

// Time is credited in whole seconds up to a cap of 60 minutes plus 10 for each star rank, and less
// than a minute is worth nothing.
struct OfflineCase {
  const char* name;
  int starRank;
  double secondsAway;  // NaN: no stored exit time
  int credited;        // -1: nothing credited
};

class OfflineTest : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineTest, LoadCreditsTheCappedTimeAway) {
  const OfflineCase& c = GetParam();
  GameDataFixture game;
  GameDataManager& d = game.Data();
  d.CompanyM()->SetStarRank(c.starRank);
  TimeCdManager& cd = *d.TimecdM();
  // The start value is above the largest credit in the table, 5400 s, so the cool-down cannot run
  // out and the exact amount taken off stays visible.
  cd.SetCd(TimeCDType::jinshouzhi_ads, 50000);
  DateTime now = game.Time().GetCurrentTime();
  // Only NaN differs from itself, so this comparison picks out the row without a stored exit time.
  cd.lastExitTime = c.secondsAway != c.secondsAway ? DateTime::MinValue() : now.AddSeconds(-c.secondsAway);

  platform::sys::LogCapture log;
  cd.LoadFinishCallBack(GameManager::CurrentTime(), d.CompanyM()->GetStarRank());
  game.Turn().RunOffLineDue();
  bool queued = d.GameEventM()->IsHaveGameEvent(GameEventType::event_offlineProfit);
  if (c.credited < 0) {
    EXPECT_FALSE(queued) << c.name;
    EXPECT_FLOAT_EQ(cd.GetCd(TimeCDType::jinshouzhi_ads), 50000.0f) << c.name;
    EXPECT_EQ(d.CompanyM()->GetOffLineTime(), 0) << c.name;
    return;
  }
  EXPECT_TRUE(queued) << c.name;
  EXPECT_TRUE(log.Contains("真实离线时长：" + std::to_string(c.credited) + "秒 ； 转换后的离线：" +
                           std::to_string(c.credited / 60) + "分钟 "))
      << c.name;
  EXPECT_TRUE(log.Contains("添加离线事件")) << c.name;
  // The company counts whole minutes while the cool-downs lose seconds: 1234 credited seconds give
  // 20 minutes, but take 1234 s off the cool-down.
  EXPECT_EQ(d.CompanyM()->GetOffLineTime(), c.credited / 60) << c.name;
  EXPECT_EQ(d.CompanyM()->CurTempOffLineTimeMax, 10 * c.starRank + 60) << c.name;
  // After a load the cool-downs also count down by the credited time.
  EXPECT_FLOAT_EQ(cd.GetCd(TimeCDType::jinshouzhi_ads), 50000.0f - static_cast<float>(c.credited)) << c.name;
}

// At rank 3 the cap is 60 + 3 * 10 = 90 minutes, so three hours away are cut to 5400 s, while
// 1234.9 s stay below it and lose only their fraction. A clock set back gives a negative time and
// no credit. Without a stored time the difference is huge, so at rank 2 the cap of 80 minutes
// decides. The tests are named by index because the row names contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, OfflineTest,
    ::testing::Values(OfflineCase{"59 s is nothing", 0, 59, -1}, OfflineCase{"60 s is one minute", 0, 60, 60},
                      OfflineCase{"3 h at rank 0 hits the 60 min cap", 0, 3 * 3600, 3600},
                      OfflineCase{"rank 3 cap is 90 min", 3, 3 * 3600, 5400},
                      OfflineCase{"under the cap", 3, 1234.9, 1234}, OfflineCase{"clock set back", 0, -500, -1},
                      OfflineCase{"no stored exit time gets the full cap", 2, std::numeric_limits<double>::quiet_NaN(),
                                  80 * 60}),
    [](const ::testing::TestParamInfo<OfflineCase>& p) { return "case" + std::to_string(p.index); });

// The first absence of 600 s queues an event worth 10 minutes. While that event waits, the 1200 s
// of the second are dropped and not added to it.
TEST_F(TickTest, PendingOfflineEventBlocksASecondCredit) {
  GameDataManager& d = game.Data();
  Away(600, false);
  EXPECT_EQ(d.CompanyM()->GetOffLineTime(), 10);
  Cd().SetCd(TimeCDType::money_ads, 1000);
  Away(1200, false);
  // No second event and no credit for this absence; without a load nothing counts down.
  EXPECT_EQ(d.GameEventM()->GetGameEventListSize(), 1);
  EXPECT_EQ(d.CompanyM()->GetOffLineTime(), 10);
  EXPECT_FLOAT_EQ(Cd().GetCd(TimeCDType::money_ads), 1000.0f);
}

// Fractions are cut towards zero on both sides, so -90.9 gives -90 and not -91. The distance to
// MinValue does not fit in 32 bits and is held at the limit on its side instead of wrapping round.
TEST(OffLineSeconds, TruncatesAndSaturates) {
  DateTime t0 = *DateTime::FromParts(2024, 1, 1);
  EXPECT_EQ(TimeCdManager::OffLineSeconds(t0.AddSeconds(90.9), t0), 90);
  EXPECT_EQ(TimeCdManager::OffLineSeconds(t0.AddSeconds(-90.9), t0), -90);
  EXPECT_EQ(TimeCdManager::OffLineSeconds(t0, DateTime::MinValue()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TimeCdManager::OffLineSeconds(DateTime::MinValue(), t0), std::numeric_limits<int32_t>::min());
}

namespace {
// What the tick asks above the data, each call written down with the data's state then.
struct TickLog {
  std::vector<std::string> lines;
  // Must be set before the first Add, because calling an empty std::function throws.
  std::function<std::string()> state;
  void Add(const std::string& what) { lines.push_back(what + " " + state()); }
};

class LoggingScreens : public TickScreens {
 public:
  explicit LoggingScreens(TickLog& log) : log_(log) {}
  bool hold = false;
  // The log is held by reference, so this const method can still write to it.
  bool HoldsEventQueue() const override {
    log_.Add("hold?");
    return hold;
  }
  void RefreshShown() override { log_.Add("refresh"); }

 private:
  TickLog& log_;
};

// A queued event that writes down each step of the queue and never shows.
class StepProbe : public GameEvent {
 public:
  explicit StepProbe(TickLog& log) : GameEvent(5.0f), log_(log) {}
  bool Step(float dt) override {
    // The line is written before the base class steps, so it shows the state the queue found. The
    // step is cut to three characters, turning 0.100000 into 0.1.
    log_.Add("queue " + std::to_string(dt).substr(0, 3));
    return GameEvent::Step(dt);
  }

 private:
  TickLog& log_;
};

// Puts a recording object at each point the tick calls, so the order of the log lines is the order
// of the steps, and the two numbers on each line tell what had already run by then.
class TickOrderTest : public TickTest {
 protected:
  void SetUp() override {
    game.Turn().SetScreens(&screens);
    pm = game.Data().CompanyM()->ProduceM();
    arrival0 = pm->GetCurLaiKeTime();
    // The cool-down shows the real time counted, the arrival timer the game step settled.
    log.state = [this] {
      char s[64];
      std::snprintf(s, sizeof s, "cd=%.2f step=%.2f", Cd().GetCd(TimeCDType::money_ads),
                    pm->GetCurLaiKeTime() - arrival0);
      return std::string(s);
    };
    Cd().SetCd(TimeCDType::money_ads, 10);
    game.Data().GameEventM()->AddGameEvent(std::make_shared<StepProbe>(log));
  }
  // Declared before the screens, which keep a reference to it, so it is built first and destroyed
  // after them.
  TickLog log;
  LoggingScreens screens{log};
  ProduceManager* pm = nullptr;
  float arrival0 = 0;
};
}  // namespace

// The first frame stays under 0.1 s and must call nothing. The second brings the total to 0.12,
// and every line already shows 9.88 and 0.10, so cool-downs and settlement both ran before the
// queue was asked about. The queue receives the game step of 0.1, not the real 0.12 s.
TEST_F(TickOrderTest, CoolDownsThenSettlementThenTheQueueThenOneRefresh) {
  Frame(0.05);
  EXPECT_TRUE(log.lines.empty());
  Frame(0.07);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hold? cd=9.88 step=0.10", "queue 0.1 cd=9.88 step=0.10",
                                                 "refresh cd=9.88 step=0.10"}));
}

// The question is still asked, but no queue line follows it. A frame of exactly 0.1 s is already
// enough for a tick.
TEST_F(TickOrderTest, AHoldingPanelStopsTheQueueButNotTheRefresh) {
  screens.hold = true;
  Frame(0.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hold? cd=9.90 step=0.10", "refresh cd=9.90 step=0.10"}));
}

TEST_F(TickOrderTest, TimeAwaySettlesAfterALoadOnlyAndRefreshesOnce) {
  struct Case {
    bool afterLoad;
    std::vector<GameEventType> queued;  // after the probe
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // After a load: the cool-downs, one settlement with game step 0 (it queues the star-rank
      // check), the offline income, then one refresh.
      {true, {GameEventType::event_updateStar, GameEventType::event_offlineProfit}, {"refresh cd=0.00 step=0.00"}},
      // Coming back: only the offline income; the next tick carries the time.
      {false, {GameEventType::event_offlineProfit}, {}},
  };
  for (const Case& c : cases) {
    GameEventManager& events = *game.Data().GameEventM();
    // SetUp and the previous case leave events behind, so the queue is rebuilt with the probe
    // alone at the front.
    events.RemoveAllEvent();
    events.AddGameEvent(std::make_shared<StepProbe>(log));
    Cd().SetCd(TimeCDType::money_ads, 10);
    log.lines.clear();
    Away(600, c.afterLoad);
    std::vector<GameEventType> queued;
    // Starts at 1 to skip the probe. It also never writes a queue line here, which shows that
    // settling time away adds events without stepping the queue.
    for (size_t i = 1; i < events.Events().size(); ++i) queued.push_back(events.Events()[i]->EventType());
    EXPECT_EQ(queued, c.queued) << c.afterLoad;
    EXPECT_EQ(log.lines, c.lines) << c.afterLoad;
    EXPECT_EQ(game.Data().CompanyM()->GetOffLineTime(), 10) << c.afterLoad;
    // RunOffLineDue has already taken the due time, so a second take finds nothing and the same
    // absence cannot be credited twice.
    EXPECT_FALSE(Cd().TakeOffLineDue().has_value()) << "handed over once";
  }
}
