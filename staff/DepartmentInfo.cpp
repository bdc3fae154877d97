/*
 * Holds the state of one department and derives its wages, busyness and staff events from it.
 * Staff are stored as person ids; ExistingStaff turns them into people through the registry, and
 * the sums and events work on that result. BeginUpgrade sets a countdown that DailySettlement
 * lowers, raising the level and training the staff when it reaches 0. Save and Open carry the
 * state through the slot file, and DropUnknownStaff then needs a test for known people to tidy the
 * ids.
 */
#include "staff/DepartmentInfo.h"

#include <algorithm>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffEnv.h"
#include "staff/StaffXml.h"

namespace {

platform::sys::Random& Rng() { return platform::sys::EngineRandom(); }
// A draw in [0, 1], both ends included.
float Draw01() { return Rng().RangeF(0.0f, 1.0f); }
// A whole number from a to b, both included.
int32_t DrawInt(int32_t a, int32_t b) { return Rng().Range(a, b + 1); }

constexpr const char* kReadWhat = "部门属性无法读取：";
// Levels rise only by finished upgrades of 50 days and more; no game reaches this.
constexpr int32_t kMaxLevel = 99;

}  // namespace

DepartmentInfo::DepartmentInfo() = default;

int32_t DepartmentInfo::GetLevel() const { return static_cast<int32_t>(level.GetShowValue()); }

int32_t DepartmentInfo::GetUpLvlTime() const { return static_cast<int32_t>(uplvltime.GetShowValue()); }

// Counts stored ids, so a stale or repeated id counts too. Upkeep, upgrade price and upgrade time
// are based on this number, not on ExistingStaff.
int32_t DepartmentInfo::GetStaffCount() const { return static_cast<int32_t>(staffList.size()); }

void DepartmentInfo::MonthBeinInit() {
  weihucost.SetValue(0);
  income.SetValue(0);
}

void DepartmentInfo::Init() { IsUnLock = false; }

void DepartmentInfo::UnLockEvent() {
  IsUnLock = true;
  level.SetValue(1);
}

// Returns a separate vector, so callers can remove ids from staffList while holding it. Ids the
// registry does not know are left out, a repeated id yields the person twice, and without a
// registry the result is empty.
std::vector<std::shared_ptr<PeopleInfo>> DepartmentInfo::ExistingStaff() const {
  std::vector<std::shared_ptr<PeopleInfo>> out;
  PeopleManager* pm = StaffEnv::People();
  if (!pm) return out;
  for (int32_t id : staffList) {
    if (auto p = pm->GetPeopleInfo(id)) out.push_back(std::move(p));
  }
  return out;
}

void DepartmentInfo::GetStaffList(CellItemList& datelist) const {
  for (auto& p : ExistingStaff()) datelist.push_back(p);
}

int64_t DepartmentInfo::GetTotalWages() const {
  int64_t sum = 0;
  for (auto& p : ExistingStaff()) sum += p->GetWages();
  return sum;
}

int32_t DepartmentInfo::GetTotalAbility() const {
  float sum = 0.0f;
  for (auto& p : ExistingStaff()) sum += static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_nl));
  return TruncToInt32(sum);
}

float DepartmentInfo::GetTired() const {
  int32_t total = GetTotalAbility();
  // Avoids dividing by zero; -1 tells callers that there is no usable ability. For kefang (factor
  // 0.25) a total of 2 gives 0.125, while a total of 50 gives 0.005, which is lifted to 0.01.
  if (total == 0) return -1.0f;
  return std::max(DepartmentManager::GetDepTempInfo(DepType).abilityfactor / static_cast<float>(total), 0.01f);
}

std::string DepartmentInfo::GetTiredStr() const {
  // The percentage is cut, not rounded: 0.125 shows as 12%. The -1 of GetTired becomes -100 and is
  // shown as a red 999%.
  int32_t c = TruncToInt32(GetTired() * 100.0f);
  if (c < 0) return FormatText("<color=red>{0}%</color>", "999");
  if (c > 100) return FormatText("<color=red>{0}%</color>", c);
  return FormatText("{0}%", c);
}

