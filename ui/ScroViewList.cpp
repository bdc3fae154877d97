/*
 * Shows a long list of items in rows and columns with a pool of cells cloned from one hidden
 * template. UpdateShow remembers the list, sizes the content and draws; scrolling calls
 * UpdateScroView again, which hands the pooled cells to the rows in view. The owner fills each
 * cell in onUpdateDelegate and receives clicks through one of two click delegates. The list is
 * held by pointer and not copied, so the owner must keep it alive and in place between calls.
 */
#include "ui/ScroViewList.h"

#include <cmath>

#include "platform/layout/Layout.h"
#include "platform/scene/ScrollRect.h"
#include "ui/UiCommon.h"

using platform::scene::Node;
using platform::scene::Vec2;

// ---- ScroViewCell

ScroViewCell::ScroViewCell(const ScroViewCell& o)
    : ComponentOf<ScroViewCell>(o), isUse(o.isUse), scroviewlist_(o.scroviewlist_), cellData_(o.cellData_) {}

void ScroViewCell::OnAttached() {
  if (Node* n = GetNode()) n->SetHandler("ClickEvent", [this](int type) { ClickEvent(type); });
}

// Unlike a plain write to isUse, this also shows or hides the node.
void ScroViewCell::SetIsUse(bool b) {
  isUse = b;
  if (Node* n = GetNode()) {
    if (n->ActiveSelf() != b) n->SetActive(b);
  }
}

void ScroViewCell::ClickEvent(int type) {
  if (!scroviewlist_) return;
  // Only one handler is called; the item handler goes before the one that receives the cell.
  if (scroviewlist_->onClickDelegate) {
    ui::PlaySound(SoundType::SoundType_cell);
    // Keep the item alive while the handler rebuilds the list.
    std::shared_ptr<CellDataInfo> item = cellData_;
    scroviewlist_->onClickDelegate(item.get(), type);
  } else if (scroviewlist_->onClickDelegate2) {
    ui::PlaySound(SoundType::SoundType_cell);
    scroviewlist_->onClickDelegate2(this, type);
  }
}

Node* ScroViewCell::Child(const std::string& path) const { return GetNode() ? GetNode()->Require(path) : nullptr; }

// ---- ScroViewList

ScroViewList::ScroViewList(const ScroViewList& o)
    : ComponentOf<ScroViewList>(o),
      templatePath_(o.templatePath_),
      spaceRow_(o.spaceRow_),
      colNum_(o.colNum_),
      cellSizeW_(o.cellSizeW_),
      cellSizeH_(o.cellSizeH_),
      topSpace_(o.topSpace_) {}

ScroViewCell* ScroViewList::TemplateCell() {
  if (!template_ && GetNode()) {
    Node* n = templatePath_.empty() ? nullptr : GetNode()->Require(templatePath_);
    if (n) template_ = n->GetComponent<ScroViewCell>();
    if (n && !template_)
      platform::scene::ReportLookupFailure("template cell " + n->PathFromRoot() + " has no ScroViewCell");
    // The template is only a pattern for clones, so it must not show among them.
    if (template_ && template_->GetNode()->ActiveSelf()) template_->GetNode()->SetActive(false);
  }
  return template_;
}

void ScroViewList::InitInfo() {
  if (ScroViewCell* t = TemplateCell()) {
    cellSizeW_ = t->GetNode()->Width();
    cellSizeH_ = t->GetNode()->Height();
  }
  topSpace_ = 15;
  spaceRow_ = 20;
  // This drops an earlier column setting, so the number of columns has to be set after InitInfo.
  colNum_ = 1;
}

platform::scene::ScrollRect* ScroViewList::GetScrollRect() {
  if (!scrollRect && GetNode()) {
    scrollRect = GetNode()->GetComponent<platform::scene::ScrollRect>();
    if (!scrollRect) {
      platform::scene::ReportLookupFailure("scroll list " + GetNode()->PathFromRoot() + " has no scroll view");
      return nullptr;
    }
    _scroviewRect = GetNode();
    _contentRect = scrollRect->Content();
    // Reached once, since scrollRect stays set from then on; a second listener would redraw twice
    // per scroll.
    scrollRect->OnValueChanged().Add([this](Vec2) { OnScrollRectValueChange(); });
  }
  return scrollRect;
}

float ScroViewList::ContentPosY() {
  GetScrollRect();
  return _contentRect ? _contentRect->AnchoredPosition().y : 0.0f;
}

void ScroViewList::UpdateShow(const CellItemList& dataInfoList, bool isReset) {
  // The content gets its height before the scroll position is set, because the position (1 is the
  // top) is relative to that height.
  InitData(dataInfoList);
  if (isReset) {
    if (auto* sr = GetScrollRect()) {
      sr->StopMovement();
      sr->SetVerticalNormalizedPosition(1.0f);
    }
  }
  UpdateScroView(ContentPosY());
}

void ScroViewList::InitData(const CellItemList& dataInfoList) {
  __tempDataInfoList = &dataInfoList;
  GetScrollRect();
  if (!_contentRect || !_scroviewRect) return;
  // A partly filled row counts as a whole one. Seven items in 3 columns make 3 rows; with cells
  // 100 high, row space 20 and top space 15, the height is 3 * 120 + 15 + 20 = 395.
  float rows = std::ceil(static_cast<float>(dataInfoList.size()) / static_cast<float>(colNum_));
  float h = rows * (cellSizeH_ + static_cast<float>(spaceRow_)) + static_cast<float>(topSpace_) + 20.0f;
  // At least as tall as the view that shows it (the viewport, which may be inset in the list):
  // a list that fits does not scroll.
  float viewH = scrollRect ? scrollRect->Viewport()->Height() : _scroviewRect->Height();
  if (h < viewH) h = viewH;
  // A new height lays the content out again before its geometry is next read.
  if (_contentRect->Height() != h) _contentRect->SetHeight(h);
}

