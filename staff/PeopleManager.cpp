#include "staff/PeopleManager.h"

#include <chrono>
#include <utility>

#include "core/common/LoadCheck.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "staff/StaffXml.h"

PeopleManager::PeopleManager() = default;
PeopleManager::~PeopleManager() = default;

// A new game starts from the registry as it stands (empty unless a slot was read before).
void PeopleManager::Init() {}

std::string PeopleManager::FileKey() const { return "peoplemanager"; }

std::shared_ptr<PeopleInfo> PeopleManager::GeneralPeopleInfo(bool isAitive) {
  if (__peopleKey >= kMostId) {
    platform::sys::LogError("peoplemanager: every id up to " + std::to_string(kMostId) +
                            " is handed out; no new person");
    return nullptr;
  }
  __peopleKey += 1;
  auto info = std::make_shared<PeopleInfo>(__peopleKey);
  info->IsActive = isAitive;
  if (isUpdateIng) {
    newpeopleList.Add(__peopleKey, info);
  } else {
    peopleList.Add(__peopleKey, info);
  }
  return info;
}

std::shared_ptr<PeopleInfo> PeopleManager::GetPeopleInfo(int32_t peopleKey) const {
  if (const auto* p = peopleList.Find(peopleKey)) return *p;
  if (!newpeopleList.empty()) {
    if (const auto* p = newpeopleList.Find(peopleKey)) return *p;
  }
  return nullptr;
}

void PeopleManager::RemovePeople(const std::shared_ptr<PeopleInfo>& info) { RemovePeople(info.get()); }

void PeopleManager::RemovePeople(const PeopleInfo* info) {
  if (!info) return;
  RemovePeople(info->PeoPleID());
}

void PeopleManager::RemovePeople(int32_t peoid) {
  peopleList.Remove(peoid);
  platform::sys::Log("删掉：" + std::to_string(peoid));
}

void PeopleManager::Reset() {
  __peopleKey = 0;
  peopleList.Clear();
  newpeopleList.Clear();
  isUpdateIng = false;
}

void PeopleManager::AddPeopleKey() { __peopleKey += 1; }

void PeopleManager::PrepareData(int32_t) {}

// The daily pass over all persons. Nothing in the running game calls it (the game day does
// not advance); it is kept for the day cycle.
void PeopleManager::DailySettlement(const TimeInfo& curtime) {
  if (peopleList.empty()) return;
  if (curtime.yearday == 1) updatetime = 0;
  auto start = std::chrono::steady_clock::now();
  isUpdateIng = true;
  for (auto& [id, person] : peopleList) person->DailySettlement(curtime);
  isUpdateIng = false;
  for (auto& [id, person] : newpeopleList) peopleList.Add(id, person);
  newpeopleList.Clear();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  updatetime += ms.count();
  if (curtime.yearday == 360) {
    platform::sys::Log(FormatText("更新人物数据时间: {0} ms  人物数量={1}", updatetime, peopleList.Count()));
  }
}

std::string PeopleManager::Save() const {
  std::string s = "<peoplemanager pmkey=\"" + std::to_string(__peopleKey) + "\" >\n";
  if (!peopleList.empty()) {
    s += "<peoplelist>";
    for (const auto& [id, person] : peopleList) {
      if (!person->IsActive) continue;
      s += '\n';
      s += person->Save();
    }
    s += "\n</peoplelist>";
  }
  s += "</peoplemanager>";
  return s;
}

void PeopleManager::Open(const XmlElement& dateElm) {
  peopleList.Clear();
  for (const auto [name, value] : dateElm.AttributeViews()) {
    if (name == "pmkey") {
      // The counter holds the last id handed out; at kMostId it hands out no more.
      int32_t key = 0;
      if (StaffXml::ReadInt32("peoplemanager属性无法读取：", name, value, key) &&
          loadcheck::InRange("peoplemanager", "pmkey", key, 0, kMostId))
        __peopleKey = key;
    } else {
      platform::sys::Log("有未读取的peoplemanager属性：" + std::string(name));
    }
  }
  loadcheck::FirstOnly once("peoplemanager");
  for (const XmlElement list : dateElm.ChildElements()) {
    if (list.NameView() != "peoplelist" || !once.First("peoplelist")) continue;
    for (const XmlElement elm : list.ChildElements()) {
      auto person = std::make_shared<PeopleInfo>();
      person->Open(elm);
      // Ids are handed out from 1 by the registry's counter, which must be able to go on
      // past the highest one.
      if (!loadcheck::InRange("peopleinfo", "i", person->PeoPleID(), 1, kMostId)) continue;
      // Two persons with one id cannot both be registered: the first one read stays.
      const int32_t id = person->PeoPleID();
      if (!peopleList.Add(id, std::move(person)))
        platform::sys::LogError("人物编号重复，已跳过：" + std::to_string(id));
    }
  }
  // The counter has handed out every stored id; a lower one would give a new person an old id.
  for (const auto& [id, person] : peopleList) {
    if (id > __peopleKey) {
      loadcheck::Report("peoplemanager", "pmkey", __peopleKey, "below stored id " + std::to_string(id) + ", raised");
      __peopleKey = id;
    }
  }
  if (platform::sys::LogWanted(platform::sys::LogLevel::Info))
    platform::sys::Log("有效人物数量：" + std::to_string(peopleList.Count()));
}