void DepartmentInfo::ClearSelStaff() {
  for (auto& p : ExistingStaff()) p->IsSelected = false;
}

// Hiring: the person's department kind is left as the recruiting draw set it.
void DepartmentInfo::AddStaff(PeopleInfo& staff) {
  staff.EntryTime = StaffEnv::GameDay();
  staffList.push_back(staff.PeoPleID());
}

// Erases the first match only and keeps the joining order of the others; an id that is not listed
// changes nothing.
void DepartmentInfo::RemoveStaffId(int32_t id) {
  auto it = std::find(staffList.begin(), staffList.end(), id);
  if (it != staffList.end()) staffList.erase(it);
}

void DepartmentInfo::RemoveStaff(const PeopleInfo& staff) { RemoveStaffId(staff.PeoPleID()); }

// Starts the countdown from the present level and headcount. The level itself stays as it is until
// DailySettlement brings the countdown to 0.
void DepartmentInfo::BeginUpgrade() {
  uplvltime.SetValue(DepartmentManager::GetUpgradeTime(DepType, GetLevel(), GetStaffCount()));
}

// The day step of a department. The game day never advances in the running game, so
// nothing calls this and running upgrades are never completed there; the day cycle keeps it.
void DepartmentInfo::DailySettlement(const TimeInfo& curtime) {
  // Day 1 opens a new month: the totals restart and the upkeep includes the base part. On the
  // other days only the part per head is added.
  if (curtime.day == 1) {
    weihucost.SetValue(0);
    income.SetValue(0);
    weihucost.AddValue(DepartmentManager::GetWeiHuCostByLvl(*this, true));
    for (auto& p : ExistingStaff()) p->TiZhong += CommonData::NormalRand(0.0f, 0.05f);
  } else {
    weihucost.AddValue(DepartmentManager::GetWeiHuCostByLvl(*this, false));
  }
  // Entering only from 1 upwards keeps the countdown from going below 0 and lets the level rise
  // just once, on the step from 1 to 0. The level goes up before PeiXun, so staff of a department
  // going from 1 to 2 are trained with level 2.
  if (uplvltime.GetShowValue() >= 1) {
    uplvltime.AddValue(-1);
    if (uplvltime.GetShowValue() == 0) {
      level.AddValue(1);
      for (auto& p : ExistingStaff()) p->PeiXun(DepType, GetLevel(), true);
    }
  }
}

void DepartmentInfo::HandleLeaveJobEvent(CellItemList& datelist) {
  std::vector<std::shared_ptr<PeopleInfo>> leaving;
  for (auto& p : ExistingStaff()) {
    float z = static_cast<float>(p->GetPeoAttr(PeoAttr::PeoAttr_zc));
    float a = static_cast<float>(p->GetAge() - 18);
    // The chance falls with a higher zc and with age. At age 18 it is 0.9 for zc 0 and 0.001 for
    // zc 100; at 45 the age factor has dropped to its floor of 0.1, which leaves 0.09 for zc 0.
    float chance = ((z / -100.0f) * 0.899f + 0.9f) * std::min(1.0f, std::max(0.1f, (a / -27.0f) * 0.9f + 1.0f));
    if (Draw01() < chance) leaving.push_back(p);
  }
  // Removal waits until everybody has been drawn. Each leaver is marked inactive, taken off the id
  // list and handed to the caller.
  for (auto& p : leaving) {
    p->IsActive = false;
    RemoveStaff(*p);
    datelist.push_back(p);
  }
}

