// The party panel: its lines, the party row of the star rank and paying a party through the
// confirm box. Nothing in the game opens it, so the tests open it from code.
#include "staff/JiuHuiUI.h"
#include "tests/staff/ui_staff_fixture.h"
#include "ui/PopBoxUI.h"

namespace {

// Checks the party panel against the company's star rank, which decides the reputation target, the
// price and the text of the confirmation box. Every test works on its own game and opens the panel
// from code, after setting the money, reputation and diamonds it needs. From there it taps the
// party button, answers the box and compares what was taken with what was left alone.
class PartyPanel : public ::testing::Test {
 public:
  JiuHuiUI& ui() { return *g.gm().jiuhuiui; }
  // The rank is set before Show because the panel builds its lines from the rank it finds then.
  void Open(int32_t rank) {
    g.company().SetStarRank(rank);
    ui().Show();
  }
  std::string Toast() { return g.h->TextOf("LogUI//des"); }
  stafftest::StaffGame g;
};

TEST_F(PartyPanel, HiddenAfterStartUp) { EXPECT_FALSE(ui().IsShowIng()); }

TEST_F(PartyPanel, LinesAndCostFollowTheStarRank) {
  struct Case {
    int32_t rank;
    int64_t sw;
    const char* swLine;
    const char* costLine;
    const char* box;
  };
  // Ranks 17 and 66 expect identical lines, 99,999 and ¥999,999, so a rank far above 17 must still
  // give usable figures.
  const Case cases[] = {
      {0, 10, "声望: 10/25", "花费: ¥100,000", "(自动结算中...5)"},
      {6, 1500, "声望: 1,500/2,800", "花费: ¥18,000,000", "(自动结算中...60)"},
      {16, 0, "声望: 0/200,000", "花费: ¥100,000,000,000", "(自动结算中...800)"},
      {17, 0, "声望: 0/99,999", "花费: ¥999,999", "(自动结算中...1)"},
      {66, 0, "声望: 0/99,999", "花费: ¥999,999", "(自动结算中...1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    g.company().SetSW(c.sw);
    g.company().SetZhuanShi(12345);
    Open(c.rank);
    EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/moneytext"), "资金: ¥10,000");
    EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/swtext"), c.swLine);
    EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/zhuanshitext"), "钻石: 12,345");
    EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/jiuhuibtn/text"), "举办酒会");
    EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/jiuhuibtn/num"), c.costLine);
    EXPECT_FALSE(g.h->IsActive("JiuHuiUI/Panel/likefinishbtn"));
    // The box opens even though 10,000 is below each price in the table; money is checked only on
    // confirming, and button 1 cancels.
    ASSERT_TRUE(g.h->Tap("JiuHuiUI/Panel/jiuhuibtn"));
    EXPECT_EQ(g.gm().popboxui->ShownInfo().des, c.box);
    g.h->Tap("PopBoxUI/plane/btnlist/1");
    EXPECT_FALSE(g.gm().popboxui->IsShowIng());
    EXPECT_EQ(g.company().GetMoney(), 10000);
  }
}

TEST_F(PartyPanel, PayingAPartyTakesOnlyTheMoney) {
  // Exactly the price at rank 0, so the payment must succeed and leave 0.
  g.company().SetMoney(100000);
  g.company().SetSW(7);
  g.company().SetZhuanShi(3);
  Open(0);
  g.h->Tap("JiuHuiUI/Panel/jiuhuibtn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 0);
  EXPECT_EQ(g.company().GetSW(), 7);
  EXPECT_EQ(g.company().GetZhuanShi(), 3);
  EXPECT_EQ(g.company().GetStarRank(), 0);
  EXPECT_EQ(Toast(), "x");
  EXPECT_EQ(g.h->TextOf("JiuHuiUI/Panel/moneytext"), "资金: ¥0");
}

TEST_F(PartyPanel, ShortMoneyKeepsTheBoxOpen) {
  // One short of the ¥100,000 price, the nearest amount that must be refused.
  g.company().SetMoney(99999);
  Open(0);
  g.h->Tap("JiuHuiUI/Panel/jiuhuibtn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_TRUE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 99999);
  g.h->Tap("JiuHuiUI/Panel/back");
  EXPECT_FALSE(ui().IsShowIng());
}

TEST(PartyDays, DiamondsByDays) {
  // One diamond for each started block of 30 days and never less than one: day 30 gives 1, day 31
  // gives 2, day 61 gives 3, while 0 and -5 still give 1.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {-5, 1}};
  for (auto [day, zs] : cases) EXPECT_EQ(JiuHuiUI::GetZhuanShiByDay(day), zs) << day;
}

}  // namespace
