// The leisure panel and the more-functions menu, opened from the main screen.
#include "core/MusicManager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/MoreListUI.h"
#include "staff/YuLeCellInfo.h"
#include "staff/YuLeListUI.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {

// Drives two screens that a player reaches from the main screen, the leisure list and the menu of
// further functions, by tapping their buttons and then reading the shown text, the last sound and
// the panel's own state. Each test builds its own game, so nothing is handed from one to the next.
// The leisure checks rest on one rule: the summary lines are written when the panel opens, so
// changed data appears only after closing it and tapping the button again.
constexpr const char* kList = "YuLeListUI/Panel/list";

TEST(LeisurePanel, ListsEveryDestinationWithMoneyAndStaff) {
  stafftest::StaffGame g;
  ASSERT_TRUE(g.h->Tap("FuncUI//yule"));
  YuLeListUI& ui = *g.gm().yulelistui;
  EXPECT_TRUE(ui.IsShowIng());
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Button-High");
  ASSERT_EQ(ui.Items().size(), 13u);
  // The list index doubles as the enum value of the destination: item 0 has value 0 and the last
  // one, item 12, has value 12.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(static_cast<int>(dynamic_cast<YuLeCellInfo&>(*ui.Items()[k]).YuLeType), k);
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/title"), "x");
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/des"), "收入翻倍(看视频)");
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/moneytext"), "资金: ¥10,000");
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/totalnumtext"), "人数: 0");
  // Rows show the cell template unchanged.
  std::string row = g.CellOf(kList, ui.Items()[0].get());
  EXPECT_EQ(g.h->TextOf(row + "/text1"), "敬请期待");
}

TEST(LeisurePanel, RowTapOnlySelectsAndLinesChangeOnlyOnReopen) {
  stafftest::StaffGame g;
  g.h->Tap("FuncUI//yule");
  YuLeListUI& ui = *g.gm().yulelistui;
  // The row is looked up through item 2 itself, so the selection below can be compared by pointer.
  std::string row = g.CellOf(kList, ui.Items()[2].get());
  g.h->Tap(row);
  EXPECT_EQ(MusicManager::Instance->cellSource.Clip()->name, "sound/Button-Low");
  ASSERT_TRUE(ui.Selected());
  EXPECT_EQ(ui.Selected().get(), ui.Items()[2].get());
  EXPECT_TRUE(ui.IsShowIng());
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());

  // Money and staff change while the panel shows: the ticks leave its lines alone.
  g.company().SetMoney(50000);
  DepartmentInfo& front = *g.company().DepartmentM()->depList.begin()->second;
  front.staffList = {1, 2, 3};
  g.h->Advance(0.5);
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/moneytext"), "资金: ¥10,000");

  g.h->Tap("YuLeListUI/Panel/back");
  EXPECT_FALSE(ui.IsShowIng());
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Close");
  g.h->Tap("FuncUI//yule");
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/moneytext"), "资金: ¥50,000");
  // The head count is asked of the manager, so the check does not depend on what the other
  // departments hold.
  EXPECT_EQ(g.h->TextOf("YuLeListUI/Panel/totalnumtext"),
            "人数: " + std::to_string(g.company().DepartmentM()->GetTotalStaffNum()));
}

TEST(MoreMenu, ShowsLabelledEntriesOnTopAndClosesToTheMainScreen) {
  stafftest::StaffGame g;
  ASSERT_TRUE(g.h->Tap("FuncUI//more"));
  MoreListUI& ui = *g.gm().morelistUI;
  EXPECT_TRUE(ui.IsShowIng());
  auto* root = g.h->Find("MoreListUI");
  // An index plus one equal to the child count means the last child of the parent, the place that
  // puts a panel over its siblings.
  EXPECT_EQ(root->SiblingIndex() + 1, static_cast<int>(root->Parent()->ChildCount()));
  EXPECT_EQ(g.h->TextOf("MoreListUI/Panel/title"), "更多功能");
  std::vector<std::string> labels;
  for (int i = 0; i < 10; ++i) {
    std::string t = g.h->TextOf("MoreListUI/Panel/funroot/fun_" + std::to_string(i) + "/text");
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(t.find("???"), std::string::npos) << i;
    labels.push_back(t);
  }
  // Tapping an entry does nothing; the labels stay.
  g.h->Tap("MoreListUI/Panel/funroot/fun_3");
  EXPECT_TRUE(ui.IsShowIng());
  // Changed while the menu is open, so the 777,777 looked for below can only come from a later
  // rewrite of the main screen's money line.
  g.company().SetMoney(777777);
  g.h->Tap("MoreListUI/Panel/back");
  EXPECT_FALSE(ui.IsShowIng());
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Close");
  EXPECT_NE(g.h->TextOf("FuncUI//moneytext").find("777,777"), std::string::npos) << g.h->TextOf("FuncUI//moneytext");
}

}  // namespace
