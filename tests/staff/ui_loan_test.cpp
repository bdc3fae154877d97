// The loan panel, opened from the main screen and used as a player would.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "platform/xml/Xml.h"
#include "staff/DaiKuanUI.h"
#include "staff/DaiKuanmanager.h"
#include "tests/staff/ui_staff_fixture.h"
#include "ui/PopBoxUI.h"

namespace {

// Walks through borrowing as a player does it: open the panel, tap the button of an offer, answer
// the confirmation box, then compare the company's money, the loan manager's records and the texts
// on the panel. The rows and lines are filled when the panel opens, so a test that changes
// reputation or money behind it has to reopen it before reading or tapping a row. The last test
// stands outside the fixture because it runs two games, one after the other, on the same save
// folder.
constexpr const char* kList = "DaiKuanUI/Panel/list";
constexpr float kRowStep = 190.0f;  // cell height 170 + row space 20

// GoogleTest builds a new fixture for every test, so each one starts with its own game and with
// the loan panel already open.
class LoanPanel : public ::testing::Test {
 public:
  void SetUp() override {
    // Reputation has to be zero before the tap, because the buttons are enabled or disabled from
    // the value found at opening time.
    g.company().SetSW(0);
    ASSERT_TRUE(g.h->Tap("FuncUI//daikuan"));
  }
  DaiKuanUI& ui() { return *g.gm().daikuanui; }
  DaiKuanmanager& loans() { return *g.company().DaiKuanM(); }
  // Gives the scene path of the cell that shows one offer. The kind serves both as index into the
  // items and as row number, which works because the items are in enum order; at() throws for a
  // kind outside the list. Tests ask for the path again after a reopen and do not keep the old
  // one.
  std::string Row(int kind) {
    return g.CellOf(kList, ui().Items().at(static_cast<std::size_t>(kind)).get(), kRowStep, kind);
  }
  // Reopens the panel so that it shows the current data.
  void Reopen() {
    g.h->Tap("DaiKuanUI/Panel/back");
    g.h->Tap("FuncUI//daikuan");
  }
  stafftest::StaffGame g;
};

TEST_F(LoanPanel, OpensOnTopWithAllOffersFree) {
  EXPECT_TRUE(ui().IsShowIng());
  EXPECT_EQ(g.h->Find("DaiKuanUI")->SiblingIndex() + 1,
            static_cast<int>(g.h->Find("DaiKuanUI")->Parent()->ChildCount()));
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Button-High");
  ASSERT_EQ(ui().Items().size(), 22u);
  // Row() relies on this order: the item at index k must be the offer of kind k, from 0 to 21.
  for (int k = 0; k < 22; ++k)
    EXPECT_EQ(static_cast<int>(dynamic_cast<DaiKuanCellInfo&>(*ui().Items()[k]).DaiKuanType), k);
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/title"), "好评支持 ( 获得福利)");
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/des"), "获得收入：{0}");
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/moneytext"), "资金: ¥10,000");
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), "配套设施: 0/22");
}

TEST_F(LoanPanel, RowsShowTermsAndReputationGate) {
  DaiKuanConfigInfo r1 = DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_1);
  std::string row0 = Row(0), row1 = Row(1);
  // Offer 0 is open at reputation 0, which lets the other tests borrow it without raising
  // reputation first.
  EXPECT_TRUE(g.Interactable(row0 + "/btn"));
  EXPECT_EQ(g.h->TextOf(row0 + "/btn/num"), "");
  EXPECT_FALSE(g.h->IsActive(row0 + "/ing"));
  EXPECT_FALSE(g.Interactable(row1 + "/btn"));
  EXPECT_EQ(g.h->TextOf(row1 + "/btn/num"), "双倍加速");
  // Kind 1: 500,000 over 48 months of 12,000.
  EXPECT_EQ(g.h->TextOf(row1 + "/text1"), "x: ¥500,000");
  EXPECT_EQ(g.h->TextOf(row1 + "/text2"), "x: ¥12,000\n排队桌数: 48期");
  // A tap on the disabled button opens nothing.
  g.h->Tap(row1 + "/btn");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());

  // Exactly the needed reputation is enough.
  g.company().SetSW(r1.needsw);
  Reopen();
  EXPECT_TRUE(g.Interactable(Row(1) + "/btn"));
}

