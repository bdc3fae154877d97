// The house panel: tabs and their label colours, the person it is opened for. Nothing in the
// game holds or opens it, so the test makes it on the game's canvas and opens it from code.
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "staff/HouseListUI.h"
#include "staff/PeopleInfo.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {

TEST(HousePanel, TabsSwitchOnlyTheTogglesAndTheirColours) {
  stafftest::StaffGame g;
  HouseListUI ui;
  ui.AttachRoot(g.h->Root());
  ui.Init();
  EXPECT_FALSE(ui.IsShowIng());
  EXPECT_EQ(g.h->TextOf("HouseListUI/Panel/title"), "房产中心");
  EXPECT_EQ(g.h->TextOf("HouseListUI/Panel/market/nosellhouse"), "暂无在售房产");

  auto tog = [&](int i) {
    return g.h->Find("HouseListUI/Panel/funcnode/Panel_" + std::to_string(i) + "/Toggle")
        ->GetComponent<platform::scene::Toggle>();
  };
  auto colour = [&](int i) {
    return g.h->Find("HouseListUI/Panel/funcnode/Panel_" + std::to_string(i) + "/Toggle/Label")
        ->GetComponent<platform::scene::Text>()
        ->GetColor();
  };
  const platform::scene::Color white{1, 1, 1, 1}, teal{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1};

  auto peo = std::make_shared<PeopleInfo>(3);
  ui.Show(peo);
  EXPECT_TRUE(ui.IsShowIng());
  EXPECT_EQ(ui.TargetPeo(), peo);
  EXPECT_TRUE(tog(0)->IsOn());
  EXPECT_FALSE(tog(1)->IsOn());
  EXPECT_EQ(colour(0), white);
  EXPECT_EQ(colour(1), teal);

  g.h->Tap("HouseListUI/Panel/funcnode/Panel_1/Toggle");
  EXPECT_EQ(ui.CurIndex(), HouseNodeType::HouseNodeType_self);
  EXPECT_TRUE(tog(1)->IsOn());
  EXPECT_FALSE(tog(0)->IsOn());
  EXPECT_EQ(colour(1), white);
  EXPECT_EQ(colour(0), teal);
  // Tapping the current tab keeps it.
  g.h->Tap("HouseListUI/Panel/funcnode/Panel_1/Toggle");
  EXPECT_TRUE(tog(1)->IsOn());
  EXPECT_EQ(g.UsedCells("HouseListUI/Panel/market/list"), 0);
  EXPECT_EQ(g.UsedCells("HouseListUI/Panel/myhouse/list"), 0);

  g.h->Tap("HouseListUI/Panel/back");
  EXPECT_FALSE(ui.IsShowIng());
  EXPECT_FALSE(ui.TargetPeo());
  // The tab survives hiding.
  ui.Show();
  EXPECT_TRUE(tog(1)->IsOn());
  EXPECT_EQ(ui.Market_BoxClick(0), 1);
  EXPECT_EQ(ui.Sell_BoxClick(0), 0);
}

}  // namespace
