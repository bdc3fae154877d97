/*
 * Measures nodes that carry layout components, places their children and runs the pass that
 * applies this to a tree. RebuildLayout climbs to the root, raises the rebuilding flag and starts
 * LayOutDirtyParts, which follows the dirty flags down to the waiting subtrees. Visit then handles
 * such a subtree from the top: safe area first, then the fitter, then the groups, so a node has
 * its own size before its children are placed. A group's ApplyLayout and PreferredHeight must
 * agree on child heights and gaps, since a fitter sizes the node from one and the other fills it.
 */
#include "platform/scene/LayoutSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GridLayout.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/scene/VerticalLayout.h"

namespace platform::scene {

// Both are defined in Node.cpp; the flag they reach makes size reads and layout requests return
// early while a pass runs.
void SetRebuildingLayout(bool on);
bool RebuildingLayout();

Vec2 AlignmentFactors(int alignment) {
  alignment = std::clamp(alignment, 0, 8);
  // The remainder picks the column and the integer quotient the row: 5 gives x = 2 * 0.5 = 1 and y
  // = 1 * 0.5 = 0.5, which is middle-right.
  return {static_cast<float>(alignment % 3) * 0.5f, static_cast<float>(alignment / 3) * 0.5f};
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  Node* n = GetNode();
  if (!n) return out;
  for (std::size_t i = 0; i < n->ChildCount(); ++i) {
    Node* c = n->Child(i);
    if (!c->ActiveSelf()) continue;
    // A disabled LayoutElement has no say here, so its child stays in the layout even with
    // ignoreLayout set.
    if (auto* le = c->GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

static const LayoutGroup* EnabledGroup(const Node& node) {
  for (auto& c : node.Components())
    if (auto* g = dynamic_cast<const LayoutGroup*>(c.get()); g && g->Enabled()) return g;
  return nullptr;
}

float PreferredHeightOf(const Node& node, float width) {
  // Zero counts as a set height; a negative value falls through to the group, the text or the
  // node's own height. An unset minHeight of -1 loses the max below, so it needs no check.
  if (auto* le = node.GetComponent<LayoutElement>(); le && le->Enabled() && le->preferredHeight >= 0)
    return std::max(le->preferredHeight, le->minHeight);
  float h = -1;
  if (const LayoutGroup* g = EnabledGroup(node)) {
    // The group measures at its node's current width, not at the `width` argument, which matters
    // to the Text branch.
    h = g->PreferredHeight();
  } else if (auto* t = node.GetComponent<Text>(); t && t->Enabled()) {
    h = t->PreferredHeight(width);
  } else {
    h = node.Height();
  }
  // Reached when no preferred height is set: a text 18 high with minHeight 30 reports 30.
  if (auto* le = node.GetComponent<LayoutElement>(); le && le->Enabled() && le->minHeight >= 0)
    h = std::max(h, le->minHeight);
  return h;
}

// Groups are not asked for a width, so a node holding one answers with its current width.
float PreferredWidthOf(const Node& node) {
  if (auto* le = node.GetComponent<LayoutElement>(); le && le->Enabled() && le->preferredWidth >= 0)
    return le->preferredWidth;
  if (auto* t = node.GetComponent<Text>(); t && t->Enabled()) return t->PreferredWidth();
  return node.Width();
}

// A child's height in a group that does not control heights: a fitted child's preferred
// height (its own fitter runs after the group), else its own.
static float EffectiveHeight(const Node& child, float width) {
  if (auto* f = child.GetComponent<ContentSizeFitter>(); f && f->Enabled() && f->fitHeight)
    return PreferredHeightOf(child, width);
  return child.Height();
}

// ---------------------------------------------------------------- vertical

void VerticalLayout::ApplyLayout() {
  Node* n = GetNode();
  Vec2 size = n->Size();
  float innerW = size.x - padding.left - padding.right;
  Vec2 align = AlignmentFactors(childAlignment);
  auto kids = LayoutChildren();
  std::vector<float> heights, widths;
  float total = 0;
  for (Node* c : kids) {
    float w = controlChildWidth ? innerW : c->Width();
    // The width is settled first because a wrapped text's height depends on it.
    float h = controlChildHeight ? PreferredHeightOf(*c, w) : EffectiveHeight(*c, w);
    widths.push_back(w);
    heights.push_back(h);
    total += h;
  }
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  float innerH = size.y - padding.top - padding.bottom;
  // Spare height is shared out by the alignment: 300 inside and 200 of content, centred, starts 50
  // below the padding. When the content is taller than the space, the max keeps it starting at the
  // top padding and it runs over the bottom.
  float y = padding.top + std::max(0.0f, innerH - total) * align.y;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    // This offset has no lower limit: a child 140 wide in 100, centred, starts at -20 and sticks
    // out equally on both sides.
    float x = padding.left + (innerW - widths[i]) * align.x;
    ApplyDrivenRect(*kids[i], x, y, widths[i], heights[i]);
    y += heights[i] + spacing;
  }
}

// Mirrors the sums in ApplyLayout, so a change to one belongs in both. With no children the result
// is the vertical padding alone.
float VerticalLayout::PreferredHeight() const {
  Node* n = GetNode();
  float innerW = n->Width() - padding.left - padding.right;
  auto kids = LayoutChildren();
  float total = padding.top + padding.bottom;
  for (Node* c : kids) {
    float w = controlChildWidth ? innerW : c->Width();
    total += controlChildHeight ? PreferredHeightOf(*c, w) : EffectiveHeight(*c, w);
  }
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  return total;
}

// ---------------------------------------------------------------- grid

int GridLayout::Columns(int count) const {
  int cols = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount: cols = std::max(1, constraintCount); break;
    case Constraint::FixedRowCount: {
      int rows = std::max(1, constraintCount);
      // Rounds up so that the children fit in the given rows: 7 children in 3 rows give (7 + 2) /
      // 3 = 3 columns.
      cols = std::max(1, (count + rows - 1) / rows);
      break;
    }
    case Constraint::Flexible: {
      float innerW = GetNode()->Width() - padding.left - padding.right;
      float per = cellSize_.x + spacing.x;
      // n cells have n - 1 gaps, so one extra gap is added before dividing: width 320 with cells
      // of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps float rounding from
      // losing a column that just fits.
      cols = per > 0 ? static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / per)) : 1;
      cols = std::max(1, cols);
      break;
    }
  }
  // Capping at the child count makes the block as wide as the columns in use, so two children in a
  // wide grid are centred as two. The inner max keeps the bounds valid for a count of 0.
  return std::clamp(cols, 1, std::max(1, count));
}

