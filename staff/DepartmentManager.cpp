/*
 * Keeps the company's departments by kind in depList, and supplies the catalogue of kinds and the
 * price formulas built on it. Prices combine a catalogue row with the department's level and
 * headcount and the star rank from StaffEnv. The day step and most staff events walk depList, pass
 * the work to each unlocked DepartmentInfo and gather the results. Init sets up a fresh registry
 * with the front department, while Open replaces the registry with the saved entries.
 */
#include "staff/DepartmentManager.h"

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/PeopleInfo.h"
#include "staff/StaffEnv.h"
#include "staff/StaffMath.h"

DepartmentManager::DepartmentManager() = default;
DepartmentManager::~DepartmentManager() = default;

// ---- Catalogue

DepConfigInfo DepartmentManager::GetDepTempInfo(DepType _id) {
  DepConfigInfo row;
  // The arguments follow the column order of DepConfigInfo without the kind. All are plain
  // numbers, so a swapped pair in a row below would still compile.
  auto set = [&row](int32_t nameid, int32_t desid, int32_t basewages, int32_t upwages, float ability,
                    int32_t baseweihucost, float weihucostfactor, int32_t unlocklvl, int32_t unlockcost) {
    row.nameid = nameid;
    row.desid = desid;
    row.basewages = basewages;
    row.upwages = upwages;
    row.abilityfactor = ability;
    row.baseweihucost = baseweihucost;
    row.weihucostfactor = weihucostfactor;
    row.unlocklvl = unlocklvl;
    row.unlockcost = unlockcost;
  };
  switch (_id) {
    // The only row that asks for neither rank nor money; it is the department that Init hands out.
    case DepType::qianting: set(163, 171, 200, 200, 0.35f, 1000, 0.10f, 0, 0); break;
    case DepType::kefang: set(164, 172, 0, 200, 0.25f, 1200, 0.11f, 0, 100000); break;
    case DepType::renliziyuan: set(165, 173, 300, 250, 0.10f, 2500, 0.12f, 1, 400000); break;
    case DepType::baoan: set(166, 174, 100, 200, 0.10f, 3500, 0.13f, 2, 800000); break;
    case DepType::gongcheng: set(167, 175, 500, 250, 0.10f, 5500, 0.14f, 2, 1000000); break;
    case DepType::yingxiao: set(168, 176, 600, 280, 0.02f, 6000, 0.15f, 4, 5000000); break;
    case DepType::canyin: set(169, 248, 1000, 300, 0.04f, 7000, 0.16f, 3, 20000000); break;
    case DepType::kangle: set(170, 249, 1200, 400, 0.04f, 9000, 0.18f, 4, 500000000); break;
    default:
      // `count` and any kind outside the catalogue (a loaded file may carry one).
      set(0, 0, 9999, 999, 0.9f, 99999, 0.9f, 9, 99999999);
      break;
  }
  return row;
}

std::string DepartmentManager::GetDepName(DepType type) { return StaffEnv::Text(GetDepTempInfo(type).nameid); }

std::string DepartmentManager::GetDepDes(DepType type) { return StaffEnv::Text(GetDepTempInfo(type).desid); }

int32_t DepartmentManager::GetUnLockLvl(DepType type) { return GetDepTempInfo(type).unlocklvl; }

int32_t DepartmentManager::GetUnLockCost(DepType type) { return GetDepTempInfo(type).unlockcost; }

int32_t DepartmentManager::BaseWages(DepType type) { return GetDepTempInfo(type).basewages; }

int32_t DepartmentManager::GetUpgradeWages(DepType type) { return GetDepTempInfo(type).upwages; }

float DepartmentManager::GetNeedAbility(DepType depType) { return GetDepTempInfo(depType).abilityfactor; }

// The kind has no influence. Every full five people add a day and every level adds 20 to a base of
// 30: level 1 with 10 staff takes 2 + 20 + 30 = 52 days, level 3 with 14 staff takes 92. The
// wrapping helpers keep extreme values from a signed overflow, which C++ leaves undefined.
int32_t DepartmentManager::GetUpgradeTime(DepType, int32_t lvl, int32_t peonum) {
  return AddWrap32(AddWrap32(peonum / 5, MulWrap32(20, lvl)), 30);
}

