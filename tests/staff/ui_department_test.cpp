// The department panel: unlocking, training, recruiting and the way to the staff list, used by
// tapping its cells. Nothing in the game opens the panel, so each test opens it from code.
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "staff/DepListUI.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffListUI.h"
#include "staff/ZhaoPingManager.h"
#include "tests/staff/ui_staff_fixture.h"
#include "ui/PopBoxUI.h"
#include "ui/PopBoxUI2.h"

namespace {

// The cells are looked up below this node, and CellOf turns an item into the path of its cell.
constexpr const char* kList = "DepListUI/Panel/list";
constexpr float kRowStep = 360.0f;

class DepPanel : public ::testing::Test {
 public:
  // The frame after Show lets the game process the opened panel before a test reads texts or taps.
  void SetUp() override {
    g.gm().deplistui->Show();
    g.h->Frames(1);
  }
  DepListUI& ui() { return *g.gm().deplistui; }
  DepartmentManager& deps() { return *g.company().DepartmentM(); }
  // The enum value serves as the index into Items, so the panel's items must stand in DepType
  // order. A department without an item throws from at() instead of reading past the end.
  std::string Row(DepType t) {
    int k = static_cast<int>(t);
    return g.CellOf(kList, ui().Items().at(static_cast<std::size_t>(k)).get(), kRowStep, k);
  }
  std::string Toast() { return g.h->TextOf("LogUI//des"); }
  bool BoxShown() { return g.gm().popboxui->IsShowIng(); }
  // Staff are added behind the panel's back, so a test calls DireUpdate before it relies on the
  // cells. The fixed wage keeps the generated people equal in that respect.
  void Hire(DepType t, int n) {
    for (int i = 0; i < n; ++i) {
      auto p = g.data().PeopleM()->GeneralPeopleInfo(true);
      p->SetWages(3000);
      deps().AddStaff(t, *p);
    }
  }
  stafftest::StaffGame g;
};

TEST_F(DepPanel, NewGameShowsOneOpenDepartmentAndSevenLocked) {
  ASSERT_EQ(ui().Items().size(), 8u);
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/title"), "部门列表");
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/moneytext"), "资金: ¥10,000");
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/totalnumtext"), "人数：0");
  std::string front = Row(DepType::qianting);
  EXPECT_FALSE(g.h->IsActive(front + "/unlock"));
  EXPECT_EQ(g.h->TextOf(front + "/text1"), DepartmentManager::GetDepName(DepType::qianting));
  // The tiredness text is taken from the department itself: the test fixes the layout of the cell,
  // not the wording of that level.
  EXPECT_EQ(g.h->TextOf(front + "/text2"),
            "等级: 1\n人数: 0\n繁忙度: " + deps().GetDepartInfo(DepType::qianting)->GetTiredStr() + "\n总薪资: ¥0");
  // The button is enabled although nobody works here yet. The lack of staff is handled when it is
  // tapped.
  EXPECT_TRUE(g.Interactable(front + "/peixun"));
  EXPECT_EQ(g.h->TextOf(front + "/peixun/num"), "");
  // Rank 0: kefang (rank 0) shows its cost, renliziyuan (rank 1) its limit.
  std::string kefang = Row(DepType::kefang);
  EXPECT_TRUE(g.h->IsActive(kefang + "/unlock"));
  EXPECT_EQ(g.h->TextOf(kefang + "/unlock/unlockbtn/text"),
            FormatText(LgManager::GetLgById(193), DepartmentManager::GetDepName(DepType::kefang)));
  EXPECT_EQ(g.h->TextOf(kefang + "/unlock/unlockbtn/num"), "花费: ¥100,000");
  EXPECT_EQ(g.h->TextOf(Row(DepType::renliziyuan) + "/unlock/unlockbtn/num"), "解锁限制:黑铁1星");
}

TEST_F(DepPanel, UnlockIsGatedByRankAndPaidAfterConfirmation) {
  // Below the rank: only the toast.
  g.h->Tap(Row(DepType::renliziyuan) + "/unlock/unlockbtn");
  // The rank is tested before any box opens, so a locked department cannot reach the payment step.
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Toast(), "解锁限制:黑铁1星");

