#pragma once
// The recycling scroll list: a vertical scroll view over a list of CellDataInfo items in one
// or more columns. Cells are clones of one template cell, kept in a pool that only grows; each
// layout places only the cells of the visible rows (and of the row just above them) and hands
// every placed cell with its item to the panel's fill handler. Cells report taps back with an
// action code.
//
// Layout files: <ScroViewList template="Viewport/Content/cell"/> on the scroll view's node
// (the path of the template cell, relative to that node) and <ScroViewCell/> on the template.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "platform/scene/Node.h"

namespace platform::scene {
class ScrollRect;
}

class ScroViewList;
class ScroViewCell;

// The list's own pointer to `item` as a T; nullptr when the list does not hold it or it is
// not a T. Lets a tap handler keep the tapped item alive past a redraw of the list.
template <class T>
std::shared_ptr<T> FindCell(const CellItemList& list, const CellDataInfo* item) {
  std::shared_ptr<T> found;
  for (const auto& i : list)
    if (i.get() == item) found = std::dynamic_pointer_cast<T>(i);
  return found;
}
using MyUpdateCellDelegate = std::function<void(ScroViewCell* cell, CellDataInfo* dateInfo)>;
using MyClickCellDelegate = std::function<void(CellDataInfo* dateInfo, int type)>;
using MyClickCellDelegate2 = std::function<void(ScroViewCell* cell, int type)>;

class ScroViewCell : public platform::scene::ComponentOf<ScroViewCell> {
 public:
  ScroViewCell() = default;
  ScroViewCell(const ScroViewCell& o);

  ScroViewList* Scroviewlist() const { return scroviewlist_; }
  void SetScroviewlist(ScroViewList* l) { scroviewlist_ = l; }
  bool IsUse() const { return isUse; }
  // Sets the flag and shows (true) or hides (false) the cell's node.
  void SetIsUse(bool b);
  CellDataInfo* CellData() const { return cellData_.get(); }
  const std::shared_ptr<CellDataInfo>& CellDataPtr() const { return cellData_; }
  void SetCellData(std::shared_ptr<CellDataInfo> d) { cellData_ = std::move(d); }

  // A control of the cell was tapped with its action code (bound as "ClickEvent" in layouts).
  void ClickEvent(int type);

  // A child of the cell by path ("unlocknode/unlockbtn"); reported when missing.
  platform::scene::Node* Child(const std::string& path) const;

  void OnAttached() override;

  bool isUse = false;

 private:
  ScroViewList* scroviewlist_ = nullptr;
  std::shared_ptr<CellDataInfo> cellData_;
};

class ScroViewList : public platform::scene::ComponentOf<ScroViewList> {
 public:
  ScroViewList() = default;
  explicit ScroViewList(std::string templatePath) : templatePath_(std::move(templatePath)) {}
  ScroViewList(const ScroViewList& o);

  MyUpdateCellDelegate onUpdateDelegate;
  MyClickCellDelegate onClickDelegate;
  MyClickCellDelegate2 onClickDelegate2;

  int SpaceRow() const { return spaceRow_; }
  void SetSpaceRow(int v) { spaceRow_ = v; }
  int ColNum() const { return colNum_; }
  // At least 1: a smaller count becomes 1.
  void SetColNum(int v) { colNum_ = v < 1 ? 1 : v; }
  float CellSizeW() const { return cellSizeW_; }
  void SetCellSizeW(float v) { cellSizeW_ = v; }
  float CellSizeH() const { return cellSizeH_; }
  void SetCellSizeH(float v) { cellSizeH_ = v; }
  int TopSpace() const { return topSpace_; }
  void SetTopSpace(int v) { topSpace_ = v; }

  // Cell size from the template; TopSpace 15, SpaceRow 20, one column.
  void InitInfo();
  // Holds the caller's list (by reference: it must stay alive while shown), optionally scrolls
  // to the top, and lays the list out at the content's current position.
  void UpdateShow(const CellItemList& dataInfoList, bool isReset);
  void InitData(const CellItemList& dataInfoList);
  void UpdateScroView(float y);
  void OnScrollRectValueChange();
  platform::scene::ScrollRect* GetScrollRect();
  ScroViewCell* Getcell();
  ScroViewCell* GetCell();
  void HideAllCell();
  void DireUpdate();
  void ScrollButtom();
  void GetCellList(std::vector<ScroViewCell*>& templist) const;
  ScroViewCell* TemplateCell();
  const std::vector<ScroViewCell*>& CellList() const { return cellList; }
  // The content's vertical anchored position (0 at the top).
  float ContentPosY();

 private:
  ScroViewCell* MakeCell();
  // Takes and fills the cells of the rows shown at content position `y`.
  void PlaceCells(float y);
  std::string templatePath_;
  ScroViewCell* template_ = nullptr;
  platform::scene::Node* _scroviewRect = nullptr;
  platform::scene::Node* _contentRect = nullptr;
  std::vector<ScroViewCell*> cellList;
  platform::scene::ScrollRect* scrollRect = nullptr;
  const CellItemList* __tempDataInfoList = nullptr;
  int spaceRow_ = 20;
  int colNum_ = 1;
  float cellSizeW_ = 0.0f;
  float cellSizeH_ = 0.0f;
  int topSpace_ = 15;
};

// What each cell of a list last showed, so that a refresh fills again only the cells whose
// shown state changed (lists are refreshed on every tick while open). Key: any type with ==.
template <class Key>
class ShownCells {
 public:
  // Records `key` for `cell`; true when the cell showed another state (or none) before.
  bool Changed(const ScroViewCell* cell, const Key& key) {
    auto [it, added] = shown_.try_emplace(cell, key);
    if (added) return true;
    if (it->second == key) return false;
    it->second = key;
    return true;
  }

 private:
  std::unordered_map<const ScroViewCell*, Key> shown_;
};

// Registers ScroViewList and ScroViewCell with the layout loader (once).
void RegisterUiComponents();