void ScroViewList::OnScrollRectValueChange() { UpdateScroView(ContentPosY()); }

ScroViewCell* ScroViewList::MakeCell() {
  ScroViewCell* t = TemplateCell();
  GetScrollRect();
  if (!t || !_contentRect) return nullptr;
  Node* copy = platform::scene::Clone(*t->GetNode(), _contentRect);
  copy->SetLocalScale(1.0f);
  // Clones are named by their place in the pool, so each can be addressed by path.
  copy->SetName(std::to_string(cellList.size()));
  auto* cell = copy->GetComponent<ScroViewCell>();
  // Without the list pointer ClickEvent would return at once.
  cell->SetScroviewlist(this);
  return cell;
}

ScroViewCell* ScroViewList::Getcell() {
  for (ScroViewCell* c : cellList)
    if (!c->isUse) return c;
  ScroViewCell* c = MakeCell();
  if (c) cellList.push_back(c);
  return c;
}

// Differs from Getcell in that a new cell is hidden before it is handed out. Neither marks the
// cell as taken: until the caller does so, the next call finds the same one.
ScroViewCell* ScroViewList::GetCell() {
  for (ScroViewCell* c : cellList)
    if (!c->isUse) return c;
  ScroViewCell* c = MakeCell();
  if (c) {
    c->SetIsUse(false);
    cellList.push_back(c);
  }
  return c;
}

void ScroViewList::HideAllCell() {
  for (ScroViewCell* c : cellList) c->SetIsUse(false);
}

void ScroViewList::UpdateScroView(float y) {
  // Cells are taken again in pool order, so a redraw of the same rows reuses the same cells;
  // they stay shown while reused and only the ones left over are hidden.
  for (ScroViewCell* c : cellList) c->isUse = false;
  // The loop above frees the cells without touching their nodes, so a cell taken again here does
  // not flicker off and on.
  PlaceCells(y);
  for (ScroViewCell* c : cellList)
    if (!c->isUse) c->SetIsUse(false);
}

void ScroViewList::PlaceCells(float y) {
  if (!__tempDataInfoList || !_scroviewRect) return;
  const CellItemList& items = *__tempDataInfoList;
  const float W = _scroviewRect->Width();
  const float H = _scroviewRect->Height();
  const int n = static_cast<int>(items.size());
  const float rowH = cellSizeH_ + static_cast<float>(spaceRow_);
  const int cols = colNum_ < 1 ? 1 : colNum_;
  // Drawing starts one row above the one at the view's top. With top space 15, row height 120, 3
  // columns and y 300, this is 2.375, r is 2 and start is 3, the first item of row 1.
  float rf = rowH != 0.0f ? (y - static_cast<float>(topSpace_)) / rowH : 0.0f;
  int r = std::isfinite(rf) ? static_cast<int>(rf) : 0;
  int start = cols * (r - 1);
  if (start > n - 1) start = n - 1;
  if (start < 0) start = 0;
  // The space left over is shared among the columns, and x counts from the middle. For W 660, cell
  // width 200 and 3 columns the gap is 20 and x is -220, 0 and 220.
  float gap = cols >= 2 ? (W - cellSizeW_ * static_cast<float>(cols)) / static_cast<float>(cols) : 0.0f;
  // An empty list ends here, with start at 0 and n at 0.
  if (start >= n) return;
  for (int i = start;; ++i) {
    float top = -static_cast<float>(topSpace_) - rowH * static_cast<float>(i / cols);
    float x = cols >= 2 ? (gap + cellSizeW_) * (static_cast<float>(i % cols) + 0.5f) - W * 0.5f : 0.0f;
    // A row that begins below the view ends the loop; its cells share one top, so a row is never
    // cut in the middle.
    if (top < -y - H) break;
    ScroViewCell* cell = Getcell();
    if (!cell) break;
    cell->SetIsUse(true);
    cell->SetCellData(items[static_cast<std::size_t>(i)]);
    // The handler must not change the list from here: items refers to the owner's list, and n was
    // taken before the loop.
    if (onUpdateDelegate) onUpdateDelegate(cell, items[static_cast<std::size_t>(i)].get());
    cell->GetNode()->SetAnchoredPosition(Vec2{x, top});
    if (i + 1 >= n) break;
  }
}

void ScroViewList::DireUpdate() { UpdateScroView(ContentPosY()); }

void ScroViewList::ScrollButtom() {
  if (auto* sr = GetScrollRect()) sr->SetVerticalNormalizedPosition(0.0f);
  UpdateScroView(ContentPosY());
}

// Appends the whole pool, free cells included, and leaves what templist already holds.
void ScroViewList::GetCellList(std::vector<ScroViewCell*>& templist) const {
  templist.insert(templist.end(), cellList.begin(), cellList.end());
}

void RegisterUiComponents() {
  // Makes later calls do nothing, so each component name is registered once.
  static bool done = false;
  if (done) return;
  done = true;
  auto& reg = platform::layout::ComponentRegistry::Default();
  reg.Register("ScroViewList",
               [](const platform::layout::Attributes& a) -> std::unique_ptr<platform::scene::Component> {
                 return std::make_unique<ScroViewList>(a.String("template"));
               });
  reg.Register("ScroViewCell", [](const platform::layout::Attributes&) -> std::unique_ptr<platform::scene::Component> {
    return std::make_unique<ScroViewCell>();
  });
}
