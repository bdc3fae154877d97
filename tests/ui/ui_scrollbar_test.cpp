// The game's lists that hide rows show a position bar: the bill of an eight-guest table and the
// dishes panel, opened and dragged as a player would; a bill that fits its box shows none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ChengJiuManager.h"
#include "platform/scene/ScrollRect.h"
#include "sim/ProduceCatalog.h"
#include "sim/ProduceCellInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ui_fixture.h"

namespace {

using platform::scene::Node;
using platform::scene::ScrollRect;

constexpr float kEnd = ScrollRect::kIndicatorEnd;

// The bar of the list at `list` as the player sees it, in the view's units.
struct BarOf {
  kvtest::Harness& h;
  std::string list;
  ScrollRect* Scroll() { return h.Find(list)->GetComponent<ScrollRect>(); }
  Node* Bar() { return h.Root()->Find(list + "/Viewport/scrollbar"); }
  bool Shown() {
    Node* b = Bar();
    return b && b->ActiveInHierarchy();
  }
  float Scale() { return Scroll()->Viewport()->WorldScale().y; }
  // Below the view's top, above the view's bottom, and its length.
  float Top() { return (Scroll()->Viewport()->WorldRect().yMax() - Bar()->WorldRect().yMax()) / Scale(); }
  float Bottom() { return (Bar()->WorldRect().y - Scroll()->Viewport()->WorldRect().y) / Scale(); }
  float Length() { return Bar()->WorldRect().height / Scale(); }
  // Where the bar of that length lies at the list's position now: its free way along the track
  // (the view less the end margins) in the share the list is scrolled.
  float TopAtPosition(float length) {
    ScrollRect* s = Scroll();
    const float track = s->Viewport()->Height() - 2 * kEnd;
    return kEnd + s->ContentY() / s->MaxContentY() * (track - length);
  }
};

class ListBars : public ::testing::Test {
 protected:
  void SetUp() override {
    g.StartSlot(0);
    ASSERT_TRUE(g.h->IsActive("FuncUI"));
  }
  // A table with a group of `guests` waiting for the bill of `rows` different dishes.
  void WaitingTable(ProductType t, int guests, const int (&rows)[4]) {
    auto table = std::make_shared<ProduceCellInfo>(t);
    g.produce().UnLockProduce(table, false);
    table->RandomKeRen();
    table->peonum.SetValue(guests);
    table->cailist.Clear();
    for (int kind = 0; kind < 4; ++kind)
      for (int i = 0; i < rows[kind]; ++i)
        table->AddCaiInfo(static_cast<CaiType>(kind * ProduceCatalog::kCaiTypeMode + i), 1 + i % 3);
    table->HuoguoState = HuoGuoState::jiesuan;
    table->curusetime.SetValue(0);
  }
  uitest::Game g{platform::sys::SystemLanguage::Other};
};

TEST_F(ListBars, TheBillOfEightGuestsShowsItsHiddenRowsAndOneGuestsBillNone) {
  const std::string list = "CanDanListUI/Panel/cailist";
  BarOf bar{*g.h, list};
  // Eight guests: a broth, four sauces, twelve dishes and three drinks make 20 rows.
  WaitingTable(ProductType::type_0, 8, {1, 4, 12, 3});
  WaitingTable(ProductType::type_1, 1, {1, 1, 1, 1});
  g.h->Advance(0.25);
  ASSERT_TRUE(g.h->Tap(g.TableCell(0)));
  g.h->Advance(0.1);
  ASSERT_TRUE(g.gm().caidanlistui->IsShowIng());
  ASSERT_TRUE(bar.Shown());
  // 20 rows of 64 with 10 between, below a top space of 15 and above 20: 1515 units, of which
  // the box shows 820; the bar is that share of the 808-unit track.
  EXPECT_FLOAT_EQ(bar.Scroll()->Content()->Height(), 1515);
  EXPECT_NEAR(bar.Length(), 808.0f * 820.0f / 1515.0f, 0.01);
  EXPECT_NEAR(bar.Top(), kEnd, 0.01);
  const float length = bar.Length();

  // The player drags the rows up: the bar goes down with them.
  ASSERT_TRUE(g.h->Drag(list, 0, 300, 10, 60));
  g.h->Advance(1.0);
  ASSERT_GT(bar.Scroll()->ContentY(), 200);
  EXPECT_GT(bar.Top(), kEnd + 100);
  EXPECT_NEAR(bar.Top(), bar.TopAtPosition(length), 0.5);
  EXPECT_NEAR(bar.Length(), length, 0.01);
  // Dragged on to the last row, the bar reaches the bottom.
  ASSERT_TRUE(g.h->Drag(list, 0, 800, 10, 60));
  g.h->Advance(1.0);
  EXPECT_NEAR(bar.Bottom(), kEnd, 0.5);

  // Paid, then the one guest's bill in the same box: its four rows fit, and no bar shows.
  ASSERT_TRUE(g.h->Tap("CanDanListUI/Panel/sure"));
  g.h->Advance(0.25);
  ASSERT_TRUE(g.h->Tap(g.TableCell(1)));
  g.h->Advance(0.1);
  ASSERT_TRUE(g.gm().caidanlistui->IsShowIng());
  EXPECT_EQ(g.h->TextOf("CanDanListUI/Panel/peonum"), "人数: 1");
  EXPECT_FALSE(bar.Shown());
}

TEST_F(ListBars, TheDishesPanelShowsWhereItsListIsAndFollowsTheDrag) {
  const std::string list = "CaiListUI/cailist";
  BarOf bar{*g.h, list};
  ASSERT_TRUE(g.h->Tap("FuncUI//caipin"));
  g.h->Advance(0.5);
  ASSERT_TRUE(g.h->IsActive(list));
  ASSERT_TRUE(bar.Shown());
  ScrollRect* s = bar.Scroll();
  const float view = s->Viewport()->Height(), content = s->Content()->Height();
  ASSERT_GT(content, 5 * view);  // 63 dishes
  EXPECT_NEAR(bar.Length(), (view - 2 * kEnd) * view / content, 0.01);
  EXPECT_NEAR(bar.Top(), kEnd, 0.01);
  // The bar stands at the list's right edge, clear of the cards' texts and buttons.
  EXPECT_NEAR(s->Viewport()->WorldRect().xMax() - bar.Bar()->WorldRect().xMax(), ScrollRect::kIndicatorSide, 0.01);
  const float length = bar.Length();

  ASSERT_TRUE(g.h->Drag(list, 0, 900, 10, 60));
  g.h->Advance(1.0);
  ASSERT_GT(s->ContentY(), 600);
  EXPECT_NEAR(bar.Top(), bar.TopAtPosition(length), 0.5);
  EXPECT_GT(bar.Top(), kEnd + 40);
  // Dragged back down past the top, the bar returns to it.
  ASSERT_TRUE(g.h->Drag(list, 0, -2000, 10, 60));
  g.h->Advance(1.0);
  EXPECT_NEAR(bar.Top(), kEnd, 0.01);
  EXPECT_NEAR(bar.Length(), length, 0.01);
}

// The slot list stands inset in its dark frame: the two entries of a new player fit that view,
// which then neither scrolls nor shows a bar; all fifteen slots show a light bar that the drag
// takes to the bottom.
TEST(SlotListBar, AShortListFitsItsInsetViewAndTheLongListShowsALightBar) {
  for (const int unlocked : {0, 14}) {
    SCOPED_TRACE(unlocked);
    kvtest::TempFolder temp("korsavin-ui");
    {
      uitest::Game g(platform::sys::SystemLanguage::Other, false, temp.Path());
      g.FinishLoading();
      g.data().ChengJiuM()->UnlockIndex = unlocked;
      g.data().ChengJiuM()->Save();
    }
    uitest::Game g(platform::sys::SystemLanguage::Other, false, temp.Path());
    g.FinishLoading();
    BarOf bar{*g.h, "LoadUI/list"};
    ASSERT_TRUE(g.h->IsActive(bar.list));
    if (unlocked == 0) {
      ASSERT_EQ(g.gm().loadui->Entries().size(), 2u);
      EXPECT_FLOAT_EQ(bar.Scroll()->MaxContentY(), 0);
      EXPECT_FALSE(bar.Shown());
      continue;
    }
    ASSERT_EQ(g.gm().loadui->Entries().size(), 15u);
    ASSERT_TRUE(bar.Shown());
    EXPECT_NEAR(bar.Top(), kEnd, 0.01);
    const platform::scene::Color c = bar.Bar()->GetComponent<platform::scene::ScrollIndicator>()->GetColor();
    EXPECT_GT(c.r + c.g + c.b, 2.4f);  // light on the dark frame
    ASSERT_TRUE(g.h->ScrollTo(bar.list, 5000));
    g.h->Advance(1.0);
    EXPECT_NEAR(bar.Bottom(), kEnd, 0.5);
  }
}

}  // namespace
