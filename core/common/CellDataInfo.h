#pragma once
// Base class of every item a list shows, data items included.
#include <string>

class CellDataInfo {
 public:
  CellDataInfo() = default;
  virtual ~CellDataInfo() = default;

  // Ticked in a list that allows choosing several items.
  bool IsSelected = false;

  // The item's display name; the base answers "XXX".
  virtual std::string GetName() const { return "XXX"; }
};