// ---- Prices

void DepartmentManager::UpgradeCost(const DepartmentInfo& depinfo, int64_t& cost, int32_t& time) {
  const int32_t S = StaffEnv::StarRank();
  const int32_t L = depinfo.GetLevel();
  const DepConfigInfo row = GetDepTempInfo(depinfo.DepType);
  const int32_t U = row.upwages;
  const int32_t B = row.basewages;
  const int32_t N = depinfo.GetStaffCount();
  // Rank factor, from 1 at rank 0 to 10 at rank 66.
  float a = (static_cast<float>(S) / 66.0f) * 9.0f + 1.0f;
  float m = (static_cast<float>(L) - 1.0f) * 5.0f;
  // (U x L) x U in 32 bits, wrapping as the integer product does.
  int32_t luu = MulWrap32(MulWrap32(U, L), U);
  float p = a * static_cast<float>(luu);
  // The part that grows with headcount; it is 0 without staff. For qianting at level 1, rank 0 and
  // 10 staff: p is 40000, q is (1 + 3) * (1000 + 3200) * 10 = 168000, and the price is 208000.
  float q = (a + (m + 3.0f)) *
            ((((m + 5.0f) * static_cast<float>(U)) + static_cast<float>(B + 3000)) * static_cast<float>(N));
  float f = p + q;
  // Integer division cuts the price down to whole thousands, and the next line keeps it at 1000 or
  // more.
  int64_t c = TruncToInt64(f) / 1000 * 1000;
  cost = c > 1000 ? c : 1000;
  time = GetUpgradeTime(depinfo.DepType, L, N);
}

int64_t DepartmentManager::GetWeiHuCostByLvl(const DepartmentInfo& depinfo, bool isaddbase) {
  const int32_t L = depinfo.GetLevel();
  const DepConfigInfo row = GetDepTempInfo(depinfo.DepType);
  const float W = static_cast<float>(row.baseweihucost);
  const float F = row.weihucostfactor;
  const int32_t S = StaffEnv::StarRank();
  const int32_t N = depinfo.GetStaffCount();
  const float l1 = static_cast<float>(L) - 1.0f;
  // The base part is W at level 1 and grows by W * F per further level. It is left out when
  // isaddbase is false, which is how the department's day step charges it once a month.
  float base = isaddbase ? (l1 * ((F + 1.0f) - 1.0f) + 1.0f) * W : 0.0f;
  // Upkeep per head is 10 at level 1 for every kind. With qianting's F of 0.10 each further level
  // adds 20, so level 2 costs 30 per head. At level 1, rank 0 and 10 staff the total is about 1265
  // with the base and 115 without.
  float perstaff = l1 * ((F * 5.0f + 1.0f) * 20.0f - 10.0f) + 10.0f;
  int64_t r =
      TruncToInt64((base + perstaff * static_cast<float>(N)) * (static_cast<float>(AddWrap32(S, 1)) * 0.15f + 1.0f));
  // From level 10 on a quarter is added to the amount already cut to a whole number.
  if (L >= 10) return TruncToInt64(static_cast<float>(r) * 1.25f);
  return r;
}

// ---- Registry

std::shared_ptr<DepartmentInfo> DepartmentManager::GetDepartInfo(DepType deptype) const {
  // Returns nullptr for a kind that is not registered, which GetDepList takes to mean locked.
  if (const auto* d = depList.Find(deptype)) return *d;
  return nullptr;
}

void DepartmentManager::UnLockDep(const std::shared_ptr<DepartmentInfo>& info) {
  // Testing for the kind first matters: without it, passing a department that is already
  // registered would set its level back to 1. The object itself is registered, not a copy, so
  // other holders of the pointer see the change.
  if (!info || depList.ContainsKey(info->DepType)) return;
  info->IsUnLock = true;
  info->level.SetValue(1);
  depList.Add(info->DepType, info);
}

