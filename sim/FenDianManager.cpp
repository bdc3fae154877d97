/*
 * Holds the catalogue of branch stores and runs their building days. One map carries the whole
 * state: BeginExpendFenDian adds an entry with the row's building time, DailySettlement counts it
 * down, FinishExpend sets it to 0 at once, and the list and rate queries treat an entry at 0 as
 * open. Save writes that map and Open rebuilds it, dropping or cutting values that a build could
 * not have reached. The money and diamonds are taken by the callers, not here.
 */
#include "sim/FenDianManager.h"

#include <cmath>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "sim/FenDianCellInfo.h"

namespace {

// Rows are found by position, not by searching for the type, so their order must follow the enum
// values. The closing row must stay last because it also answers for ids outside the table.
const FenDianConfiginfo kFenDian[] = {
    {FenDianType::type_0, "济南分店", 8, 29000, 50, 2000, 10},
    {FenDianType::type_1, "泉州分店", 10, 32000, 60, 2300, 10},
    {FenDianType::type_2, "南通分店", 15, 36000, 70, 2800, 10},
    {FenDianType::type_3, "佛山分店", 20, 37000, 80, 3500, 10},
    {FenDianType::type_4, "长沙分店", 25, 38888, 90, 4000, 10},
    {FenDianType::type_5, "无锡分店", 30, 40000, 100, 4500, 11},
    {FenDianType::type_6, "郑州分店", 40, 52000, 120, 5000, 11},
    {FenDianType::type_7, "青岛分店", 50, 68888, 140, 5500, 11},
    {FenDianType::type_8, "宁波分店", 60, 72000, 160, 6000, 12},
    {FenDianType::type_9, "天津分店", 70, 88888, 180, 6500, 12},
    {FenDianType::type_10, "南京分店", 80, 90000, 200, 7000, 13},
    {FenDianType::type_11, "武汉分店", 100, 95000, 220, 7500, 13},
    {FenDianType::type_12, "杭州分店", 130, 100000, 240, 8000, 13},
    {FenDianType::type_13, "成都分店", 160, 110000, 260, 8500, 13},
    {FenDianType::type_14, "苏州分店", 200, 128888, 280, 9000, 13},
    {FenDianType::type_15, "广州分店", 250, 130000, 300, 10000, 14},
    {FenDianType::type_16, "重庆分店", 300, 150000, 320, 11000, 14},
    {FenDianType::type_17, "深圳分店", 400, 180000, 340, 12000, 14},
    {FenDianType::type_18, "上海分店", 800, 190000, 380, 13000, 14},
    {FenDianType::type_19, "北京分店", 1000, 200000, 450, 20000, 14},
    {FenDianType::count, "分店end", 1, 1, 1, 9, 15},
};
constexpr int32_t kRows = static_cast<int32_t>(sizeof(kFenDian) / sizeof(kFenDian[0]));

}  // namespace

FenDianConfiginfo FenDianManager::GetFenDianTempInfo(FenDianType id) {
  const int32_t i = EnumInt(id);
  // A lookup cannot fail: id 25 or -1 yields the closing row, so callers need no check but may get
  // its placeholder figures.
  return (i >= 0 && i < kRows) ? kFenDian[i] : kFenDian[kRows - 1];
}

std::string FenDianManager::GetFenDianName(FenDianType type) { return GetFenDianTempInfo(type).namestr; }

int64_t FenDianManager::GetZSCost(int64_t day) {
  // The division is done in float so that a part of 20 days counts as a full step: 40 days cost 2,
  // 45 days give 2.25 and cost 3. Zero or negative days fall to the minimum of 1 below.
  const float x = std::ceil(static_cast<float>(day) / 20.0f);
  if (x <= 0.0f) return 1;
  return TruncToInt64(x);
}

int64_t FenDianManager::GetExpendTime(FenDianType type) const {
  const TempData* days = fendianlist.Find(EnumInt(type));
  return days ? days->GetShowValue() : 0;
}

