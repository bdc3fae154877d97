#pragma once
// Shared helpers of the whole game (static, no state of their own): fixed limits, star-rank
// bonuses, base timings, the 360-day calendar, money/number/duration texts, random draws,
// curves, and the list and map codecs of the save sections.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"

class PeopleInfo;

// The ids a codec reader accepts: minId <= id < maxIdExclusive. Entries with other ids are
// skipped with a diagnostic line.
struct IdRange {
  int32_t minId = std::numeric_limits<int32_t>::min();
  int64_t maxIdExclusive = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  bool Contains(int32_t id) const { return id >= minId && id < maxIdExclusive; }
  // The ids 0 .. count-1 (an enum with a count member).
  static IdRange Count(int32_t count) { return IdRange{0, count}; }
};

class CommonData {
 public:
  CommonData() = delete;

  // ---- Fixed values
  static int32_t GetMaxStarRank() { return 66; }
  static int32_t GetFileCount() { return 15; }
  static int32_t GetFileOffset() { return 58; }
  static int32_t GetAddZCLimit() { return 30; }
  // Minutes of double speed per rewarded ad (30) and the most that may be held (120).
  static void GetJiasuConfig(int32_t& jiasutime, int32_t& timelimit) {
    jiasutime = 30;
    timelimit = 120;
  }
  // Minutes of the tenfold tap bonus per rewarded ad (60) and the most that may be held (240).
  static void GetJinSHouZHiConfig(int32_t& jiasutime, int32_t& timelimit) {
    jiasutime = 60;
    timelimit = 240;
  }
  // The wait after a money, reputation or diamond top-up by ad (its cool-down kind), in
  // seconds; 0 for the other cool-downs.
  static int32_t GetAdsWaitSeconds(TimeCDType type) {
    switch (type) {
      case TimeCDType::money_ads: return 120;
      case TimeCDType::shengwang_ads: return 180;
      case TimeCDType::zhuanshi_ads: return 150;
      default: return 0;
    }
  }
  static int32_t PeoAttrMax() { return 300; }
  static int32_t PetsAttrMax() { return PeoAttrMax(); }
  static int32_t WagesYearAddRate() { return 5; }
  static int32_t LeaveJobLimit() { return 100; }
  static int32_t GetAdultAge() { return 18; }
  static int32_t GetBeginYear() { return 2022; }
  static int32_t GetBeginDay() { return GetBeginYear() * YearNum; }
  // Retirement age; sex true = female. type 0: 50 / 60; other types: 55 / 65.
  static int32_t GetTuiXiuAge(bool sex, int32_t type);
  static constexpr int32_t YearNum = 360;
  static constexpr int32_t MonthNum = 30;
  static constexpr int32_t WeekNum = 7;
  static constexpr int32_t ShengGaoLvlNum = 4;
  static constexpr int32_t ShenGao_MaxAge = 18;
  // The contact group number (a build setting).
  static std::string GetQQString();
  // "Android v0.4".
  static std::string GetGameVersion();

  // Reputation limit of a star rank: 0 below 0, the table for 0..16, 99999 from 17 on.
  static int32_t GetSWLvlLimit(int32_t hotelLvl);
  // The restaurant's base timings: 10, 4, 11, 3 seconds.
  static HotupInitInfo InitHotupInitInfo();
  // The five bonuses of a star rank; every other field 0.
  static PingJiLimitInfo InitLvlExtenInfo(int32_t lvl);

  // ---- Calendar
  static TimeInfo GetTimeInfo(int32_t day);
  static int32_t GetTimeMonthEnd(const TimeInfo& info);
  static int32_t GetTimeYearEnd(const TimeInfo& info);
  static int32_t ConverTodayDate(int32_t m, int32_t d) { return m * 100 + d; }
  static int32_t GetDaysByOffset(int32_t curday, int32_t offset) { return curday + offset; }
  // Uniform draw in 1..360.
  static int32_t RandomBirthday();

