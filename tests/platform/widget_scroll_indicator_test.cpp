// The position bar of a scroll view: where it lies and how long it is for a content of a given
// height at a given position, that it follows the player's drags, hides while everything fits,
// takes no input, is drawn rounded, costs no redraw while nothing moves and goes with a copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/ScrollRect.h"
#include "support/SceneDriver.h"

namespace {

using namespace platform::scene;

constexpr float kEnd = ScrollRect::kIndicatorEnd;

TEST(ScrollIndicatorPlace, LengthIsTheViewsShareAndPlaceFollowsThePosition) {
  // A view of 500 leaves a track of 488 between the bar's end margins.
  const struct {
    const char* what;
    float viewH, contentH, y;
    IndicatorPlace want;
  } cases[] = {
      {"content as tall as the view", 500, 500, 0, {}},
      {"content shorter than the view", 500, 35, 0, {}},
      {"a rounding error taller", 500, 500.4f, 0, {}},
      {"twice the view, at the top", 500, 1000, 0, {true, kEnd, 244}},
      {"twice the view, half way", 500, 1000, 250, {true, kEnd + 122, 244}},
      {"twice the view, at the bottom", 500, 1000, 500, {true, kEnd + 244, 244}},
      {"four times the view, at the bottom", 500, 2000, 1500, {true, kEnd + 366, 122}},
      {"pulled 100 past the top", 500, 1000, -100, {true, kEnd, 144}},
      {"pulled 100 past the bottom", 500, 1000, 600, {true, kEnd + 344, 144}},
      {"a very long content keeps the shortest bar", 500, 100000, 99500, {true, kEnd + 440, 48}},
      {"pulled far past the end keeps the shortest bar", 500, 1000, -5000, {true, kEnd, 48}},
      {"a view too low for a bar", 12, 100, 0, {}},
      {"a low view: the bar is the whole track", 40, 1000, 960, {true, kEnd, 28}},
      {"no position", 500, 1000, std::nanf(""), {}},
  };
  for (const auto& c : cases) {
    const IndicatorPlace p = ScrollRect::IndicatorFor(c.viewH, c.contentH, c.y);
    EXPECT_EQ(p.shown, c.want.shown) << c.what;
    if (!c.want.shown) continue;
    EXPECT_NEAR(p.top, c.want.top, 1e-3) << c.what;
    EXPECT_NEAR(p.length, c.want.length, 1e-3) << c.what;
  }
}

// A list view of 900 x 500 at (90, 420) with a content of ten 100-high cell buttons.
class ScrollIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* panel = ui.Root()->CreateChild("panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->AddComponent<Image>()->SetColor(Color::FromRgba32(0xFFFAF2FF));
    view = panel->CreateChild("list");
    view->SetAnchors({0, 0}, {0, 0});
    view->SetPivot({0, 0});
    view->SetAnchoredPosition({90, 420});
    view->SetSizeDelta({900, 500});
    view->AddComponent<Image>()->SetColor(Color::Clear());
    view->AddComponent<RectMask>();
    sr = view->AddComponent<ScrollRect>();
    content = view->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    sr->SetContent(content);
    for (int i = 0; i < 10; ++i) {
      Node* cell = content->CreateChild(std::to_string(i));
      cell->SetAnchors({0.5f, 1}, {0.5f, 1});
      cell->SetPivot({0.5f, 1});
      cell->SetSizeDelta({900, 100});
      cell->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
      cell->AddComponent<Image>()->SetColor(Color::FromRgba32(0xFFFAF2FF));
      cell->AddComponent<Button>();
    }
    ui.Frames(1);
  }
  Node* Bar() { return sr->Indicator(); }
  // The bar's top below the view's top and its length (canvas units).
  float Top() { return view->WorldRect().yMax() - Bar()->WorldRect().yMax(); }
  float Length() { return Bar()->WorldRect().height; }

  kvtest::SceneDriver ui;
  Node* view = nullptr;
  Node* content = nullptr;
  ScrollRect* sr = nullptr;
};

TEST_F(ScrollIndicatorTest, ShowsAlongTheRightEdgeAndFollowsTheDrag) {
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->Name(), "scrollbar");
  EXPECT_TRUE(Bar()->ActiveInHierarchy());
  EXPECT_EQ(view->Child(view->ChildCount() - 1), Bar());  // drawn over the content
  const Rect r = Bar()->WorldRect();
  EXPECT_FLOAT_EQ(r.xMax(), 990 - ScrollRect::kIndicatorSide);
  EXPECT_FLOAT_EQ(r.width, ScrollRect::kIndicatorWidth);
  EXPECT_FLOAT_EQ(Top(), kEnd);
  EXPECT_FLOAT_EQ(Length(), 244);

  // The player drags the list up by 250: the bar goes down half its free way.
  ASSERT_TRUE(ui.ScrollTo("panel/list", 250));
  EXPECT_NEAR(Top(), kEnd + 122, 0.5);
  EXPECT_FLOAT_EQ(Length(), 244);
  // A drag that starts on a cell moves it on; let go, it rests at the bottom end.
  ASSERT_TRUE(ui.Drag("panel/list/Content/5", 0, 600, 10, 60));
  ui.Frames(120);
  EXPECT_NEAR(sr->ContentY(), 500, 0.5);
  EXPECT_NEAR(Top(), kEnd + 244, 0.5);
  // Held past the bottom, it shortens and keeps to the bottom end.
  ASSERT_TRUE(ui.Drag("panel/list", 0, 300, 4, 30));
  ASSERT_GT(sr->ContentY(), 510);
  EXPECT_LT(Length(), 244 - 5);
  EXPECT_NEAR(Top() + Length(), 500 - kEnd, 0.5);
  ui.Frames(120);
  EXPECT_FLOAT_EQ(Length(), 244);
}

