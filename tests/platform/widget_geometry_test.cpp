// Rect transform geometry, canvas scaling, layout groups, lazy layout and the redraw flag.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/NullRenderer.h"
#include "platform/scene/GridLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/scene/VerticalLayout.h"
#include "platform/text/TextMeasurer.h"

using namespace platform::scene;

namespace {

// Each edge is compared on its own within 0.001, so a failure names the side that is off. Rects
// here run upward from their lower-left corner: y is the bottom edge and yMax() the top one.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

TEST(WidgetGeometry, AnchorsPivotsAndPositionsInAParent) {
  struct Case {
    const char* what;
    Vec2 aMin, aMax, pivot, pos, delta;
    Rect world;  // in a 1000 x 2000 parent at the canvas origin
  };
  // The anchors give a span in the parent, the size delta is added to that span, and the pivot
  // lands on the anchor point plus the position. In the second case the pivot is at (500 + 10,
  // 2000 - 15) = (510, 1985), so x is 510 - 100 = 410 and y is 1985 - 100 = 1885. With margins,
  // the width is 1000 - 40 = 960.
  const Case cases[] = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
      {"top-centre anchor, top pivot, offset down",
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 1},
       {10, -15},
       {200, 100},
       {410, 1885, 200, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 960, 1940}},
      {"stretched horizontally, anchored at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 300},
       {0, 1700, 1000, 300}},
      {"lower-left pivot at the right edge", {1, 0}, {1, 0}, {0, 0}, {-100, 20}, {50, 50}, {900, 20, 50, 50}},
      {"anchors spanning half the parent",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {0, 10},
       {250, 995, 500, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node parent("p");
    // Equal anchors span nothing, so the size delta set below is the parent's whole size, and the
    // zero pivot puts its lower-left corner at the origin.
    parent.SetAnchors({0, 0}, {0, 0});
    parent.SetPivot({0, 0});
    parent.SetSizeDelta({1000, 2000});
    Node* n = parent.CreateChild("n");
    n->SetAnchors(c.aMin, c.aMax);
    n->SetPivot(c.pivot);
    n->SetAnchoredPosition(c.pos);
    n->SetSizeDelta(c.delta);
    ExpectRect(n->WorldRect(), c.world.x, c.world.y, c.world.width, c.world.height);
  }
}

TEST(WidgetGeometry, ScaleAppliesAboutThePivotAndToChildren) {
  Node root("r");
  root.SetPivot({0, 0});
  root.SetSizeDelta({1000, 1000});
  Node* box = root.CreateChild("box");
  box->SetPivot({0.5f, 1.0f});  // top centre
  box->SetSizeDelta({200, 100});
  // Scaling shrinks the 200 x 100 box to 100 x 50 around its top centre: x becomes 500 - 50 = 450
  // and the bottom edge 500 - 50 = 450.
  box->SetLocalScale(0.5f);
  // Pivot at the parent's centre (500, 500); the top edge stays there.
  ExpectRect(box->WorldRect(), 450, 450, 100, 50);
  Node* child = box->CreateChild("c");
  // The child fills the box's unscaled 200 x 100 area, so its world rect matches only if the
  // parent's scale is carried down to it.
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  ExpectRect(child->WorldRect(), 450, 450, 100, 50);
}

TEST(WidgetGeometry, SetHeightKeepsTheAnchors) {
  Node root("r");
  root.SetPivot({0, 0});
  root.SetSizeDelta({1000, 800});
  Node* n = root.CreateChild("content");
  n->SetAnchors({0, 1}, {1, 1});
  n->SetPivot({0.5f, 1});
  n->SetSizeDelta({0, 100});
  // Both vertical anchors are at 1, so the vertical span is 0 and the height goes into the size
  // delta whole. The width still comes from the parent through the horizontal stretch.
  n->SetHeight(1235);
  EXPECT_EQ(n->AnchorMin(), (Vec2{0, 1}));
  EXPECT_EQ(n->AnchorMax(), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(n->Height(), 1235);
  EXPECT_FLOAT_EQ(n->Width(), 1000);
  // Stretched vertically: sizeDelta takes the difference.
  Node* s = root.CreateChild("s");
  s->SetAnchors({0, 0}, {1, 1});
  // The anchors already span the parent's 800, so a height of 500 has to be stored as 500 - 800 =
  // -300.
  s->SetHeight(500);
  EXPECT_FLOAT_EQ(s->SizeDelta().y, -300);
  EXPECT_FLOAT_EQ(s->Height(), 500);
}

TEST(WidgetGeometry, CanvasScaleFollowsTheMatchFactor) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // The scale mixes two ratios, width / 1080 and height / 1920: match 0 takes the first, 1 the
  // second, and values between blend them geometrically. For 2160 x 1920 the ratios are 2 and 1,
  // so match 0.5 gives the square root of 2, not 1.5.
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.5f, 0.5f},   {1080, 2400, 0.0f, 1.0f},        {1080, 2400, 1.0f, 1.25f},
      {2160, 1920, 1.0f, 1.0f}, {2160, 1920, 0.0f, 2.0f}, {2160, 1920, 0.5f, 1.41421356f}, {1080, 1920, 7.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Scene s(c.w, c.h);
    s.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(s.ScaleFactor(), c.scale, 1e-5);
    // Canvas size times scale must give back the window width, and the root must follow the canvas
    // as soon as the match factor changes, with no draw in between.
    EXPECT_NEAR(s.CanvasSize().x * s.ScaleFactor(), c.w, 1e-2);
    EXPECT_NEAR(s.Root()->Width(), s.CanvasSize().x, 1e-3);
  }
  Scene s(1080, 1920);
  // Out-of-range factors are clamped when stored, so the getter returns the limit and not the
  // value passed in.
  s.SetMatchWidthOrHeight(-1.0f);
  EXPECT_EQ(s.MatchWidthOrHeight(), 0.0f);
}