void FenDianManager::BeginExpendFenDian(FenDianType type) {
  const int32_t key = EnumInt(type);
  // An entry at 0 days also stops here, so an open store cannot be put back under construction.
  if (fendianlist.ContainsKey(key)) return;
  TempData days;
  days.SetValue(GetFenDianTempInfo(type).needtime);
  fendianlist.Add(key, days);
}

void FenDianManager::FinishExpend(FenDianType type) {
  if (TempData* days = fendianlist.Find(EnumInt(type))) days->SetValue(0);
}

int32_t FenDianManager::GetFenDianList(std::vector<std::shared_ptr<CellDataInfo>>& datelist) const {
  int32_t open = 0;
  // Cells are appended in type order whatever order the stores were started in, and datelist is
  // not cleared first.
  for (int32_t i = 0; i < EnumInt(FenDianType::count); ++i) {
    auto cell = std::make_shared<FenDianCellInfo>(static_cast<FenDianType>(i));
    const TempData* days = fendianlist.Find(i);
    // The null test matters: a store that was never started has no entry, and GetExpendTime would
    // report 0 for it just as for an open one.
    cell->IsOpen = days != nullptr && days->GetShowValue() == 0;
    if (cell->IsOpen) ++open;
    datelist.push_back(std::move(cell));
  }
  return open;
}

int32_t FenDianManager::GetTotalAddLiRun() const {
  int32_t total = 0;
  for (const auto& [id, days] : fendianlist) {
    // Stores still being built contribute nothing; their rate joins the sum on the day their entry
    // reaches 0.
    if (days.GetShowValue() == 0) total += GetFenDianTempInfo(static_cast<FenDianType>(id)).addrate;
  }
  return total;
}

void FenDianManager::DailySettlement(const TimeInfo& /*curtime*/) {
  for (auto& entry : fendianlist) {
    // Counting stops at 0 because 0 is the mark for open. Without the test an open store would go
    // to -1 the next day and no longer count as open.
    if (entry.second.GetShowValue() >= 1) entry.second.AddValue(-1);
  }
}

void FenDianManager::Init() {}

void FenDianManager::Reset() {}

std::string FenDianManager::Save() const {
  std::string text = FormatText("<{0} fendiansize=\"{1}\" >\n", FileKey(), fendianlist.Count());
  text += CommonData::ListToString("fendianlist", fendianlist);
  text += "</" + FileKey() + ">";
  return text;
}

void FenDianManager::Open(const XmlElement& dateElm) {
  fendianlist.Clear();
  // Accepts one fendianlist element per section. It is asked only after the name has matched, so
  // other children do not use up the first turn.
  loadcheck::FirstOnly once(FileKey());
  for (const XmlElement& child : dateElm.Children()) {
    if (child.Name() != "fendianlist" || !once.First("fendianlist")) continue;
    CommonData::StringToList(child, fendianlist, IdRange::Count(EnumInt(FenDianType::count)));
    // Days left of the building run from the row's building time down to 0 (open). A longer
    // wait is cut to the building time; a negative one is no store the game started.
    std::vector<int32_t> dropped;
    for (auto& [id, days] : fendianlist) {
      const int64_t v = days.GetShowValue();
      if (v < 0) {
        loadcheck::Report("fendianmanager fendianlist", "id " + std::to_string(id), v, "negative days, skipped");
        // Ids are collected and removed after the loop, since removing an entry here would change
        // the map while it is being walked.
        dropped.push_back(id);
        continue;
      }
      const int64_t top = GetFenDianTempInfo(static_cast<FenDianType>(id)).needtime;
      // The row's building time is the upper bound because BeginExpendFenDian starts there and the
      // days only fall afterwards.
      days.SetValue(loadcheck::Clamp<int64_t>("fendianmanager fendianlist", "id " + std::to_string(id), v, 0, top));
    }
    for (int32_t id : dropped) fendianlist.Remove(id);
  }
}
