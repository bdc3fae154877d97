#pragma once
// The table grid of the main screen, three to a row: every usable table with the progress of
// its guest group, followed by the next table still to be unlocked or still being built. Its
// cells unlock a table, finish its building with diamonds, or open a waiting table's bill.
#include <memory>
#include <string>

#include "ui/ScroViewList.h"
#include "ui/ListPanel.h"

class ProduceCellInfo;

class ProduceListUI : public ListPanel<ProduceListUI> {
 public:
  ProduceListUI() : ListPanel("ProduceListUI") {}
  void Init() override;
  // Rebuilds the list of cells; `b` scrolls back to the top.
  void UpdateInfo(bool b);
  void DireUpdate() { UpdateInfo(false); }
  void DirUpdateList() { UpdateInfo(false); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void UpdateNoNode(platform::scene::Node* node, int titleid, const std::string* numstr, bool isfinish);
  void DateCellClick(CellDataInfo* item, int type);

  ScroViewList* List() const { return dateScroList; }
  const CellItemList& Items() const { return items_; }

 private:
  ScroViewList* dateScroList = nullptr;
  std::shared_ptr<ProduceCellInfo> selDateInfo;
  CellItemList items_;
};
