#pragma once
// One department of the company: kind, unlock state, level, the days left of a running
// upgrade, the month's upkeep and income, and its staff as person ids. A list item.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/IDataManager.h"
#include "core/common/TempData.h"
#include "staff/DepType.h"
#include "staff/YuLeType.h"

class PeopleInfo;

class DepartmentInfo : public CellDataInfo, public std::enable_shared_from_this<DepartmentInfo> {
 public:
  DepartmentInfo();

  ::DepType DepType = ::DepType::qianting;
  bool IsUnLock = false;
  TempData level;                  // 1 when unlocked, +1 per finished upgrade
  TempData uplvltime;              // days left of the running upgrade; 0 = none
  TempData weihucost;              // upkeep of the current month
  TempData income;                 // income of the current month
  std::vector<int32_t> staffList;  // person ids, in joining order (may repeat, may be stale)

  int32_t GetLevel() const;
  int32_t GetUpLvlTime() const;
  int32_t GetStaffCount() const;
  int64_t GetWeiHuCost() const { return weihucost.GetShowValue(); }
  void SetWeiHuCost(int64_t v) { weihucost.SetValue(v); }
  int64_t GetIncome() const { return income.GetShowValue(); }
  void SetIncome(int64_t v) { income.SetValue(v); }
  void MonthBeinInit();
  void Init();
  void UnLockEvent();

  // Appends the staff that the people registry knows, in staff-list order.
  void GetStaffList(CellItemList& datelist) const;
  int64_t GetTotalWages() const;
  virtual int32_t GetTotalAbility() const;
  // Workload factor / total ability, at least 0.01; -1 without usable staff.
  virtual float GetTired() const;
  virtual std::string GetTiredStr() const;
  void ClearSelStaff();
  void AddStaff(PeopleInfo& staff);
  void RemoveStaff(const PeopleInfo& staff);
  void BeginUpgrade();
  void DailySettlement(const TimeInfo& curtime);

  // Staff events, run by the registry for every unlocked department.
  void HandleLeaveJobEvent(CellItemList& datelist);
  int32_t HandleFMDEvent(CellItemList& datelist);
  void HandleNianZhongJiangEvent(int32_t num);
  void HandleLvYouEvent(YuLeType type);
  int64_t HandleTuiXiuEvent(CellItemList& datelist);

  std::string GetName() const override;
  std::string GetDes() const;
  std::string FileKey() const { return "depinfo"; }
  std::string Save() const;
  // False when the entry names a kind outside the catalogue (its owner skips it).
  bool Open(const XmlElement& dateElm);
  // Removes staff ids that name nobody in `known` or repeat an earlier one, with a line each.
  void DropUnknownStaff(const std::function<bool(int32_t id)>& known);

 private:
  std::vector<std::shared_ptr<PeopleInfo>> ExistingStaff() const;
  void RemoveStaffId(int32_t id);
};