  // At the rank, but short of money: the box stays open with the short-money toast.
  g.company().SetStarRank(1);
  // The rank was changed directly on the company, and the cell shows the cost in place of the
  // limit once the panel is refreshed.
  ui().DireUpdate();
  std::string row = Row(DepType::renliziyuan);
  EXPECT_EQ(g.h->TextOf(row + "/unlock/unlockbtn/num"), "花费: ¥400,000");
  // The game still has its starting 10,000 against a cost of 400,000. Money is tested on
  // confirmation, not on this tap, so the box does open.
  ASSERT_TRUE(g.h->Tap(row + "/unlock/unlockbtn"));
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(g.gm().popboxui->ShownInfo().des, "桌椅");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(Toast(), "资金不足！");
  // A refused payment must leave no department behind.
  EXPECT_FALSE(deps().GetDepartInfo(DepType::renliziyuan));

  // Cancel, find the money, try again.
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  EXPECT_FALSE(BoxShown());
  // One more than the cost, so the remaining 1 shows that exactly 400,000 was taken, and once.
  g.company().SetMoney(400001);
  g.h->Tap(Row(DepType::renliziyuan) + "/unlock/unlockbtn");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(g.company().GetMoney(), 1);
  ASSERT_TRUE(deps().GetDepartInfo(DepType::renliziyuan));
  EXPECT_EQ(deps().GetDepartInfo(DepType::renliziyuan)->GetLevel(), 1);
  EXPECT_EQ(Toast(), "解锁「江浙火锅」");  // the department's name is the text 165
  // The path is looked up again because the unlock may have changed the list's cells. No
  // DireUpdate is called here: the panel must refresh itself after a purchase.
  row = Row(DepType::renliziyuan);
  EXPECT_FALSE(g.h->IsActive(row + "/unlock"));
  EXPECT_EQ(g.h->TextOf(row + "/text1"), DepartmentManager::GetDepName(DepType::renliziyuan));
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/moneytext"), "资金: ¥1");
}

TEST_F(DepPanel, TrainingNeedsStaffAndDisablesTheButtonOnceStarted) {
  // No staff: the button looks ready, the tap only toasts.
  g.h->Tap(Row(DepType::qianting) + "/peixun");
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Toast(), "收银台");

  Hire(DepType::qianting, 2);
  auto front = deps().GetDepartInfo(DepType::qianting);
  int64_t cost = 0;
  int32_t days = 0;
  // Fills cost and days through its reference parameters. It is called after the hires so that it
  // sees the department as the tap will see it.
  DepartmentManager::UpgradeCost(*front, cost, days);
  // With zero days the department would look the same as one that is not training, and the checks
  // on the button and the remaining days would prove nothing.
  ASSERT_GE(days, 1);
  // Exactly the cost: an equal amount has to be enough, and leaves 0.
  g.company().SetMoney(cost);
  ui().DireUpdate();
  ASSERT_TRUE(g.h->Tap(Row(DepType::qianting) + "/peixun"));
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(g.gm().popboxui->ShownInfo().des, "xxx");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(g.company().GetMoney(), 0);
  EXPECT_EQ(Toast(), "～开始培训～");
  EXPECT_EQ(front->GetUpLvlTime(), days);
  std::string row = Row(DepType::qianting);
  EXPECT_FALSE(g.Interactable(row + "/peixun"));
  EXPECT_EQ(g.h->TextOf(row + "/peixun/num"), "还剩" + std::to_string(days) + "天");
  // The cell text has several lines, so just the headcount is searched for.
  EXPECT_NE(g.h->TextOf(row + "/text2").find("人数: 2"), std::string::npos);
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/totalnumtext"), "人数：2");
}

TEST_F(DepPanel, TrainingShortOfMoneyKeepsTheBoxOpen) {
  Hire(DepType::qianting, 1);
  g.company().SetMoney(0);
  ui().DireUpdate();
  g.h->Tap(Row(DepType::qianting) + "/peixun");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(Toast(), "资金不足！");
  // Zero means that no training runs. A successful start sets this to the number of days, as the
  // test above shows.
  EXPECT_EQ(deps().GetDepartInfo(DepType::qianting)->GetUpLvlTime(), 0);
}

