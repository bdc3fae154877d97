#pragma once
// One dining table with its pot: built once on a real-second timer, then serving one guest
// group after another (ordering, eating, waiting for checkout on game-second timers). Also
// the list item of the table grid; a locked table there is a fresh object that becomes the
// owned one when it is unlocked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "sim/CatalogRows.h"

class ProduceCellInfo : public CellDataInfo {
 public:
  ProduceCellInfo() = default;
  explicit ProduceCellInfo(::ProductType type) : ProductType(type) {}

  // Fields, in order.
  ::ProductType ProductType = ::ProductType::type_0;
  bool IsUnLock = false;
  // Tapped while waiting for checkout (the bill panel was opened); not stored.
  bool IsHadClick = false;
  TempDataF expendtime;  // remaining build time, real seconds
  HuoGuoState HuoguoState = HuoGuoState::Null;
  TempData peonum;        // guests at the table
  TempDataF diancaitime;  // drawn ordering duration, game seconds
  TempDataF yongcantime;  // drawn eating duration, game seconds
  TempDataF curusetime;   // game seconds spent in the current state
  // The current order: dish number -> servings, in the order first drawn.
  OrderedMap<int32_t, TempData> cailist;

  // Unlocked and its remaining build time, truncated toward zero, is 0 or less.
  bool IsCanUse() const;
  // IsCanUse() and free.
  bool IsCanRuZuo() const;
  // Takes a new group: size, order, the two durations; state ordering.
  void RandomKeRen();
  void AddCaiInfo(CaiType type, int32_t num);
  // One tick: build timer on real seconds, service on game seconds.
  void DailySettlement(float updatetime, float realtime);
  // Frees the table after payment.
  void FinishJieSuan();
  // The broth base of the order; 9 (guodi_y_1) without one.
  CaiType GetGuoDi() const;
  // Appends one CaiInfo per ordered dish (servings in TempNum, current level); returns the
  // total number of servings.
  int32_t GetCaiInfoList(std::vector<std::shared_ptr<CellDataInfo>>& list) const;
  // The bill before bonuses, at the dishes' current levels.
  int64_t GetBaseCaiPrice() const;
  // The bill to pay: base + star-rank part + business and diamond-item part.
  int64_t GetFinalCaiPrice() const;
  // (business bonus % + diamond-item bonus %) × 0.01, single, truncated.
  int64_t GetAddIncome() const;

  void Init() { IsUnLock = false; }
  void UnLockEvent();
  void BeginExpend();
  void FinishExpend() { expendtime.SetValue(0.0f); }
  int32_t GetExpendTime() const;
  int32_t GetDianCanTime() const;
  int32_t GetYongCanTime() const;
  int32_t GetCurUseTime() const;
  int32_t GetPeoNum() const;
  int32_t GetunLockLvl() const;
  int64_t UnLockCost() const;
  ProductConfiginfo GetConfigInfo() const;
  std::string GetName() const override;

  std::string FileKey() const { return "productinfo"; }
  std::string Save() const;
  void Open(const XmlElement& dateElm);
};
