#include "core/common/CommonData.h"

int32_t CommonData::GetTuiXiuAge(bool sex, int32_t type) { return type == 0 ? (sex ? 50 : 60) : (sex ? 55 : 65); }
std::string CommonData::GetQQString() { return {}; }
std::string CommonData::GetGameVersion() { return {}; }
int32_t CommonData::GetSWLvlLimit(int32_t) { return 0; }
HotupInitInfo CommonData::InitHotupInitInfo() { return {10.0f, 4.0f, 11.0f, 3.0f}; }
PingJiLimitInfo CommonData::InitLvlExtenInfo(int32_t) { return {}; }
TimeInfo CommonData::GetTimeInfo(int32_t) { return {}; }
int32_t CommonData::GetTimeMonthEnd(const TimeInfo& i) { return i.totalDay - i.day + 30; }
int32_t CommonData::GetTimeYearEnd(const TimeInfo& i) { return i.totalDay - 30 * i.month - i.day + 390; }
int32_t CommonData::RandomBirthday() { return 1; }
std::string CommonData::TimeToStr(int32_t) { return {}; }
std::string CommonData::TimeToStr2(int32_t) { return {}; }
std::string CommonData::SplitStr(std::string_view t) { return std::string(t); }
std::string CommonData::SplitNum(int64_t v) { return std::to_string(v); }
std::string CommonData::MoneySplit(std::string_view d, int32_t) { return std::string(d); }
std::string CommonData::MoneySplit(int64_t m) { return std::to_string(m); }
void CommonData::ResetRandSeed() {}
int32_t CommonData::SeedFromTicks(int64_t) { return 0; }
float CommonData::NormalRand(float u, float) { return u; }
int32_t CommonData::RandList(const std::vector<int32_t>&) { return 0; }
BloodType CommonData::RandBloodType(const std::vector<TempBloodInfo>&) { return BloodType::BloodType_A; }
void CommonData::HandleShenGaoTiZhong(PeopleInfo&) {}
float CommonData::HandleShenGao(bool) { return 170.0f; }
float CommonData::HandleTiZhong(bool, float) { return 60.0f; }
float CommonData::GetShenGao_mode(int32_t, int32_t, bool) { return 0.0f; }
int32_t CommonData::GetShengaoCloseIndex(float, bool) { return 0; }
float CommonData::LinearFunc(float x1, float x2, float y1, float y2, float x) { float t = (x - x1) / (x2 - x1); return (y2 - y1) * t + y1; }
float CommonData::ParabolaFunc(float, float, float, float, float) { return 0.0f; }
bool CommonData::IsCollisionWIthRect(const RectInfo&, const RectInfo&) { return false; }
bool CommonData::IsHaveSameValue(const std::vector<int32_t>&, int32_t) { return false; }
std::string CommonData::ListToString(std::string_view, const std::vector<int32_t>&) { return {}; }
bool CommonData::StringToList(const XmlElement&, std::vector<int32_t>& v, IdRange) { v.clear(); return true; }
std::string CommonData::ListToString(std::string_view, std::span<const float>) { return {}; }
bool CommonData::StringToList(const XmlElement&, std::span<float>) { return true; }
std::string CommonData::ListToString(std::string_view, const OrderedMap<int32_t, TempData>&) { return {}; }
bool CommonData::StringToList(const XmlElement&, OrderedMap<int32_t, TempData>& m, IdRange) { m.Clear(); return true; }
std::string CommonData::ListToString(std::string_view, const OrderedMap<int32_t, TempDataF>&) { return {}; }
bool CommonData::StringToList(const XmlElement&, OrderedMap<int32_t, TempDataF>& m, IdRange) { m.Clear(); return true; }
void CommonData::QuitGame() {}
void CommonData::SetQuitHandler(std::function<void()>) {}