  // ---- Texts
  // "{0:D2}:{1:D2}:{2:D2}" of hours, minutes, seconds; hours are not wrapped (100:00:00).
  static std::string TimeToStr(int32_t s);
  // "{0}s".
  static std::string TimeToStr2(int32_t s);
  // "," between groups of three digits from the right; a leading "-" stays in front; texts
  // shorter than 4 characters come back unchanged.
  static std::string SplitStr(std::string_view text);
  static std::string SplitNum(int64_t v);
  // The money text: "¥" + grouped digits, or for texts longer than `limit` the short form
  // "¥" + grouped leading digits + "." + three digits + a power-of-ten unit word.
  static std::string MoneySplit(std::string_view digits, int32_t limit);
  static std::string MoneySplit(int64_t money);

  // ---- Random draws (the engine's seeded generator)
  // Seeds the engine generator with the device's local date-time in ticks (100 ns since
  // 1 January of year 1) mod 300,000,000.
  static void ResetRandSeed();
  // The seed ResetRandSeed would use for the given ticks.
  static int32_t SeedFromTicks(int64_t ticks);
  // Normal draw (Box-Muller, single precision); d <= 0 gives u.
  static float NormalRand(float u, float d);
  // Weighted pick over cumulative weights; index 0 also wins a draw equal to the sum.
  static int32_t RandList(const std::vector<int32_t>& ratelist);
  // RandList over the rates; an empty list logs an error line and gives BloodType_A.
  static BloodType RandBloodType(const std::vector<TempBloodInfo>& rows);
  // Height, then weight of a new person (reads Sex, sets ShenGao and TiZhong).
  static void HandleShenGaoTiZhong(PeopleInfo& person);
  static float HandleShenGao(bool sex);
  static float HandleTiZhong(bool sex, float shengao);
  // Reference height tables: age clamped to 0..18, index 0..3 (clamped), sex true = girls.
  static float GetShenGao_mode(int32_t age, int32_t index, bool sex);
  // Index (0..3) of the nearest age-18 entry; the first of equally near ones.
  static int32_t GetShengaoCloseIndex(float height, bool sex);

  // ---- Curves and small tests (single precision, each step in the order written, so that a
  // compiler cannot regroup the arithmetic and results stay the same on every build)
  // t = (x - x1) / (x2 - x1); (y2 - y1) * t + y1. No clamping.
  static float LinearFunc(float x1, float x2, float y1, float y2, float x);
  // Parabola through (x1, yc) and (x2, yc) with vertex yv at the midpoint.
  static float ParabolaFunc(float x1, float x2, float yCrossover, float yVertex, float x);
  // False when the rectangles are apart (touching counts as apart).
  static bool IsCollisionWIthRect(const RectInfo& rect1, const RectInfo& rect2);
  static bool IsHaveSameValue(const std::vector<int32_t>& list, int32_t key);

  // ---- Save-section codecs
  // Writers return "" for an empty collection (the caller then writes no element).
  // Readers never throw: a missing element leaves the collection as it was, a bad piece
  // (not a number, a non-finite float, an id outside `ids`, a repeated id, a piece beyond the
  // array) is skipped with a diagnostic line, and the result is false when anything was
  // skipped.
  //
  // Integer list: "<key>3,5,8</key>". The reader clears the list first.
  static std::string ListToString(std::string_view key, const std::vector<int32_t>& values);
  static bool StringToList(const XmlElement& element, std::vector<int32_t>& values, IdRange ids = {});
  // Fixed-length float array: "<key>0.5,120</key>". The reader does not clear; piece i goes
  // to place i; pieces beyond the array are ignored.
  static std::string ListToString(std::string_view key, std::span<const float> values);
  static bool StringToList(const XmlElement& element, std::span<float> values);
  // Maps by 32-bit id: "<key>\n<p id=\"3\" v=\"5\"/>\n</key>\n". The reader clears the map
  // first; of repeated ids the first is kept.
  static std::string ListToString(std::string_view key, const OrderedMap<int32_t, TempData>& map);
  static bool StringToList(const XmlElement& element, OrderedMap<int32_t, TempData>& map, IdRange ids = {});
  static std::string ListToString(std::string_view key, const OrderedMap<int32_t, TempDataF>& map);
  static bool StringToList(const XmlElement& element, OrderedMap<int32_t, TempDataF>& map, IdRange ids = {});

  // ---- Application
  // Asks the application to quit (the main loop runs its quit path).
  static void QuitGame();
};
