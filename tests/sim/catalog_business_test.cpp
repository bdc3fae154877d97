// Other businesses: build and level-up timers on real seconds, the 0.001 s thresholds, one
// level per tick at most, and a level-up that is never lost once paid.
#include <gtest/gtest.h>

#include "platform/sys/Log.h"
#include "sim/OtherProductInfo.h"

namespace {

// A business as the production manager holds it right after unlocking.
OtherProductInfo Unlocked(OtherProductType type, bool build) {
  OtherProductInfo info(type);
  info.UnLockEvent();
  if (build) info.BeginExpend();
  return info;
}

TEST(CatalogBusiness, BuildRunsOnRealSecondsAndCountsAsBuiltInWholeSeconds) {
  platform::sys::LogCapture log;
  OtherProductInfo info = Unlocked(OtherProductType::qipai, true);
  EXPECT_EQ(info.GetLevel(), 1);
  EXPECT_EQ(info.GetExpendTime(), 360);
  EXPECT_FALSE(info.IsCanUse());
  EXPECT_EQ(info.GetAddRate(), 11);

  // Game seconds (double speed) play no part.
  info.DailySettlement(1000.0f, 0.0f);
  EXPECT_EQ(info.GetExpendTime(), 360);

  info.DailySettlement(0.2f, 359.0f);
  EXPECT_EQ(info.GetExpendTime(), 1);
  EXPECT_FALSE(info.IsCanUse());

  // 0.4 s left: usable already (whole seconds), but the build is not finished yet.
  info.DailySettlement(0.2f, 0.6f);
  EXPECT_EQ(info.GetExpendTime(), 0);
  EXPECT_TRUE(info.IsCanUse());
  EXPECT_FALSE(log.Contains("修建完成"));

  info.DailySettlement(0.2f, 0.4f);
  EXPECT_EQ(info.expendtime.GetShowValue(), 0.0f);
  EXPECT_TRUE(log.Contains("棋牌室---修建完成！"));
}

TEST(CatalogBusiness, LevelUpDurationGrowsWithTheLevel) {
  struct Case {
    OtherProductType type;
    int32_t level;
    float seconds;
  };
  const Case cases[] = {
      {OtherProductType::qipai, 1, 78.0f},                                               // 360 / 20 + 60
      {OtherProductType::qipai, 10, 618.0f},                                             // 18 + 600
      {OtherProductType::dajuyuan, 1, 900.0f},                                           // 16800 / 20 + 60
      {OtherProductType::dajuyuan, 7, 1260.0f}, {OtherProductType::huiyishi, 0, 45.0f},  // 900 / 20
  };
  for (const Case& c : cases) {
    OtherProductInfo info = Unlocked(c.type, false);
    info.level.SetValue(c.level);
    info.BeginUpLvl();
    EXPECT_EQ(info.uplvltime.GetShowValue(), c.seconds) << EnumInt(c.type) << " " << c.level;
  }
}

// One tick from a given pair of timers: what is left, and the level afterwards.
TEST(CatalogBusiness, TickThresholds) {
  struct Case {
    const char* what;
    float expend, uplvl, realtime;
    float expendAfter, uplvlAfter;
    int32_t levelAfter;
  };
  const Case cases[] = {
      // A build remainder of 0.001 s or more holds the level-up timer.
      {"building holds the level-up", 5.0f, 30.0f, 1.0f, 4.0f, 30.0f, 1},
      {"build remainder 0.001 still holds", 0.001f, 30.0f, 0.0f, 0.001f, 30.0f, 1},
      {"build remainder below 0.001 is built", 0.0009f, 30.0f, 1.0f, 0.0009f, 29.0f, 1},
      {"build ends, level-up waits for the next tick", 0.5f, 0.5f, 10.0f, 0.0f, 0.5f, 1},
      // The level-up timer.
      {"level-up runs", 0.0f, 30.0f, 1.0f, 0.0f, 29.0f, 1},
      {"remainder above 0.001 keeps running", 0.0f, 0.5f, 0.4985f, 0.0f, 0.0015f, 1},
      {"remainder at or below 0.001 grants the level", 0.0f, 0.5f, 0.4995f, 0.0f, 0.0f, 2},
      {"a remainder below 0.001 is no level-up", 0.0f, 0.0009f, 1.0f, 0.0f, 0.0009f, 1},
      {"at most one level per tick", 0.0f, 78.0f, 100000.0f, 0.0f, 0.0f, 2},
  };
  for (const Case& c : cases) {
    OtherProductInfo info = Unlocked(OtherProductType::qipai, false);
    info.expendtime.SetValue(c.expend);
    info.uplvltime.SetValue(c.uplvl);
    info.DailySettlement(0.1f, c.realtime);
    EXPECT_NEAR(info.expendtime.GetShowValue(), c.expendAfter, 1e-6) << c.what;
    EXPECT_NEAR(info.uplvltime.GetShowValue(), c.uplvlAfter, 1e-6) << c.what;
    EXPECT_EQ(info.GetLevel(), c.levelAfter) << c.what;
  }
}

TEST(CatalogBusiness, OfflineCatchUpFinishesABuildOrOneLevel) {
  platform::sys::LogCapture log;
  // Five minutes of build left and a level-up pending: ten minutes away finish the build and
  // make no level-up progress.
  OtherProductInfo building = Unlocked(OtherProductType::qipai, false);
  building.expendtime.SetValue(300.0f);
  building.uplvltime.SetValue(78.0f);
  building.DailySettlement(0.0f, 600.0f);
  EXPECT_TRUE(building.IsCanUse());
  EXPECT_EQ(building.GetLevel(), 1);
  EXPECT_EQ(building.GetUpLvlTime(), 78);

  // A built business with 78 s of level-up left gains exactly one level.
  OtherProductInfo upgrading = Unlocked(OtherProductType::qipai, false);
  upgrading.BeginUpLvl();
  upgrading.DailySettlement(0.0f, 600.0f);
  EXPECT_EQ(upgrading.GetLevel(), 2);
  EXPECT_EQ(upgrading.GetUpLvlTime(), 0);
  EXPECT_TRUE(log.Contains("棋牌室---升级完成！"));
  upgrading.DailySettlement(0.0f, 600.0f);
  EXPECT_EQ(upgrading.GetLevel(), 2);
}

TEST(CatalogBusiness, RemainingLevelUpTimeShowsAtLeastOneSecondFromAHundredth) {
  struct Case {
    float uplvl;
    int32_t shown;
    bool running;
  };
  const Case cases[] = {
      {78.0f, 78, true},
      {59.9f, 59, true},
      {0.4f, 1, true},
      {0.01f, 1, true},
      // Still running but shown as 0: a new level-up may start and grants this one first.
      {0.005f, 0, true},
      {0.001f, 0, true},
      {0.0009f, 0, false},
      {0.0f, 0, false},
  };
  for (const Case& c : cases) {
    OtherProductInfo info = Unlocked(OtherProductType::qipai, false);
    info.uplvltime.SetValue(c.uplvl);
    EXPECT_EQ(info.GetUpLvlTime(), c.shown) << c.uplvl;
    EXPECT_EQ(info.IsUpLvling(), c.running) << c.uplvl;
  }
}

// A level-up that has been paid for is never dropped: starting a new one while a remainder
// of 0.001 s or more is left grants the pending level first.
TEST(CatalogBusiness, PaidLevelUpIsNeverLost) {
  OtherProductInfo info = Unlocked(OtherProductType::qipai, false);
  info.BeginUpLvl();  // 78 s, level 1 -> 2
  info.DailySettlement(0.1f, 77.995f);
  ASSERT_EQ(info.GetLevel(), 1);
  ASSERT_TRUE(info.IsUpLvling());

  info.BeginUpLvl();  // paid again before the first ended
  EXPECT_EQ(info.GetLevel(), 2);
  EXPECT_FLOAT_EQ(info.uplvltime.GetShowValue(), 18.0f + 2 * 60.0f);
  info.DailySettlement(0.1f, 1000.0f);
  EXPECT_EQ(info.GetLevel(), 3);

  // With nothing running, a new level-up grants nothing extra.
  info.BeginUpLvl();
  EXPECT_EQ(info.GetLevel(), 3);
  EXPECT_FLOAT_EQ(info.uplvltime.GetShowValue(), 198.0f);
}

TEST(CatalogBusiness, DiamondFinishAndBonus) {
  OtherProductInfo info = Unlocked(OtherProductType::qipai, true);
  info.FinishExpend();
  EXPECT_EQ(info.expendtime.GetShowValue(), 0.0f);
  EXPECT_TRUE(info.IsCanUse());
  info.level.SetValue(5);
  EXPECT_EQ(info.GetAddRate(), 15);
  info.BeginUpLvl();
  EXPECT_EQ(info.GetAddRate(), 15);  // a running level-up keeps the current bonus
  info.FinishUpLvl();
  EXPECT_EQ(info.GetLevel(), 6);
  EXPECT_EQ(info.GetUpLvlTime(), 0);
  EXPECT_EQ(info.GetIcon(), "sheshi/qipaishi");
  EXPECT_EQ(info.GetUnLockLvl(), 5);
  EXPECT_EQ(info.UnLockCost(), 100000);

  OtherProductInfo fresh(OtherProductType::ktv);
  EXPECT_FALSE(fresh.IsCanUse());
  EXPECT_EQ(fresh.GetLevel(), 0);
  EXPECT_EQ(fresh.GetName(), "KTV");
}

}  // namespace