int32_t DepartmentInfo::HandleFMDEvent(CellItemList& datelist) {
  float busy = GetTired() * 100.0f;
  if (busy <= 100.0f) return 0;
  platform::sys::Log(FormatText("{0} 繁忙度 {1}%", GetName(), busy));
  float b = (busy - 100.0f) / 100.0f;
  int32_t count = 0;
  for (auto& p : ExistingStaff()) {
    float a = static_cast<float>(p->GetAge() - 18);
    float zcChance = (b * 0.2f) * std::min(1.0f, std::max(0.5f, (a / -27.0f) * 0.5f + 1.0f));
    if (Draw01() < zcChance) {
      p->AddPeoAttr(PeoAttr::PeoAttr_zc, -DrawInt(5, 9));
      ++count;
    }
    float jkChance = (b * 0.1f) * std::min(0.5f, (a / 27.0f) * 0.4f + 0.1f);
    if (Draw01() < jkChance) p->AddPeoAttr(PeoAttr::PeoAttr_jk, -DrawInt(5, 9));
  }
  if (count >= 1) {
    // The department adds itself once, however many people were affected. The lock gives nothing
    // when no shared_ptr owns this object, and then the list stays as it was.
    if (auto self = weak_from_this().lock()) datelist.push_back(self);
  }
  return count;
}

void DepartmentInfo::HandleNianZhongJiangEvent(int32_t num) {
  // Maps num 1..99 onto a gain of 5..100: 1 gives 5, 50 gives 52 (52.5 cut) and 99 gives 100. For
  // num 0 the value is not used, as that branch takes zc away instead.
  int32_t g = TruncToInt32((static_cast<float>(num - 1) / 98.0f) * 95.0f + 5.0f);
  for (auto& p : ExistingStaff()) {
    if (num != 0) {
      // A draw is made, but the bonus always reaches the person.
      (void)Draw01();
      p->AddPeoAttr(PeoAttr::PeoAttr_zc, g);
    } else {
      // The chance of a loss falls with age: 0.95 at 18, 0.725 at 34 and 0.5 from 50 on.
      float x = (static_cast<float>(p->GetAge() - 18) * -0.03125f) * 0.45f + 0.95f;
      float chance = std::min(1.0f, std::max(0.5f, x));
      int32_t loss = DrawInt(10, 17);
      if (Draw01() < chance) p->AddPeoAttr(PeoAttr::PeoAttr_zc, -loss);
    }
  }
}

void DepartmentInfo::HandleLvYouEvent(YuLeType type) {
  // Type 0 gives a chance of 0.8 and a starting gain of 1; type 13 would give 0.98 and 13.
  float t = static_cast<float>(static_cast<int32_t>(type)) / 13.0f;
  float chance = t * 0.18f + 0.8f;
  float v = t * 12.0f + 1.0f;
  for (auto& p : ExistingStaff()) {
    if (!(Draw01() < chance)) continue;
    int32_t k = DrawInt(0, 99);
    // The gain level wanders from person to person.
    v = Rng().RangeF(v - 1.0f, v + 2.0f);
    // Of the hundred possible draws, 50 go to zc, 30 to jk and 20 to yz. The gain applied is at
    // least 1, even when v has wandered below that.
    PeoAttr attr = k < 50 ? PeoAttr::PeoAttr_zc : (k < 80 ? PeoAttr::PeoAttr_jk : PeoAttr::PeoAttr_yz);
    p->AddPeoAttr(attr, TruncToInt32(std::max(1.0f, v)));
  }
}

int64_t DepartmentInfo::HandleTuiXiuEvent(CellItemList& datelist) {
  std::vector<std::shared_ptr<PeopleInfo>> retirees;
  int64_t sum = 0;
  for (auto& p : ExistingStaff()) {
    // The age limit is 50 when Sex is true and 60 otherwise; reaching it is enough. The returned
    // sum covers the wages of those leaving now.
    if (p->GetAge() >= (p->Sex ? 50 : 60)) {
      retirees.push_back(p);
      sum += p->GetWages();
    }
  }
  for (auto& p : retirees) {
    p->IsActive = false;
    RemoveStaff(*p);
    datelist.push_back(p);
  }
  return sum;
}

