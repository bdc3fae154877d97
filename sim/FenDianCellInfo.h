#pragma once
// One branch store as a list item; everything but the open flag is read from the catalogue
// and from the company's branch-store manager.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "sim/CatalogRows.h"

class FenDianCellInfo : public CellDataInfo {
 public:
  FenDianCellInfo() = default;
  explicit FenDianCellInfo(::FenDianType type) : FenDianType(type) {}

  // Which store.
  ::FenDianType FenDianType = ::FenDianType::type_0;
  // Started and 0 days left.
  bool IsOpen = false;

  // Remaining days, from the company's manager (0 without a running company).
  int64_t ExpendTime() const;
  // Star rank needed to start.
  int32_t UnLockLvl() const;
  // Build time in days.
  int32_t TotalNeedTime() const;
  // Money to start: the row's money x 100,000,000,000.
  int64_t GetCost() const;
  // Reputation needed to start.
  int64_t GetNeddSW() const;
  int32_t GetAddRate() const;
  FenDianConfiginfo GetFenDianTempInfo() const;
  std::string GetName() const override;
};
