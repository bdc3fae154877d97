// The main screen, the table grid and the bill, through taps on their widgets.
#include <gtest/gtest.h>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Random.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "sim/ProduceCellInfo.h"
#include "sim/SimHooks.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/ui/ui_fixture.h"
#include "ui/UiCommon.h"

namespace {

class MainScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g.StartSlot(0);
    ASSERT_TRUE(g.h->IsActive("FuncUI"));
  }
  // Refreshes as the tick does.
  void Tick() { g.h->Advance(0.25); }
  std::shared_ptr<ProduceCellInfo> Own(ProductType t) {
    auto cell = std::make_shared<ProduceCellInfo>(t);
    g.produce().UnLockProduce(cell, false);
    return cell;
  }
  // Seats a group of one guest whose every dish is the first starting one of its kind: 老北京涮羊肉火锅,
  // 传统原味料, 3 x 土豆, 矿泉水, with the mean times (ordering 4 s, eating 11 s). At level 1 the
  // servings cost 120 + 10, 4 + 6, 3 x (8 + 2) and 2 + 3: a base of 175.
  void SeatOneGuest(ProduceCellInfo& table) {
    platform::sys::ScriptedRandom script;
    for (int i = 0; i < 1 + 1 + 1 + 3 + 1; ++i) script.PushInt(0);  // group size 1, broth, sauce, dishes, drink
    for (int i = 0; i < 2; ++i) {
      script.PushFloat(1.0f);  // a normal draw with a = 1 gives the mean
      script.PushFloat(0.0f);
    }
    platform::sys::SetEngineRandom(&script);
    table.RandomKeRen();
    platform::sys::SetEngineRandom(nullptr);
  }
  uitest::Game g{platform::sys::SystemLanguage::Other};
};

TEST_F(MainScreen, HeaderAndQueueShowTheCompany) {
  g.company().SetName("老王火锅");
  g.company().SetMoney(1250);
  g.company().SetZhuanShi(12345);
  g.company().SetStarRank(4);
  g.produce().SetWaitNum(7);
  g.h->Advance(0.1);
  EXPECT_EQ(g.h->TextOf("FuncUI//nametext"), "老王火锅");
  EXPECT_EQ(g.h->TextOf("FuncUI//moneytext"), "资金: ¥1,250");
  EXPECT_EQ(g.h->TextOf("FuncUI//zhuanshitext"), "钻石: 12,345");
  EXPECT_EQ(g.h->TextOf("FuncUI//starrank/Text"), "等级: 黑铁4星");
  EXPECT_EQ(g.h->TextOf("FuncUI//paiduitext"), "排队桌数: 7/7");
  // A new game has no room item (score 0) and its 11 starting dishes at level 1 score their initial
  // scores: broth bases 10 + 20, sauces 1 + 1, dishes 2 + 2 + 3 + 3 + 3, drinks 1 + 1 = 47.
  EXPECT_EQ(g.h->TextOf("FuncUI//sheshi/Text"), "设施评分: 0");
  EXPECT_EQ(g.h->TextOf("FuncUI//meishi/Text"), "美食评分: 47");
  EXPECT_NEAR(g.Fill("FuncUI//queue/bar/fill"), g.produce().keliutimecd / g.produce().GetLaiKeCd(), 1e-5);
  EXPECT_EQ(g.h->TextOf("FuncUI//version"), "Android v0.4（ 0号存档 ）");
}

TEST_F(MainScreen, PlayerTypedNameIsShownLiterally) {
  const std::string typed = "<color=red>王</color>\n店";
  g.company().SetName(typed);
  Tick();
  EXPECT_EQ(g.h->PlainTextOf("FuncUI//nametext"), typed);
  // Inside a rich text (a box's description) the typed name never becomes a tag.
  auto runs = platform::text::ParseRichText(FormatText("恭喜「{0}」", ui::LiteralInRichText(typed)));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].color.has_value());
}

TEST_F(MainScreen, SavedNameIsCleanedWhileTheShownNameStaysAsTyped) {
  g.company().SetName("蠢货<店>");
  Tick();
  EXPECT_EQ(g.h->PlainTextOf("FuncUI//nametext"), "蠢货<店>");
  EXPECT_NE(g.data().SaveFileText().find("name=\"**-店-\""), std::string::npos);
}