TEST_F(ScrollIndicatorTest, HidesWhileTheContentFitsAndShowsAgainWhenItGrows) {
  content->SetHeight(500);
  ui.Frames(90);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_FALSE(Bar()->ActiveSelf());
  content->SetHeight(2000);
  ui.Frames(1);
  EXPECT_TRUE(Bar()->ActiveSelf());
  EXPECT_FLOAT_EQ(Length(), 122);
  // One bar all along.
  int bars = 0;
  for (Node* c : view->Children()) bars += c->GetComponent<ScrollIndicator>() != nullptr;
  EXPECT_EQ(bars, 1);
}

TEST(ScrollIndicator, AListThatFitsGetsNoBar) {
  kvtest::SceneDriver ui;
  Node* view = ui.Root()->CreateChild("list");
  view->SetSizeDelta({900, 500});
  auto* sr = view->AddComponent<ScrollRect>();
  Node* content = view->CreateChild("Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 500});
  sr->SetContent(content);
  ui.Frames(3);
  EXPECT_EQ(sr->Indicator(), nullptr);
  EXPECT_EQ(view->ChildCount(), 1u);
}

TEST_F(ScrollIndicatorTest, TakesNoTapAndADragOnItScrolls) {
  // Cell 1 lies under the bar's middle: a tap there reaches the cell.
  const Vec2 onBar = Bar()->WorldRect().Center();
  EXPECT_EQ(ui.Scene().HitTest(onBar), content->Find("1"));
  const Vec2 s = ui.Scene().CanvasToScreen(onBar);
  ui.Input().PointerDown(s.x, s.y);
  ui.Input().PointerMove(s.x, s.y - 100);
  ui.Frames(30);
  ui.Input().PointerMove(s.x, s.y - 300);
  ui.Frames(60);
  ui.Input().PointerUp(s.x, s.y - 300);
  EXPECT_GT(sr->ContentY(), 150);
}

TEST_F(ScrollIndicatorTest, IsDrawnRoundedInAMutedColourOverTheCells) {
  platform::render::SoftwareRenderer sw(1080, 1920);
  ui.Scene().Draw(sw);
  const Rect r = Bar()->WorldRect();
  auto at = [&](float x, float y) {  // canvas point -> pixel
    const Vec2 p = ui.Scene().CanvasToScreen({x, y});
    return sw.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto ground = at(r.x - 20, r.Center().y);
  const auto middle = at(r.Center().x, r.Center().y);
  EXPECT_EQ(ground.r, 0xFF);
  // Darker than the cells, yet the cells show through it.
  EXPECT_LT(middle.r, ground.r - 60);
  EXPECT_GT(middle.r, 0x6E);
  // The ends are round: the corner pixels keep the cell's colour, the middle of the end does not.
  const auto corner = at(r.x + 0.5f, r.yMax() - 0.5f);
  const auto endMiddle = at(r.Center().x, r.yMax() - 0.5f);
  EXPECT_EQ(corner.r, ground.r);
  EXPECT_LT(endMiddle.r, ground.r);
}

TEST_F(ScrollIndicatorTest, ARestingListRedrawsNothingAndAMoveRedrawsTheBar) {
  ui.Frames(5);
  const auto marks = ui.Scene().MarkCount();
  ui.Frames(30);
  EXPECT_EQ(ui.Scene().MarkCount(), marks);
  EXPECT_FALSE(ui.Scene().NeedsRedraw());
  sr->SetContentY(100);
  ui.Frames(1);
  EXPECT_NEAR(Top(), kEnd + 100.0f / 500.0f * 244.0f, 1e-3);
  const auto moved = ui.Scene().MarkCount();
  ui.Frames(30);
  EXPECT_EQ(ui.Scene().MarkCount(), moved);
}

TEST_F(ScrollIndicatorTest, ACopiedListMovesItsOwnBar) {
  Node* copy = Clone(*view, ui.Root());
  copy->SetAnchoredPosition({90, 1300});
  auto* csr = copy->GetComponent<ScrollRect>();
  ui.Frames(1);
  ASSERT_NE(csr->Indicator(), nullptr);
  EXPECT_NE(csr->Indicator(), Bar());
  EXPECT_EQ(csr->Indicator()->Parent(), copy);
  csr->SetContentY(500);
  ui.Frames(1);
  EXPECT_FLOAT_EQ(Top(), kEnd);
  EXPECT_NEAR(copy->WorldRect().yMax() - csr->Indicator()->WorldRect().yMax(), kEnd + 244, 1e-3);
  int bars = 0;
  for (Node* c : copy->Children()) bars += c->GetComponent<ScrollIndicator>() != nullptr;
  EXPECT_EQ(bars, 1);
}

}  // namespace
