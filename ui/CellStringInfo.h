#pragma once
// A text item for simple lists: a key, a first line, a preselection mark and a second block.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"

class CellStringInfo : public CellDataInfo {
 public:
  int32_t KeyIndex = 0;
  std::string Title;
  bool IsYuXuan = false;
  std::string Title2;
};
