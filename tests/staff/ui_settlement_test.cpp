// The month-end bill box and its detail list: the bill, paying it by hand and by auto-pay, the
// options after a failed payment. Nothing in the game opens the box, so the tests open it from
// code and then use its controls.
#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "staff/DaiKuanUI.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/SettlementBoxUI.h"
#include "staff/SettlementListUI.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {

// Covers the month-end bill from opening the box to its payment, refusal or countdown. Fill gives
// the company one wage, one upkeep cost, some income and two loans, of which one is due; a test
// then sets the money relative to the resulting bill and shows the box. The auto-pay switch has to
// be set before Show, which starts the countdown, so every test sets it first. Results are read
// from the money, the remaining loan terms and the texts of the box.
class Bill : public ::testing::Test {
 public:
  SettlementBoxUI& box() { return *g.gm().selttelmentboxui; }
  DepartmentManager& deps() { return *g.company().DepartmentM(); }
  DaiKuanmanager& loans() { return *g.company().DaiKuanM(); }
  // The start day is overwritten after the loan is taken, since taking it records the current day.
  // The returned pointer is the manager's own record, so tests can watch its remaining term
  // change.
  std::shared_ptr<DaiKuanCellInfo> Loan(DaiKuanType t, int32_t beginDay) {
    auto l = std::make_shared<DaiKuanCellInfo>();
    l->DaiKuanType = t;
    EXPECT_TRUE(loans().DaiKuan(l));
    l->BeginDay = beginDay;
    return l;
  }
  // Front desk: one person with wage 3000, upkeep 500, income 700; one due loan of kind 0 and
  // one taken today (kind 1).
  void Fill() {
    auto p = g.data().PeopleM()->GeneralPeopleInfo(true);
    deps().AddStaff(DepType::qianting, *p);
    // Set after hiring, so 3,000 is the wage that the bill counts.
    p->SetWages(3000);
    auto front = deps().GetDepartInfo(DepType::qianting);
    front->SetWeiHuCost(500);
    front->SetIncome(700);
    // Day 0 lies before the current day 1, which makes this loan due; the next one starts on day 1
    // and owes nothing yet.
    due = Loan(DaiKuanType::type_0, 0);
    today = Loan(DaiKuanType::type_1, 1);
  }
  int64_t Instalment() { return DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_0).monthmoney; }
  std::string Toast() { return g.h->TextOf("LogUI//des"); }
  void AutoPay(bool on) { MusicManager::Instance->SetAutoPayState(on); }

  std::shared_ptr<DaiKuanCellInfo> due, today;
  stafftest::StaffGame g;
};

TEST_F(Bill, EmptyBillPaysAndCloses) {
  AutoPay(false);
  box().Show();
  EXPECT_EQ(box().NeedPayMoney(), 0);
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/des1"), "¥0\n¥0\n¥0\n¥0\n¥0\n¥0");
  EXPECT_FALSE(g.h->IsActive("SettlementBoxUI/Panel/pochan"));
  EXPECT_FALSE(g.h->IsActive("SettlementBoxUI/Panel/daikuan"));
  g.h->Tap("SettlementBoxUI/Panel/pay");
  EXPECT_FALSE(box().IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 10000);
}

TEST_F(Bill, PayingTakesWagesUpkeepAndDueInstalmentsOnly) {
  AutoPay(false);
  Fill();
  // Comes to 500 + 3,000 + 22,000 = 25,500. The income of 700 does not reduce it, and the loan
  // taken today is left out.
  const int64_t bill = 500 + 3000 + Instalment();
  g.company().SetMoney(bill + 7);
  // Starts at -1 so that a callback with 0 can be told from no callback.
  int finished = -1;
  box().Show();
  box().onFinishevent = [&](int t) { finished = t; };
  EXPECT_EQ(box().NeedPayMoney(), bill);
  // The second line is upkeep, the third wages, the fifth income and the sixth the instalments
  // due. Income is shown here although it is not part of the amount to pay.
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/des1"), "¥0\n¥500\n¥3,000\n¥0\n¥700\n¥22,000");  // kind 0 instalment
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/des2"), "离线收益");
  const int32_t dueLeft = due->GetTime(), todayLeft = today->GetTime();
  g.h->Tap("SettlementBoxUI/Panel/pay");
  EXPECT_FALSE(box().IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 7);
  // One payment uses up one period of the due loan, and the loan taken today keeps its full term.
  EXPECT_EQ(due->GetTime(), dueLeft - 1);
  EXPECT_EQ(today->GetTime(), todayLeft);
  EXPECT_EQ(finished, 0);
  // The callback is cleared when the box hides.
  EXPECT_FALSE(box().onFinishevent);
}

