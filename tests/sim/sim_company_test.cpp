// Company: assets and payments, double speed, offline income, the calendar day, ad top-ups.
#include <cstdint>
#include <limits>

#include "core/common/CommonData.h"
#include "platform/sys/DateTime.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Values are set directly on a fresh company, a method is called and the result is read back, with
// expected numbers written out by hand. The tests cover the rules at the edges: equal balances,
// overflow, fractions of a second, caps and a change of day. Production and the task list are used
// as witnesses: the arrival timer shows how much game time a step passed on, and the tasks show
// whether a new day began. Toast lines are read from the fixture's record.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The time of day is fixed because the tests look at month and day alone. The result is
// dereferenced unchecked, so callers must pass a date that exists.
platform::sys::DateTime Date(int month, int day) {
  return *platform::sys::DateTime::FromParts(2026, month, day, 9, 30, 0);
}

class CompanyTest : public SimFixture {};

TEST_F(CompanyTest, NewGameValuesAndFirstSlotStartBeginsANewDay) {
  EXPECT_EQ(company->GetMoney(), 10000);
  EXPECT_EQ(company->GetSW(), 0);
  EXPECT_EQ(company->GetZhuanShi(), 5);
  EXPECT_EQ(company->GetStarRank(), 0);
  EXPECT_EQ(company->GetName(), "山城老火锅");
  EXPECT_EQ(company->GetJiaSuTime(), 0);
  EXPECT_EQ(company->TodayDate, 0);
  EXPECT_TRUE(tasks().taskList.empty());

  // Two ads are counted before the day starts, so the 0 read at the end proves a reset and not
  // just an unused counter.
  company->AddZCAdsCount(ZiChanType::money, 2);
  company->UpdateTodayInfo(Date(12, 18));
  // The key is month times 100 plus day, so 18 December gives 1218. The starting value 0 matches
  // no real date, which makes the first call begin a new day.
  EXPECT_EQ(company->TodayDate, 1218);
  EXPECT_EQ(tasks().taskList.size(), 48u);
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::money), 0);
}

TEST_F(CompanyTest, ManagersAreMadeOnceInOrderAndInitRunsTwiceToTheSameState) {
  ASSERT_NE(company->DepartmentM(), nullptr);
  ASSERT_NE(company->YuleM(), nullptr);
  ASSERT_NE(company->DaiKuanM(), nullptr);
  ASSERT_NE(company->TaskM(), nullptr);
  ASSERT_NE(company->FendianM(), nullptr);
  ASSERT_NE(company->ProduceM(), nullptr);
  EXPECT_EQ(CompanyManager::Current(), company.get());

  // The saved text stands for the whole saved state. Money, a dish level and the waiting count are
  // then changed, and Init must bring them all back for the texts to match.
  const std::string first = company->Save();
  company->AddMoney(5);
  pm().UpLvlCai(CaiType::caipin_9);
  pm().SetWaitNum(2);
  company->Init();
  EXPECT_EQ(company->Save(), first);
}

TEST_F(CompanyTest, PaymentsRefuseAShortBalanceAndChangeNothing) {
  struct Case {
    bool diamonds;
    int64_t held;
    int64_t cost;
    bool tips;
    bool ok;
    int64_t after;
    const char* toast;  // nullptr: no toast line
  };
  // A cost equal to the balance is paid and leaves 0, and a cost of 0 passes with nothing held.
  // The tips flag decides only whether a refusal writes a toast; the answer and the balance are
  // the same either way.
  const Case cases[] = {
      {false, 10000, 10000, true, true, 0, nullptr},
      {false, 10000, 10001, true, false, 10000, "资金不足！"},
      {false, 10000, 10001, false, false, 10000, nullptr},
      {false, 0, 0, true, true, 0, nullptr},
      {true, 5, 5, true, true, 0, nullptr},
      {true, 5, 6, true, false, 5, "钻石不足!"},
      {true, 5, 6, false, false, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.diamonds ? "diamonds " : "money ") << c.held << " - " << c.cost);
    // Toasts add up in the record, so it is emptied for each case before exactly one line, or
    // none, is expected.
    record.logs.clear();
    bool ok;
    int64_t after;
    if (c.diamonds) {
      company->SetZhuanShi(c.held);
      ok = company->DeductZhuanShi(c.cost, c.tips);
      after = company->GetZhuanShi();
    } else {
      company->SetMoney(c.held);
      ok = company->DeductMoney(c.cost, c.tips);
      after = company->GetMoney();
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(after, c.after);
    if (c.toast) {
      ASSERT_EQ(record.logs.size(), 1u);
      EXPECT_EQ(record.logs[0].first, c.toast);
      EXPECT_EQ(record.logs[0].second, LogType::LogType_error);
    } else {
      EXPECT_TRUE(record.logs.empty());
    }
  }
}

