// Shared helpers: calendar, number/money/time texts, curves, draws, fixed tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/PeopleInfo.h"

namespace {

using platform::sys::ScriptedRandom;

// Installs a scripted engine generator for one test.
class ScriptedDraws {
 public:
  // The engine keeps a plain pointer to rnd, so this object must outlive the calls under test. Do
  // not nest two of them: the inner destructor installs nullptr and does not bring back the outer
  // generator.
  ScriptedDraws() { platform::sys::SetEngineRandom(&rnd); }
  // The destructor body runs before the members are destroyed, so the engine lets go of rnd while
  // it still exists.
  ~ScriptedDraws() { platform::sys::SetEngineRandom(nullptr); }
  ScriptedRandom rnd;
};

// The calendar has 360-day years made of twelve 30-day months and four 90-day quarters. Days count
// from 1, so day 271 = 9 * 30 + 1 is month 10, day 1, and also the first day of quarter 4. Exact
// multiples of 360 belong to the year that ends: 720 is the last day of year 2, and day 0 is the
// last day of year 0.
TEST(CommonCalendar, SplitsDayNumbers) {
  struct Case {
    int32_t day, year, month, dom, jidu, jiduday, yearday;
  } cases[] = {
      {0, 0, 12, 30, 4, 90, 360},         {1, 1, 1, 1, 1, 1, 1},         {30, 1, 1, 30, 1, 30, 30},
      {31, 1, 2, 1, 1, 31, 31},           {90, 1, 3, 30, 1, 90, 90},     {91, 1, 4, 1, 2, 1, 91},
      {181, 1, 7, 1, 3, 1, 181},          {271, 1, 10, 1, 4, 1, 271},    {359, 1, 12, 29, 4, 89, 359},
      {360, 1, 12, 30, 4, 90, 360},       {361, 2, 1, 1, 1, 1, 1},       {720, 2, 12, 30, 4, 90, 360},
      {727920, 2022, 12, 30, 4, 90, 360}, {727921, 2023, 1, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    const TimeInfo t = CommonData::GetTimeInfo(c.day);
    EXPECT_EQ(t.totalDay, c.day);
    EXPECT_EQ(t.year, c.year) << c.day;
    EXPECT_EQ(t.month, c.month) << c.day;
    EXPECT_EQ(t.day, c.dom) << c.day;
    EXPECT_EQ(t.jidu, c.jidu) << c.day;
    EXPECT_EQ(t.jiduday, c.jiduday) << c.day;
    EXPECT_EQ(t.yearday, c.yearday) << c.day;
    EXPECT_EQ(t.IsMonthEnd(), c.dom == 30) << c.day;
  }
}

TEST(CommonCalendar, MonthAndYearEndsAndSmallHelpers) {
  // 395 = 360 + 30 + 5. The month end is therefore 360 + 60 = 420 and the year end 2 * 360 = 720,
  // both as total day numbers.
  const TimeInfo t = CommonData::GetTimeInfo(395);  // year 2, month 2, day 5
  EXPECT_EQ(CommonData::GetTimeMonthEnd(t), 420);
  EXPECT_EQ(CommonData::GetTimeYearEnd(t), 720);
  // The last day of a year is its own year end; it must not move on to 720.
  EXPECT_EQ(CommonData::GetTimeYearEnd(CommonData::GetTimeInfo(360)), 360);
  EXPECT_EQ(CommonData::ConverTodayDate(12, 31), 1231);
  EXPECT_EQ(CommonData::GetDaysByOffset(10, -3), 7);
  // 727920 is 2022 * 360, the last day of year 2022, so the day after it opens year 2023.
  EXPECT_EQ(CommonData::GetBeginDay(), 727920);
}

// The minus sign does not count as a digit when grouping: "-123" has four characters but gets no
// comma, while "-1000" does.
TEST(CommonTexts, SplitStrGroupsDigits) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"12", "12"},        {"999", "999"},    {"-12", "-12"},        {"-123", "-123"},           {"1000", "1,000"},
      {"-1000", "-1,000"}, {"1234", "1,234"}, {"123456", "123,456"}, {"-1234567", "-1,234,567"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonData::SplitStr(c.in), c.out) << c.in;
  // The smallest int64_t has no positive counterpart, so code that negated the number before
  // grouping it would overflow here.
  EXPECT_EQ(CommonData::SplitNum(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
}

// Up to 14 characters, sign included, the amount is shown in full. Longer texts lose their last 10
// digits, and the last group separator of the rest becomes a point. For 1234567890123456 that
// leaves 123456, shown as 123.456 with the unit word. The digits are cut, not rounded: the largest
// int64_t ends in .203 although the next digit is 6.
TEST(CommonTexts, MoneyTexts) {
  struct Case {
    int64_t money;
    const char* text;
  } cases[] = {
      {0, "¥0"},
      {999, "¥999"},
      {1000, "¥1,000"},
      {50000, "¥50,000"},
      {-1000, "¥-1,000"},
      {99999999999999LL, "¥99,999,999,999,999"},
      {-9999999999999LL, "¥-9,999,999,999,999"},  // 14 characters: still in full
      {100000000000000LL, "¥10.000十万亿"},
      {1234567890123456LL, "¥123.456十万亿"},
      {-12345678901234LL, "¥-1.234十万亿"},
      {9223372036854775807LL, "¥922,337.203十万亿"},
      {-9223372036854775807LL - 1, "¥-922,337.203十万亿"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonData::MoneySplit(c.money), c.text) << c.money;
}

TEST(CommonTexts, LongDigitTextsUseTheRaisedLimit) {
  // 22 characters and more: the limit rises by 8 once, so the unit word is entry 21.
  EXPECT_EQ(CommonData::MoneySplit("1234567890123456789012", 14), "¥1.234十万兆");
  // At the raised limit of 22 the last 18 digits are dropped, so 23 digits leave 12345. The
  // 21-digit text below still uses the limit of 14, drops 10 digits and keeps 12345678901.
  EXPECT_EQ(CommonData::MoneySplit("12345678901234567890123", 14), "¥12.345十万兆");
  EXPECT_EQ(CommonData::MoneySplit("123456789012345678901", 14), "¥12,345,678.901十万亿");
  // Odd limits never read past the text.
  EXPECT_EQ(CommonData::MoneySplit("12345", 1), "¥12,345.个");
  EXPECT_EQ(CommonData::MoneySplit("12", -5), "¥12.个");
}

// Hours are not folded into days: 86400 seconds read 24:00:00, and the field grows to three digits
// from 100 hours on.
TEST(CommonTexts, DurationTexts) {
  struct Case {
    int32_t s;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},    {59, "00:00:59"},    {3599, "00:59:59"},
      {3600, "01:00:00"}, {86400, "24:00:00"}, {360000, "100:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonData::TimeToStr(c.s), c.text) << c.s;
  EXPECT_EQ(CommonData::TimeToStr2(42), "42s");
}

// The arguments are x1, x2, y1, y2 and then x. Through (1, 4) and (8, 18), x = 15 gives t = 14 / 7
// = 2 and 4 + 14 * 2 = 32. Since t is not limited to 0..1, x = -6 gives t = -1 and -10.
TEST(CommonCurves, LinearFuncInSinglePrecisionWithTFirst) {
  EXPECT_EQ(CommonData::LinearFunc(1, 8, 4, 18, 1), 4.0f);
  EXPECT_EQ(CommonData::LinearFunc(1, 8, 4, 18, 8), 18.0f);
  EXPECT_EQ(CommonData::LinearFunc(1, 8, 4, 18, 15), 32.0f);  // extrapolates
  EXPECT_EQ(CommonData::LinearFunc(1, 8, 4, 18, -6), -10.0f);
  // t is computed first and everything in float: a double computation, or multiplying
  // before dividing, truncates these to 26 and 119.
  EXPECT_EQ(TruncToInt64(CommonData::LinearFunc(0, 11, 0, 99, 3)), 27);
  // Exactly, 204 * 7 / 12 is 119. The float quotient 7 / 12 is rounded, the product ends just
  // under 119, and truncation then gives 118.
  EXPECT_EQ(TruncToInt64(CommonData::LinearFunc(0, 12, 0, 204, 7)), 118);
  EXPECT_EQ(CommonData::LinearFunc(0, 12, 0, 204, 7), 118.99999237060547f);
}

// The first two arguments are the crossings, the third is the height there and the fourth the
// height at their midpoint. For x = 2 between 0 and 10 the distance from the middle is 3 of 5, so
// the result is 5 * (1 - 0.36) = 3.2.
TEST(CommonCurves, ParabolaThroughBothCrossingsWithVertexAtMidpoint) {
  EXPECT_FLOAT_EQ(CommonData::ParabolaFunc(0, 10, 0, 5, 5), 5.0f);
  EXPECT_FLOAT_EQ(CommonData::ParabolaFunc(0, 10, 0, 5, 0), 0.0f);
  EXPECT_FLOAT_EQ(CommonData::ParabolaFunc(0, 10, 0, 5, 10), 0.0f);
  EXPECT_FLOAT_EQ(CommonData::ParabolaFunc(0, 10, 0, 5, 2), 3.2f);
  EXPECT_FLOAT_EQ(CommonData::ParabolaFunc(2, 6, 1, 9, 4), 9.0f);
}

// Each rectangle is given as x, y, width and height. Both axes must overlap: the last case spans
// the full width of the first rectangle but starts at y = 20, below its end at 10.
TEST(CommonCurves, RectanglesThatOnlyTouchAreApart) {
  struct Case {
    RectInfo a, b;
    bool hit;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true},     {{0, 0, 10, 10}, {10, 0, 5, 5}, false},  // touching edges
      {{10, 0, 5, 5}, {0, 0, 10, 10}, false},     {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
      {{0, 0, 10, 10}, {9.5f, 9.5f, 1, 1}, true}, {{0, 0, 10, 10}, {2, 2, 1, 1}, true},  // inside
      {{0, 0, 10, 10}, {-5, 20, 30, 1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonData::IsCollisionWIthRect(c.a, c.b), c.hit);
  EXPECT_TRUE(CommonData::IsHaveSameValue({1, 5, 9}, 5));
  EXPECT_FALSE(CommonData::IsHaveSameValue({}, 5));
}

// The draw covers 0 to the sum inclusive, one value more than the weights account for. An index
// wins when the draw is below the running total up to it: with 1, 2, 3 the draw 0 gives index 0,
// draws 1 and 2 give index 1, and 3 to 5 give index 2. The draw 6 equals the sum, passes every
// total and falls back to index 0, so even a first entry of weight 0 can come up.
TEST(CommonDraws, RandListGivesIndexZeroTheExtraOutcome) {
  struct Case {
    std::vector<int32_t> weights;
    int32_t draw;  // scripted; the generator clamps it into the requested range
    int32_t index;
  } cases[] = {
      {{0, 0, 5}, 0, 2},
      {{0, 0, 5}, 4, 2},
      {{0, 0, 5}, 5, 0},
      // 99 is clamped to the largest allowed draw; that is the sum (5), not sum - 1.
      {{0, 0, 5}, 99, 0},
      {{5}, 0, 0},
      {{5}, 5, 0},
      {{1, 2, 3}, 0, 0},
      {{1, 2, 3}, 1, 1},
      {{1, 2, 3}, 2, 1},
      {{1, 2, 3}, 3, 2},
      {{1, 2, 3}, 5, 2},
      {{1, 2, 3}, 6, 0},
  };
  for (const auto& c : cases) {
    ScriptedDraws s;
    s.rnd.PushInt(c.draw);
    EXPECT_EQ(CommonData::RandList(c.weights), c.index) << "draw " << c.draw;
    // One draw per call is part of the contract, because an extra draw would shift every later
    // number of a scripted sequence.
    EXPECT_EQ(s.rnd.rangeCalls, 1);
  }
  // With no weights there is nothing to draw for: the result is 0 and the generator is left
  // untouched.
  ScriptedDraws s;
  EXPECT_EQ(CommonData::RandList({}), 0);
  EXPECT_EQ(s.rnd.rangeCalls, 0);
}

TEST(CommonDraws, RandListOddsOverTheWholeRange) {
  // Every outcome of 0..sum once: weights 0,0,5 pick index 2 five times and index 0 once.
  int counts[3] = {0, 0, 0};
  for (int draw = 0; draw <= 5; ++draw) {
    ScriptedDraws s;
    s.rnd.PushInt(draw);
    ++counts[CommonData::RandList({0, 0, 5})];
  }
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 5);
}

TEST(CommonDraws, BloodTypeDraw) {
  {
    ScriptedDraws s;
    // With the weights 2 and 2, draws 0 and 1 pick the first row and draws 2 and 3 the second, so
    // 3 is the last draw that gives type B.
    s.rnd.PushInt(3);
    const std::vector<TempBloodInfo> rows{{BloodType::BloodType_O, 2}, {BloodType::BloodType_B, 2}};
    EXPECT_EQ(CommonData::RandBloodType(rows), BloodType::BloodType_B);
  }
  platform::sys::LogCapture log;
  EXPECT_EQ(CommonData::RandBloodType({}), BloodType::BloodType_A);
  EXPECT_TRUE(log.Contains("RandBloodType(List<TempBloodInfo>targertlist == 0 )"));
}

TEST(CommonDraws, NormalRand) {
  {
    // Without a positive deviation the mean comes back unchanged and no numbers are drawn.
    ScriptedDraws s;
    EXPECT_EQ(CommonData::NormalRand(5.5f, 0.0f), 5.5f);
    EXPECT_EQ(CommonData::NormalRand(5.5f, -1.0f), 5.5f);
    EXPECT_EQ(s.rnd.floatCalls, 0);
  }
  // The first draw a sets the distance from the mean and the second draw b the angle: u + d *
  // sqrt(-2 ln a) * sin(2 pi b). For the first row, sqrt(-2 ln 0.5) is about 1.177 and sin(0.2 pi)
  // about 0.588, so the result is 10 + 2 * 0.692, about 11.384.
  struct Case {
    float u, d, a, b, want;
  } cases[] = {
      {10.0f, 2.0f, 0.5f, 0.1f, 11.38412857055664f},
      {171.1f, 10.0f, 0.3f, 0.8f, 156.34193420410156f},
      {160.1f, 8.0f, 0.77f, 0.33f, 165.16856384277344f},
      {7.0f, 3.0f, 1.0f, 0.6f, 7.0f},  // ln 1 = 0
  };
  for (const auto& c : cases) {
    ScriptedDraws s;
    s.rnd.PushFloat(c.a);
    s.rnd.PushFloat(c.b);
    EXPECT_FLOAT_EQ(CommonData::NormalRand(c.u, c.d), c.want);
    EXPECT_EQ(s.rnd.floatCalls, 2);
  }
}

TEST(CommonDraws, NormalRandStaysFiniteWhenTheFirstDrawIsZero) {
  ScriptedDraws s;
  // The logarithm of 0 is minus infinity, so a zero draw has to be replaced by the smallest
  // positive float before it is used. The second draw 0.75 makes the sine -1, which puts the whole
  // distance below the mean.
  s.rnd.PushFloat(0.0f);
  s.rnd.PushFloat(0.75f);
  const float v = CommonData::NormalRand(160.1f, 8.0f);
  EXPECT_TRUE(std::isfinite(v));
  // ln of the smallest positive float: about 14.37 deviations below the mean.
  EXPECT_NEAR(v, 45.12303924560547f, 1e-3f);
  EXPECT_EQ(s.rnd.floatCalls, 2);  // no extra draw
}

TEST(CommonDraws, HeightAndWeightOfANewPerson) {
  {
    // A man exactly at the mean height; a weight draw of the narrow kind, at its mean.
    ScriptedDraws s;
    // The script follows the order of the draws: two floats for the height, one integer that
    // selects the weight deviation, then two floats for the weight. A first float of 1 makes the
    // logarithm 0, so each result is exactly its mean.
    s.rnd.PushFloat(1.0f);
    s.rnd.PushFloat(0.3f);
    s.rnd.PushInt(50);
    s.rnd.PushFloat(1.0f);
    s.rnd.PushFloat(0.3f);
    PeopleInfo p;
    p.Sex = false;
    CommonData::HandleShenGaoTiZhong(p);
    EXPECT_FLOAT_EQ(p.ShenGao, 171.1f);
    // The mean weight is 22 times the height in metres squared, about 64.4 kg for 1.711 m. The
    // height must therefore be settled before the weight is drawn.
    EXPECT_FLOAT_EQ(p.TiZhong, 22.0f * (1.711f * 1.711f));
  }
  {
    // A woman with an extreme low draw is held at 50 cm; her weight at 1 kg at least.
    ScriptedDraws s;
    s.rnd.PushFloat(0.0f);
    s.rnd.PushFloat(0.75f);
    s.rnd.PushInt(2);  // the wide deviation
    s.rnd.PushFloat(0.0f);
    s.rnd.PushFloat(0.75f);
    PeopleInfo p;
    p.Sex = true;
    CommonData::HandleShenGaoTiZhong(p);
    EXPECT_EQ(p.ShenGao, 50.0f);
    EXPECT_EQ(p.TiZhong, 1.0f);
  }
}

TEST(CommonDraws, ResetRandSeedSeedsTheEngineGenerator) {
  // The seed is the tick count modulo 300,000,000, which fits an int32_t; 599999999 leaves
  // 299999999, the largest possible seed.
  EXPECT_EQ(CommonData::SeedFromTicks(638000000123456789LL), 23456789);
  EXPECT_EQ(CommonData::SeedFromTicks(599999999LL), 299999999);
  // The device's local time: 2026-01-01 08:00:00 at UTC+8 is 639,028,512,000,000,000 ticks.
  platform::sys::FakeClock clock;
  clock.SetUtcOffsetSeconds(8 * 3600);
  platform::sys::SetClock(&clock);
  ScriptedDraws s;
  // For a positive tick count the remainder cannot be negative, so -1 would show that no seed was
  // set.
  s.rnd.lastSeed = -1;
  CommonData::ResetRandSeed();
  EXPECT_EQ(s.rnd.lastSeed, static_cast<int32_t>(639028512000000000LL % 300000000));
  // The clock is a local object, so the global pointer has to be cleared before the test returns.
  // The check above is an EXPECT, which lets a failing test still reach this line.
  platform::sys::SetClock(nullptr);
}

// The generator clamps scripted numbers into the requested range, so the two absurd values reveal
// its bounds: 1 and 360, the days of a calendar year.
TEST(CommonDraws, BirthdayRange) {
  ScriptedDraws s;
  s.rnd.PushInt(-5);
  s.rnd.PushInt(999);
  EXPECT_EQ(CommonData::RandomBirthday(), 1);
  EXPECT_EQ(CommonData::RandomBirthday(), 360);
}

TEST(CommonTables, StarRankBonusesAndReputationLimits) {
  const PingJiLimitInfo r0 = CommonData::InitLvlExtenInfo(0);
  EXPECT_EQ(r0.laikesudu, 0);
  EXPECT_EQ(r0.waitnum, 3);
  EXPECT_EQ(r0.offlinetime, 60);
  EXPECT_EQ(r0.incomeaddrate, 0);
  EXPECT_EQ(r0.moneyaddrate, 0);
  const PingJiLimitInfo r66 = CommonData::InitLvlExtenInfo(66);
  EXPECT_EQ(r66.laikesudu, 80);
  EXPECT_EQ(r66.waitnum, 69);
  EXPECT_EQ(r66.offlinetime, 720);
  EXPECT_EQ(r66.incomeaddrate, 660);
  EXPECT_EQ(r66.moneyaddrate, 300);
  EXPECT_EQ(r66.lvl, 0);
  EXPECT_EQ(r66.foodscore.max, 0);
  // A rank in between is needed because the bonuses are not straight lines from rank 0 to 66:
  // laikesudu is already 50 here, where a line ending at 80 would give about 12.
  const PingJiLimitInfo r10 = CommonData::InitLvlExtenInfo(10);
  EXPECT_EQ(r10.laikesudu, 50);
  EXPECT_EQ(r10.moneyaddrate, 50);

  struct Case {
    int32_t rank, limit;
  } cases[] = {{-1, 0}, {0, 25}, {1, 120}, {9, 16666}, {16, 200000}, {17, 99999}, {66, 99999}};
  // The limit does not keep rising with the rank: it is 200000 at rank 16 and 99999 from 17 on, so
  // callers must not assume a growing sequence. A negative rank gives 0.
  for (const auto& c : cases) EXPECT_EQ(CommonData::GetSWLvlLimit(c.rank), c.limit) << c.rank;

  const HotupInitInfo h = CommonData::InitHotupInitInfo();
  EXPECT_EQ(h.laikecd, 10.0f);
  EXPECT_EQ(h.diancaicd, 4.0f);
  EXPECT_EQ(h.yongcancd, 11.0f);
  EXPECT_EQ(h.jiezhancd, 3.0f);
}

TEST(CommonTables, FixedValues) {
  EXPECT_EQ(CommonData::GetGameVersion(), "Android v0.4");
  EXPECT_EQ(CommonData::GetQQString(), "738219046");
  EXPECT_EQ(CommonData::GetFileOffset(), 58);
  EXPECT_EQ(CommonData::GetFileCount(), 15);
  int32_t a = 0, b = 0;
  CommonData::GetJiasuConfig(a, b);
  EXPECT_EQ(a, 30);
  EXPECT_EQ(b, 120);
  CommonData::GetJinSHouZHiConfig(a, b);
  EXPECT_EQ(a, 60);
  EXPECT_EQ(b, 240);
  // The first argument lowers the age by ten years. The second adds five when it is not zero, and
  // the amount does not grow with it: 1 and 3 both add five.
  EXPECT_EQ(CommonData::GetTuiXiuAge(true, 0), 50);
  EXPECT_EQ(CommonData::GetTuiXiuAge(false, 0), 60);
  EXPECT_EQ(CommonData::GetTuiXiuAge(true, 3), 55);
  EXPECT_EQ(CommonData::GetTuiXiuAge(false, 1), 65);
}

TEST(CommonTables, ReferenceHeights) {
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(0, 0, false), 48.0f);
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(18, 3, false), 180.7f);
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(0, 3, true), 52.0f);
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(18, 0, true), 151.5f);
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(40, 1, true), 156.9f);  // age clamped
  EXPECT_FLOAT_EQ(CommonData::GetShenGao_mode(-3, 1, false), 49.5f);
  // Heights must rise strictly from one index to the next at every age. Growth with age is checked
  // for index 0 only.
  for (bool girl : {false, true}) {
    for (int age = 0; age <= 18; ++age) {
      for (int i = 1; i < 4; ++i) {
        EXPECT_LT(CommonData::GetShenGao_mode(age, i - 1, girl), CommonData::GetShenGao_mode(age, i, girl));
      }
      if (age > 0) {
        EXPECT_LT(CommonData::GetShenGao_mode(age - 1, 0, girl), CommonData::GetShenGao_mode(age, 0, girl));
      }
    }
  }
  // Heights outside the table go to the nearest end, 100 to index 0 and 200 to index 3. The pair
  // 166.0 and 166.1 brackets the point where the choice changes from index 0 to 1.
  struct Case {
    float h;
    bool girl;
    int32_t index;
  } cases[] = {{100.0f, false, 0}, {166.0f, false, 0}, {166.1f, false, 1},
               {200.0f, false, 3}, {159.0f, true, 1},  {165.0f, true, 2}};
  for (const auto& c : cases) EXPECT_EQ(CommonData::GetShengaoCloseIndex(c.h, c.girl), c.index) << c.h;
}

TEST(CommonApp, QuitGameAsksTheAppToQuit) {
  platform::sys::FakeAppServices app;
  platform::sys::SetAppServices(&app);
  CommonData::QuitGame();
  EXPECT_EQ(app.quitCount, 1);
  platform::sys::SetAppServices(nullptr);
}

}  // namespace
