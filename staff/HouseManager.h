#pragma once
// The house registry, the houses on sale and the slot section "housemanager".
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "staff/HouseInfo.h"

class HouseManager : public IDataManager {
 public:
  HouseManager();
  ~HouseManager() override;

  // Every house, by HouseId.
  OrderedMap<int32_t, std::shared_ptr<HouseInfo>> houseList;
  // The houses on sale, in offer order (ids only).
  std::vector<int32_t> selllist;

  // The catalogue: 19 rows, row k for kind k (row 18 closes the table).
  static const std::array<HouseTempInfo, 19>& houseTempInfo_arr();
  // A copy of a row; kinds outside 0..18 read the closing row.
  static HouseTempInfo GetHouseTempInfo(HouseType houseid);

  void AddHouseKey();
  void Reset();
  void RemoveHouse(const HouseInfo* info);
  void RemoveHouse(int32_t peoid);
  // The highest id a house can have: a file may hold it, and the counter never hands out more.
  static constexpr int32_t kMostId = INT32_MAX - 1;
  // Creates and registers a house with the next id; nullptr (with a line) once kMostId is
  // handed out.
  std::shared_ptr<HouseInfo> GeneralHouseInfo();
  std::shared_ptr<HouseInfo> GetHouseInfo(int32_t houseKey) const;
  void RemoveSellHouse(int32_t houseid);
  void BuyHouse(HouseInfo& info, int32_t day);
  void GeneralSellList();
  void GetSellHouseList(CellItemList& datelist) const;
  void YearBeginEvent();
  int32_t HouseKey() const { return __houseKey; }

  void Init() override;
  std::string FileKey() const override;
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;

 private:
  int32_t __houseKey = 0;  // the last id handed out ("housekey")
};
