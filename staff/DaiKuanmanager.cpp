#include "staff/DaiKuanmanager.h"

#include "core/common/LoadCheck.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"

DaiKuanmanager::DaiKuanmanager() = default;
DaiKuanmanager::~DaiKuanmanager() = default;

DaiKuanConfigInfo DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType _id) {
  struct Row {
    int64_t edu, monthmoney;
    int32_t time, needsw;
  };
  static constexpr Row kRows[23] = {
      {500000, 22000, 24, -999},
      {500000, 12000, 48, 5},
      {500000, 6850, 96, 20},
      {2000000, 87800, 24, 30},
      {2000000, 47000, 48, 50},
      {2000000, 28300, 96, 80},
      {20000000, 887000, 24, 100},
      {20000000, 488300, 48, 150},
      {20000000, 303500, 96, 180},
      {80000000, 3550000, 24, 200},
      {80000000, 1960000, 48, 250},
      {80000000, 1220000, 96, 300},
      {200000000, 9100000, 24, 500},
      {200000000, 5000000, 48, 800},
      {200000000, 3100000, 96, 1200},
      {5000000000LL, 226200000, 24, 2000},
      {5000000000LL, 124500000, 48, 4000},
      {5000000000LL, 75890000, 96, 5000},
      {20000000000LL, 920000000, 24, 8000},
      {20000000000LL, 520000000, 48, 10000},
      {20000000000LL, 330000000, 96, 15000},
      {20000000000LL, 250000000, 192, 20000},
      {1, 1, 1, 1},  // closing row (`count`)
  };
  int32_t i = static_cast<int32_t>(_id);
  // A kind outside the catalogue (a loaded file may name one) reads the closing row.
  if (i < 0 || i > 22) i = 22;
  const Row& r = kRows[i];
  return DaiKuanConfigInfo(_id, r.edu, r.monthmoney, r.time, r.needsw);
}

bool DaiKuanmanager::DaiKuan(const std::shared_ptr<DaiKuanCellInfo>& info) {
  if (!info) return false;
  if (GetDaiKuanInfo(info->DaiKuanType)) return false;
  info->InitDaiKuanInfo();
  // A finished entry of this kind was dropped by the lookup above, so the key is free.
  daikuanList.Add(info->DaiKuanType, info);
  return true;
}

bool DaiKuanmanager::ConfirmDaiKuan(const std::shared_ptr<DaiKuanCellInfo>& info, CompanyManager& company) {
  if (!info) return false;
  // The reputation is checked again here: it may have changed since the offer was tapped.
  if (company.shengwang.GetShowValue() < GetDaiKuanTempInfo(info->DaiKuanType).needsw) return false;
  if (!DaiKuan(info)) return false;
  company.money.AddValue(GetDaiKuanTempInfo(info->DaiKuanType).edu);
  company.money.LimitValue();
  return true;
}

std::shared_ptr<DaiKuanCellInfo> DaiKuanmanager::GetDaiKuanInfo(DaiKuanType daikuanType) {
  auto* entry = daikuanList.Find(daikuanType);
  if (!entry) return nullptr;
  if ((*entry)->time.GetShowValue() <= 0) {
    daikuanList.Remove(daikuanType);
    return nullptr;
  }
  return *entry;
}

int32_t DaiKuanmanager::GetDaiKuanList(CellItemList& datelist) {
  int32_t running = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(DaiKuanType::count); ++i) {
    DaiKuanType t = static_cast<DaiKuanType>(i);
    if (auto loan = GetDaiKuanInfo(t)) {
      datelist.push_back(loan);
      ++running;
    } else {
      auto offer = std::make_shared<DaiKuanCellInfo>();
      offer->DaiKuanType = t;
      datelist.push_back(offer);
    }
  }
  return running;
}

void DaiKuanmanager::GetHaveDaiList(CellItemList& datelist, int32_t day) const {
  for (const auto& [t, loan] : daikuanList) {
    if (loan->IsNeedHuanKuan(day)) datelist.push_back(loan);
  }
}

void DaiKuanmanager::RemoveDaiKuanInfo(DaiKuanType type) { daikuanList.Remove(type); }

void DaiKuanmanager::Reset() { daikuanList.Clear(); }

// Instalments are taken by the month-end bill, which the running game never opens, so a loan
// once taken keeps all its months; the day cycle itself has nothing to do here.
void DaiKuanmanager::DailySettlement(const TimeInfo&) {}

// A slot starts with the empty map of construction.
void DaiKuanmanager::Init() {}

std::string DaiKuanmanager::FileKey() const { return "daikuanmanager"; }

std::string DaiKuanmanager::Save() const {
  std::string s = "<daikuanmanager dmkey=\"" + std::to_string(daikuanList.Count()) + "\" >\n";
  if (daikuanList.Count() >= 1) {
    s += "<daikuanlist>";
    for (const auto& [t, loan] : daikuanList) {
      if (loan->time.GetShowValue() < 1) continue;
      s += '\n';
      s += loan->Save();
    }
    s += "\n</daikuanlist>";
  }
  s += "</daikuanmanager>";
  return s;
}

void DaiKuanmanager::Open(const XmlElement& dateElm) {
  daikuanList.Clear();
  loadcheck::FirstOnly once("daikuanmanager");
  for (const auto& list : dateElm.Children()) {
    if (list.Name() != "daikuanlist" || !once.First("daikuanlist")) continue;
    for (const auto& elm : list.Children()) {
      auto loan = std::make_shared<DaiKuanCellInfo>();
      if (!loan->Open(elm)) continue;
      // One loan per kind: of two with the same kind the first one read stays.
      if (!daikuanList.Add(loan->DaiKuanType, loan)) {
        platform::sys::LogError("贷款类型重复，已跳过：" + std::to_string(static_cast<int32_t>(loan->DaiKuanType)));
      }
    }
  }
}
