/*
 * Holds the registry of houses, the ids on offer and the counter that numbers new houses.
 * GeneralHouseInfo gives a new house its id and its registry entry, and GeneralSellList goes
 * through it, so a house on offer is an ordinary registry house whose id also stands in selllist.
 * Save writes the counter and both collections as one section; Open rebuilds them and keeps the
 * counter at or above each stored id it accepts, so that new ids do not collide with loaded ones.
 */
#include "staff/HouseManager.h"

#include <algorithm>
#include <utility>

#include "core/common/CommonData.h"
#include "core/common/LoadCheck.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "staff/StaffXml.h"

HouseManager::HouseManager() = default;
HouseManager::~HouseManager() = default;

const std::array<HouseTempInfo, 19>& HouseManager::houseTempInfo_arr() {
  static const std::array<HouseTempInfo, 19> rows = [] {
    static constexpr int64_t kPrice[18] = {60,   100,  140,  150,  1000, 1200, 1500, 2000, 2500,
                                           2700, 2900, 3000, 4000, 5000, 5500, 6000, 7000, 8000};
    std::array<HouseTempInfo, 19> a;
    for (int32_t k = 0; k < 18; ++k) {
      // The values step up in bands of k: k = 2 gives the row 1169, price 140, peonum 4 and desid
      // 1187.
      int32_t peonum = k == 0 ? 2 : k == 1 ? 3 : k <= 3 ? 4 : 6;
      int32_t desid = k == 0 ? 1185 : k == 1 ? 1186 : k <= 3 ? 1187 : 1188;
      a[static_cast<size_t>(k)] = HouseTempInfo(static_cast<HouseType>(k), 1167 + k, kPrice[k], peonum, desid);
    }
    a[18] = HouseTempInfo(HouseType::HouseType_cout, 0, 999999999, 1, 0);
    return a;
  }();
  return rows;
}

HouseTempInfo HouseManager::GetHouseTempInfo(HouseType houseid) {
  int32_t i = static_cast<int32_t>(houseid);
  // A kind outside the catalogue (a loaded file may name one) reads the closing row.
  if (i < 0 || i > 18) i = 18;
  return houseTempInfo_arr()[static_cast<size_t>(i)];
}

// The house market has no caller in the running game: no house is made, offered, priced or
// bought while a slot runs, so a slot keeps exactly the houses its file holds.
void HouseManager::AddHouseKey() { __houseKey += 1; }

// The counter restarts at 0, so the next house gets id 1 again; both collections have to be
// emptied with it, or ids still in use would be handed out a second time.
void HouseManager::Reset() {
  __houseKey = 0;
  houseList.Clear();
  selllist.clear();
}

void HouseManager::RemoveHouse(const HouseInfo* info) {
  if (info) RemoveHouse(info->HouseId);
}

// Drops the registry entry only. If the id is also in selllist it stays there, and
// GetSellHouseList skips it.
void HouseManager::RemoveHouse(int32_t peoid) { houseList.Remove(peoid); }

std::shared_ptr<HouseInfo> HouseManager::GeneralHouseInfo() {
  // Tested before the increment, so the counter stops at kMostId and the addition cannot overflow.
  if (__houseKey >= kMostId) {
    platform::sys::LogError("housemanager: every id up to " + std::to_string(kMostId) + " is handed out; no new house");
    return nullptr;
  }
  __houseKey += 1;
  auto house = std::make_shared<HouseInfo>(__houseKey);
  houseList.Add(__houseKey, house);
  return house;
}

std::shared_ptr<HouseInfo> HouseManager::GetHouseInfo(int32_t houseKey) const {
  if (const auto* h = houseList.Find(houseKey)) return *h;
  return nullptr;
}

void HouseManager::RemoveSellHouse(int32_t houseid) {
  auto it = std::find(selllist.begin(), selllist.end(), houseid);
  if (it != selllist.end()) selllist.erase(it);
}

void HouseManager::BuyHouse(HouseInfo& info, int32_t day) {
  info.BuyTime = day;
  info.BuyPrice = info.GetPrice();
}

// Replaces the whole offer: houses still listed are deleted from the registry, then up to 15 new
// ones are made. A house that is to outlive this refresh must first leave selllist through
// RemoveSellHouse; BuyHouse does not take it off.
void HouseManager::GeneralSellList() {
  for (int32_t id : selllist) RemoveHouse(id);
  selllist.clear();
  for (int32_t i = 0; i < 15; ++i) {
    auto kind = static_cast<HouseType>(platform::sys::EngineRandom().Range(0, 18));
    auto house = GeneralHouseInfo();
    if (!house) break;
    house->HouseType = kind;
    selllist.push_back(house->HouseId);
  }
}

void HouseManager::GetSellHouseList(CellItemList& datelist) const {
  for (int32_t id : selllist) {
    if (auto h = GetHouseInfo(id)) datelist.push_back(h);
  }
}

void HouseManager::YearBeginEvent() { GeneralSellList(); }

void HouseManager::Init() {}

std::string HouseManager::FileKey() const { return "housemanager"; }

std::string HouseManager::Save() const {
  std::string s = "<housemanager housekey=\"" + std::to_string(__houseKey) + "\" >\n";
  if (!houseList.empty()) {
    s += "<houselist>";
    for (const auto& [id, house] : houseList) {
      s += '\n';
      s += house->Save();
    }
    s += "\n</houselist>\n";
  }
  if (!selllist.empty()) s += CommonData::ListToString("selllist", selllist);
  s += "</housemanager>";
  return s;
}

void HouseManager::Open(const XmlElement& dateElm) {
  houseList.Clear();
  selllist.clear();
  // The attributes are read first because the house loop below compares each stored id with the
  // counter.
  for (const auto [name, value] : dateElm.AttributeViews()) {
    if (name == "housekey") {
      // The counter holds the last id handed out; at kMostId it hands out no more.
      int32_t key = 0;
      if (StaffXml::ReadInt32("HouseManager属性无法读取：", name, value, key) &&
          loadcheck::InRange("housemanager", "housekey", key, 0, kMostId))
        __houseKey = key;
    } else {
      platform::sys::Log("有未读取的HouseManager属性：" + std::string(name));
    }
  }
  loadcheck::FirstOnly once("housemanager");
  for (const XmlElement child : dateElm.ChildElements()) {
    if (!once.First(child.NameView())) continue;
    if (child.NameView() == "houselist") {
      for (const XmlElement elm : child.ChildElements()) {
        auto house = std::make_shared<HouseInfo>();
        house->Open(elm);
        if (!loadcheck::InRange("houseinfo", "id", house->HouseId, 1, kMostId)) continue;
        // With housekey 5 and a stored id 9 the counter goes to 9, and the next new house gets 10.
        if (house->HouseId > __houseKey) {
          loadcheck::Report("housemanager", "housekey", __houseKey,
                            "below stored id " + std::to_string(house->HouseId) + ", raised");
          __houseKey = house->HouseId;
        }
        // Of two houses with one id the first one read stays.
        const int32_t id = house->HouseId;
        // The id was copied out beforehand because the move can leave house null by the time the
        // message is built.
        if (!houseList.Add(id, std::move(house)))
          platform::sys::LogError("房屋编号重复，已跳过：" + std::to_string(id));
      }
    } else if (child.NameView() == "selllist") {
      CommonData::StringToList(child, selllist);
    }
  }
}
