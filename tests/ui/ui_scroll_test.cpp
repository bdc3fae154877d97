// The recycling scroll list on its own: content height, which items are placed where, the
// pool that only grows, columns, taps reported with their action codes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "platform/layout/Layout.h"
#include "support/SceneDriver.h"
#include "ui/CellStringInfo.h"
#include "ui/ScroViewList.h"

namespace {

using platform::scene::Node;

// A list view of `w` x 500 with a cell template of `cw` x 100 that has a button sending 7.
std::string ListLayout(int w, int cw) {
  return "<layout><node name=\"Panel\" stretch=\"true\">"
         "<scroll name=\"list\" anchor=\"0.5,1\" pivot=\"0.5,1\" size=\"" +
         std::to_string(w) +
         ",500\">"
         "<ScroViewList template=\"Viewport/Content/cell\"/>"
         "<node name=\"Viewport\" stretch=\"true\"><node name=\"Content\" anchorMin=\"0,1\" anchorMax=\"1,1\" pivot=\"0.5,1\" size=\"0,500\">"
         "<button name=\"cell\" anchor=\"0.5,1\" pivot=\"0.5,1\" size=\"" +
         std::to_string(cw) +
         ",100\" sprite=\"ui/cell\" onclick=\"ClickEvent\" arg=\"0\">"
         "<ScroViewCell/><text name=\"t\" stretch=\"true\" text=\"\"/>"
         "<button name=\"act\" anchor=\"1,0.5\" size=\"40,40\" sprite=\"ui/btn\" onclick=\"ClickEvent\" arg=\"7\"/>"
         "</button></node></node></scroll></node></layout>";
}

class ScrollListTest : public ::testing::Test {
 protected:
  void Build(int w = 900, int cw = 280) {
    RegisterUiComponents();
    auto r = platform::layout::LoadLayoutText(ListLayout(w, cw));
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    panel = ui.Root()->AddChild(std::move(r.root));
    list = panel->Find("list")->GetComponent<ScroViewList>();
    list->InitInfo();
    content = panel->Find("list/Viewport/Content");
  }
  void Items(CellItemList& l, int n) {
    l.clear();
    for (int i = 0; i < n; ++i) {
      auto s = std::make_shared<CellStringInfo>();
      s->KeyIndex = i;
      l.push_back(s);
    }
  }
  // Placed items by key with their anchored positions.
  std::vector<std::pair<int, platform::scene::Vec2>> Placed() {
    std::vector<std::pair<int, platform::scene::Vec2>> out;
    for (ScroViewCell* c : list->CellList())
      if (c->isUse)
        out.push_back({static_cast<CellStringInfo*>(c->CellData())->KeyIndex, c->GetNode()->AnchoredPosition()});
    return out;
  }
  std::vector<int> PlacedKeys() {
    std::vector<int> k;
    for (auto& p : Placed()) k.push_back(p.first);
    return k;
  }
  kvtest::SceneDriver ui;
  Node* panel = nullptr;
  Node* content = nullptr;
  ScroViewList* list = nullptr;
  CellItemList items;
};

TEST_F(ScrollListTest, EmptyListHidesEveryCellAndContentFillsTheView) {
  Build();
  Items(items, 3);
  list->UpdateShow(items, true);
  EXPECT_EQ(list->CellList().size(), 3u);
  Items(items, 0);
  list->UpdateShow(items, true);
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(list->CellList().size(), 3u);
  for (ScroViewCell* c : list->CellList()) EXPECT_FALSE(c->GetNode()->ActiveSelf());
  EXPECT_FLOAT_EQ(content->Height(), 500.0f);
}

TEST_F(ScrollListTest, OneColumnPlacesVisibleRowsAndTheRowAbove) {
  Build(900, 280);
  Items(items, 10);
  list->UpdateShow(items, true);
  EXPECT_FLOAT_EQ(content->Height(), 1235.0f);
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 5u);
  const float tops[] = {-15, -135, -255, -375, -495};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(placed[i].first, i);
    EXPECT_FLOAT_EQ(placed[i].second.y, tops[i]);
    EXPECT_FLOAT_EQ(placed[i].second.x, 0.0f);
  }
  EXPECT_EQ(list->CellList().size(), 5u);

  // Scrolled down by 400 (dragged by the player): items 2..7, one more cell made.
  ui.ScrollTo("Panel/list", 400);
  EXPECT_NEAR(content->AnchoredPosition().y, 400.0f, 0.01f);
  EXPECT_EQ(PlacedKeys(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  float top2 = 0, top7 = 0;
  for (auto& [k, pos] : Placed()) {
    if (k == 2) top2 = pos.y;
    if (k == 7) top7 = pos.y;
  }
  EXPECT_FLOAT_EQ(top2, -255.0f);
  EXPECT_FLOAT_EQ(top7, -855.0f);
  EXPECT_EQ(list->CellList().size(), 6u);
  // Back to the top: the pool does not grow again.
  ui.ScrollTo("Panel/list", 0);
  EXPECT_EQ(PlacedKeys(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->CellList().size(), 6u);
}

TEST_F(ScrollListTest, ThreeColumnsCentreEachCellInItsSlot) {
  Build(900, 280);
  list->SetColNum(3);
  Items(items, 7);
  list->UpdateShow(items, true);
  struct Want {
    int key;
    float x, top;
  };
  const Want want[] = {{0, -300, -15}, {1, 0, -15},    {2, 300, -15},  {3, -300, -135},
                       {4, 0, -135},   {5, 300, -135}, {6, -300, -255}};
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(placed[i].first, want[i].key);
    EXPECT_FLOAT_EQ(placed[i].second.x, want[i].x) << i;
    EXPECT_FLOAT_EQ(placed[i].second.y, want[i].top) << i;
  }
  EXPECT_FLOAT_EQ(content->Height(), 500.0f);  // 395 needed, the view is taller
}

TEST_F(ScrollListTest, ColumnCountBelowOneBecomesOne) {
  Build();
  list->SetColNum(0);
  EXPECT_EQ(list->ColNum(), 1);
  list->SetColNum(-4);
  Items(items, 2);
  list->UpdateShow(items, true);
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FLOAT_EQ(placed[1].second.y, -135.0f);
}

TEST_F(ScrollListTest, ListThatShrankWhileScrolledFarDownClampsToItsLastItem) {
  Build();
  Items(items, 100);
  list->UpdateShow(items, true);
  ui.ScrollTo("Panel/list", 5000);
  EXPECT_NEAR(content->AnchoredPosition().y, 5000.0f, 0.1f);
  Items(items, 5);
  list->UpdateShow(items, false);
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].first, 4);
  EXPECT_FLOAT_EQ(placed[0].second.y, -495.0f);
  // The view settles back inside the shorter content and lays the list out again.
  ui.Frames(90);
  EXPECT_EQ(PlacedKeys(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ScrollListTest, ShorterListKeepsSpareCellsHiddenAndReusesThem) {
  Build();
  Items(items, 4);
  list->UpdateShow(items, true);
  std::vector<ScroViewCell*> pool = list->CellList();
  ASSERT_EQ(pool.size(), 4u);
  Items(items, 1);
  list->UpdateShow(items, false);
  EXPECT_EQ(PlacedKeys(), (std::vector<int>{0}));
  for (std::size_t i = 1; i < pool.size(); ++i) EXPECT_FALSE(pool[i]->GetNode()->ActiveSelf());
  Items(items, 4);
  list->UpdateShow(items, false);
  EXPECT_EQ(list->CellList(), pool);
  EXPECT_EQ(PlacedKeys(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ScrollListTest, TapsReachTheItemHandlerWithTheControlsCode) {
  Build();
  Items(items, 3);
  std::vector<std::pair<int, int>> taps;
  list->onClickDelegate = [&](CellDataInfo* item, int type) {
    taps.push_back({static_cast<CellStringInfo*>(item)->KeyIndex, type});
  };
  int filled = 0;
  list->onUpdateDelegate = [&](ScroViewCell*, CellDataInfo*) { ++filled; };
  list->UpdateShow(items, true);
  EXPECT_EQ(filled, 3);
  ASSERT_TRUE(ui.Tap("Panel/list/Viewport/Content/1"));
  ASSERT_TRUE(ui.Tap("Panel/list/Viewport/Content/2/act"));
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 0}, {2, 7}}));
  // Without any handler a tap does nothing.
  list->onClickDelegate = nullptr;
  ASSERT_TRUE(ui.Tap("Panel/list/Viewport/Content/0"));
  EXPECT_EQ(taps.size(), 2u);
}

}  // namespace
