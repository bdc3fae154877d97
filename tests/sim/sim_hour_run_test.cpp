// One simulated hour of a new game at a fixed seed, 0.1 s ticks: every guest group, bill and
// coin is checked against the rules as the run goes.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/common/NumConv.h"
#include "platform/sys/DateTime.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Price of one serving: initprice + level x the kind's price step.
int64_t Price(int dish, int level) {
  static const int kStep[4] = {10, 6, 2, 3};
  return ProduceManager::GetCaiConfigInfo(static_cast<CaiType>(dish)).initprice +
         static_cast<int64_t>(level) * kStep[dish / 1000];
}

struct TableView {
  HuoGuoState state;
  std::vector<std::pair<int, int64_t>> order;
};

class HourRunTest : public SimFixture {};

TEST_F(HourRunTest, NewGameHourMatchesTheRules) {
  platform::sys::SeededRandom seeded(20261218);
  platform::sys::SetEngineRandom(&seeded);
  company->UpdateTodayInfo(*platform::sys::DateTime::FromParts(2026, 12, 18, 9));

  // The player buys the checkout robot and builds the three tables a new game allows.
  company->AddZhuanShi(5);
  ASSERT_TRUE(company->DeductZhuanShi(10, true));
  OwnRobot();
  std::vector<ProduceCellInfo*> tables;
  for (int i = 0; i < 3; ++i) {
    auto cell = std::make_shared<ProduceCellInfo>(static_cast<ProductType>(i));
    ASSERT_TRUE(company->DeductMoney(cell->UnLockCost(), true));
    pm().UnLockProduce(cell, true);
    tables.push_back(cell.get());
  }
  ASSERT_EQ(company->GetMoney(), 7000);

  int arrivals = 0, turnedAway = 0, seated = 0, bills = 0;
  int64_t billed = 0;
  for (int tick = 1; tick <= 36000; ++tick) {
    std::vector<TableView> before;
    for (ProduceCellInfo* t : tables) {
      TableView v{t->HuoguoState, {}};
      for (const auto& [dish, n] : t->cailist) v.order.emplace_back(dish, n.GetShowValue());
      before.push_back(std::move(v));
    }
    const int waitBefore = pm().GetWaitNum();
    const float timerBefore = pm().keliutimecd;
    const int64_t moneyBefore = company->GetMoney();

    company->DailySettlement(0.1f, 0.1f);

    const bool arrived = pm().keliutimecd < timerBefore;
    int seatedNow = 0;
    int64_t billsNow = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
      ProduceCellInfo* t = tables[i];
      const bool paid = before[i].state == HuoGuoState::jiesuan && t->HuoguoState != HuoGuoState::jiesuan;
      if (paid) {
        int64_t base = 0;
        for (const auto& [dish, n] : before[i].order)
          base += Price(dish, pm().GetCaiLvl(static_cast<CaiType>(dish))) * n;
        // Star rank 0 adds nothing; the robot adds 5 %, truncated in single precision.
        billsNow += base + TruncToInt64(static_cast<float>(base) * 0.01f * 5.0f);
        ++bills;
      }
      const bool tookGroup = t->HuoguoState == HuoGuoState::diancai && (before[i].state == HuoGuoState::Null || paid);
      if (tookGroup) {
        ++seatedNow;
        const int n = t->GetPeoNum();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 8);
        int64_t servings[4] = {0, 0, 0, 0};
        for (const auto& [dish, count] : t->cailist) servings[dish / 1000] += count.GetShowValue();
        ASSERT_EQ(servings[0], 1);
        ASSERT_EQ(servings[1], n);
        ASSERT_EQ(servings[2], 3 * n);
        ASSERT_EQ(servings[3], n);
        ASSERT_GE(t->diancaitime.GetShowValue(), 2.0f);
        ASSERT_LE(t->diancaitime.GetShowValue(), 20.0f);
        ASSERT_GE(t->yongcantime.GetShowValue(), 5.5f);
        ASSERT_LE(t->yongcantime.GetShowValue(), 110.0f);
      }
    }
    ASSERT_EQ(company->GetMoney() - moneyBefore, billsNow) << "tick " << tick;
    billed += billsNow;
    if (arrived) {
      ++arrivals;
      if (waitBefore == 3) ++turnedAway;
    }
    const int queued = arrived && waitBefore < 3 ? waitBefore + 1 : waitBefore;
    ASSERT_EQ(pm().GetWaitNum(), queued - seatedNow) << "tick " << tick;
    seated += seatedNow;
  }

  // Groups arrive at 5, 15, 25, ... game seconds: 360 within the hour.
  EXPECT_EQ(arrivals, 360);
  EXPECT_EQ(seated + turnedAway + pm().GetWaitNum(), 360);
  // Every seated group has either paid or still sits at one of the tables.
  int atTables = 0;
  for (ProduceCellInfo* t : tables) atTables += t->HuoguoState != HuoGuoState::Null ? 1 : 0;
  EXPECT_EQ(seated, bills + atTables);
  // The seed fixes every draw, so the run's totals are fixed too; each bill in them was checked
  // against the price rules above. They move only when the game draws in another order.
  EXPECT_EQ(bills, 216);
  EXPECT_EQ(billed, 92456);
  EXPECT_EQ(turnedAway, 139);  // three tables cannot keep up: the queue limit is reached
  EXPECT_EQ(company->GetMoney(), 7000 + billed);
  EXPECT_EQ(company->GetZhuanShi(), 0);
}

}  // namespace
