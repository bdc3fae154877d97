#pragma once
// One loan: its kind, the day it was taken and the instalments still owed. Also the list
// item that the loan panel shows (its name is the base item's).
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/IDataManager.h"
#include "core/common/TempData.h"

// The 22 loan kinds; `count` names the catalogue's closing row.
enum class DaiKuanType : int32_t {
  type_0 = 0,
  type_1,
  type_2,
  type_3,
  type_4,
  type_5,
  type_6,
  type_7,
  type_8,
  type_9,
  type_10,
  type_11,
  type_12,
  type_13,
  type_14,
  type_15,
  type_16,
  type_17,
  type_18,
  type_19,
  type_20,
  type_21,
  count = 22,
};

// One row of the loan catalogue.
struct DaiKuanConfigInfo {
  DaiKuanConfigInfo() = default;
  // The kind is not stored: the catalogue knows its rows by position.
  DaiKuanConfigInfo(DaiKuanType leType, int64_t _edu, int64_t _monthmoney, int32_t _time, int32_t _needsw)
      : edu(_edu), monthmoney(_monthmoney), time(_time), needsw(_needsw) {
    (void)leType;
  }
  int64_t edu = 0;         // the amount lent
  int64_t monthmoney = 0;  // the monthly instalment
  int32_t time = 0;        // number of instalments
  int32_t needsw = 0;      // reputation needed
};

class DaiKuanCellInfo : public CellDataInfo {
 public:
  DaiKuanCellInfo();

  ::DaiKuanType DaiKuanType = ::DaiKuanType::type_0;
  int32_t BeginDay = 0;  // game day on which the loan was taken
  TempData time;         // instalments still owed

  // Starts the loan today with the kind's full term.
  void InitDaiKuanInfo();
  // One instalment paid (no lower bound).
  void HuanKuanEvent();
  bool IsNeedHuanKuan(int32_t day) const;
  int32_t GetTime() const;
  void SetTime(int32_t v);
  void Reset();
  int32_t GetTotalTime() const;
  int64_t GetEDu() const;
  int64_t GetPerCost() const;
  int32_t GetNeedSW() const;

  std::string Save() const;
  // False when the entry names a loan kind outside the catalogue (its owner skips it).
  bool Open(const XmlElement& dateElm);

 private:
  DaiKuanConfigInfo GetDaiKuanTempInfo() const;
};