std::string DepartmentInfo::GetName() const { return DepartmentManager::GetDepName(DepType); }

std::string DepartmentInfo::GetDes() const { return DepartmentManager::GetDepDes(DepType); }

std::string DepartmentInfo::Save() const {
  std::string s = "<";
  s += FileKey();
  s += FormatText(" deptype=\"{0}\" level=\"{1}\" uplvltime=\"{2}\"  weihu=\"{3}\" income=\"{4}\" ",
                  static_cast<int32_t>(DepType), GetLevel(), GetUpLvlTime(), weihucost.GetShowValue(),
                  income.GetShowValue());
  s += ">\n";
  // An empty list writes no element. Open clears the ids first, so a missing element reads back as
  // no staff.
  if (!staffList.empty()) {
    s += CommonData::ListToString("stafflist", staffList);
    s += '\n';
  }
  s += "</";
  s += FileKey();
  s += '>';
  return s;
}

bool DepartmentInfo::Open(const XmlElement& dateElm) {
  static constexpr std::string_view kSection = "depinfo";
  staffList.clear();
  // The unlock state is not in the file: DepartmentManager::Save writes only unlocked departments,
  // so an entry that exists counts as unlocked.
  IsUnLock = true;
  for (const auto& [name, value] : dateElm.Attributes()) {
    int32_t v32 = 0;
    int64_t v64 = 0;
    if (name == "deptype") {
      if (!StaffXml::ReadInt32(kReadWhat, name, value, v32)) continue;
      if (!loadcheck::InRange(kSection, name, v32, 0, static_cast<int32_t>(::DepType::count) - 1)) return false;
      DepType = static_cast<::DepType>(v32);
    } else if (name == "level") {
      if (StaffXml::ReadInt32(kReadWhat, name, value, v32))
        level.SetValue(loadcheck::Clamp(kSection, name, v32, 1, kMaxLevel));
    } else if (name == "uplvltime") {
      // Stored as read and limited only after both loops, because the limit depends on kind, level
      // and headcount, which may not have been read yet. At level 1 with 10 staff it is 52 days.
      if (StaffXml::ReadInt32(kReadWhat, name, value, v32)) uplvltime.SetValue(v32);
    } else if (name == "weihu" || name == "income") {
      // The month's upkeep and income are sums of non-negative amounts.
      if (StaffXml::ReadInt64(kReadWhat, name, value, v64))
        (name == "weihu" ? weihucost : income).SetValue(loadcheck::Clamp<int64_t>(kSection, name, v64, 0, INT64_MAX));
    } else {
      platform::sys::Log("有未读取的部门属性：" + name);
    }
  }
  loadcheck::FirstOnly once(kSection);
  for (const auto& child : dateElm.Children()) {
    if (child.Name() != "stafflist" || !once.First("stafflist")) continue;
    CommonData::StringToList(child, staffList, IdRange{1});
  }
  // Days left of an upgrade: from what the upgrade announced down to 0.
  uplvltime.SetValue(
      loadcheck::Clamp<int64_t>(kSection, "uplvltime", uplvltime.GetShowValue(), 0,
                                DepartmentManager::GetUpgradeTime(DepType, GetLevel(), GetStaffCount())));
  return true;
}

// Keeps the first occurrence of each known id in the old order, so that GetStaffCount agrees with
// the people who really exist. It needs the people to be loaded, or else valid ids would be
// dropped.
void DepartmentInfo::DropUnknownStaff(const std::function<bool(int32_t id)>& known) {
  std::vector<int32_t> kept;
  for (int32_t id : staffList) {
    if (!known(id)) {
      loadcheck::Report("depinfo stafflist", "id", id, "names no person, skipped");
    } else if (std::find(kept.begin(), kept.end(), id) != kept.end()) {
      loadcheck::Report("depinfo stafflist", "id", id, "repeated, skipped");
    } else {
      kept.push_back(id);
    }
  }
  staffList = std::move(kept);
}
