#pragma once
// One house (a list item): its kind, the seed of its price draws, the day it was bought and
// the price paid; and the house catalogue row.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/IDataManager.h"

// The eighteen house kinds; `HouseType_cout` closes the list.
enum class HouseType : int32_t {
  HouseType_1 = 0,
  HouseType_2,
  HouseType_3,
  HouseType_4,
  HouseType_5,
  HouseType_6,
  HouseType_7,
  HouseType_8,
  HouseType_9,
  HouseType_10,
  HouseType_11,
  HouseType_12,
  HouseType_13,
  HouseType_14,
  HouseType_15,
  HouseType_16,
  HouseType_17,
  HouseType_18,
  HouseType_cout = 18,
};

// One row of the house catalogue.
struct HouseTempInfo {
  HouseTempInfo() = default;
  HouseTempInfo(HouseType id, int32_t name, int64_t _price, int32_t _peonum, int32_t des)
      : houseid(id), nameid(name), price(_price), peonum(_peonum), desid(des) {}
  std::string GetName() const;
  std::string GetDes() const;

  HouseType houseid = HouseType::HouseType_1;
  int32_t nameid = 0;
  int64_t price = 0;   // base price in units of 10,000 money
  int32_t peonum = 0;  // people the house holds
  int32_t desid = 0;
};

class HouseInfo : public CellDataInfo {
 public:
  HouseInfo();
  // A house with that id and a freshly drawn price seed.
  explicit HouseInfo(int32_t hId);

  int32_t HouseId = 0;
  ::HouseType HouseType = ::HouseType::HouseType_1;
  int32_t Seed = 0;
  int32_t BuyTime = 0;   // game day of purchase; 0 until bought
  int64_t BuyPrice = 0;  // price paid; 0 until bought

  void Reset();
  HouseTempInfo GetHouseTempInfo() const;
  std::string GetName() const override;
  std::string GetDes() const;
  int32_t GetPeoNum() const;
  // The market price: a seeded walk from the base price, one step per year since the begin
  // year, cut toward zero to a multiple of 5,000.
  int64_t GetPrice() const;
  std::string Save() const;
  void Open(const XmlElement& dateElm);
};