void DepartmentManager::GetDepList(CellItemList& datelist, bool isFiliter) const {
  // Walks the kinds by number, so rows keep catalogue order whatever the order of unlocking.
  // Unregistered kinds get a new locked object on each call, which carries only its kind and stays
  // outside depList.
  for (int32_t i = 0; i < static_cast<int32_t>(DepType::count); ++i) {
    DepType t = static_cast<DepType>(i);
    if (auto d = GetDepartInfo(t)) {
      datelist.push_back(d);
    } else if (!isFiliter) {
      auto locked = std::make_shared<DepartmentInfo>();
      locked->DepType = t;
      datelist.push_back(locked);
    }
  }
}

int64_t DepartmentManager::GetTotalStaffNum() const {
  int64_t n = 0;
  for (const auto& [t, d] : depList) n += d->GetStaffCount();
  return n;
}

void DepartmentManager::GetStaffList(CellItemList& datelist) const {
  for (const auto& [t, d] : depList) d->GetStaffList(datelist);
}

void DepartmentManager::ClearSelStaff() {
  for (auto& [t, d] : depList) d->ClearSelStaff();
}

// Hiring into a department; no screen of the running game hires anybody.
void DepartmentManager::AddStaff(DepType type, PeopleInfo& peo) {
  auto d = GetDepartInfo(type);
  // Nobody is hired into a missing or locked department, and the person is left unchanged.
  if (!d || !d->IsUnLock) return;
  peo.EntryTime = StaffEnv::GameDay();
  d->AddStaff(peo);
}

DepAverageValue DepartmentManager::GetDepAverageValue(const DepartmentInfo& depinfo) const {
  DepAverageValue avg;
  CellItemList staff;
  depinfo.GetStaffList(staff);
  // Returns the default averages for an empty department and so avoids the divisions by zero
  // below.
  if (staff.empty()) return avg;
  float age = 0, sg = 0, tz = 0, gl = 0, nl = 0, yz = 0, zc = 0, lx = 0, jk = 0;
  int64_t wages = 0;
  for (const auto& item : staff) {
    // The unchecked cast relies on DepartmentInfo::GetStaffList adding nothing but PeopleInfo
    // objects.
    const auto* p = static_cast<const PeopleInfo*>(item.get());
    age += static_cast<float>(p->GetAge());
    sg += p->ShenGao;
    tz += p->TiZhong;
    gl += static_cast<float>(p->GetEntryTime());
    nl += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_nl));
    yz += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_yz));
    zc += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_zc));
    lx += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_lx));
    jk += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_jk));
    wages += p->GetWages();
  }
  const int64_t n = static_cast<int64_t>(staff.size());
  const float nf = static_cast<float>(n);
  // Wages are divided as whole numbers. Height and weight keep their fractions, while the
  // remaining averages are summed as float and then cut: ages 20 and 25 give 22.
  avg.wages = wages / n;
  avg.shengao = sg / nf;
  avg.tizhong = tz / nf;
  avg.age = TruncToInt32(age / nf);
  avg.gongling = TruncToInt32(gl / nf);
  avg.nl = TruncToInt32(nl / nf);
  avg.yz = TruncToInt32(yz / nf);
  avg.zc = TruncToInt32(zc / nf);
  avg.lx = TruncToInt32(lx / nf);
  avg.jk = TruncToInt32(jk / nf);
  return avg;
}

// The day cycle of the departments and the staff events below have no caller in the running
// game (its game day stays at 1); they are kept whole for the day cycle.
void DepartmentManager::DailySettlement(const TimeInfo& curtime) {
  for (auto& [t, d] : depList) {
    if (d->IsUnLock) d->DailySettlement(curtime);
  }
}

int32_t DepartmentManager::HandleLeaveJobEvent(CellItemList& datelist) {
  for (auto& [t, d] : depList) {
    if (d->IsUnLock) d->HandleLeaveJobEvent(datelist);
  }
  // This is the size of the whole list, including what the caller had already put in; it equals
  // the number of leavers only if the list came in empty.
  return static_cast<int32_t>(datelist.size());
}

