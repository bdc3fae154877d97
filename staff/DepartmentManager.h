#pragma once
// The department registry (the unlocked departments by kind, the upgrade and upkeep prices,
// the staff events, the slot section "departmentmanager") and the department catalogue.
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "staff/DepType.h"
#include "staff/DepartmentInfo.h"
#include "staff/YuLeType.h"

class PeopleInfo;

// The means of one department's staff.
struct DepAverageValue {
  int32_t age = 0;
  float shengao = 0.0f;
  float tizhong = 0.0f;
  int32_t gongling = 0;
  int64_t wages = 0;
  int32_t nl = 0;
  int32_t yz = 0;
  int32_t zc = 0;
  int32_t lx = 0;
  int32_t jk = 0;
};

class DepartmentManager {
 public:
  DepartmentManager();
  ~DepartmentManager();

  // The unlocked departments, in the order they were added.
  OrderedMap<DepType, std::shared_ptr<DepartmentInfo>> depList;

  // ---- Catalogue (kinds outside 0..7 read the sentinel row)
  static DepConfigInfo GetDepTempInfo(DepType _id);
  static std::string GetDepName(DepType type);
  static std::string GetDepDes(DepType type);
  static int32_t GetUnLockLvl(DepType type);
  static int32_t GetUnLockCost(DepType type);
  static int32_t BaseWages(DepType type);
  static int32_t GetUpgradeWages(DepType type);
  static float GetNeedAbility(DepType depType);
  static int32_t GetUpgradeTime(DepType type, int32_t lvl, int32_t peonum);

  // ---- Prices
  // Upgrade price (at least 1000) and days of a department at the company's star rank.
  static void UpgradeCost(const DepartmentInfo& depinfo, int64_t& cost, int32_t& time);
  // One day's upkeep of a department; isaddbase adds the monthly base part.
  static int64_t GetWeiHuCostByLvl(const DepartmentInfo& depinfo, bool isaddbase);

  // ---- Registry
  std::shared_ptr<DepartmentInfo> GetDepartInfo(DepType deptype) const;
  void UnLockDep(const std::shared_ptr<DepartmentInfo>& info);
  // One entry per kind 0..7: the unlocked department, or (unless isFiliter) a locked entry
  // that is not part of the registry.
  void GetDepList(CellItemList& datelist, bool isFiliter) const;
  int64_t GetTotalStaffNum() const;
  void GetStaffList(CellItemList& datelist) const;
  void ClearSelStaff();
  void AddStaff(DepType type, PeopleInfo& peo);
  DepAverageValue GetDepAverageValue(const DepartmentInfo& depinfo) const;
  void DailySettlement(const TimeInfo& curtime);

  // ---- Staff events over all unlocked departments
  int32_t HandleLeaveJobEvent(CellItemList& datelist);
  int32_t HandleFMDEvent(CellItemList& datelist);
  void HandleNianZhongJiangEvent(int32_t num);
  void HandleLvYouEvent(YuLeType type);
  int64_t HandleTuiXiuEvent(CellItemList& datelist);
  std::shared_ptr<PeopleInfo> HandleJiankangEvent();

  // ---- Slot section
  void Init();
  std::string FileKey() const;
  std::string Save() const;
  void Open(const XmlElement& dateElm);
};
