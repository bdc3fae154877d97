#pragma once
// The built-in Simplified-Chinese texts and the composite texts built from them. One
// language is in effect: every lookup answers from the Simplified-Chinese tables.
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"

class LgManager {
 public:
  LgManager() = delete;

  static const std::string unKnowStr;                // "???"
  static std::vector<std::string> commonLg;          // 421 texts, ids 0..420
  static std::vector<std::string> eventLg;           // empty
  static std::vector<std::string> bingNameLg;        // 58 causes of death
  static std::vector<std::string> simsnameLg;        // 74 restaurant names
  static const std::vector<std::string>& strunit();  // 256 power-of-ten unit words

  // Builds commonLg, eventLg, bingNameLg and simsnameLg (start-up; running it again is harmless).
  static void InitAllLg();

  // Entry _id of commonLg; "???" outside 0..420. Builds the tables on first use when
  // InitAllLg has not run yet.
  static std::string GetLgById(int32_t _id);
  static std::string GetEventLgById(int32_t _id);
  // A restaurant name drawn uniformly by the engine generator.
  static std::string RandomSimsLgById();
  // Text 24 "{0}: {1}".
  static std::string GetKeyValue(const std::string& keystr, const std::string& v);
  static std::string GetKeyValue(int32_t lgid, const std::string& v);
  static std::string GetKeyValue(int32_t lgid, int32_t v);
  // "{0} +{1}" for v >= 0, "{0} -{1}" with -v otherwise.
  static std::string GetNumChangeStr(const std::string& keystr, int64_t v);
  // 0: text 144; 1..45: tier text 275 + (lvl-1)/5 with step (lvl-1)%5+1; 46+: 宗师(lvl-46)星.
  static std::string GetStarRank(int32_t lvl);
  // Text 198 "Lv.{0}".
  static std::string GetLvlStr(int32_t lvl);
  // "花费: 钻石x5".
  static std::string GetCostZhuanShiLg(int32_t v);
  // Text 351 "(钻石:{0})".
  static std::string GetZSCostStr(int32_t zs);
  // true: "女" (text 140); false: "男" (text 141).
  static std::string GetSex(bool sex);
  // Seniority: year >= 2: text 92 with year - 1; else text 93 with the month.
  static std::string GetGongLing(int32_t workday);
  // Text 246 "{0}cm/{1}kg": height truncated, weight with one decimal.
  static std::string GetShenGaoTiZhong(float shengao, float tizhong);
  // Texts 3..6 for loadOk, loading, playOk, playError; "???" otherwise.
  static std::string GetPlayAdsLog(AdsState nCode);
  // Entry min(index, 255) of strunit (negative indexes give entry 0).
  static std::string GetMoneyUnit(int32_t index);
  // "{0}%" with two decimals.
  static std::string GetMYDStr(float v);
  // Text targetid with year, month, day.
  static std::string ConverTime(int32_t targetid, const TimeInfo& info);
  static std::string GetGameDayStr(const TimeInfo& info);
  static std::string GetGameDayStr(int32_t day);
  static std::string GetGameDayStr2(const TimeInfo& info);
  // "{0} {1:D2}:{2:D2}:{3:D2}" with a random hour [0,24), minute and second [1,60).
  static std::string RadomTimestr(const TimeInfo& info);
  static std::string GetAge(int32_t day, int32_t age);
  static std::string ZhiShiShuiPingDuStr(int32_t v);
};

// Builds the text tables.
class Chinese_01 {
 public:
  Chinese_01() = default;
  static void InitCommonLg(std::vector<std::string>& table);
  static void InitEventLg(std::vector<std::string>& table);
  static void InitSimsNameLg(std::vector<std::string>& table);
  static void InitBingNameLg(std::vector<std::string>& table);
};

// One language entry for a list (no screen lists languages).
class GameLgInfo : public CellDataInfo {
 public:
  LgType lgType = LgType::cn;
  LgTempInfo GetTempInfo() const;
  std::string GetName() const override;
};
