#include "core/text/LgManager.h"

const std::string LgManager::unKnowStr = "???";
std::vector<std::string> LgManager::commonLg;
std::vector<std::string> LgManager::eventLg;
std::vector<std::string> LgManager::bingNameLg;
std::vector<std::string> LgManager::simsnameLg;
const std::vector<std::string>& LgManager::strunit() { static std::vector<std::string> t(256); return t; }
void LgManager::InitAllLg() {}
std::string LgManager::GetLgById(int32_t) { return unKnowStr; }
std::string LgManager::GetEventLgById(int32_t) { return unKnowStr; }
std::string LgManager::RandomSimsLgById() { return {}; }
std::string LgManager::GetKeyValue(const std::string& k, const std::string& v) { return k + ": " + v; }
std::string LgManager::GetKeyValue(int32_t, const std::string& v) { return v; }
std::string LgManager::GetKeyValue(int32_t, int32_t v) { return std::to_string(v); }
std::string LgManager::GetNumChangeStr(const std::string& k, int64_t) { return k; }
std::string LgManager::GetStarRank(int32_t) { return {}; }
std::string LgManager::GetLvlStr(int32_t) { return {}; }
std::string LgManager::GetCostZhuanShiLg(int32_t) { return {}; }
std::string LgManager::GetZSCostStr(int32_t) { return {}; }
std::string LgManager::GetSex(bool) { return {}; }
std::string LgManager::GetGongLing(int32_t) { return {}; }
std::string LgManager::GetShenGaoTiZhong(float, float) { return {}; }
std::string LgManager::GetPlayAdsLog(AdsState) { return {}; }
std::string LgManager::GetMoneyUnit(int32_t) { return {}; }
std::string LgManager::GetMYDStr(float) { return {}; }
std::string LgManager::ConverTime(int32_t, const TimeInfo&) { return {}; }
std::string LgManager::GetGameDayStr(const TimeInfo&) { return {}; }
std::string LgManager::GetGameDayStr(int32_t) { return {}; }
std::string LgManager::GetGameDayStr2(const TimeInfo&) { return {}; }
std::string LgManager::RadomTimestr(const TimeInfo&) { return {}; }
std::string LgManager::GetAge(int32_t, int32_t) { return {}; }
std::string LgManager::ZhiShiShuiPingDuStr(int32_t) { return {}; }
void Chinese_01::InitCommonLg(std::vector<std::string>& t) { t.assign(421, ""); }
void Chinese_01::InitEventLg(std::vector<std::string>& t) { t.clear(); }
void Chinese_01::InitSimsNameLg(std::vector<std::string>& t) { t.assign(74, ""); }
void Chinese_01::InitBingNameLg(std::vector<std::string>& t) { t.assign(58, ""); }
LgTempInfo GameLgInfo::GetTempInfo() const { return DataEnum::GetLgTempInfo(lgType); }
std::string GameLgInfo::GetName() const { return GetTempInfo().name; }
