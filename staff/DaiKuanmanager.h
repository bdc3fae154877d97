#pragma once
// The company's loans (at most one running loan per kind), the loan catalogue and the slot
// section "daikuanmanager".
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "staff/DaiKuanCellInfo.h"

class CompanyManager;

class DaiKuanmanager : public IDataManager {
 public:
  DaiKuanmanager();
  ~DaiKuanmanager() override;

  // The loans taken, keyed by each item's own kind.
  OrderedMap<DaiKuanType, std::shared_ptr<DaiKuanCellInfo>> daikuanList;

  // The catalogue row of a kind; kinds outside 0..21 read the closing row.
  static DaiKuanConfigInfo GetDaiKuanTempInfo(DaiKuanType _id);

  // Takes a loan of info's kind unless one of that kind is running. Returns whether the loan
  // was taken; the amount is not paid here.
  bool DaiKuan(const std::shared_ptr<DaiKuanCellInfo>& info);
  // Confirmation of a loan offer: takes the loan when the company's reputation reaches the
  // kind's need and no loan of the kind runs, and only then credits the amount to the
  // company's money (with the overflow guard). Returns whether the loan was taken.
  bool ConfirmDaiKuan(const std::shared_ptr<DaiKuanCellInfo>& info, CompanyManager& company);
  // The running loan of a kind; a finished entry of the kind is dropped and nullptr returned.
  std::shared_ptr<DaiKuanCellInfo> GetDaiKuanInfo(DaiKuanType daikuanType);
  // 22 items, kinds 0..21: the running loan or a new free item. Returns the running count.
  int32_t GetDaiKuanList(CellItemList& datelist);
  // The loans that owe an instalment on `day`.
  void GetHaveDaiList(CellItemList& datelist, int32_t day) const;
  void RemoveDaiKuanInfo(DaiKuanType type);
  void Reset();
  void DailySettlement(const TimeInfo& curtime);

  void Init() override;
  std::string FileKey() const override;
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;
};
