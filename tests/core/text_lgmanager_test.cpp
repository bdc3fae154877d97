// The text table and the composite texts built from it.
#include <gtest/gtest.h>

#include <string>

#include "core/BuildSettings.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Random.h"

namespace {

// Checks the text tables of LgManager and the lookups that build longer texts from them. The first
// tests fix table sizes, exact wording and the answer for ids outside a table. The later ones
// cover ranks, number units, labelled values, dates and ad results, where a number selects or
// fills a text. The date test also replaces the engine's random source, which is shared state, and
// puts it back at the end.
TEST(TextTable, SizesAndOutOfRangeIds) {
  LgManager::InitAllLg();
  EXPECT_EQ(LgManager::commonLg.size(), 421u);
  EXPECT_EQ(LgManager::simsnameLg.size(), 74u);
  EXPECT_EQ(LgManager::bingNameLg.size(), 58u);
  EXPECT_EQ(LgManager::strunit().size(), 256u);
  EXPECT_TRUE(LgManager::eventLg.empty());
  EXPECT_EQ(LgManager::GetLgById(-1), "???");
  EXPECT_EQ(LgManager::GetLgById(421), "???");
  EXPECT_EQ(LgManager::GetLgById(420), "");
  // The event table has no entries, so even id 0 is out of range.
  EXPECT_EQ(LgManager::GetEventLgById(0), "???");
}

TEST(TextTable, TextsAreCopiedExactly) {
  // Runs of blanks, full-width punctuation, line breaks, quotes, markup, trailing blanks.
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {0, "确  定"},
      {2, "提  示"},
      {7, "<color=red>是否决定删除「{0}」号存档？\n（该操作不可逆，请谨慎决定！）</color>"},
      {22, "网络连接失败！！\n～～请重新尝试～～"},
      {24, "{0}: {1}"},
      {37, "{0:D2}年{1:D2}月{2:D2}日"},
      {43, "钻石"},
      {46, "资金不足！"},
      {144, "暂无等级"},
      {275, "黑铁"},
      {284, "宗师"},
      {381, "菌菇火锅是养生火锅的一种，产自云南，是一种素食火锅。菌菇火锅无论是在餐前、餐中、餐后都有绝佳的风味表现 "},
      {405,
       "大有“辣死人不偿命”的韩国风情。在这种火锅的底部放的尽是辣椒油和辣椒粉等辣味调料。上面盖满了肉块和肥鸡块，吃时会辣出大汗、眼泪，真可谓\"辣死人，乐死人\""},
      {415,
       "完成奖励：\n1.来客速度：+{0}% \n2.排队桌数：{1}桌\n3.离线时长：{2}分钟\n4.收益加成：{3}%\n5.总资金  ：+{4}%"},
      {414, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LgManager::GetLgById(c.id), c.text) << c.id;
  EXPECT_EQ(LgManager::simsnameLg[0], "不会倒闭火锅");
  EXPECT_EQ(LgManager::simsnameLg[34], LgManager::simsnameLg[37]);  // a name that stands twice
  EXPECT_EQ(LgManager::simsnameLg[73], "唐帛衣客火锅");
  EXPECT_EQ(LgManager::bingNameLg[15], "偷q被打");
  EXPECT_EQ(LgManager::bingNameLg[57], "一顿饭吃了大餐龙虾，酸菜，鱼子酱，烟熏鲱鱼、香槟和14份甜点，因消化问题");
}

TEST(TextTable, BuildSettingsInsideTexts) {
  // The expected texts are built from these constants, so a changed title or group needs no edit
  // here.
  const std::string title = BuildSettings::kOtherProductTitle;
  const std::string group = BuildSettings::kContactGroup;
  EXPECT_EQ(LgManager::GetLgById(270), title + " 官方1群");
  for (int id : {307, 326}) {
    const std::string t = LgManager::GetLgById(id);
    // Finding the text at position 0 with rfind is a prefix test.
    EXPECT_EQ(t.rfind("本游戏由zorvik业余时间开发完成！\n", 0), 0u) << id;
    // The closing full-width bracket takes three bytes in UTF-8, hence the 3 added to the group's
    // length.
    EXPECT_EQ(t.substr(t.size() - group.size() - 3), group + "）") << id;
  }
  // Text 311, the loan confirmation's format, is the loan question alone.
  EXPECT_EQ(FormatText(LgManager::GetLgById(311), CommonData::MoneySplit(50000), CommonData::MoneySplit(4500), 12),
            "是否确认申请贷款？\n贷款金额：¥50,000\n每月还款：¥4,500\n还款期限：12个月");
}

// Levels 1 to 45 run in ranks of five stars: the rank is (lvl - 1) / 5 and the star (lvl - 1) % 5
// + 1, so 23 gives rank 4, counted from 0, and star 3. From 46 on the top rank has no such limit
// and shows lvl - 46 stars. Zero and below have no rank.
TEST(TextLookups, StarRankNames) {
  struct Case {
    int lvl;
    const char* name;
  } cases[] = {
      {0, "暂无等级"}, {1, "黑铁1星"},  {5, "黑铁5星"},  {6, "青铜1星"},  {11, "白银1星"},  {23, "铂金3星"},
      {40, "超凡5星"}, {45, "王者5星"}, {46, "宗师0星"}, {47, "宗师1星"}, {66, "宗师20星"}, {-3, "暂无等级"},
  };
  for (const auto& c : cases) EXPECT_EQ(LgManager::GetStarRank(c.lvl), c.name) << c.lvl;
}

// The index is read as bits: the low two choose among the first four words, and 4, 8, 16, 32, 64
// and 128 each add one larger unit. So 13 = 8 + 4 + 1 joins the words of 1, 4 and 8. Indexes
// outside 0 to 255 are clamped, not wrapped: 1000 gives the same word as 255.
TEST(TextLookups, UnitWords) {
  struct Case {
    int index;
    const char* word;
  } cases[] = {
      {0, "个"},
      {1, "十"},
      {2, "百"},
      {3, "千"},
      {4, "万"},
      {5, "十万"},
      {7, "千万"},
      {8, "亿"},
      {12, "万亿"},
      {13, "十万亿"},
      {15, "千万亿"},
      {16, "兆"},
      {17, "十兆"},
      {20, "万兆"},
      {21, "十万兆"},
      {24, "亿兆"},
      {28, "万亿兆"},
      {32, "京"},
      {64, "垓"},
      {128, "秭"},
      {255, "千万亿兆京垓秭"},
      {1000, "千万亿兆京垓秭"},
      {-1, "个"},
  };
  for (const auto& c : cases) EXPECT_EQ(LgManager::GetMoneyUnit(c.index), c.word) << c.index;
}

TEST(TextLookups, CompositeTexts) {
  EXPECT_EQ(LgManager::GetKeyValue("资金", "¥5"), "资金: ¥5");
  // The label can also be given as a text id, here 26, instead of the text itself.
  EXPECT_EQ(LgManager::GetKeyValue(26, std::string("¥5")), "资金: ¥5");
  EXPECT_EQ(LgManager::GetKeyValue(27, 12), "声望: 12");
  EXPECT_EQ(LgManager::GetNumChangeStr("颜值", 0), "颜值 +0");
  EXPECT_EQ(LgManager::GetNumChangeStr("颜值", -3), "颜值 -3");
  // Written as a subtraction because 9223372036854775808 does not fit in long long before the
  // minus sign applies.
  EXPECT_EQ(LgManager::GetNumChangeStr("x", -9223372036854775807LL - 1), "x -9223372036854775808");
  EXPECT_EQ(LgManager::GetCostZhuanShiLg(5), "花费: 钻石x5");
  EXPECT_EQ(LgManager::GetZSCostStr(30), "(钻石:30)");
  EXPECT_EQ(LgManager::GetLvlStr(7), "Lv.7");
  EXPECT_EQ(LgManager::GetSex(true), "女");
  EXPECT_EQ(LgManager::GetSex(false), "男");
  // The height is cut to whole centimetres, 171.9 to 171, while the weight is rounded to one
  // decimal, 65.25 to 65.3.
  EXPECT_EQ(LgManager::GetShenGaoTiZhong(171.9f, 65.25f), "171cm/65.3kg");
  EXPECT_EQ(LgManager::GetShenGaoTiZhong(160.0f, 50.0f), "160cm/50.0kg");
  // The value is already a percentage and is not multiplied by 100.
  EXPECT_EQ(LgManager::GetMYDStr(12.5f), "12.50%");
  EXPECT_EQ(LgManager::ZhiShiShuiPingDuStr(4), "重新尝试 +4");
  EXPECT_EQ(LgManager::GetAge(1, 20), "解锁存档位成功！");
}

TEST(TextLookups, SeniorityAndCalendarDates) {
  struct Case {
    int workday;
    const char* text;
  } cases[] = {{1, "1个月"}, {31, "2个月"}, {360, "12个月"}, {361, "1年"}, {1081, "3年"}, {0, "12个月"}};
  // Months have 30 days and a started month counts in full, so day 31 gives 2. From day 361 on,
  // whole years of 360 days are shown instead: 1080 / 360 = 3 for day 1081.
  for (const auto& c : cases) EXPECT_EQ(LgManager::GetGongLing(c.workday), c.text) << c.workday;

  TimeInfo t;
  t.year = 1;
  t.month = 2;
  t.day = 3;
  EXPECT_EQ(LgManager::GetGameDayStr(t), "01年02月03日");
  EXPECT_EQ(LgManager::GetGameDayStr2(t), "01年\n02月03日");
  // Days count from 1, so 361 is the first day of year 2.
  EXPECT_EQ(LgManager::GetGameDayStr(361), "02年01月01日");

  platform::sys::ScriptedRandom rnd;
  // From here on, engine draws come from the numbers pushed below, taken in push order: hour,
  // minute, second.
  platform::sys::SetEngineRandom(&rnd);
  rnd.PushInt(7);
  rnd.PushInt(5);
  rnd.PushInt(59);
  EXPECT_EQ(LgManager::RadomTimestr(t), "01年02月03日 07:05:59");
  rnd.PushInt(3);
  EXPECT_EQ(LgManager::RandomSimsLgById(), "上上谦火锅");
  // rnd is a local object, so the engine must let go of it before the test returns and the pointer
  // dangles.
  platform::sys::SetEngineRandom(nullptr);
}

TEST(TextLookups, AdResults) {
  EXPECT_EQ(LgManager::GetPlayAdsLog(AdsState::AdsState_loadOk), LgManager::GetLgById(3));
  EXPECT_EQ(LgManager::GetPlayAdsLog(AdsState::AdsState_loading), "广告正在努力加载中，请稍后再试...");
  EXPECT_EQ(LgManager::GetPlayAdsLog(AdsState::AdsState_playOk), LgManager::GetLgById(5));
  EXPECT_EQ(LgManager::GetPlayAdsLog(AdsState::AdsState_playError), "广告播放失败，请重新重试");
  EXPECT_EQ(LgManager::GetPlayAdsLog(AdsState::AdsState_close), "???");
}

}  // namespace