TEST_F(LoanPanel, ConfirmTakesLoanAndCreditsMoney) {
  DaiKuanConfigInfo r3 = DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_3);
  // The literal amounts below, ¥2,000,000 in the box and ¥2,010,000 on the panel, hold only for
  // this principal, so a changed configuration stops the test here.
  ASSERT_EQ(r3.edu, 2000000);
  g.company().SetSW(r3.needsw);
  Reopen();
  ASSERT_TRUE(g.h->Tap(Row(3) + "/btn"));
  ASSERT_TRUE(g.gm().popboxui->IsShowIng());
  const PopBoxInfo& box = g.gm().popboxui->ShownInfo();
  EXPECT_EQ(box.des, "是否确认申请贷款？\n贷款金额：¥2,000,000\n每月还款：¥87,800\n还款期限：24个月");
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/title"), "提  示");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 10000 + 2000000);
  auto loan = loans().GetDaiKuanInfo(DaiKuanType::type_3);
  ASSERT_TRUE(loan);
  // A new loan has its whole term ahead, since no instalment has been paid, and it carries the day
  // it was taken, which is day 1 in a new game.
  EXPECT_EQ(loan->GetTime(), r3.time);
  EXPECT_EQ(loan->BeginDay, 1);
  // The panel stays open and shows the running loan.
  EXPECT_TRUE(ui().IsShowIng());
  std::string row3 = Row(3);
  EXPECT_TRUE(g.h->IsActive(row3 + "/ing"));
  EXPECT_FALSE(g.h->IsActive(row3 + "/btn"));
  EXPECT_EQ(g.h->TextOf(row3 + "/ing/time"), "暂不考虑");
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), "配套设施: 1/22");
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/moneytext"), "资金: ¥2,010,000");
  // A tap on the running row opens nothing.
  g.h->Tap(row3);
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
}

TEST_F(LoanPanel, CancelChangesNothing) {
  g.h->Tap(Row(0) + "/btn");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 10000);
  EXPECT_FALSE(loans().GetDaiKuanInfo(DaiKuanType::type_0));
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), "配套设施: 0/22");
}

// The box is opened while the offer is still available, then the situation changes under it and
// the player confirms. The confirm step must therefore judge the loan anew and pay out only if
// this very request succeeds. In the first case a loan runs afterwards, yet the money stays at
// 10,000 because that loan came from elsewhere.
TEST_F(LoanPanel, ConfirmPaysOnlyWhenTheLoanIsTaken) {
  struct Case {
    const char* what;
    std::function<void(LoanPanel&)> between;  // runs while the confirmation box shows
    bool loanRuns;                            // a loan of kind 0 runs afterwards
  };
  const Case cases[] = {
      {"kind taken meanwhile",
       [](LoanPanel& t) {
         auto other = std::make_shared<DaiKuanCellInfo>();
         other->DaiKuanType = DaiKuanType::type_0;
         // Taking the loan directly from the manager adds no money; the payout belongs to the
         // confirm step of the panel.
         ASSERT_TRUE(t.loans().DaiKuan(other));
       },
       true},
      {"reputation dropped below the need meanwhile",
       [](LoanPanel& t) { t.g.company().SetSW(DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_0).needsw - 1); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one game, so loans, reputation and money go back to their start before the
    // reopen; otherwise row 0 would still show the loan of the first case and offer no button.
    loans().Reset();
    g.company().SetSW(0);
    g.company().SetMoney(10000);
    Reopen();
    ASSERT_TRUE(g.h->Tap(Row(0) + "/btn"));
    c.between(*this);
    g.h->Tap("PopBoxUI/plane/btnlist/0");
    EXPECT_FALSE(g.gm().popboxui->IsShowIng());
    EXPECT_EQ(g.company().GetMoney(), 10000);
    EXPECT_EQ(loans().GetDaiKuanInfo(DaiKuanType::type_0) != nullptr, c.loanRuns);
    EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), c.loanRuns ? "配套设施: 1/22" : "配套设施: 0/22");
  }
}