TEST(WidgetGeometry, ScreenAndCanvasConvertWithYFlipped) {
  // Both ratios are 0.5 here, so the scale is 0.5 whatever the match factor, and the canvas is
  // 1080 x 1920. Going back, canvas y 960 becomes (1920 - 960) x 0.5 = 480 pixels from the top.
  Scene s(540, 960);
  Vec2 c = s.ScreenToCanvas(0, 0);  // top-left pixel
  EXPECT_FLOAT_EQ(c.x, 0);
  EXPECT_FLOAT_EQ(c.y, 1920);
  Vec2 p = s.CanvasToScreen({540, 960});
  EXPECT_FLOAT_EQ(p.x, 270);
  EXPECT_FLOAT_EQ(p.y, 480);
}

TEST(WidgetGeometry, SafeAreaFrameTakesAnchorsFromTheSafeArea) {
  Scene s(1080, 1920);
  s.SetSafeArea({0, 100, 1080, 1720});  // 100 px cut off at the top and bottom
  Node* frame = s.Root()->CreateChild("frame");
  // The test sets no anchors or size on the frame, so the rect checked below comes from this
  // component. The window has scale 1, which makes pixels and canvas units equal.
  frame->AddComponent<SafeArea>();
  s.RebuildLayoutIfDirty();
  ExpectRect(frame->WorldRect(), 0, 100, 1080, 1720);
}

// Text measuring goes through one global measurer, which these tests replace with a fixed one so
// that heights don't depend on a font. TearDown clears the pointer before the fixture, which owns
// the measurer, is destroyed.
class LayoutGroups : public ::testing::Test {
 protected:
  void SetUp() override { platform::text::SetCurrentMeasurer(&measurer); }
  void TearDown() override { platform::text::SetCurrentMeasurer(nullptr); }
  platform::text::FixedMeasurer measurer{1.0f, 1.25f};
  Scene scene{1080, 1920};
};

TEST_F(LayoutGroups, VerticalLayoutStacksActiveChildrenWithPaddingAndSpacing) {
  Node* box = scene.Root()->CreateChild("box");
  box->SetAnchors({0, 1}, {0, 1});
  box->SetPivot({0, 1});
  box->SetSizeDelta({400, 1000});
  auto* v = box->AddComponent<VerticalLayout>();
  // The order is left, right, top, bottom. The inner width is therefore 400 - 10 - 20 = 370, which
  // replaces the children's own width of 50.
  v->padding = {10, 20, 30, 0};
  v->spacing = 5;
  // The heights are 100, 110 and 120, all different, so a wrong position shows which child was
  // counted.
  for (int i = 0; i < 3; ++i) box->CreateChild(std::to_string(i))->SetSizeDelta({50, 100.0f + i * 10});
  box->Child(1)->SetActive(false);
  Rect top = box->WorldRect();
  Rect c0 = box->Child(0)->WorldRect(), c2 = box->Child(2)->WorldRect();
  EXPECT_FLOAT_EQ(c0.yMax(), top.yMax() - 30);
  EXPECT_FLOAT_EQ(c0.height, 100);
  EXPECT_FLOAT_EQ(c0.x, top.x + 10);
  EXPECT_FLOAT_EQ(c0.width, 370);        // stretched to the inner width
  EXPECT_FLOAT_EQ(c2.yMax(), c0.y - 5);  // the inactive child takes no room
  EXPECT_FLOAT_EQ(c2.height, 120);
  // Switched off, the children keep where they are; switched on again, they follow a change.
  v->SetEnabled(false);
  // With the group off, bringing back the middle child must not push the last one down, even
  // though the geometry is read right after.
  box->Child(1)->SetActive(true);
  EXPECT_FLOAT_EQ(box->Child(2)->WorldRect().yMax(), c0.y - 5);
  v->SetEnabled(true);
  // The middle child now takes its 110 and a second spacing of 5 between its neighbours.
  EXPECT_FLOAT_EQ(box->Child(2)->WorldRect().yMax(), c0.y - 5 - 110 - 5);
}

