#pragma once
// Base class of every item a list shows, data items included, and the list of items that
// the managers hand to the panels and the scroll list shows.
#include <memory>
#include <string>
#include <vector>

class CellDataInfo {
 public:
  CellDataInfo() = default;
  virtual ~CellDataInfo() = default;

  // Ticked in a list that allows choosing several items.
  bool IsSelected = false;

  // The item's display name; the base answers "XXX".
  virtual std::string GetName() const { return "XXX"; }
};

// Items are shared: the same object can sit in a registry and in a panel's list at once (a
// panel that unlocks the very department entry it shows, a loan item that becomes the running
// loan), and the scroll list keeps pointing at the items it shows.
using CellItemList = std::vector<std::shared_ptr<CellDataInfo>>;