TEST_F(Bill, ShortMoneyRevealsLoanAndBankruptcy) {
  AutoPay(false);
  Fill();
  g.company().SetMoney(100);
  const int32_t dueLeft = due->GetTime();
  box().Show();
  g.h->Tap("SettlementBoxUI/Panel/pay");
  EXPECT_TRUE(box().IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
  EXPECT_EQ(g.company().GetMoney(), 100);
  ASSERT_TRUE(g.h->IsActive("SettlementBoxUI/Panel/daikuan"));
  ASSERT_TRUE(g.h->IsActive("SettlementBoxUI/Panel/pochan"));
  // A refused payment must not count as an instalment; otherwise the debt would shrink without
  // money being paid.
  EXPECT_EQ(due->GetTime(), dueLeft);
  // The loan panel opens over the box.
  g.h->Tap("SettlementBoxUI/Panel/daikuan/btn");
  EXPECT_TRUE(g.gm().daikuanui->IsShowIng());
  EXPECT_TRUE(box().IsShowIng());
  // The loan panel lies over the box, so it is closed before the bankruptcy button is tapped.
  g.h->Tap("DaiKuanUI/Panel/back");
  // Bankruptcy quits the app.
  g.h->Tap("SettlementBoxUI/Panel/pochan/btn");
  EXPECT_EQ(g.app.quitCount, 1);
}

TEST_F(Bill, AutoPayCountsDownAndPays) {
  AutoPay(true);
  Fill();
  const int64_t bill = 500 + 3000 + Instalment();
  // Exactly the bill, so the automatic payment must go through and leave 0.
  g.company().SetMoney(bill);
  box().Show();
  EXPECT_TRUE(g.h->Find("SettlementBoxUI/Panel/autopaytog")->GetComponent<platform::scene::Toggle>()->IsOn());
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/autopaytips"), "3秒后自动支付账单");
  // Slightly more than one second, so that one step of the countdown is surely over; with the 2.1
  // below it makes 3.15 seconds, just past the three.
  g.h->Advance(1.05);
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/autopaytips"), "2秒后自动支付账单");
  EXPECT_TRUE(box().IsShowIng());
  g.h->Advance(2.1);
  EXPECT_FALSE(box().IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 0);
}

TEST_F(Bill, AutoPayWithTooLittleMoneyShowsTheFailureLine) {
  AutoPay(true);
  Fill();
  g.company().SetMoney(0);
  box().Show();
  // Just past the three seconds, so the automatic payment has been tried once and refused.
  g.h->Advance(3.2);
  EXPECT_TRUE(box().IsShowIng());
  EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/autopaytips"),
            "大大，你已经离开超过 {0} 分钟！\n获得离线收益：{1}\n（当前星级离线时长上限 {0} 分钟）\n"
            "(～星级越高离线时长上限越大哦～)");
  EXPECT_TRUE(g.h->IsActive("SettlementBoxUI/Panel/pochan"));
  EXPECT_EQ(Toast(), "资金不足！");
}

TEST_F(Bill, DetailAndSwitchStopTheCountdown) {
  // Each stops it; nothing restarts it.
  for (const char* control : {"detail", "autopaytog"}) {
    SCOPED_TRACE(control);
    // Set again in each round, because tapping the switch turns the stored setting off.
    AutoPay(true);
    box().Show();
    if (std::string(control) == "detail") {
      g.h->Tap("SettlementBoxUI/Panel/detail");
      g.h->Tap("SettlementListUI/Panel/back");
    } else {
      g.h->Tap("SettlementBoxUI/Panel/autopaytog");
      EXPECT_FALSE(MusicManager::Instance->GetAutoPayState());
    }
    EXPECT_EQ(g.h->TextOf("SettlementBoxUI/Panel/autopaytips"), "");
    // The bill is empty and could be paid at once, so a countdown still running would have closed
    // the box by now. That makes the open box proof that it stopped.
    g.h->Advance(3.5);
    EXPECT_TRUE(box().IsShowIng());
    box().Hide();
  }
}

TEST_F(Bill, DetailListRowsEndWithStars) {
  AutoPay(false);
  Fill();
  // A second department without staff, so that the list has one losing and one earning row.
  auto sales = std::make_shared<DepartmentInfo>();
  sales->DepType = DepType::yingxiao;
  deps().UnLockDep(sales);
  sales->SetIncome(9000);
  sales->SetWeiHuCost(1000);
  box().Show();
  g.h->Tap("SettlementBoxUI/Panel/detail");
  SettlementListUI& list = *g.gm().settlementlistui;
  ASSERT_TRUE(list.IsShowIng());
  EXPECT_EQ(g.h->TextOf("SettlementListUI/Panel/title"), "月底结算列表");
  ASSERT_EQ(list.Items().size(), 3u);
  std::string front = g.CellOf("SettlementListUI/Panel/list", list.Items()[0].get());
  EXPECT_EQ(g.h->TextOf(front + "/text1"), "粤系火锅（Lv.1 / 1人）");
  // Profit is income less wages and upkeep: 700 - 3,000 - 500 = -2,800. The front desk's income is
  // shown as dashes but still counts.
  EXPECT_EQ(g.h->TextOf(front + "/text2"), "总薪资: ¥3,000\n维护费: ¥500\n收入: ---\n盈利: ¥-2,800");
  std::string salesCell = g.CellOf("SettlementListUI/Panel/list", list.Items()[1].get());
  // With no wages this is 9,000 - 1,000 = 8,000, and here the income is shown.
  EXPECT_EQ(g.h->TextOf(salesCell + "/text2"), "总薪资: ¥0\n维护费: ¥1,000\n收入: ¥9,000\n盈利: ¥8,000");
  // The third item stands for no department; it closes the list with a row of stars.
  std::string last = g.CellOf("SettlementListUI/Panel/list", list.Items()[2].get());
  EXPECT_EQ(g.h->TextOf(last + "/text1"), "******");
  EXPECT_EQ(g.h->TextOf(last + "/text2"), "******");
  g.h->Tap("SettlementListUI/Panel/back");
  EXPECT_FALSE(list.IsShowIng());
  EXPECT_TRUE(box().IsShowIng());
}

}  // namespace
