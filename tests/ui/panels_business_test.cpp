// The other-business and diamond-item panels, played through the main screen's buttons.
#include <memory>
#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/ui/panels_fixture.h"
#include "ui/PopBoxUI.h"

namespace {

// Drives two lists from the main screen: businesses that are bought with money and then built and
// levelled up over time, and items that are bought with diamonds through a confirm box. Tests set
// money, diamonds and rank directly on the company, let time run so the open business list
// redraws, then compare texts, buttons and data. A business keeps two timers, expendtime for the
// build and uplvltime for a running level-up, and tests set them directly to reach edge cases
// without waiting.
class BusinessPanel : public panelstest::Started {
 public:
  // The enum value is used as the index into the panel's items, so the list order has to follow
  // the enum. The diamond items below rely on the same rule.
  std::string Biz(OtherProductType t) {
    return CellOf("OtherProductList/list", gm().otherproductlistui->Items(), static_cast<std::size_t>(t));
  }
  std::string Zs(ZSProductType t) {
    return CellOf("ZSProductList/list", gm().zsproductlistui->Items(), static_cast<std::size_t>(t));
  }
  OtherProductInfo* Owned(OtherProductType t) { return produce().GetOtherProduceInfo(t); }
  // Unlocks the card room through its cell and finishes the build through the data.
  void OwnCardRoom() {
    // Rank 5 and 100000 are exactly what the card room asks for, so the money is used up
    // afterwards. On return the list is still open and the build timer is still running; callers
    // end it with FinishExpend, a short expendtime or diamonds.
    company().SetStarRank(5);
    company().SetMoney(100000);
    ASSERT_TRUE(h->Tap("FuncUI//chanye"));
    ASSERT_TRUE(h->Tap(Biz(OtherProductType::qipai) + "/unlocknode/unlockbtn"));
    ASSERT_NE(Owned(OtherProductType::qipai), nullptr);
  }
};

TEST_F(BusinessPanel, UnlockIsGatedByRankAndMoneyThenTheBuildRuns) {
  // Added before the unlock, so the unlock has a task to count on.
  company().TaskM()->AddTaskInfo(TaskType::task_unlockotherproduct, TaskRewardType::money, 10, 5);
  ASSERT_TRUE(h->Tap("FuncUI//chanye"));
  EXPECT_EQ(h->TextOf("OtherProductList/plane/totalnum"), "收入加成：0%   已解锁: 0/13");
  std::string c = Biz(OtherProductType::qipai);
  EXPECT_EQ(h->TextOf(c + "/unlocknode/unlockbtn/text"), "点击解锁「棋牌室」");
  EXPECT_EQ(h->TextOf(c + "/unlocknode/unlockbtn/limit"), "解锁限制:黑铁5星");
  EXPECT_FALSE(Interactable(c + "/unlocknode/unlockbtn"));
  // The limit line names one obstacle at a time: first the rank, then, once the rank is met, the
  // price. Here the money is one short, so the price is red.
  company().SetStarRank(5);
  company().SetMoney(99999);
  // Time has to pass for the open list to redraw with the new rank and money.
  h->Advance(0.2);
  EXPECT_EQ(h->TextOf(c + "/unlocknode/unlockbtn/limit"), "<color=#DE3163FF>花费: ¥100,000</color>");
  EXPECT_FALSE(Interactable(c + "/unlocknode/unlockbtn"));
  company().SetMoney(100000);
  h->Advance(0.2);
  ASSERT_TRUE(Interactable(c + "/unlocknode/unlockbtn"));
  ASSERT_TRUE(h->Tap(c + "/unlocknode/unlockbtn"));
  EXPECT_EQ(company().GetMoney(), 0);
  EXPECT_EQ(Toast(), "解锁「棋牌室」");
  EXPECT_EQ(Task(TaskType::task_unlockotherproduct)->GetCurProcess(), 1);
  // Building: six minutes, finish-now price one diamond a started minute.
  c = Biz(OtherProductType::qipai);
  EXPECT_FALSE(h->IsActive(c + "/unlocknode/unlockbtn"));
  EXPECT_EQ(h->TextOf(c + "/unlocknode/ing/time"), "棋牌室\n00:06:00");
  // 360 s are six started minutes, hence six diamonds.
  EXPECT_EQ(h->TextOf(c + "/unlocknode/like/num"), "(钻石:6)");
  EXPECT_FALSE(Interactable(c + "/unlocknode/like"));
  // A business counts as unlocked from the purchase on, but adds no income while it is being
  // built.
  EXPECT_EQ(h->TextOf("OtherProductList/plane/totalnum"), "收入加成：0%   已解锁: 1/13");
}

TEST_F(BusinessPanel, FinishingTheBuildCostsOneDiamondPerStartedMinute) {
  OwnCardRoom();
  struct Case {
    float left;
    int64_t diamonds;
  };
  // The two rows stand on either side of a minute boundary: 61 s has started a second minute and
  // costs 2, 60 s costs 1.
  for (Case k : {Case{61.0f, 2}, Case{60.0f, 1}}) {
    SCOPED_TRACE(k.left);
    // Putting time back on the timer makes a finished business unfinished again, so the second row
    // can reuse the same one.
    Owned(OtherProductType::qipai)->expendtime.SetValue(k.left);
    // Four more than the price, so the same remainder is expected in both rows.
    company().SetZhuanShi(k.diamonds + 4);
    // Enough to redraw, yet too short to change the price: 60.95 s is still 2 diamonds and 59.95 s
    // still 1.
    h->Advance(0.05);
    std::string c = Biz(OtherProductType::qipai);
    EXPECT_EQ(h->TextOf(c + "/unlocknode/like/num"), "(钻石:" + std::to_string(k.diamonds) + ")");
    ASSERT_TRUE(h->Tap(c + "/unlocknode/like"));
    EXPECT_EQ(company().GetZhuanShi(), 4);
    EXPECT_TRUE(Owned(OtherProductType::qipai)->IsCanUse());
    EXPECT_FALSE(h->IsActive(Biz(OtherProductType::qipai) + "/unlocknode"));
  }
  // Half a second left is already usable: no finish button.
  Owned(OtherProductType::qipai)->expendtime.SetValue(0.5f);
  h->Advance(0.05);
  EXPECT_FALSE(h->IsActive(Biz(OtherProductType::qipai) + "/unlocknode"));
}

TEST_F(BusinessPanel, LevelUpCountsDownOnTheCellAndEndsWithTheNextLevel) {
  OwnCardRoom();
  company().TaskM()->AddTaskInfo(TaskType::task_uplvlotherproduct, TaskRewardType::money, 10, 5);
  // Ends the build without a tap or diamonds, so that the cell offers the level-up.
  Owned(OtherProductType::qipai)->FinishExpend();
  const int64_t cost = Owned(OtherProductType::qipai)->GetUpLvlCost();
  // Exactly the cost, so a correct payment leaves 0.
  company().SetMoney(cost);
  h->Advance(0.2);
  std::string c = Biz(OtherProductType::qipai);
  EXPECT_EQ(h->TextOf(c + "/text2"), "等级: Lv.1\n收入加成：+11% → <color=green>12%</color>");
  EXPECT_EQ(h->TextOf("OtherProductList/plane/totalnum"), "收入加成：11%   已解锁: 1/13");
  ASSERT_TRUE(h->Tap(c + "/uplvl"));
  EXPECT_EQ(company().GetMoney(), 0);
  EXPECT_EQ(Task(TaskType::task_uplvlotherproduct)->GetCurProcess(), 1);
  // 360 / 20 + 1 x 60 = 78 s.
  EXPECT_FALSE(h->IsActive(c + "/uplvl"));
  EXPECT_EQ(h->TextOf(c + "/ing/time"), "00:01:18");
  // 78 s has started a second minute, so finishing costs two diamonds.
  EXPECT_EQ(h->TextOf(c + "/like/num"), "(钻石:2)");
  h->Advance(40);
  EXPECT_EQ(h->TextOf(Biz(OtherProductType::qipai) + "/ing/time"), "00:00:38");
  // Together with the 40 s before, 78.5 s have passed, half a second more than the level-up takes.
  // The level is granted by time alone, with no tap.
  h->Advance(38.5);
  c = Biz(OtherProductType::qipai);
  EXPECT_FALSE(h->IsActive(c + "/ing"));
  EXPECT_TRUE(h->IsActive(c + "/uplvl"));
  EXPECT_EQ(h->TextOf(c + "/text2"), "等级: Lv.2\n收入加成：+12% → <color=green>13%</color>");
  // The total in the header follows the new level as well.
  EXPECT_EQ(h->TextOf("OtherProductList/plane/totalnum"), "收入加成：12%   已解锁: 1/13");
}

TEST_F(BusinessPanel, ALastFractionOfALevelUpShowsTheNextOneWhichGrantsItFirst) {
  OwnCardRoom();
  OtherProductInfo* q = Owned(OtherProductType::qipai);
  q->FinishExpend();
  // Started through the data, so no money is taken for it.
  q->BeginUpLvl();  // level 1, 78 s to go
  company().SetMoney(1'000'000'000);
  h->Advance(0.2);
  ASSERT_TRUE(h->IsActive(Biz(OtherProductType::qipai) + "/ing"));
  // One whole tick has just run, so none runs while the panel is opened again.
  h->Advance(0.1, 0.1);
  // Five thousandths of a second left: shown as 0, so the next level-up is offered.
  q->uplvltime.SetValue(0.005f);
  // Closing and opening draws the cells afresh without a tick. A tick would grant the level and
  // remove the state under test.
  ASSERT_TRUE(h->Tap("OtherProductList/plane/back"));
  ASSERT_TRUE(h->Tap("FuncUI//chanye"));
  // The data still holds a running level-up although the cell below no longer shows one. That gap
  // is what the tap has to handle.
  ASSERT_TRUE(q->IsUpLvling());
  std::string c = Biz(OtherProductType::qipai);
  EXPECT_FALSE(h->IsActive(c + "/ing"));
  ASSERT_TRUE(h->IsActive(c + "/uplvl"));
  ASSERT_TRUE(h->Tap(c + "/uplvl"));
  // The pending level is granted and the next level-up runs: 18 + 2 x 60 s.
  EXPECT_EQ(q->GetLevel(), 2);
  EXPECT_NEAR(q->uplvltime.GetShowValue(), 138.0f, 0.1f);
}

// "立即完成" and "升级" stand in the same spot: a double tap on the first must finish and
// nothing more; the same two taps a second apart are two taps and start the paid upgrade.
TEST_F(BusinessPanel, ADoubleTapOnFinishNowDoesNotStartAnUpgrade) {
  OwnCardRoom();
  OtherProductInfo* q = Owned(OtherProductType::qipai);
  // Plenty for both finish-now taps below, so a missing upgrade cannot be put down to a lack of
  // diamonds or money.
  company().SetZhuanShi(100);
  company().SetMoney(1'000'000'000);
  h->Advance(0.2);
  const int64_t money = company().GetMoney();
  // The build's finish-now.
  ASSERT_TRUE(h->DoubleTap(Biz(OtherProductType::qipai) + "/unlocknode/like"));
  EXPECT_TRUE(q->IsCanUse());
  // The second tap lands where "升级" now stands. A started upgrade would show here and as money
  // spent.
  EXPECT_FALSE(q->IsUpLvling());
  EXPECT_EQ(q->GetLevel(), 1);
  EXPECT_EQ(company().GetMoney(), money);
  // A running level-up's finish-now.
  ASSERT_TRUE(h->Tap(Biz(OtherProductType::qipai) + "/uplvl"));
  ASSERT_TRUE(q->IsUpLvling());
  // Read after the upgrade was paid, so any difference later comes from the double tap.
  const int64_t afterUpgrade = company().GetMoney();
  h->Advance(0.2);
  ASSERT_TRUE(h->DoubleTap(Biz(OtherProductType::qipai) + "/like"));
  EXPECT_EQ(q->GetLevel(), 2);
  EXPECT_FALSE(q->IsUpLvling());
  EXPECT_EQ(company().GetMoney(), afterUpgrade);
  // Two separate taps: the second is the player's own tap on "升级".
  ASSERT_TRUE(h->Tap(Biz(OtherProductType::qipai) + "/uplvl"));
  h->Advance(0.2);
  // The 1.0 puts a second between the taps. The first grants level 3 and the second starts the way
  // to level 4.
  ASSERT_TRUE(h->DoubleTap(Biz(OtherProductType::qipai) + "/like", 1.0));
  EXPECT_EQ(q->GetLevel(), 3);
  EXPECT_TRUE(q->IsUpLvling());
}

TEST_F(BusinessPanel, DiamondsFinishARunningLevelUpAndTheRankCapsLevels) {
  OwnCardRoom();
  OtherProductInfo* q = Owned(OtherProductType::qipai);
  q->FinishExpend();
  company().SetMoney(q->GetUpLvlCost());
  h->Advance(0.2);
  ASSERT_TRUE(h->Tap(Biz(OtherProductType::qipai) + "/uplvl"));
  // One diamond against a price of two: 78 s less the few tenths that pass is still more than a
  // minute.
  company().SetZhuanShi(1);
  h->Advance(0.2);
  EXPECT_FALSE(Interactable(Biz(OtherProductType::qipai) + "/like"));  // 2 needed
  company().SetZhuanShi(5);
  h->Advance(0.2);
  ASSERT_TRUE(h->Tap(Biz(OtherProductType::qipai) + "/like"));
  // 5 held minus 2 paid.
  EXPECT_EQ(company().GetZhuanShi(), 3);
  EXPECT_EQ(q->GetLevel(), 2);
  EXPECT_FALSE(q->IsUpLvling());
  // Rank 5 caps businesses at level 6.
  q->level.SetValue(6);
  // Far more than the upgrade needs, so the cap alone can be what disables the button.
  company().SetMoney(1'000'000'000'000);
  h->Advance(0.2);
  std::string c = Biz(OtherProductType::qipai);
  EXPECT_FALSE(Interactable(c + "/uplvl"));
  // At the cap the button shows the rank that lifts it in place of the price.
  EXPECT_EQ(h->TextOf(c + "/uplvl/num"), "升级限制:青铜1星");
  ASSERT_TRUE(h->Tap("OtherProductList/plane/back"));
  EXPECT_FALSE(gm().otherproductlistui->IsShowIng());
}

TEST_F(BusinessPanel, ALevelUpTappedOnAButtonDrawnBeforeTheCapWasReachedIsRefused) {
  OwnCardRoom();
  OtherProductInfo* q = Owned(OtherProductType::qipai);
  q->FinishExpend();
  // Rank 5 caps businesses at level 6: the button is drawn at level 5, tapped at 6.
  q->level.SetValue(5);
  company().SetMoney(1'000'000'000'000);
  h->Advance(0.2);
  const std::string c = Biz(OtherProductType::qipai);
  ASSERT_TRUE(Interactable(c + "/uplvl"));
  // No time passes between this change and the tap, so the button on screen is still the enabled
  // one from level 5. The tap itself has to test the cap.
  q->level.SetValue(6);
  ASSERT_TRUE(h->Tap(c + "/uplvl"));
  EXPECT_FALSE(q->IsUpLvling());
  EXPECT_EQ(q->GetLevel(), 6);
  // Refused before payment: the money is untouched.
  EXPECT_EQ(company().GetMoney(), 1'000'000'000'000);
}

TEST_F(BusinessPanel, DiamondItemsShowEffectsAndBuyTheRobotAfterTheBox) {
  company().TaskM()->AddTaskInfo(TaskType::task_buyjiqiren, TaskRewardType::money, 10, 1);
  // Four digits, to show the thousands separator in the header.
  company().SetZhuanShi(1234);
  ASSERT_TRUE(h->Tap("FuncUI//yingxiao"));
  EXPECT_EQ(h->TextOf("ZSProductList/plane/money"), "钻石: 1,234");
  EXPECT_EQ(h->TextOf("ZSProductList/plane/totalnum"), "收入加成：0%");
  std::string robot = Zs(ZSProductType::type_0);
  EXPECT_EQ(h->TextOf(robot + "/text2"), "效果：顾客用餐完毕之后3s内自动结账\n收入加成：5%");
  EXPECT_EQ(h->TextOf(Zs(ZSProductType::type_1) + "/text2"), "收入: 立即获得20分钟收益");
  EXPECT_EQ(h->TextOf(Zs(ZSProductType::type_5) + "/text2"), "收入加成：100%");
  EXPECT_EQ(h->TextOf(robot + "/buy/num"), "(钻石:10)");
  // Affordability is decided per item: 1,234 diamonds are enough for the robot at 10 but not for
  // this one.
  EXPECT_FALSE(Interactable(Zs(ZSProductType::type_12) + "/buy"));  // 15,000 needed
  ASSERT_TRUE(h->Tap(Zs(ZSProductType::type_0) + "/buy"));
  // The buy button only opens the box; the diamonds are taken when its first button is tapped.
  ASSERT_TRUE(gm().popboxui->IsShowIng());
  EXPECT_EQ(
      gm().popboxui->ShownInfo().des,
      "你是否决定花费「10」钻石\n获得「自助结算机器人(永久)」\n(效果：顾客用餐完毕之后3s内自动结账\n收入加成：5%)");
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  // 1234 less the price of 10.
  EXPECT_EQ(company().GetZhuanShi(), 1224);
  EXPECT_EQ(Toast(), "购买自助结算机器人");
  EXPECT_EQ(Task(TaskType::task_buyjiqiren)->GetCurProcess(), 1);
  EXPECT_TRUE(produce().IsBuyAutoJieSuan());
  robot = Zs(ZSProductType::type_0);
  // The robot is permanent, so its buy button gives way to the owned mark.
  EXPECT_TRUE(h->IsActive(robot + "/ing"));
  EXPECT_FALSE(h->IsActive(robot + "/buy"));
  EXPECT_EQ(h->TextOf("ZSProductList/plane/totalnum"), "收入加成：5%");
}

TEST_F(BusinessPanel, OneOffItemPaysIncomeStaysBuyableAndShortDiamondsKeepTheBox) {
  // One table with the starting dishes earns 7 a second (a standard order of 339 over 48 s).
  produce().UnLockProduce(std::make_shared<ProduceCellInfo>(ProductType::type_0), false);
  // Exactly the price of this item, as the balance of 0 after the purchase shows.
  company().SetZhuanShi(30);
  ASSERT_TRUE(h->Tap("FuncUI//yingxiao"));
  ASSERT_TRUE(h->Tap(Zs(ZSProductType::type_2) + "/buy"));
  // The box was opened with enough diamonds and is confirmed with one too few, so the balance has
  // to be checked again on confirming.
  company().SetZhuanShi(29);
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/0"));
  // The box stays open after the refusal, which lets the same button succeed once the diamonds are
  // back.
  EXPECT_TRUE(gm().popboxui->IsShowIng());
  EXPECT_EQ(Toast(), "钻石不足!");
  EXPECT_EQ(company().GetZhuanShi(), 29);
  company().SetZhuanShi(30);
  // Read right before the confirming tap, so the difference is the item's payout.
  const int64_t money = company().GetMoney();
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  EXPECT_EQ(company().GetZhuanShi(), 0);
  EXPECT_EQ(company().GetMoney(), money + 29400);  // 70 minutes of income: 7 x 4200 s
  EXPECT_EQ(Toast(), "获得收入：¥29,400");
  std::string c = Zs(ZSProductType::type_2);
  // Unlike the robot, a one-off item leaves no owned state behind and can be bought again.
  EXPECT_TRUE(h->IsActive(c + "/buy"));
  EXPECT_FALSE(h->IsActive(c + "/ing"));
  // Opened again with diamonds: cancel closes the box and spends nothing.
  company().SetZhuanShi(30);
  ASSERT_TRUE(h->Tap("ZSProductList/plane/back"));
  ASSERT_TRUE(h->Tap("FuncUI//yingxiao"));
  ASSERT_TRUE(h->Tap(Zs(ZSProductType::type_2) + "/buy"));
  // Button 0 confirms and button 1 cancels.
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/1"));
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  EXPECT_EQ(company().GetZhuanShi(), 30);
}

}  // namespace

// The settlement tick redraws the business list while it shows; the diamond-item list is drawn
// only when it opens.
TEST_F(BusinessPanel, TheTickRedrawsTheOpenBusinessListButNotTheDiamondList) {
  ASSERT_TRUE(h->Tap("FuncUI//chanye"));
  company().SetMoney(4321);
  // Long enough for several redraws of an open list; the same wait is used for the diamond list
  // below, so the two results can be compared.
  h->Advance(1.5);
  EXPECT_EQ(h->TextOf("OtherProductList/plane/money"), "资金: ¥4,321");

  ASSERT_TRUE(h->Tap("OtherProductList/plane/back"));
  ASSERT_TRUE(h->Tap("FuncUI//yingxiao"));
  // The text drawn on opening is kept and must still stand after the balance changes and time
  // passes.
  const std::string before = h->TextOf("ZSProductList/plane/money");
  company().SetZhuanShi(77);
  h->Advance(1.5);
  EXPECT_EQ(h->TextOf("ZSProductList/plane/money"), before);
}
