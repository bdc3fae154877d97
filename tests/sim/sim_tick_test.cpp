// Tick sequence of the production manager: arrivals, queue, seating, service timers, the
// checkout robot and the offline step, driven with chosen steps and scripted draws.
#include <cstdint>

#include "tests/sim/sim_fixture.h"

namespace {

class TickTest : public SimFixture {
 protected:
  void Tick(float step) { company->DailySettlement(step, step); }
  void Ticks(int n, float step) {
    for (int i = 0; i < n; ++i) Tick(step);
  }
};

TEST_F(TickTest, FirstGroupArrivesAfterFiveGameSecondsTwiceAsFastWithDoubleSpeed) {
  struct Case {
    float jiasu;
    int firstTick;  // 0.1 s ticks until the first group sits down
  };
  // In single precision 25 steps of 0.2 s add up to just below 5 s, so the doubled game
  // step brings the group on the 26th tick.
  for (const Case c : {Case{0.0f, 50}, Case{100.0f, 26}}) {
    SCOPED_TRACE(testing::Message() << "double speed " << c.jiasu);
    company->Init();
    company->jiasutime.SetValue(c.jiasu);
    ProduceCellInfo* table = OwnTable(ProductType::type_0);
    ScriptOneGuestSeating();
    Ticks(c.firstTick - 1, 0.1f);
    EXPECT_EQ(table->HuoguoState, HuoGuoState::Null);
    EXPECT_EQ(pm().GetWaitNum(), 0);
    Tick(0.1f);
    EXPECT_EQ(table->HuoguoState, HuoGuoState::diancai);
    EXPECT_EQ(table->GetPeoNum(), 1);
    EXPECT_EQ(pm().GetWaitNum(), 0);
    script.ints.clear();
    script.floats.clear();
  }
}

// Steps of 0.5 game seconds keep every sum exact. One table, the robot owned, one guest:
// ordering 4 s, eating 11 s, checkout after 3 s.
TEST_F(TickTest, ServiceTimelineRobotPaymentAndTheFreedTableTakingTheNextGroup) {
  OwnRobot();
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  ScriptOneGuestSeating();
  ScriptOneGuestSeating();  // the group that arrives while the table is busy
  const int64_t money0 = company->GetMoney();

  struct Expect {
    int tick;
    HuoGuoState state;
    int wait;
    int64_t paid;
  };
  // The bill: broth 0 (130) + sauce 1000 (10) + 3 x dish 2000 (10) + drink 3000 (5) = 175,
  // plus the robot's 5 %: 1.75 x 5 = 8.75 -> 8.
  const Expect timeline[] = {
      {9, HuoGuoState::Null, 0, 0},       {10, HuoGuoState::diancai, 0, 0},
      {18, HuoGuoState::diancai, 0, 0},  // 4.0 s is not more than 4 s
      {19, HuoGuoState::yongcan, 0, 0},   {29, HuoGuoState::yongcan, 0, 0},
      {30, HuoGuoState::yongcan, 1, 0},  // the second group waits
      {41, HuoGuoState::yongcan, 1, 0},   {42, HuoGuoState::jiesuan, 1, 0},
      {47, HuoGuoState::jiesuan, 1, 0},    // 2.5 s of waiting
      {48, HuoGuoState::diancai, 0, 183},  // paid at 3 s and seated again in the same tick
  };
  int tick = 0;
  for (const Expect& e : timeline) {
    while (tick < e.tick) {
      Tick(0.5f);
      ++tick;
    }
    SCOPED_TRACE(testing::Message() << "tick " << tick);
    EXPECT_EQ(table->HuoguoState, e.state);
    EXPECT_EQ(pm().GetWaitNum(), e.wait);
    EXPECT_EQ(company->GetMoney() - money0, e.paid);
  }
  EXPECT_EQ(table->GetCurUseTime(), 0);
  EXPECT_EQ(table->cailist.Count(), 4);
}

TEST_F(TickTest, TappedOrRobotlessTablesKeepWaiting) {
  for (bool robot : {false, true}) {
    company->Init();
    if (robot) OwnRobot();
    ProduceCellInfo* table = OwnTable(ProductType::type_0);
    table->AddCaiInfo(CaiType::guodi_bp_1, 1);
    table->HuoguoState = HuoGuoState::jiesuan;
    table->IsHadClick = robot;  // with the robot, a tapped table is left to the bill panel
    const int64_t money0 = company->GetMoney();
    pm().keliutimecd = -1000.0f;  // no arrivals in this test
    Ticks(20, 0.5f);
    EXPECT_EQ(table->HuoguoState, HuoGuoState::jiesuan) << "robot " << robot;
    EXPECT_EQ(table->GetCurUseTime(), 10);
    EXPECT_EQ(company->GetMoney(), money0);
  }
}

TEST_F(TickTest, QueueAtItsLimitTurnsGroupsAwayAndTheTimerStillLosesAnInterval) {
  struct Case {
    int32_t rank;
    float cd;
    int limit;
  };
  for (const Case c : {Case{0, 10.0f, 3}, Case{1, 9.5f, 4}}) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank);
    company->Init();
    company->SetStarRank(c.rank);
    EXPECT_EQ(pm().GetLaiKeCd(), c.cd);
    pm().keliutimecd = 0.0f;
    for (int group = 1; group <= c.limit + 2; ++group) {
      company->DailySettlement(c.cd, c.cd);
      EXPECT_EQ(pm().GetWaitNum(), std::min(group, c.limit)) << "arrival " << group;
      EXPECT_EQ(pm().keliutimecd, 0.0f);
    }
    // At most one group per tick, the remainder carries over.
    company->DailySettlement(2.5f * c.cd, 0.0f);
    EXPECT_FLOAT_EQ(pm().keliutimecd, 1.5f * c.cd);
  }
}

