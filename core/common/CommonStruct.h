#pragma once
// Small value types shared by the core, the simulation and the interface.
#include <cstdint>

// A current value against a required one, or the two parts of an income.
struct CommonStruct2 {
  int64_t cur = 0;
  int64_t max = 0;
};

// Calendar split of a day number: 360-day years of twelve 30-day months and four 90-day
// quarters (CommonData::GetTimeInfo).
struct TimeInfo {
  int32_t totalDay = 0;
  int32_t year = 0;
  int32_t month = 0;    // 1..12
  int32_t day = 0;      // day of the month, 1..30
  int32_t jidu = 0;     // quarter, 1..4
  int32_t jiduday = 0;  // day of the quarter, 1..90
  int32_t yearday = 0;  // day of the year, 1..360

  // The last day of its month.
  bool IsMonthEnd() const { return day == 30; }
};

// Requirements and bonuses of one star rank. The pairs (current, target) are filled by the
// star-rank terms; the bonuses by CommonData::InitLvlExtenInfo.
struct PingJiLimitInfo {
  int32_t lvl = 0;
  CommonStruct2 foodscore;
  CommonStruct2 roomscore;
  CommonStruct2 tablenum;
  CommonStruct2 unlockotherproduct;
  CommonStruct2 otherproductlvl;
  int32_t laikesudu = 0;      // guest arrival speed-up, percent
  int32_t waitnum = 0;        // guest groups that may queue
  int32_t offlinetime = 0;    // most minutes of absence credited
  int32_t incomeaddrate = 0;  // bonus on every bill, percent
  int32_t moneyaddrate = 0;   // money reward of reaching the rank, percent of the money held

  // Clears the rank and the requirement pairs; the bonuses stay as they are.
  void Reset() {
    lvl = 0;
    foodscore = {};
    roomscore = {};
    tablenum = {};
    unlockotherproduct = {};
    otherproductlvl = {};
  }
};

// The restaurant's base timings in seconds (CommonData::InitHotupInitInfo).
struct HotupInitInfo {
  float laikecd = 0.0f;    // between two guest arrivals at star rank 0
  float diancaicd = 0.0f;  // ordering
  float yongcancd = 0.0f;  // eating
  float jiezhancd = 0.0f;  // checkout
};

// A rectangle: position and size in single precision (CommonData::IsCollisionWIthRect).
struct RectInfo {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// General-purpose pair and triple of integers.
struct Data_2 {
  Data_2(int32_t a, int32_t b) : v1(a), v2(b) {}
  int32_t v1;
  int32_t v2;
};
struct Data_3 {
  Data_3(int32_t a, int32_t b, int32_t c) : v1(a), v2(b), v3(c) {}
  int32_t v1;
  int32_t v2;
  int32_t v3;
};

// First and last (month, day) of a zodiac range.
struct XingZuoTime {
  XingZuoTime(int32_t m0, int32_t d0, int32_t m1, int32_t d1) : month0(m0), day0(d0), month1(m1), day1(d1) {}
  int32_t month0;
  int32_t day0;
  int32_t month1;
  int32_t day1;
};
