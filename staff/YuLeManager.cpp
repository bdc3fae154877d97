/*
 * Holds the fixed catalogue of trip destinations and one counter per destination, and saves and
 * loads those counters as a slot section. The catalogue functions are static and need no manager,
 * while the counters belong to the instance.
 */
#include "staff/YuLeManager.h"

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/text/Format.h"
#include "staff/StaffEnv.h"

YuLeManager::YuLeManager() = default;
YuLeManager::~YuLeManager() = default;

YuLeConfigInfo YuLeManager::GetYuLeTempInfo(YuLeType _id) {
  struct Row {
    int32_t nameid, time;
    int64_t cost;
  };
  // A row's position is its YuLeType number, so rows and enum values must be changed together.
  static constexpr Row kRows[14] = {
      {278, 7, 5000},    {279, 7, 6000},    {280, 7, 7000},      {281, 7, 9000},   {282, 7, 10000},
      {283, 10, 12000},  {284, 15, 20000},  {285, 15, 30000},    {286, 15, 40000}, {287, 15, 50000},
      {288, 20, 100000}, {289, 30, 150000}, {290, 121, 1000000}, {0, 7, 5000},  // closing row (`count`)
  };
  int32_t i = static_cast<int32_t>(_id);
  // Both -1 and 20 become 13, which gives name id 0, 7 days and a cost of 5000.
  if (i < 0 || i > 13) i = 13;
  const Row& r = kRows[i];
  return YuLeConfigInfo(_id, r.nameid, r.time, r.cost);
}

// The trip length is part of the name: yunnan gives text 279 followed by text 277 filled with 7.
std::string YuLeManager::GetYuLeName(YuLeType type) {
  YuLeConfigInfo row = GetYuLeTempInfo(type);
  return StaffEnv::Text(row.nameid) + FormatText(StaffEnv::Text(277), row.time);
}

int32_t YuLeManager::GetLvYouProcess(YuLeType type) const {
  // A const lookup adds no entry, so asking about a destination without a counter does not change
  // what Save writes.
  const TempData* v = lvyouProcesslist.Find(static_cast<int32_t>(type));
  return v ? static_cast<int32_t>(v->GetShowValue()) : 0;
}

// Nothing in the running game sends staff on a trip, so the counters stay empty there.
void YuLeManager::AddLvYouProcess(YuLeType type, int64_t v) {
  lvyouProcesslist[static_cast<int32_t>(type)].AddValue(v);
}

std::shared_ptr<YuLeCellInfo> YuLeManager::CreateYuleCellinfo(YuLeType yuleid) const {
  return std::make_shared<YuLeCellInfo>(yuleid);
}

void YuLeManager::GetTaskList(CellItemList& datelist) const {
  for (int32_t i = 0; i < static_cast<int32_t>(YuLeType::count); ++i)
    datelist.push_back(CreateYuleCellinfo(static_cast<YuLeType>(i)));
}

void YuLeManager::Reset() {}

void YuLeManager::DailySettlement(const TimeInfo&) {}

// The counters of a new game are the empty map of construction.
void YuLeManager::Init() {}

std::string YuLeManager::FileKey() const { return "yulemanager"; }

std::string YuLeManager::Save() const {
  // Open does not read lvyousize; it takes the counters from the child list alone.
  std::string s = "<yulemanager lvyousize=\"" + std::to_string(lvyouProcesslist.Count()) + "\" >\n";
  if (lvyouProcesslist.Count() >= 1) s += CommonData::ListToString("lvyouprocesslist", lvyouProcesslist);
  s += "</yulemanager>";
  return s;
}

void YuLeManager::Open(const XmlElement& dateElm) {
  // Cleared first, so a section without the list leaves no counters from the game loaded before.
  lvyouProcesslist.Clear();
  loadcheck::FirstOnly once(FileKey());
  for (const auto& child : dateElm.Children()) {
    // First is asked only for a child with the right name, so other children do not use it up; a
    // second list is skipped.
    if (child.Name() != "lvyouprocesslist" || !once.First("lvyouprocesslist")) continue;
    CommonData::StringToList(child, lvyouProcesslist, IdRange::Count(static_cast<int32_t>(YuLeType::count)));
    // A trip's progress counts its days, up to the destination's length.
    loadcheck::ClampValues("yulemanager lvyouprocesslist", lvyouProcesslist, 0,
                           [](int32_t id) { return GetYuLeTempInfo(static_cast<YuLeType>(id)).time; });
  }
}