TEST_F(LayoutGroups, VerticalLayoutUsesTextPreferredHeightAndFitterSizesTheContent) {
  Node* content = scene.Root()->CreateChild("content");
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({200, 10});
  auto* v = content->AddComponent<VerticalLayout>();
  // This lets the group set the child's height from the text's preferred height; the fitter then
  // sizes the content to the group's total.
  v->controlChildHeight = true;
  v->padding = {0, 0, 10, 10};
  content->AddComponent<ContentSizeFitter>();
  Node* des = content->CreateChild("des");
  auto* t = des->AddComponent<Text>();
  t->SetFontSize(20);  // 10 code points per 200-wide line, 25 high
  // These 23 code points wrap into three lines: 3 x 25 = 75, and 95 with the top and bottom
  // padding of 10 each.
  t->SetText("一二三四五六七八九十一二三四五六七八九十一二三");
  EXPECT_FLOAT_EQ(des->Height(), 75);
  EXPECT_FLOAT_EQ(content->Height(), 95);
  t->SetText("短");
  // One line is left, 25 + 20 = 45, so the fitter must shrink the content as well as grow it.
  EXPECT_FLOAT_EQ(content->Height(), 45);
}

TEST_F(LayoutGroups, GridPlacesCellsRowByRowAndSkipsInactiveChildren) {
  Node* grid = scene.Root()->CreateChild("grid");
  grid->SetAnchors({0, 1}, {0, 1});
  grid->SetPivot({0, 1});
  grid->SetSizeDelta({1000, 600});
  auto* g = grid->AddComponent<GridLayout>();
  g->SetCellSize({490, 100});
  g->spacing = {20, 10};
  for (int i = 0; i < 5; ++i) grid->CreateChild(std::to_string(i));
  // Four of the five children stay active, which is the count passed to Columns below. Later
  // children move up one cell: child 2 takes the second cell and child 3 starts the second row.
  grid->Child(1)->SetActive(false);
  Rect top = grid->WorldRect();
  // Flexible: two 490-wide columns fit into 1000 with 20 between.
  EXPECT_EQ(g->Columns(4), 2);
  ExpectRect(grid->Child(0)->WorldRect(), top.x, top.yMax() - 100, 490, 100);
  ExpectRect(grid->Child(2)->WorldRect(), top.x + 510, top.yMax() - 100, 490, 100);
  // The second row's bottom edge lies two cell heights and one gap below the top: 100 + 10 + 100 =
  // 210.
  ExpectRect(grid->Child(3)->WorldRect(), top.x, top.yMax() - 210, 490, 100);
  // Cell width set at run time: 950 leaves one column.
  g->SetCellSize({950, 100});
  EXPECT_EQ(g->Columns(4), 1);
  // In a single column child 4 is the fourth active cell: three steps of 110 plus its own height
  // make 430.
  ExpectRect(grid->Child(4)->WorldRect(), top.x, top.yMax() - 430, 950, 100);
}

TEST_F(LayoutGroups, GridAlignmentCornerAndFixedColumns) {
  Node* grid = scene.Root()->CreateChild("grid");
  grid->SetAnchors({0, 1}, {0, 1});
  grid->SetPivot({0, 1});
  grid->SetSizeDelta({1000, 600});
  auto* g = grid->AddComponent<GridLayout>();
  g->SetCellSize({100, 100});
  // Without the fixed count, ten 100-wide columns would fit into 1000 and all four children would
  // share one row.
  g->constraint = GridLayout::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  g->childAlignment = 1;  // upper centre
  g->startCorner = GridLayout::Corner::UpperRight;
  for (int i = 0; i < 4; ++i) grid->CreateChild(std::to_string(i));
  Rect top = grid->WorldRect();
  // The block of three columns (300 wide) is centred: it starts at 350.
  EXPECT_FLOAT_EQ(grid->Child(0)->WorldRect().x, top.x + 550);  // from the right
  // Cells fill from the right, so child 0 is in the rightmost column at 350 + 200 = 550, child 2
  // in the leftmost at 350, and child 3 wraps back to 550 on the second row.
  EXPECT_FLOAT_EQ(grid->Child(2)->WorldRect().x, top.x + 350);
  EXPECT_FLOAT_EQ(grid->Child(3)->WorldRect().x, top.x + 550);
  EXPECT_FLOAT_EQ(grid->Child(3)->WorldRect().y, top.yMax() - 200);
  // The preferred height is that of the two rows, not the 600 the node has.
  EXPECT_FLOAT_EQ(g->PreferredHeight(), 200);
}

