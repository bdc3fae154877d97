/*
 * Turns enum values into display texts, picture paths and table entries, and derives two kinds: a
 * random place and the zodiac sign of a day. Names either come from the language table, as a fixed
 * base id plus the enum's integer, or from tables here indexed by that integer. Enum order, table
 * order and text ids therefore have to change together. The two shared tables are built on first
 * use and stay constant afterwards.
 */
#include "core/common/DataEnum.h"

#include "core/common/CommonStruct.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Random.h"
#include "staff/PeoAttrInfo.h"

const std::string DataEnum::unkonwstr = "unKonw";

const std::vector<std::string>& DataEnum::placename_cn() {
  static const std::vector<std::string> table{"河北", "山西", "辽宁", "吉林", "黑龙江", "江苏", "浙江",
                                              "安徽", "福建", "江西", "山东", "河南",   "湖北", "湖南",
                                              "广东", "海南", "四川", "贵州", "云南",   "陕西", "甘肃",
                                              "青海", "台湾", "北京", "天津", "上海",   "重庆", "unKonw"};
  return table;
}

const std::vector<LgTempInfo>& DataEnum::lgtempinfoarr() {
  static const std::vector<LgTempInfo> table{
      {LgType::cn, "简体中文"}, {LgType::en, "English"}, {LgType::t_cn, "繁體中文"}, {LgType::count, "xxx"}};
  return table;
}

std::string DataEnum::GetZiChanType(ZiChanType type) {
  switch (type) {
    case ZiChanType::money: return LgManager::GetLgById(26);
    case ZiChanType::sw: return LgManager::GetLgById(27);
    case ZiChanType::zs: return LgManager::GetLgById(43);
  }
  return "???";
}

// Attribute names occupy consecutive text ids, so PeoAttr_jk (4) reads text 98.
std::string DataEnum::PeoAttrName(PeoAttr ptype) { return LgManager::GetLgById(94 + EnumInt(ptype)); }

std::string DataEnum::PeoAttrChange(const PeoAttrInfo& attrinfo) {
  return FormatText("「{0}」",
                    LgManager::GetNumChangeStr(PeoAttrName(static_cast<PeoAttr>(attrinfo.peoAttr)), attrinfo.num));
}

// Puts the single-change texts one after another with no separator, as each brings its own
// brackets. An empty list gives "( ) ".
std::string DataEnum::PeoAttrChange(const std::vector<PeoAttrInfo>& infoList) {
  std::string s = "( ";
  for (const auto& info : infoList) s = FormatText("{0}{1}", s, PeoAttrChange(info));
  return s + ") ";
}

std::string DataEnum::GetXueLiType(XueLiType ptype) { return LgManager::GetLgById(104 + EnumInt(ptype)); }

PlaceType DataEnum::RandomPlace() {
  return static_cast<PlaceType>(platform::sys::EngineRandom().Range(0, EnumInt(PlaceType::PlaceType_count)));
}

std::string DataEnum::PlaceName(PlaceType type) {
  // One language is in effect (cn), so the Chinese names always answer.
  int32_t i = EnumInt(type);
  // Entry 27 is the closing "unKonw", so PlaceType_count and stray values get that text instead of
  // indexing outside the 28 entries.
  if (i < 0 || i > 27) i = 27;
  return placename_cn()[static_cast<size_t>(i)];
}

XingZuo DataEnum::GetXingZuo(int32_t day) {
  static const XingZuoTime ranges[11] = {{1, 21, 2, 19},  {2, 20, 3, 20},   {3, 21, 4, 20},  {4, 21, 5, 21},
                                         {5, 22, 6, 21},  {6, 22, 7, 23},   {7, 24, 8, 23},  {8, 24, 9, 23},
                                         {9, 24, 10, 23}, {10, 24, 11, 22}, {11, 23, 12, 21}};
  // Day 360 becomes 0, which no range contains, so the year's last day falls through to Capricorn
  // like its neighbours.
  const int32_t d = day % 360;
  for (int i = 0; i < 11; ++i) {
    // Day of the year with 30-day months, 30 * (month - 1) + day: 21 January gives 21 and 19
    // February gives 49, so days 21 to 49 are Aquarius.
    const int32_t first = 30 * ranges[i].month0 + ranges[i].day0 - 30;
    const int32_t last = 30 * ranges[i].month1 + ranges[i].day1 - 30;
    if (first <= d && d <= last) return static_cast<XingZuo>(i);
  }
  // Capricorn spans the turn of the year (352 to 359, then 0 to 20), which a single first-to-last
  // test cannot express, so it is the fallback.
  return XingZuo::XingZuo_mojie;
}

std::string DataEnum::XingZuoName(XingZuo ptype) { return LgManager::GetLgById(619 + EnumInt(ptype)); }

std::string DataEnum::GetXZFile(XingZuo type) {
  // Same order as XingZuo, since the sign's value is the index.
  static const char* const files[12] = {"xingzuo/shuipingzuo", "xingzuo/shuangyuzuo", "xingzuo/baiyangzuo",
                                        "xingzuo/jinniuzuo",   "xingzuo/shuangzizuo", "xingzuo/juxiezuo",
                                        "xingzuo/shizizuo",    "xingzuo/chunvzuo",    "xingzuo/tianpingzuo",
                                        "xingzuo/tianxiezuo",  "xingzuo/sheshouzuo",  "xingzuo/mojiezuo"};
  const int32_t i = EnumInt(type);
  if (i < 0 || i > 11) return "";
  return files[i];
}

LgTempInfo DataEnum::GetLgTempInfo(LgType lgtype) {
  int32_t i = EnumInt(lgtype);
  if (i < 0 || i > 3) i = 3;
  return lgtempinfoarr()[static_cast<size_t>(i)];
}
