#pragma once
// The branch stores: twenty stores in other cities, each started with money (and a star rank
// and reputation the panel checks), then built for a number of days, opened when its
// remaining days are paid with diamonds. The company owns the one manager and stores it as
// the `fendianmanager` section inside its own element.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "sim/CatalogRows.h"

class CellDataInfo;

class FenDianManager : public IDataManager {
 public:
  // Money is priced in units of this many.
  static constexpr int64_t kMoneyUnit = 100000000000LL;

  // Store type (FenDianType value) -> remaining build days. Absent: not started; above 0:
  // being built; 0: open. Entries are only added or updated, so the order is the order in
  // which the stores were started (after a load, the order of the file).
  OrderedMap<int32_t, TempData> fendianlist;

  // Catalogue row `id` (0..20, 20 being the closing row); other ids get the closing row.
  static FenDianConfiginfo GetFenDianTempInfo(FenDianType id);
  static std::string GetFenDianName(FenDianType type);
  // Diamonds to finish a build with `day` days left: ceil(day / 20), at least 1.
  static int64_t GetZSCost(int64_t day);

  // Remaining days; 0 when not started (and when open).
  int64_t GetExpendTime(FenDianType type) const;
  // Starts the store with the row's needtime days; nothing when already started.
  void BeginExpendFenDian(FenDianType type);
  // Opens a started store (0 days left); nothing when not started.
  void FinishExpend(FenDianType type);
  // Appends 20 new cells, types 0 to 19; returns the number open.
  int32_t GetFenDianList(std::vector<std::shared_ptr<CellDataInfo>>& datelist) const;
  // Sum of addrate over the open stores (a display figure only).
  int32_t GetTotalAddLiRun() const;
  // One day of building: every entry with at least one day left loses one.
  void DailySettlement(const TimeInfo& curtime);

  void Init() override;
  void Reset();
  std::string FileKey() const override { return "fendianmanager"; }
  std::string Save() const override;
  // Reads the section: ids outside 0..19, repeated ids (the first is kept) and numbers that
  // do not parse are skipped with a diagnostic line.
  void Open(const XmlElement& dateElm) override;
};