TEST_F(LayoutGroups, LayoutIsRebuiltLazilyAndOnForce) {
  Node* box = scene.Root()->CreateChild("box");
  box->SetSizeDelta({100, 300});
  box->AddComponent<VerticalLayout>();
  Node* a = box->CreateChild("a");
  a->SetSizeDelta({10, 40});
  // This settles the tree, so the dirty flag seen below can only come from adding and sizing the
  // second child.
  scene.RebuildLayoutIfDirty();
  EXPECT_FALSE(scene.Root()->layoutDirty());
  Node* b = box->CreateChild("b");
  b->SetSizeDelta({10, 40});
  EXPECT_TRUE(scene.Root()->layoutDirty());
  // Reading geometry rebuilds first.
  EXPECT_FLOAT_EQ(b->WorldRect().yMax(), a->WorldRect().y);
  EXPECT_FALSE(scene.Root()->layoutDirty());
  b->SetSizeDelta({10, 60});
  // The rebuild starts at the box, yet the root's flag clears too, since the only pending change
  // lies inside the box.
  ForceRebuildLayout(box);
  EXPECT_FALSE(scene.Root()->layoutDirty());
}

// A vertical layout that counts its passes.
class CountingLayout : public ComponentOf<CountingLayout, VerticalLayout> {
 public:
  // The count goes up before the base class places the children; without the base call the
  // positions checked below would not change.
  void ApplyLayout() override {
    ++passes;
    VerticalLayout::ApplyLayout();
  }
  int passes = 0;
};

TEST_F(LayoutGroups, AChangeLaysOutOnlyTheSubtreeThatReadsIt) {
  // Two panels side by side, each a stack of a fitted text block inside a group.
  struct Panel {
    Node* root;
    CountingLayout* outer;
    CountingLayout* inner;
    Text* text;
  };
  // Height requests climb from the text through the inner group to the outer one, so a change in
  // the text concerns both groups of its own panel and neither of the other's. The scene owns the
  // nodes; the panel only holds pointers to them.
  auto make = [&](const char* name) {
    Panel p{};
    p.root = scene.Root()->CreateChild(name);
    p.root->SetSizeDelta({200, 800});
    p.outer = p.root->AddComponent<CountingLayout>();
    p.outer->controlChildHeight = true;
    Node* block = p.root->CreateChild("block");
    p.inner = block->AddComponent<CountingLayout>();
    p.inner->controlChildHeight = true;
    Node* line = block->CreateChild("line");
    p.text = line->AddComponent<Text>();
    p.text->SetFontSize(20);
    p.text->SetText("一");
    p.root->CreateChild("below")->SetSizeDelta({10, 40});
    return p;
  };
  Panel a = make("a"), b = make("b");
  scene.RebuildLayoutIfDirty();
  // Building the panels may take several passes, so the checks compare with these counts and not
  // with absolute numbers.
  const int aOuter = a.outer->passes, aInner = a.inner->passes, bOuter = b.outer->passes;
  const float belowTop = a.root->Child(1)->WorldRect().yMax();

  // A longer text grows its block, which moves what the outer group stacks below it.
  a.text->SetText("一二三四五六七八九十一二三四五六七八九十一");
  // 21 code points need three lines instead of one, so the block grows from 25 to 75 and the node
  // below moves down by 50.
  EXPECT_FLOAT_EQ(a.root->Child(1)->WorldRect().yMax(), belowTop - 50);
  EXPECT_GT(a.inner->passes, aInner);
  EXPECT_GT(a.outer->passes, aOuter);
  EXPECT_EQ(b.outer->passes, bOuter) << "the other panel was laid out again";

  // The same text again, or a change in a hidden panel, lays out nothing.
  const int after = a.outer->passes;
  a.text->SetText("一二三四五六七八九十一二三四五六七八九十一");
  // The panel is hidden before its text changes, so the change has to be remembered without
  // causing a pass.
  b.root->SetActive(false);
  b.text->SetText("一二三四五六七八九十一二三四五六七八九十一");
  scene.RebuildLayoutIfDirty();
  EXPECT_EQ(a.outer->passes, after);
  EXPECT_EQ(b.outer->passes, bOuter);
  // Shown again, the hidden panel catches up with its change.
  b.root->SetActive(true);
  EXPECT_FLOAT_EQ(b.root->Child(1)->WorldRect().yMax(), b.root->Child(0)->WorldRect().y);
  EXPECT_FLOAT_EQ(b.root->Child(0)->Height(), 75);
  EXPECT_GT(b.outer->passes, bOuter);
}