TEST_F(MainScreen, TapForMoneyPaysOncePerSecond) {
  g.company().SetMoney(0);
  ASSERT_TRUE(g.h->Tap("FuncUI//jinshouzhi"));
  EXPECT_EQ(g.company().GetMoney(), 10);
  g.h->Advance(0.5);
  EXPECT_GT(g.Fill("FuncUI//jinshouzhi/ring"), 0.0f);
  ASSERT_TRUE(g.h->Tap("FuncUI//jinshouzhi"));
  EXPECT_EQ(g.company().GetMoney(), 10);
  g.h->Advance(0.6);
  ASSERT_TRUE(g.h->Tap("FuncUI//jinshouzhi"));
  EXPECT_EQ(g.company().GetMoney(), 20);
  EXPECT_EQ(g.h->TextOf("FuncUI//jinshouzhi/money"), "(+ ¥10/次)");
}

TEST_F(MainScreen, TapAmountFollowsTheRankAndTheWholeSecondsOfBonus) {
  struct Case {
    int rank;
    float bonus;
    int64_t paid;
    const char* rate;
    const char* line;  // the base amount (rank + 1)^2 x 10, without the bonus
  };
  const Case cases[] = {{0, 0, 10, "x1", "(+ ¥10/次)"},
                        {0, 0.9f, 10, "x1", "(+ ¥10/次)"},
                        {0, 5, 100, "x10", "(+ ¥10/次)"},
                        {1, 0, 40, "x1", "(+ ¥40/次)"},
                        {10, 0, 1210, "x1", "(+ ¥1,210/次)"},
                        {66, 0, 44890, "x1", "(+ ¥44,890/次)"},
                        {66, 3600, 448900, "x10", "(+ ¥44,890/次)"}};
  for (const Case& c : cases) {
    g.company().SetStarRank(c.rank);
    g.company().SetMoney(0);
    g.cds().SetCd(TimeCDType::jinshouzhi_cd, 0);
    TempDataF b;
    b.SetValue(c.bonus);
    g.cds().cdlist.Set(EnumInt(TimeCDType::jinshouzhi_ads), b);
    Tick();
    EXPECT_EQ(g.h->TextOf("FuncUI//ratebg/rate"), c.rate) << c.rank << " " << c.bonus;
    ASSERT_TRUE(g.h->Tap("FuncUI//jinshouzhi"));
    EXPECT_EQ(g.company().GetMoney(), c.paid) << c.rank << " " << c.bonus;
    // The amount line keeps the base amount while the bonus runs.
    EXPECT_EQ(g.h->TextOf("FuncUI//jinshouzhi/money"), c.line) << c.rank << " " << c.bonus;
  }
}

TEST_F(MainScreen, DoubleSpeedOfferAddsHalfAnHourUpToTwoHours) {
  struct Case {
    int startSeconds;
    int after;
  };
  for (Case c : {Case{0, 1800}, Case{6600, 7200}}) {
    g.company().jiasutime.SetValue(static_cast<float>(c.startSeconds));
    ASSERT_TRUE(g.h->Tap("FuncUI//jiasubtn"));
    EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"),
              "开启狂暴模式\n使游戏速度加快一倍,\n持续 「30」 分钟\n是否观看视频？\n（最长累积时间120分钟）");
    ASSERT_TRUE(g.h->Ads().FireLoadedAndCached());
    ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
    EXPECT_TRUE(g.gm().popboxui->IsShowIng());  // waits for the ad
    g.h->Ads().FireWatchedToTheEnd();
    g.h->Frames(2);
    EXPECT_FALSE(g.gm().popboxui->IsShowIng());
    EXPECT_NEAR(g.company().jiasutime.GetShowValue(), static_cast<float>(c.after), 0.2f);
    EXPECT_EQ(g.h->TextOf("FuncUI//jiasubtn/text"), "双倍加速中");
  }
}

TEST_F(MainScreen, FailedAdGrantsNothingAndLeavesTheOfferOpen) {
  ASSERT_TRUE(g.h->Tap("FuncUI//tap/double"));
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"),
            "观看视频广告,每次点击收入「x10」倍\n持续60分钟，是否观看?\n（最长累积时间240分钟）");
  ASSERT_TRUE(g.h->Ads().FireLoadedAndCached());
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  g.h->Ads().FireShowFailed(5, "no fill");
  g.h->Frames(2);
  EXPECT_TRUE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.cds().GetCd(TimeCDType::jinshouzhi_ads), 0.0f);
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/1"));
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
}