TEST_F(LoanPanel, ConfirmAtTheTopOfTheRangeKeepsTheLargestMoney) {
  // Only 5 is left below the largest 64-bit value, so a plain addition of the principal would
  // overflow. The sum has to stop at the maximum instead.
  g.company().SetMoney(std::numeric_limits<int64_t>::max() - 5);
  Reopen();
  g.h->Tap(Row(0) + "/btn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_EQ(g.company().GetMoney(), std::numeric_limits<int64_t>::max());
}

TEST_F(LoanPanel, BackClosesAndRefreshesTheMainScreen) {
  g.h->Tap(Row(0) + "/btn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Tap("DaiKuanUI/Panel/back");
  EXPECT_FALSE(ui().IsShowIng());
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Close");
  DaiKuanConfigInfo r0 = DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_0);
  // MoneySplit groups the digits, and substr(2) drops two bytes, the length of the ¥ sign in
  // UTF-8, so that only the number is searched for in the line.
  EXPECT_NE(g.h->TextOf("FuncUI//moneytext").find(CommonData::MoneySplit(10000 + r0.edu).substr(2)), std::string::npos)
      << g.h->TextOf("FuncUI//moneytext");
}

TEST_F(LoanPanel, LoanSurvivesSaveAndLoad) {
  g.h->Tap(Row(0) + "/btn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  std::string xml = g.company().Save();
  loans().Reset();
  // Without an empty manager at this point, the loan seen later could be the old one and not the
  // one read back from the XML.
  ASSERT_FALSE(loans().GetDaiKuanInfo(DaiKuanType::type_0));
  auto doc = platform::xml::Document::Parse(xml);
  ASSERT_TRUE(doc.ok());
  g.company().Open(doc.Root());
  Reopen();
  EXPECT_TRUE(g.h->IsActive(Row(0) + "/ing"));
  EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), "配套设施: 1/22");
}

TEST(LoanSlot, ATakenLoanIsInTheSlotFileAfterTheAppQuits) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  std::string folder =
      (std::filesystem::temp_directory_path() / ("staffui_loan_slot_" + std::to_string(::getpid()))).string();
  // A folder left from an earlier run with the same id would make the first game start from an old
  // save.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    stafftest::StaffGame g(folder);
    g.h->Tap("FuncUI//daikuan");
    const auto& items = g.gm().daikuanui->Items();
    g.h->Tap(g.CellOf(kList, items.at(0).get()) + "/btn");
    g.h->Tap("PopBoxUI/plane/btnlist/0");
    // The test never saves by itself, so the second game can find the loan only if quitting wrote
    // it. The block then ends and destroys this game before the next one opens the folder.
    g.h->Quit();
  }
  {
    stafftest::StaffGame g(folder);
    DaiKuanConfigInfo r0 = DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType::type_0);
    auto loan = g.company().DaiKuanM()->GetDaiKuanInfo(DaiKuanType::type_0);
    ASSERT_TRUE(loan);
    EXPECT_EQ(loan->GetTime(), r0.time);
    // The payout must be in the file along with the loan, or a restart would leave the debt
    // without its money.
    EXPECT_EQ(g.company().GetMoney(), 10000 + r0.edu);
    g.h->Tap("FuncUI//daikuan");
    EXPECT_EQ(g.h->TextOf("DaiKuanUI/Panel/totalnumtext"), "配套设施: 1/22");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