TEST_F(LayoutGroups, ResizingANodeLaysOutTheGroupsInsideIt) {
  // A stretched content with a group that widens its children, inside a plain frame.
  Node* frame = scene.Root()->CreateChild("frame");
  frame->SetSizeDelta({300, 500});
  Node* content = frame->CreateChild("content");
  content->SetAnchors({0, 0}, {1, 1});
  content->SetSizeDelta({0, 0});
  auto* v = content->AddComponent<VerticalLayout>();
  v->controlChildWidth = true;
  Node* row = content->CreateChild("row");
  row->SetSizeDelta({10, 40});
  EXPECT_FLOAT_EQ(row->Width(), 300);
  // The frame has no layout group, so its new width must reach the group in the stretched content,
  // which then widens the row from 300 to 420.
  frame->SetSizeDelta({420, 500});
  EXPECT_FLOAT_EQ(row->Width(), 420);
}

TEST(WidgetRedraw, SettingTheShownValueAgainMarksNothing) {
  Scene s;
  Node* n = s.Root()->CreateChild("n");
  auto* t = n->AddComponent<Text>();
  Node* pic = s.Root()->CreateChild("pic");
  auto* img = pic->AddComponent<Image>();
  t->SetText("资金");
  t->SetAlignment(TextAnchor::MiddleCenter);
  img->SetSprite("ui/cell");
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(0.5f);
  img->SetColor({1, 0, 0, 1});
  platform::render::NullRenderer r;
  // Drawing clears the redraw flag that the setup raised. Nothing draws again inside the loop, so
  // once a setter raises the flag the later cases fail as well: the first name reported is the
  // culprit.
  s.Draw(r);
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"text", [&] { t->SetText("资金"); }},
      {"alignment", [&] { t->SetAlignment(TextAnchor::MiddleCenter); }},
      {"wrap", [&] { t->SetWrap(t->Wrap()); }},
      {"line spacing", [&] { t->SetLineSpacing(t->LineSpacing()); }},
      {"sprite", [&] { img->SetSprite("ui/cell"); }},
      {"image type", [&] { img->SetType(Image::Type::Filled); }},
      {"fill method", [&] { img->SetFillMethod(img->GetFillMethod()); }},
      {"fill origin", [&] { img->SetFillOrigin(img->GetFillOrigin()); }},
      {"fill direction", [&] { img->SetFillClockwise(img->FillClockwise()); }},
      {"fill", [&] { img->SetFillAmount(0.5f); }},
      {"colour",
       [&] {
         img->SetColor({1, 0, 0, 1});
       }},
      {"active", [&] { n->SetActive(true); }},
      {"size", [&] { pic->SetSizeDelta(pic->SizeDelta()); }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_FALSE(s.NeedsRedraw()) << c.what;
  }
  // A real change still does.
  img->SetFillAmount(0.75f);
  EXPECT_TRUE(s.NeedsRedraw());
}

TEST(WidgetRedraw, OnlyVisibleChangesAskForARedraw) {
  Scene s;
  Node* shown = s.Root()->CreateChild("shown");
  Node* hidden = s.Root()->CreateChild("hidden");
  // Hidden before the first draw, so the text change below happens on a node that is not on
  // screen. The layout pass after it must not raise the flag either.
  hidden->SetActive(false);
  auto* t = hidden->AddComponent<Text>();
  platform::render::NullRenderer r;
  s.Draw(r);
  EXPECT_FALSE(s.NeedsRedraw());
  t->SetText("不可见");
  s.RebuildLayoutIfDirty();
  EXPECT_FALSE(s.NeedsRedraw());
  // The node has nothing to draw, yet a change of its transform counts because it is active.
  shown->SetLocalScale(0.9f);
  EXPECT_TRUE(s.NeedsRedraw());
  // This clears the flag again, so the last check depends only on showing the hidden node.
  s.Draw(r);
  hidden->SetActive(true);
  EXPECT_TRUE(s.NeedsRedraw());
}

}  // namespace
