// The branch-store panel, played through the main screen's button.
#include <string>

#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "sim/FenDianManager.h"
#include "tests/ui/panels_fixture.h"
#include "ui/PopBoxUI.h"

namespace {

// Plays the branch-store list through taps and checks both what its rows show and what the company
// and its stores hold afterwards. Rank, reputation and money are set before the panel is opened,
// because a row's build button is drawn from them at that moment. Building then goes from the
// button to a confirmation box, which takes the money and starts a countdown, and diamonds can end
// that countdown at once. The money is checked again at the tap and at the confirmation, so the
// tests lower it between those steps.
class StorePanel : public panelstest::Started {
 public:
  std::string Store(int i) {
    return CellOf("FenDianListUI/list", gm().fendianlistui->Items(), static_cast<std::size_t>(i));
  }
  FenDianManager& stores() { return *company().FenDianM(); }
  // A failed ASSERT leaves this helper, not the test that called it.
  void Open() {
    ASSERT_TRUE(h->Tap("FuncUI//fendian"));
    ASSERT_TRUE(gm().fendianlistui->IsShowIng());
  }
  // Jinan (store 0) needs rank 10 and 29,000 reputation and costs 800,000,000,000.
  static constexpr int64_t kJinanPrice = 800'000'000'000;
};

TEST_F(StorePanel, BelowTheStarRankEveryStoreNamesItsRank) {
  company().SetStarRank(9);
  Open();
  EXPECT_EQ(gm().fendianlistui->Items().size(), 20u);
  EXPECT_EQ(h->TextOf("FenDianListUI/plane/totalnum"), "利润: +0%  已开设: 0/20");
  struct Case {
    int store;
    const char* limit;  // 济南 needs rank 10, 无锡 11, 北京 14
  };
  // Rank 10 is the last star of one tier and 11 the first of the next, so the samples cross a tier
  // border; 19 is the last index of the 20 stores.
  for (Case k : {Case{0, "解锁限制:青铜5星"}, Case{5, "解锁限制:白银1星"}, Case{19, "解锁限制:白银4星"}}) {
    const int i = k.store;
    SCOPED_TRACE(i);
    std::string c = Store(i);
    EXPECT_TRUE(h->IsActive(c + "/expend"));
    // A locked store keeps its button visible but disabled, because the button's own label carries
    // the reason.
    EXPECT_FALSE(Interactable(c + "/expend"));
    EXPECT_FALSE(h->IsActive(c + "/like"));
    EXPECT_FALSE(h->IsActive(c + "/had"));
    EXPECT_EQ(h->TextOf(c + "/expend/num"), k.limit);
  }
}

TEST_F(StorePanel, ReputationAndMoneyDecideTheBuildButton) {
  company().SetStarRank(10);
  // 30,000 lies between the 29,000 store 0 needs and the 32,000 store 1 needs, so one setup shows
  // both results.
  company().SetSW(30000);
  company().SetMoney(kJinanPrice);
  Open();
  EXPECT_EQ(h->TextOf(Store(0) + "/text1"), "济南分店");
  EXPECT_EQ(h->TextOf(Store(0) + "/text2"), "利润: +50%");
  EXPECT_EQ(h->TextOf(Store(0) + "/expend/num"), "花费: ¥800,000,000,000");
  // A balance equal to the price is enough.
  EXPECT_TRUE(Interactable(Store(0) + "/expend"));
  EXPECT_EQ(h->TextOf(Store(1) + "/expend/num"), "修建限制：声望32000+");
  EXPECT_FALSE(Interactable(Store(1) + "/expend"));
  // Short of money: the button is disabled.
  company().SetMoney(kJinanPrice - 1);
  // Closing and opening again draws the row from the new balance.
  ASSERT_TRUE(h->Tap("FenDianListUI/plane/back"));
  Open();
  EXPECT_FALSE(Interactable(Store(0) + "/expend"));
}

TEST_F(StorePanel, StartAfterTheBoxThenOpenWithDiamonds) {
  company().SetStarRank(10);
  company().SetSW(30000);
  // The 5 on top of the price must be what is left after paying, which shows that the exact price
  // was taken once.
  company().SetMoney(kJinanPrice + 5);
  Open();
  ASSERT_TRUE(h->Tap(Store(0) + "/expend"));
  ASSERT_TRUE(gm().popboxui->IsShowIng());
  EXPECT_EQ(gm().popboxui->ShownInfo().des,
            "你是否决定修建「济南分店」？\n所需资金：" + CommonData::MoneySplit(kJinanPrice) + "\n所需时间：2000天");
  // Cancel spends nothing.
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/1"));
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  EXPECT_EQ(company().GetMoney(), kJinanPrice + 5);
  // Money short at the confirmation: the box stays with the error line.
  ASSERT_TRUE(h->Tap(Store(0) + "/expend"));
  company().SetMoney(kJinanPrice - 1);
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_TRUE(gm().popboxui->IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
  // A remaining time of 0 here means that building has not begun.
  EXPECT_EQ(stores().GetExpendTime(FenDianType::type_0), 0);
  company().SetMoney(kJinanPrice + 5);
  // The box stayed open, so the same button works once the money is back.
  ASSERT_TRUE(h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  EXPECT_EQ(company().GetMoney(), 5);
  EXPECT_EQ(stores().GetExpendTime(FenDianType::type_0), 2000);
  std::string c = Store(0);
  EXPECT_EQ(h->TextOf(c + "/ing/time"), "还剩2000天");
  EXPECT_FALSE(h->IsActive(c + "/expend"));
  EXPECT_EQ(h->TextOf(c + "/like/num"), "钻石: 100");
  // Too few diamonds: nothing opens.
  company().SetZhuanShi(99);
  ASSERT_TRUE(h->Tap(c + "/like"));
  EXPECT_EQ(Toast(), "钻石不足!");
  EXPECT_EQ(stores().GetExpendTime(FenDianType::type_0), 2000);
  company().SetZhuanShi(100);
  ASSERT_TRUE(h->Tap(c + "/like"));
  EXPECT_EQ(company().GetZhuanShi(), 0);
  // The row is looked up again after the change instead of trusting the earlier path.
  c = Store(0);
  EXPECT_TRUE(h->IsActive(c + "/had"));
  EXPECT_FALSE(h->IsActive(c + "/like"));
  EXPECT_FALSE(h->IsActive(c + "/ing"));
  EXPECT_EQ(h->TextOf("FenDianListUI/plane/totalnum"), "利润: +50%  已开设: 1/20");
}

TEST_F(StorePanel, StartTapShortOfMoneyOnlyToasts) {
  // The button is drawn when the panel opens: money lost afterwards is caught by the tap.
  company().SetStarRank(10);
  company().SetSW(30000);
  company().SetMoney(kJinanPrice);
  Open();
  company().SetMoney(kJinanPrice - 1);
  ASSERT_TRUE(h->Tap(Store(0) + "/expend"));
  // The balance is checked before the box is shown.
  EXPECT_FALSE(gm().popboxui->IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
}

}  // namespace