TEST_F(MainScreen, TapBonusAdAddsAnHourCappedAtFour) {
  struct Case {
    int64_t left;
    int64_t after;
  };
  for (Case c : {Case{3 * 3600 + 1800, 14400}, Case{2 * 3600, 3 * 3600}, Case{0, 3600}}) {
    g.cds().SetCd(TimeCDType::jinshouzhi_ads, c.left);
    ASSERT_TRUE(g.h->Tap("FuncUI//tap/double"));
    ASSERT_TRUE(g.h->Ads().FireLoadedAndCached());
    ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
    g.h->Ads().FireWatchedToTheEnd();
    g.h->Frames(2);
    EXPECT_FALSE(g.gm().popboxui->IsShowIng());
    EXPECT_NEAR(g.cds().GetCd(TimeCDType::jinshouzhi_ads), static_cast<float>(c.after), 0.2f) << c.left;
    EXPECT_EQ(g.h->TextOf("FuncUI//ratebg/rate"), "x10");
  }
}

TEST_F(MainScreen, PartyButtonShowsTheOfflineTitleWithOneButton) {
  ASSERT_TRUE(g.h->Tap("FuncUI//bottom/jiuhui"));
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/title"), "离线收益");
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "");  // text 231 is empty
  EXPECT_TRUE(g.h->IsActive("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(g.h->IsActive("PopBoxUI/plane/btnlist/1"));
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
}

TEST_F(MainScreen, RedDotsFollowTheSimulationsHooksAndPulse) {
  auto& tweens = platform::tween::Tweens();
  SimHooks::UpdateTaskPoint(true);
  EXPECT_TRUE(g.h->IsActive("FuncUI//task/red"));
  EXPECT_TRUE(tweens.IsTweening("task"));
  SimHooks::UpdateZhuanShiPoint(true);
  EXPECT_TRUE(g.h->IsActive("FuncUI//bottom/zhuanshi/red"));
  SimHooks::UpdateTaskPoint(false);
  EXPECT_FALSE(g.h->IsActive("FuncUI//task/red"));
  EXPECT_TRUE(tweens.IsTweening("task"));  // the pulse runs whether or not the dot shows
  g.h->Advance(1.0);
  EXPECT_NEAR(g.h->Find("FuncUI//bottom/zhuanshi/red")->LocalScale().x, 0.8f, 0.02f);
  // A button without a dot starts no pulse.
  g.gm().funcui->UpdateXiaoYuanDian(g.h->Find("FuncUI//bottom/daikuan"), true, "nodot");
  EXPECT_FALSE(tweens.IsTweening("nodot"));
  // The toast hook reaches the toast line.
  SimHooks::ShowLog("任务完成", LogType::LogType_good);
  EXPECT_EQ(g.h->TextOf("LogUI/bg/des"), "任务完成");
}

TEST_F(MainScreen, GridCellStatesFromLockedToBuildingToUsable) {
  // New game: only table 1, locked, with its cost.
  ASSERT_EQ(g.gm().produceui->Items().size(), 1u);
  const std::string c0 = g.TableCell(0);
  EXPECT_EQ(g.h->TextOf(c0 + "/canzuoname"), "1号餐桌");
  EXPECT_TRUE(g.h->IsActive(c0 + "/unlocknode/unlockbtn"));
  EXPECT_FALSE(g.h->IsActive(c0 + "/unlocknode/like"));
  // The overlay alone: nothing of a seated or a free table shows around it.
  EXPECT_FALSE(g.h->IsActive(c0 + "/notnullinfo"));
  EXPECT_FALSE(g.h->IsActive(c0 + "/null"));
  struct Case {
    int64_t money;
    bool red;
  };
  for (Case c : {Case{499, true}, Case{500, false}}) {
    g.company().SetMoney(c.money);
    Tick();
    std::string cost = "花费: ¥500";
    EXPECT_EQ(g.h->TextOf(c0 + "/unlocknode/unlockbtn/limit"), c.red ? "<color=#DE3163FF>" + cost + "</color>" : cost);
    EXPECT_EQ(g.Interactable(c0 + "/unlocknode/unlockbtn"), !c.red);
  }
  g.company().SetZhuanShi(1);
  ASSERT_TRUE(g.h->Tap(c0 + "/unlocknode/unlockbtn"));
  EXPECT_EQ(g.company().GetMoney(), 0);
  EXPECT_EQ(g.gm().logui->Text(), "解锁「1号餐桌」");
  // Building: remaining time and the diamond cost; no second cell yet.
  EXPECT_FALSE(g.h->IsActive(c0 + "/unlocknode/unlockbtn"));
  EXPECT_TRUE(g.h->IsActive(c0 + "/unlocknode/like"));
  EXPECT_EQ(g.h->TextOf(c0 + "/unlocknode/ing/time"), "00:00:05");
  EXPECT_EQ(g.h->TextOf(c0 + "/unlocknode/like/num"), "(钻石:1)");
  EXPECT_FALSE(g.h->IsActive(c0 + "/notnullinfo"));
  EXPECT_EQ(g.gm().produceui->Items().size(), 1u);
  // Finishing now costs max(1, ceil(seconds / 60)) diamonds.
  ProduceCellInfo* t0 = g.produce().GetProduceInfo(ProductType::type_0);
  struct Cost {
    float left;
    int diamonds;
  };
  for (Cost c : {Cost{61, 2}, Cost{60, 1}, Cost{1, 1}, Cost{3600, 60}}) {
    t0->expendtime.SetValue(c.left + 0.5f);
    Tick();
    EXPECT_EQ(g.h->TextOf(c0 + "/unlocknode/like/num"), "(钻石:" + std::to_string(c.diamonds) + ")") << c.left;
    EXPECT_EQ(g.Interactable(c0 + "/unlocknode/like"), c.diamonds <= 1) << c.left;
  }
  t0->expendtime.SetValue(61.5f);
  g.company().SetZhuanShi(2);
  Tick();
  ASSERT_TRUE(g.h->Tap(c0 + "/unlocknode/like"));
  EXPECT_EQ(g.company().GetZhuanShi(), 0);
  EXPECT_TRUE(t0->IsCanUse());
  // Usable and free; the next table joins the grid.
  EXPECT_FALSE(g.h->IsActive(c0 + "/unlocknode"));
  EXPECT_TRUE(g.h->IsActive(c0 + "/null"));
  ASSERT_EQ(g.gm().produceui->Items().size(), 2u);
  EXPECT_EQ(g.h->TextOf(g.TableCell(1) + "/canzuoname"), "2号餐桌");
}

TEST_F(MainScreen, TableBeyondTheRankShowsItsRankLimitWhateverTheMoney) {
  Own(ProductType::type_0);
  Own(ProductType::type_1);
  Own(ProductType::type_2);
  g.company().SetMoney(1000000000);
  Tick();
  ASSERT_EQ(g.gm().produceui->Items().size(), 4u);
  const std::string c3 = g.TableCell(3);
  EXPECT_EQ(g.h->TextOf(c3 + "/unlocknode/unlockbtn/limit"), "解锁限制:黑铁1星");
  EXPECT_FALSE(g.Interactable(c3 + "/unlocknode/unlockbtn"));
}

TEST_F(MainScreen, SeatedGroupShowsItsStepsAndTheBillPaysTheCurrentAmount) {
  auto table = Own(ProductType::type_0);
  SeatOneGuest(*table);
  Tick();
  const std::string c0 = g.TableCell(0);
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo"));
  EXPECT_FALSE(g.h->IsActive(c0 + "/null"));
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/huoguoname"), "老北京涮羊肉火锅");
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/guo/peonum"), "(1人)");
  // Ordering: step 1 runs with its seconds.
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/1/des"), "点菜(" + CommonData::TimeToStr2(table->GetCurUseTime()) + ")");
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/1/des/ing"));
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/1/no"));
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/2/des"), "用餐");
  EXPECT_FALSE(g.h->IsActive(c0 + "/notnullinfo/2/des/ing"));
  float ring = g.Fill(c0 + "/notnullinfo/1/des/ing");
  Tick();
  EXPECT_GT(g.Fill(c0 + "/notnullinfo/1/des/ing"), ring);  // the ring turns with each drawing
  // A tap while the group is not waiting for the bill does nothing.
  ASSERT_TRUE(g.h->Tap(c0));
  EXPECT_FALSE(g.gm().caidanlistui->IsShowIng());

  // Waiting for the bill.
  table->HuoguoState = HuoGuoState::jiesuan;
  table->curusetime.SetValue(0);
  Tick();
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/1/finish"));
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/2/finish"));
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/3/des"), "结账");
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/3/des/ing"));
  // Base 175; star rank 0 and no business or diamond item add nothing.
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/statetext"), "¥175+¥0+¥0\n(点击结账)");

  // Tap: the bill opens and the table waits for it.
  g.company().SetName("<color=red>老王</color>");
  ASSERT_TRUE(g.h->Tap(c0));
  ASSERT_TRUE(g.gm().caidanlistui->IsShowIng());
  EXPECT_TRUE(table->IsHadClick);
  EXPECT_EQ(g.h->PlainTextOf("CanDanListUI/Panel/title"), "<color=red>老王</color>");
  EXPECT_EQ(g.h->TextOf("CanDanListUI/Panel/zhuohao"), "桌号: 1号餐桌");
  EXPECT_EQ(g.h->TextOf("CanDanListUI/Panel/peonum"), "人数: 1");
  EXPECT_EQ(g.h->TextOf("CanDanListUI/Panel/income"),
            "总收入：¥175 = ¥175 + ¥0 + ¥0\n(总收入=基础收入+等级加成+其他产业和营销加成)");
  const std::string row = "CanDanListUI/Panel/cailist/Viewport/Content/0/";
  EXPECT_EQ(g.h->TextOf(row + "text1"), "老北京涮羊肉火锅");
  EXPECT_EQ(g.h->TextOf(row + "text2"), "1");
  EXPECT_EQ(g.h->TextOf(row + "text3"), "¥130");
  // The rank rose meanwhile: the bill pays the amount of the moment, 175 plus the rank part
  // (long)(175 x 0.01 x 10 x 5) = 87.
  g.company().SetStarRank(5);
  int64_t money = g.company().GetMoney();
  ASSERT_TRUE(g.h->Tap("CanDanListUI/Panel/sure"));
  EXPECT_EQ(g.company().GetMoney(), money + 262);
  EXPECT_EQ(g.gm().logui->Text(), "资金 +¥262");
  EXPECT_FALSE(g.gm().caidanlistui->IsShowIng());
  EXPECT_EQ(table->HuoguoState, HuoGuoState::Null);
  Tick();
  EXPECT_TRUE(g.h->IsActive(c0 + "/null"));
}

TEST_F(MainScreen, WaitingBillFollowsThePriceWhileTheStepStaysAndItsRingTurns) {
  auto table = Own(ProductType::type_0);
  SeatOneGuest(*table);
  table->HuoguoState = HuoGuoState::jiesuan;
  table->curusetime.SetValue(0);
  Tick();
  const std::string c0 = g.TableCell(0);
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/statetext"), "¥175+¥0+¥0\n(点击结账)");
  // Nothing the cell shows changes, yet its running step's ring turns.
  float ring = g.Fill(c0 + "/notnullinfo/3/des/ing");
  Tick();
  EXPECT_NE(g.Fill(c0 + "/notnullinfo/3/des/ing"), ring);
  // Every dish of the order raised to level 2: the same step shows 140 + 16 + 3 x 12 + 8 = 200.
  ASSERT_EQ(table->cailist.Count(), 4);
  for (const auto& [dish, servings] : table->cailist) g.produce().UpLvlCai(static_cast<CaiType>(dish));
  Tick();
  EXPECT_EQ(g.h->TextOf(c0 + "/notnullinfo/statetext"), "¥200+¥0+¥0\n(点击结账)");
  EXPECT_TRUE(g.h->IsActive(c0 + "/notnullinfo/3/des/ing"));
}

TEST_F(MainScreen, RobotShowsTheWaitingSecondsUntilTheTableIsTapped) {
  auto table = Own(ProductType::type_0);
  auto robot = std::make_shared<ZSProductcellinfo>(ZSProductType::type_0);
  g.produce().UnLockZSProduce(robot);
  table->RandomKeRen();
  table->HuoguoState = HuoGuoState::jiesuan;
  table->curusetime.SetValue(1.2f);
  g.gm().produceui->DireUpdate();
  const std::string c0 = g.TableCell(0);
  EXPECT_NE(g.h->TextOf(c0 + "/notnullinfo/statetext").find("(自动结算中...1s)"), std::string::npos);
  ASSERT_TRUE(g.h->Tap(c0));
  ASSERT_TRUE(g.h->Tap("CanDanListUI/Panel/sure"));
  EXPECT_EQ(table->HuoguoState, HuoGuoState::Null);
}

}  // namespace

// Guests keep paying behind an open offer: the money line of the double-speed and tap-bonus
// boxes follows the money while they are up, as the header does.
TEST_F(MainScreen, OfferBoxesMoneyLineFollowsTheMoney) {
  auto table = Own(ProductType::type_0);
  g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0));  // the robot
  g.company().SetMoney(1000);
  for (const char* offer : {"FuncUI//jiasubtn", "FuncUI//tap/double"}) {
    SCOPED_TRACE(offer);
    SeatOneGuest(*table);
    table->HuoguoState = HuoGuoState::jiesuan;
    ASSERT_TRUE(g.h->Tap(offer));
    const int64_t before = g.company().GetMoney();
    EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/money"), "资金: " + CommonData::MoneySplit(before));
    g.h->Advance(4.0);  // the robot takes the bill
    ASSERT_GT(g.company().GetMoney(), before);
    EXPECT_TRUE(g.gm().popboxui->IsShowIng());
    EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/money"), "资金: " + CommonData::MoneySplit(g.company().GetMoney()));
    EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/money"), g.h->TextOf("FuncUI//moneytext"));
    ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/1"));
  }
}