TEST_F(DepPanel, RecruitingChoiceCancelShortAndPaid) {
  std::string row = Row(DepType::qianting);
  ASSERT_TRUE(g.h->Tap(row + "/zhaoping"));
  PopBoxUI2& choice = *g.gm().popboxui2;
  ASSERT_TRUE(choice.IsShowIng());
  // The title starts with the name of the department whose button was tapped, which shows that the
  // choice was opened for that one.
  EXPECT_EQ(choice.ShownInfo().title, DepartmentManager::GetDepName(DepType::qianting) + "-选择招聘方式");
  EXPECT_EQ(choice.ShownInfo().btnTitle[0], "集市发布传单");
  EXPECT_EQ(choice.ShownInfo().btnTitle[2], "举办大型招聘会");
  // The close control: nothing paid.
  g.h->Tap("PopBoxUI2/plane/close");
  EXPECT_FALSE(choice.IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 10000);

  // The price is read from the manager, so the test keeps to the exact limit even if the price
  // changes: one less is refused, the exact amount accepted.
  const int64_t fair = ZhaoPingManager::GetZhaoPingCost(ZhaoPinType::zp_zhaopinhui);
  g.company().SetMoney(fair - 1);
  g.h->Tap(row + "/zhaoping");
  // Entry 2 is the button whose title was checked as btnTitle[2] above.
  g.h->Tap("PopBoxUI2/plane/sellist/2");
  EXPECT_TRUE(choice.IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
  EXPECT_EQ(g.company().GetMoney(), fair - 1);

  g.company().SetMoney(fair);
  // The refused choice is still open, so it can be tapped again without going through the
  // department cell.
  g.h->Tap("PopBoxUI2/plane/sellist/2");
  EXPECT_FALSE(choice.IsShowIng());
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(g.gm().popboxui->ShownInfo().des, "老板大人～\n已经收到你的招聘任务\n静候佳音吧！");
  EXPECT_EQ(g.company().GetMoney(), 0);
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/moneytext"), "资金: ¥0");
  // Paying starts a recruiting task and hires nobody at once, so the headcount stays 0.
  EXPECT_EQ(deps().GetTotalStaffNum(), 0);
}

TEST_F(DepPanel, StaffListOpensForTheDepartmentAndRefreshesOnBack) {
  Hire(DepType::qianting, 3);
  ui().DireUpdate();
  ASSERT_TRUE(g.h->Tap(Row(DepType::qianting) + "/staff"));
  StaffListUI& staff = *g.gm().stafflistui;
  ASSERT_TRUE(staff.IsShowIng());
  EXPECT_EQ(staff.Items().size(), 3u);
  // Fire one (hired today: no compensation) and go back: the department cell shows two.
  std::string cell = g.CellOf("StaffListUI/Panel/list", staff.Items()[0].get());
  // The order matters: the tap on the cell selects the person, the fire button then asks for
  // confirmation, and the box's first button carries it out.
  g.h->Tap(cell);
  g.h->Tap("StaffListUI/Panel/funbtn/fire");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Tap("StaffListUI/Panel/back");
  EXPECT_FALSE(staff.IsShowIng());
  EXPECT_TRUE(ui().IsShowIng());
  // The test does not refresh the panel itself, so the 2 proves that coming back from the staff
  // list updates both the cell and the total.
  EXPECT_NE(g.h->TextOf(Row(DepType::qianting) + "/text2").find("人数: 2"), std::string::npos);
  EXPECT_EQ(g.h->TextOf("DepListUI/Panel/totalnumtext"), "人数：2");
}

TEST_F(DepPanel, BackHidesThePanel) {
  // A panel opened from code still has to close through its own button.
  g.h->Tap("DepListUI/Panel/back");
  EXPECT_FALSE(ui().IsShowIng());
}

}  // namespace