TEST_F(TickTest, ArrivalIntervalByRank) {
  struct Case {
    int32_t rank;
    float cd;
  };
  const Case cases[] = {{0, 10.0f}, {1, 9.5f}, {15, 2.5f}, {16, 2.0000005f}, {66, 2.0000005f}};
  for (const Case& c : cases) {
    company->SetStarRank(c.rank);
    EXPECT_EQ(pm().GetLaiKeCd(), c.cd) << "rank " << c.rank;
  }
}

TEST_F(TickTest, WaitingGroupsStayQueuedWhileNoTableIsFree) {
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  table->HuoguoState = HuoGuoState::jiesuan;  // no robot: it never frees itself
  pm().SetWaitNum(2);
  Ticks(5, 0.1f);
  EXPECT_EQ(pm().GetWaitNum(), 2);
  // A second, built table takes one group in the next tick.
  OwnTable(ProductType::type_1);
  ScriptOneGuestSeating();
  Tick(0.1f);
  EXPECT_EQ(pm().GetWaitNum(), 1);
  EXPECT_EQ(pm().GetProduceInfo(ProductType::type_1)->HuoguoState, HuoGuoState::diancai);
}

TEST_F(TickTest, OfflineStepBuildsSeatsAndPaysButMovesNoServiceTimer) {
  OwnRobot();
  // Table 1 is still being built (10 s), table 0 has waited 3 s for its bill, table 2 is
  // ordering; two groups wait.
  auto building = std::make_shared<ProduceCellInfo>(ProductType::type_1);
  pm().UnLockProduce(building, true);
  ASSERT_EQ(building->GetExpendTime(), 10);
  ASSERT_FALSE(building->IsCanUse());
  ProduceCellInfo* paying = OwnTable(ProductType::type_0);
  // 2 x 10 = 20; the robot's 5 % is (20 x 0.01) x 5 = 0.99999998 in single precision: 0.
  paying->AddCaiInfo(CaiType::zhanliao_1, 2);
  paying->HuoguoState = HuoGuoState::jiesuan;
  paying->curusetime.SetValue(3.0f);
  ProduceCellInfo* ordering = OwnTable(ProductType::type_2);
  ordering->HuoguoState = HuoGuoState::diancai;
  ordering->diancaitime.SetValue(6.0f);
  ordering->curusetime.SetValue(2.0f);
  pm().SetWaitNum(2);
  pm().keliutimecd = 9.0f;
  const int64_t money0 = company->GetMoney();

  ScriptOneGuestSeating();
  ScriptOneGuestSeating();
  company->DailySettlement(0.0f, 3600.0f);

  EXPECT_EQ(company->GetMoney() - money0, 20);
  EXPECT_TRUE(building->IsCanUse());
  EXPECT_EQ(building->HuoguoState, HuoGuoState::diancai);
  EXPECT_EQ(paying->HuoguoState, HuoGuoState::diancai);
  EXPECT_EQ(pm().GetWaitNum(), 0);
  EXPECT_EQ(pm().keliutimecd, 9.0f);  // no group arrived
  EXPECT_EQ(ordering->curusetime.GetShowValue(), 2.0f);
  EXPECT_EQ(building->curusetime.GetShowValue(), 0.0f);
  EXPECT_TRUE(logs.Contains("2号餐桌---修建完成！"));
}

TEST_F(TickTest, TableWithLessThanASecondOfBuildingLeftTakesAGroup) {
  auto cell = std::make_shared<ProduceCellInfo>(ProductType::type_0);
  pm().UnLockProduce(cell, true);
  cell->expendtime.SetValue(0.5f);
  EXPECT_TRUE(cell->IsCanRuZuo());
  pm().SetWaitNum(1);
  ScriptOneGuestSeating();
  Tick(0.1f);  // build 0.5 -> 0.4: seated, but its ordering timer does not move yet
  EXPECT_EQ(cell->HuoguoState, HuoGuoState::diancai);
  EXPECT_FALSE(logs.Contains("修建完成"));
  Ticks(4, 0.1f);
  EXPECT_TRUE(logs.Contains("1号餐桌---修建完成！"));
  EXPECT_EQ(cell->curusetime.GetShowValue(), 0.0f);
  Tick(0.1f);
  EXPECT_FLOAT_EQ(cell->curusetime.GetShowValue(), 0.1f);
}

TEST_F(TickTest, SeatingDrawsTheTableAmongFreeOnesInMapOrder) {
  OwnTable(ProductType::type_5);
  ProduceCellInfo* busy = OwnTable(ProductType::type_2);
  OwnTable(ProductType::type_9);
  busy->HuoguoState = HuoGuoState::yongcan;
  script.PushInt(1);  // second free table in map order: type_9
  ASSERT_TRUE(pm().RandomRuZuo());
  EXPECT_EQ(pm().GetProduceInfo(ProductType::type_9)->HuoguoState, HuoGuoState::diancai);
  EXPECT_EQ(pm().GetProduceInfo(ProductType::type_5)->HuoguoState, HuoGuoState::Null);
}

}  // namespace
