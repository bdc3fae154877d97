// Enum display texts and the list-item base.
#include <gtest/gtest.h>

#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/text/LgManager.h"
#include "staff/PeoAttrInfo.h"

namespace {

// Pins the numbers behind the names. An enumerator inserted in the middle shifts the later ones
// that have no value of their own, and the checks on the end and count entries notice this.
TEST(CommonDataEnum, ValuesThatOthersRelyOn) {
  EXPECT_EQ(EnumInt(CaiType::guodi_cy_2), 6);
  EXPECT_EQ(EnumInt(CaiType::guodi_guowai_9), 37);
  EXPECT_EQ(EnumInt(CaiType::guodi_end), 38);
  EXPECT_EQ(EnumInt(CaiType::zhanliao_end), 1010);
  EXPECT_EQ(EnumInt(CaiType::caipin_17), 2016);
  EXPECT_EQ(EnumInt(CaiType::caiping_end), 2063);
  EXPECT_EQ(EnumInt(CaiType::yinliao_end), 3010);
  EXPECT_EQ(EnumInt(GameEventType::event_haoping), 5);
  EXPECT_EQ(EnumInt(TaskType::task_count), 18);
  EXPECT_EQ(EnumInt(PlaceType::PlaceType_count), 27);
  EXPECT_EQ(EnumInt(ProductType::type_count), 21);
  EXPECT_EQ(EnumInt(FenDianType::count), 20);
}

TEST(CommonDataEnum, DisplayTexts) {
  EXPECT_EQ(DataEnum::GetZiChanType(ZiChanType::money), "资金");
  EXPECT_EQ(DataEnum::GetZiChanType(ZiChanType::sw), "声望");
  EXPECT_EQ(DataEnum::GetZiChanType(ZiChanType::zs), "钻石");
  EXPECT_EQ(DataEnum::GetZiChanType(static_cast<ZiChanType>(7)), "???");
  EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr::PeoAttr_nl), "能力");
  EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr::PeoAttr_jk), "健康");
  EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr::PeoAttr_count), "心情");
  EXPECT_EQ(DataEnum::GetXueLiType(XueLiType::xiaoxue), "小学");
  EXPECT_EQ(DataEnum::GetXueLiType(XueLiType::boshihou), "博士后");
  EXPECT_EQ(DataEnum::GetXueLiType(XueLiType::XueLiType_count), "xx");
  EXPECT_EQ(DataEnum::PlaceName(PlaceType::PlaceType_0), "河北");
  EXPECT_EQ(DataEnum::PlaceName(PlaceType::PlaceType_26), "重庆");
  EXPECT_EQ(DataEnum::PlaceName(static_cast<PlaceType>(40)), "unKonw");
  // Negative values need the fallback as well; checking only the upper bound would index before
  // the start of a table.
  EXPECT_EQ(DataEnum::PlaceName(static_cast<PlaceType>(-2)), "unKonw");
  EXPECT_EQ(DataEnum::XingZuoName(XingZuo::XingZuo_shuiping), "???");
  EXPECT_EQ(DataEnum::GetXZFile(XingZuo::XingZuo_tiancheng), "xingzuo/tianpingzuo");
  EXPECT_EQ(DataEnum::GetXZFile(static_cast<XingZuo>(12)), "");
  EXPECT_EQ(DataEnum::GetLgTempInfo(LgType::t_cn).name, "繁體中文");
  EXPECT_EQ(DataEnum::GetLgTempInfo(static_cast<LgType>(9)).name, "xxx");
}

// A gain gets an explicit plus sign, while a loss already carries its minus. The outer brackets
// and the trailing space remain even for an empty list.
TEST(CommonDataEnum, AttributeChangeList) {
  const std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr::PeoAttr_nl, 5), PeoAttrInfo(PeoAttr::PeoAttr_yz, -2)};
  EXPECT_EQ(DataEnum::PeoAttrChange(changes), "( 「能力 +5」「颜值 -2」) ");
  EXPECT_EQ(DataEnum::PeoAttrChange(std::vector<PeoAttrInfo>{}), "( ) ");
}

// The days sit on both sides of the sign boundaries: 49 is the last day of one sign and 50 the
// first of the next. The sign that begins on day 352 runs over the end of the 360-day year, so 380
// still belongs to it, as do days 0 to 20. Day 381 is 360 + 21 and gives the same sign as day 21.
TEST(CommonDataEnum, ZodiacSignOfADay) {
  struct Case {
    int day;
    XingZuo sign;
  } cases[] = {
      {21, XingZuo::XingZuo_shuiping},  {49, XingZuo::XingZuo_shuiping}, {50, XingZuo::XingZuo_shuangyu},
      {351, XingZuo::XingZuo_sheshou},  {352, XingZuo::XingZuo_mojie},   {380, XingZuo::XingZuo_mojie},
      {381, XingZuo::XingZuo_shuiping}, {0, XingZuo::XingZuo_mojie},     {20, XingZuo::XingZuo_mojie},
      {204, XingZuo::XingZuo_shizi},    {233, XingZuo::XingZuo_shizi},   {234, XingZuo::XingZuo_chunv},
  };
  for (const auto& c : cases) EXPECT_EQ(DataEnum::GetXingZuo(c.day), c.sign) << c.day;
}

TEST(CommonCellDataInfo, BaseItemAndLanguageItem) {
  CellDataInfo item;
  EXPECT_FALSE(item.IsSelected);
  EXPECT_EQ(item.GetName(), "XXX");
  GameLgInfo lg;
  // Reading through a base reference checks that GetName is dispatched to the derived class. The
  // name is also worked out at each call, since changing lgType below changes the text seen
  // through the same reference.
  const CellDataInfo& asBase = lg;
  EXPECT_FALSE(asBase.IsSelected);
  EXPECT_EQ(asBase.GetName(), "简体中文");
  lg.lgType = LgType::en;
  EXPECT_EQ(asBase.GetName(), "English");
}

}  // namespace