TEST_F(CompanyTest, MoneyOverflowIsCaughtByTheGuard) {
  company->SetMoney(kMax);
  company->AddMoney(1);
  EXPECT_EQ(company->GetMoney(), kMax);
  // A balance of -100000000000 or lower is taken as a sum that wrapped round and becomes the
  // maximum. One coin above that limit is kept as an ordinary negative balance.
  company->SetMoney(-100000000000LL);
  EXPECT_EQ(company->GetMoney(), kMax);
  company->SetMoney(-99999999999LL);
  EXPECT_EQ(company->GetMoney(), -99999999999LL);
}

TEST_F(CompanyTest, DoubleSpeedBlendsTheGameStepAndRunsOutInRealSeconds) {
  struct Case {
    float jiasu;
    float updatetime;
    float realtime;
    float step;  // game seconds handed to production
    float left;  // double-speed seconds left
  };
  // Double speed adds extra game time only while it lasts: with 0.05 s left, a 0.1 s step hands on
  // 0.15 s. What is left falls by real time, so 7200 less 7199.5 leaves 0.5.
  const Case cases[] = {
      {0.0f, 0.1f, 0.1f, 0.1f, 0.0f},          {100.0f, 0.1f, 0.1f, 0.2f, 99.9f}, {0.05f, 0.1f, 0.1f, 0.15f, 0.0f},
      {0.0005f, 0.1f, 0.1f, 0.1005f, 0.0005f},  // below 0.001 s the remainder is left alone
      {100.0f, 0.0f, 3600.0f, 0.0f, 0.0f},      // the offline step consumes it too
      {7200.0f, 0.1f, 7199.5f, 0.2f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "jiasu " << c.jiasu << " real " << c.realtime);
    company->jiasutime.SetValue(c.jiasu);
    // The timer adds up the steps it is given, so it must start from 0 in each case to show one
    // step alone.
    pm().keliutimecd = 0.0f;  // no table: the arrival timer shows the step
    company->DailySettlement(c.updatetime, c.realtime);
    EXPECT_FLOAT_EQ(pm().keliutimecd, c.step);
    EXPECT_FLOAT_EQ(company->jiasutime.GetShowValue(), c.left);
  }
}

TEST_F(CompanyTest, AddJiaSuTimeDropsTheFractionAndCapsAtTwoHours) {
  struct Case {
    float held;
    int64_t add;
    float after;
  };
  // The fraction goes before the addition: 100.9 plus 10 is 110, not 110.9. The cap comes after
  // it, so 6000 plus 1800 is cut from 7800 to 7200.
  const Case cases[] = {
      {6000.7f, 1800, 7200.0f},
      {0.0005f, 1800, 1800.0f},
      {100.9f, 10, 110.0f},
      {0.0f, 9000, 7200.0f},
  };
  for (const Case& c : cases) {
    company->jiasutime.SetValue(c.held);
    company->AddJiaSuTime(c.add);
    EXPECT_EQ(company->jiasutime.GetShowValue(), c.after) << c.held << " + " << c.add;
  }
  // Reading the time also clears a remainder below 0.001 s, as the second check shows: the stored
  // value itself is 0 afterwards.
  company->jiasutime.SetValue(0.0009f);
  EXPECT_EQ(company->GetJiaSuTime(), 0);
  EXPECT_EQ(company->jiasutime.GetShowValue(), 0.0f);
}