int32_t DepartmentManager::HandleFMDEvent(CellItemList& datelist) {
  int32_t n = 0;
  for (auto& [t, d] : depList) {
    // The result counts the people affected, whereas datelist receives departments.
    if (d->IsUnLock) n += d->HandleFMDEvent(datelist);
  }
  return n;
}

void DepartmentManager::HandleNianZhongJiangEvent(int32_t num) {
  for (auto& [t, d] : depList) {
    if (d->IsUnLock) d->HandleNianZhongJiangEvent(num);
  }
}

void DepartmentManager::HandleLvYouEvent(YuLeType type) {
  for (auto& [t, d] : depList) {
    if (d->IsUnLock) d->HandleLvYouEvent(type);
  }
}

int64_t DepartmentManager::HandleTuiXiuEvent(CellItemList& datelist) {
  int64_t sum = 0;
  for (auto& [t, d] : depList) {
    if (d->IsUnLock) sum += d->HandleTuiXiuEvent(datelist);
  }
  // Returns twelve times the retirees' wages: 2000 and 3000 together give 60000.
  return sum * 12;
}

std::shared_ptr<PeopleInfo> DepartmentManager::HandleJiankangEvent() {
  // Picks one position in depList, with the upper end excluded. Only that department is looked at,
  // and if it is locked the event ends with nullptr.
  int32_t i = platform::sys::EngineRandom().Range(0, depList.Count());
  int32_t pos = 0;
  for (auto& [t, d] : depList) {
    if (pos++ != i) continue;
    if (!d->IsUnLock) break;
    CellItemList staff;
    d->GetStaffList(staff);
    for (auto& item : staff) {
      auto p = std::static_pointer_cast<PeopleInfo>(item);
      float h = static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_jk));
      float r = platform::sys::EngineRandom().RangeF(0.0f, 1.0f);
      // The chance falls with jk: 0.9 at 0, 0.45 at 25 and none from 50 up. People are tried in
      // list order and the first hit ends the event, so one call takes at most one person.
      if (r < (h / -50.0f) * 0.9f + 0.9f) {
        p->SetDead(StaffEnv::GameDay());
        d->RemoveStaff(*p);
        p->IsActive = false;
        return p;
      }
    }
    break;
  }
  return nullptr;
}

// ---- Slot section

void DepartmentManager::Init() {
  // Clearing first makes a repeated Init start again from the front department alone.
  depList.Clear();
  auto front = std::make_shared<DepartmentInfo>();
  front->DepType = DepType::qianting;
  front->IsUnLock = true;
  front->level.SetValue(1);
  depList.Add(DepType::qianting, front);
  platform::sys::Log("init DepartmentManager");
}

std::string DepartmentManager::FileKey() const { return "departmentmanager"; }

std::string DepartmentManager::Save() const {
  std::string s = "<departmentmanager>\n";
  if (!depList.empty()) {
    s += "<deplist>";
    for (const auto& [t, d] : depList) {
      // Locked departments must stay out of the file, because DepartmentInfo::Open marks each
      // entry it reads as unlocked.
      if (!d->IsUnLock) continue;
      s += '\n';
      s += d->Save();
    }
    s += "\n</deplist>\n";
  }
  s += "</departmentmanager>";
  return s;
}

void DepartmentManager::Open(const XmlElement& dateElm) {
  // The saved entries replace the registry rather than add to it. Otherwise the front department
  // from Init would occupy its kind and the saved one would be rejected as a duplicate.
  depList.Clear();
  loadcheck::FirstOnly once("departmentmanager");
  for (const auto& list : dateElm.Children()) {
    if (list.Name() != "deplist" || !once.First("deplist")) continue;
    for (const auto& elm : list.Children()) {
      auto d = std::make_shared<DepartmentInfo>();
      // An entry whose kind lies outside 0..7 is dropped alone; reading goes on with the next one.
      if (!d->Open(elm)) continue;
      // One department per kind: of two with the same kind the first one read stays.
      if (!depList.Add(d->DepType, d)) {
        platform::sys::LogError("部门类型重复，已跳过：" + std::to_string(static_cast<int32_t>(d->DepType)));
      }
    }
  }
}
