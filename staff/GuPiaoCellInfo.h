#pragma once
// One share kind as held by the player: the holding, the current and the average paid
// relative price, and a yearly price history with buy and sell marks. No save section holds
// shares and nothing in the running game makes one; the share screens show them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/IDataManager.h"
#include "core/common/TempData.h"

enum class GuPiaoType : int32_t {
  GuPiao_error = -1,
  GuPiao_001 = 0,
  GuPiao_002,
  GuPiao_003,
  GuPiao_004,
  GuPiao_005,
  GuPiao_006,
  GuPiao_007,
  GuPiao_008,
  GuPiao_009,
  GuPiao_010,
  GuPiao_011,
  GuPiao_012,
  GuPiao_013,
  GuPiao_014,
  GuPiao_015,
  GuPiao_016,
  GuPiao_017,
  GuPiao_018,
  GuPiao_019,
  GuPiao_020,
  GeneType_count = 20,
};

// A share catalogue row.
struct GuPiaoInfoStruct {
  GuPiaoInfoStruct() = default;
  GuPiaoInfoStruct(GuPiaoType _type, int32_t name, int64_t _baseprice) : type(_type), nameid(name) {
    baseprice.SetValue(_baseprice);
  }
  std::string GetName() const;
  int64_t GetBasePrice() const { return baseprice.GetShowValue(); }

  GuPiaoType type = GuPiaoType::GuPiao_001;
  int32_t nameid = 0;
  TempData baseprice;
};

// One point of a price history: price = base price x (1 + value).
struct GuPiaoPriceInfo {
  GuPiaoPriceInfo() = default;
  GuPiaoPriceInfo(int32_t y, float v) : year(y), value(v) {}
  GuPiaoPriceInfo(int32_t y, float v, bool _isbuy, bool _issell) : year(y), value(v), isbuy(_isbuy), issell(_issell) {}
  std::string Save() const;
  void Open(const XmlElement& dateElm);

  int32_t year = 0;
  float value = 0.0f;
  bool isbuy = false;
  bool issell = false;
};

class GuPiaoCellInfo : public CellDataInfo {
 public:
  GuPiaoCellInfo();

  static constexpr int32_t maxdatacount = 100;
  std::vector<GuPiaoPriceInfo> historydatalist;  // oldest first
  ::GuPiaoType GupiaoType = ::GuPiaoType::GuPiao_001;
  TempData havenum;       // shares held
  float sellrate = 0.0f;  // current relative price
  float buyrate = 0.0f;   // average relative price paid
  bool IsOpen = false;

  GuPiaoInfoStruct GetConfigInfo() const;
  int64_t GetBasePrice() const;
  int64_t GetPriceByRate(float rate) const;
  int64_t GetCurSellPrice() const;
  int64_t GetBuyPrice() const;
  float GetSellRate() const { return sellrate; }
  void SetSellRate(int32_t year, float rate);
  void PushHistoryData(int32_t year, float v);
  // Change of the relative price from year-1 to year, or -999 when either year is missing
  // (or the change cannot be computed).
  float GetSellCHangeRate(int32_t year) const;
  // Appends a copy of every point with its value in per cent.
  void GetHistorydatalist(std::vector<GuPiaoPriceInfo>& datelist) const;
  // Replaces the history by a random walk of 100 years.
  void TestData2();
  void PushBuyData(int32_t year, int32_t num);
  void PushSellData(int32_t year, int32_t num);
  int64_t GetInitNum() const;
  void SetHaveData(int64_t v);
  void AddHaveNum(int64_t num);
  int64_t GetShowNum() const;
  void BuyEvent(int64_t curbuynum, float curSellrate);

  std::string Save() const;
  void Open(const XmlElement& dateElm);
  std::string GetName() const override;
};