TEST_F(CompanyTest, OfflineFiguresAndProfit) {
  OwnTable(ProductType::type_0);
  // The profit below rests on this rate: 7 coins a second for 3600 seconds is 25200.
  ASSERT_EQ(pm().ReallySecondIncome(), 7);
  EXPECT_EQ(company->HandleOffLineProfitEvent(3600.0f), 25200);
  // A float product beyond the 64-bit range saturates instead of wrapping or trapping.
  EXPECT_EQ(company->HandleOffLineProfitEvent(1e30f), kMax);

  struct Case {
    int64_t minutes;
    int64_t profit;
    bool have;
  };
  // Both the minutes and the profit must be above 0 for there to be anything to collect; a
  // negative time counts as none.
  const Case cases[] = {{60, 540000, true}, {0, 540000, false}, {60, 0, false}, {-1, 5, false}};
  for (const Case& c : cases) {
    company->SetOfflineTime(c.minutes);
    company->SetOfflineProfit(c.profit);
    EXPECT_EQ(company->IsHaveOffLineProfit(), c.have) << c.minutes << " min, " << c.profit;
  }
  company->ResetOffLineInfo();
  EXPECT_EQ(company->GetOffLineTime(), 0);
  EXPECT_EQ(company->GetOffLineProfit(), 0);
}

TEST_F(CompanyTest, AdCountsAndRankRecords) {
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::sw), 0);
  company->AddZCAdsCount(ZiChanType::sw, 2);
  company->AddZCAdsCount(ZiChanType::sw, 1);
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::sw), 3);
  // Taking 4 from a count of 0 leaves 0, so the daily count cannot go negative and allow extra
  // ads.
  company->AddZCAdsCount(ZiChanType::zs, -4);
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::zs), 0);

  company->AddPingJiRecord2(3, 17);
  // The first time recorded for a rank stays, so the later 99 is ignored. A rank with no record
  // reads as 0.
  company->AddPingJiRecord2(3, 99);
  EXPECT_EQ(company->GetPingJiTime(3), 17);
  EXPECT_EQ(company->GetPingJiTime(4), 0);
}

TEST_F(CompanyTest, CalendarDayKeyDecidesANewDay) {
  company->UpdateTodayInfo(Date(12, 18));
  // The claimed mark shows whether the tasks were replaced: it survives a second call on the same
  // day and is gone after a new list is made.
  tasks().taskList[0]->IsLingQu = true;
  company->AddZCAdsCount(ZiChanType::money, 1);

  company->UpdateTodayInfo(Date(12, 18));  // same day: nothing is replaced
  EXPECT_TRUE(tasks().taskList[0]->IsLingQu);
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::money), 1);

  // The new key 102 is smaller than 1218 and still begins a new day, so the keys are compared for
  // difference and not for order. This is what carries the game over New Year.
  company->UpdateTodayInfo(Date(1, 2));  // key 102
  EXPECT_EQ(company->TodayDate, 102);
  EXPECT_FALSE(tasks().taskList[0]->IsLingQu);
  EXPECT_EQ(company->GetZCAdsCount(ZiChanType::money), 0);
}

TEST_F(CompanyTest, CalendarDayComesFromTheInstalledTimeSource) {
  CompanyManager::SetTimeSource([] { return Date(7, 4); });
  company->UpdateTodayInfo();
  // The time source is shared by the whole class, so it is removed before the check; otherwise
  // later tests would also run on 4 July.
  CompanyManager::SetTimeSource(nullptr);
  EXPECT_EQ(company->TodayDate, 704);
}

}  // namespace
