#pragma once
// One trip destination as a list item of the leisure panel, and the destination catalogue row.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/IDataManager.h"
#include "staff/YuLeType.h"

// One row of the destination catalogue.
struct YuLeConfigInfo {
  YuLeConfigInfo() = default;
  // The kind is not stored: the catalogue knows its rows by position.
  YuLeConfigInfo(YuLeType leType, int32_t _nameid, int32_t _time, int64_t _cost)
      : nameid(_nameid), time(_time), cost(_cost) {
    (void)leType;
  }
  int32_t nameid = 0;  // text id of the name
  int32_t time = 0;    // trip length in days
  int64_t cost = 0;    // price per person
};

class YuLeCellInfo : public CellDataInfo {
 public:
  YuLeCellInfo();
  explicit YuLeCellInfo(::YuLeType type);

  ::YuLeType YuLeType = ::YuLeType::sanya;

  std::string GetName() const override;
  int32_t GetTime() const;
  int64_t GetPerPrice() const;
  // Trips made to this destination (the company's leisure counters).
  int32_t GetCount() const;
  std::string Save() const { return ""; }
  void Open(const XmlElement&) {}

 private:
  YuLeConfigInfo GetYuLeTempInfo() const;
};