void GridLayout::ApplyLayout() {
  Node* n = GetNode();
  auto kids = LayoutChildren();
  int count = static_cast<int>(kids.size());
  if (count == 0) return;
  int cols = Columns(count);
  int rows = (count + cols - 1) / cols;
  Vec2 size = n->Size();
  float blockW = cols * cellSize_.x + (cols - 1) * spacing.x;
  float blockH = rows * cellSize_.y + (rows - 1) * spacing.y;
  Vec2 align = AlignmentFactors(childAlignment);
  float x0 = padding.left + (size.x - padding.left - padding.right - blockW) * align.x;
  float y0 = padding.top + (size.y - padding.top - padding.bottom - blockH) * align.y;
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int col = i % cols, row = i / cols;
    // Cells fill row by row from the upper left, and the other corners mirror the index: with 3
    // columns, child 0 moves from column 0 to column 2.
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    ApplyDrivenRect(*kids[i], x0 + col * (cellSize_.x + spacing.x), y0 + row * (cellSize_.y + spacing.y), cellSize_.x,
                    cellSize_.y);
  }
}

float GridLayout::PreferredHeight() const {
  int count = static_cast<int>(LayoutChildren().size());
  float h = padding.top + padding.bottom;
  if (count == 0) return h;
  int cols = Columns(count);
  int rows = (count + cols - 1) / cols;
  return h + rows * cellSize_.y + (rows - 1) * spacing.y;
}

// ---------------------------------------------------------------- the pass

namespace {
void Visit(Node* node, Scene* scene) {
  if (!node->ActiveSelf()) return;
  // Plain nodes skip the component searches but their children are still visited.
  if (node->HasLayoutComponent()) {
    if (auto* sa = node->GetComponent<SafeArea>(); sa && sa->Enabled() && scene) {
      Rect safe = scene->SafeAreaCanvas();
      Vec2 cs = scene->CanvasSize();
      // The canvas size is a divisor below, so a canvas without area leaves the anchors as they
      // were.
      if (cs.x > 0 && cs.y > 0) {
        node->SetAnchors({safe.x / cs.x, safe.y / cs.y}, {safe.xMax() / cs.x, safe.yMax() / cs.y});
        node->SetSizeDelta({0, 0});
        node->SetAnchoredPosition({0, 0});
      }
    }
    if (auto* f = node->GetComponent<ContentSizeFitter>(); f && f->Enabled()) {
      // Width goes before height because the text branch below measures at the new width.
      if (f->fitWidth) node->SetWidth(PreferredWidthOf(*node));
      if (f->fitHeight) {
        float h = -1;
        if (const LayoutGroup* g = EnabledGroup(*node))
          h = g->PreferredHeight();
        else if (auto* t = node->GetComponent<Text>(); t && t->Enabled())
          h = t->PreferredHeight(node->Width());
        // A node with neither an enabled group nor an enabled text leaves h at -1 and keeps its
        // height.
        if (h >= 0) node->SetHeight(h);
      }
    }
    for (auto& c : node->Components())
      if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->Enabled()) g->ApplyLayout();
  }
  // Layout never adds or removes nodes, so the children are walked in place.
  for (std::size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), scene);
}
}  // namespace

// Lays out each waiting subtree below `node`; hidden subtrees are skipped (showing one asks
// for its layout again).
void LayOutDirtyParts(Node* node, Scene* scene) {
  // This flag covers the whole subtree, so the walk ends here and the clear also drops requests
  // waiting further down.
  if (node->layoutSelf_) {
    // Two passes: sizes fitted in the first pass can change what groups above them compute.
    Visit(node, scene);
    Visit(node, scene);
    node->ClearLayoutDirty();
    return;
  }
  if (!node->layoutBelow_) return;
  node->layoutBelow_ = false;
  if (!node->ActiveSelf()) {
    node->ClearLayoutDirty();
    return;
  }
  for (std::size_t i = 0; i < node->ChildCount(); ++i) LayOutDirtyParts(node->Child(i), scene);
}

void RebuildLayout(Node* root) {
  if (!root || RebuildingLayout()) return;
  root = root->Root();
  // A dirty root stands for the whole tree; turning that into layoutSelf_ sends everything through
  // Visit.
  if (root->layoutDirty_) root->layoutSelf_ = true;
  // Without the flag, the size reads inside the pass would call EnsureLayout and start another
  // pass.
  SetRebuildingLayout(true);
  LayOutDirtyParts(root, Scene::Of(root));
  SetRebuildingLayout(false);
  // Clear after the pass: setters inside it must not leave the tree dirty.
  root->ClearLayoutDirty();
}

}  // namespace platform::scene
