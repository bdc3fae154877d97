#include "core/common/DataEnum.h"

const std::string DataEnum::unkonwstr = "unKonw";
const std::vector<std::string>& DataEnum::placename_cn() { static std::vector<std::string> t(28, "unKonw"); return t; }
const std::vector<LgTempInfo>& DataEnum::lgtempinfoarr() {
  static const std::vector<LgTempInfo> t{{LgType::cn, "简体中文"}, {LgType::en, "English"}, {LgType::t_cn, "繁體中文"}, {LgType::count, "xxx"}};
  return t;
}
std::string DataEnum::GetZiChanType(ZiChanType) { return {}; }
std::string DataEnum::PeoAttrName(PeoAttr) { return {}; }
std::string DataEnum::PeoAttrChange(const PeoAttrInfo&) { return {}; }
std::string DataEnum::PeoAttrChange(const std::vector<PeoAttrInfo>&) { return {}; }
std::string DataEnum::GetXueLiType(XueLiType) { return {}; }
PlaceType DataEnum::RandomPlace() { return PlaceType::PlaceType_0; }
std::string DataEnum::PlaceName(PlaceType) { return {}; }
XingZuo DataEnum::GetXingZuo(int32_t) { return XingZuo::XingZuo_mojie; }
std::string DataEnum::XingZuoName(XingZuo) { return "???"; }
std::string DataEnum::GetXZFile(XingZuo) { return {}; }
LgTempInfo DataEnum::GetLgTempInfo(LgType t) { int i = static_cast<int>(t); if (i < 0 || i > 3) i = 3; return lgtempinfoarr()[i]; }
