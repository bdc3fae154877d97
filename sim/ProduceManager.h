#pragma once
// Everything the restaurant produces with: the owned dining tables, other businesses and
// permanent diamond items, the level of every dish and room item, the guest-arrival timer and
// the queue of waiting guest groups. Each tick it advances the tables, lets groups arrive and
// seats them, and advances the businesses. It answers the income questions, the two scores
// and the star-rank requirements, and builds the item lists the panels show.
//
// It never changes money, reputation or diamonds itself: the player actions (sim/PlayerActions)
// pay first and then call it; a table that checks itself out pays through the company.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "sim/ProduceCatalog.h"

class CompanyManager;
class ProduceCellInfo;
class OtherProductInfo;
class ZSProductcellinfo;

class ProduceManager : public ProduceCatalog, public IDataManager {
 public:
  // `company` is the owner; without one the manager answers for the company of the app.
  explicit ProduceManager(CompanyManager* company = nullptr);
  ~ProduceManager() override;
  ProduceManager(const ProduceManager&) = delete;
  ProduceManager& operator=(const ProduceManager&) = delete;

  using ProduceCatalog::GetOtherProductAddRate;

  // Fields, in order.
  static constexpr int32_t caitypemode = 1000;
  OrderedMap<ProductType, std::shared_ptr<ProduceCellInfo>> producelist;
  OrderedMap<OtherProductType, std::shared_ptr<OtherProductInfo>> otherproducelist;
  OrderedMap<int32_t, TempData> cailist;       // dish number -> level (unlocked dishes only)
  OrderedMap<int32_t, TempData> zhuanxiulist;  // room item -> level
  OrderedMap<ZSProductType, std::shared_ptr<ZSProductcellinfo>> zsproducelist;
  float keliutimecd = 0.0f;  // game seconds since the last arrival
  TempData waitnum;          // guest groups waiting

  // ---- Life cycle
  // New-game state: the 11 starting dishes at level 1, arrival timer 5 s, nothing else
  // the same state however often it runs.
  void Init() override;
  std::string FileKey() const override { return "producemanager"; }
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;
  // One tick: game step `updatetime`, real seconds `realtime`.
  void DailySettlement(float updatetime, float realtime);
  void Reset() {}

  // ---- Guests and queue
  float GetLaiKeCd() const;
  float GetCurLaiKeTime() const { return keliutimecd; }
  int32_t GetWaitNum() const;
  void SetWaitNum(int32_t v);
  void ChangeWaitNum(int32_t v);
  // Seats one waiting group at a random free table; false when no table is free.
  bool RandomRuZuo();

  // ---- Ownership and levels (the caller has paid)
  void UnLockProduce(const std::shared_ptr<ProduceCellInfo>& cell, bool istime);
  void UnLockOtherProduce(const std::shared_ptr<OtherProductInfo>& info, bool istime);
  void UnLockZSProduce(const std::shared_ptr<ZSProductcellinfo>& info);
  void UnLockCai(CaiType type) { UpLvlCai(type); }
  void UpLvlCai(CaiType type);
  void UpLvlZhuangXiu(ProductItemType type);

  // ---- Lookups
  ProduceCellInfo* GetProduceInfo(ProductType type) const;
  OtherProductInfo* GetOtherProduceInfo(OtherProductType type) const;
  int32_t GetCaiLvl(CaiType type) const;
  int32_t GetZhuangXiuLvl(ProductItemType type) const;
  bool IsBuyAutoJieSuan() const;
  // The unlocked dishes of a kind in dish-number order (kinds above 2 give the drinks).
  std::vector<CaiType> GetUnLockCaiTypes(CaiBigType bigtype) const;

  // ---- Income
  int64_t ReallySecondIncome() const;
  // {cur = star-rank part, max = business and diamond-item part} of a bill.
  CommonStruct2 GetExtIncome(int64_t baseincome) const;
  int32_t GetOtherProductAddRate() const;
  int32_t GetZSProductAddRate() const;

  // ---- Scores
  int64_t GetMeiShiScore() const;
  int64_t GetSheShiScore() const;

  // ---- Lists for panels (append to the caller's list)
  int32_t GetProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const;
  int32_t GetOtherProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const;
  int32_t GetZSProduceList(std::vector<std::shared_ptr<CellDataInfo>>& list) const;
  int32_t GetCaiInfoList(std::vector<std::shared_ptr<CellDataInfo>>& list, CaiBigType bigtype, bool isfiter) const;
  int32_t GetZhuanXiuList(std::vector<std::shared_ptr<CellDataInfo>>& list) const;

  // ---- Star-rank requirements
  // Current values and targets for reaching rank `hotlelvl`.
  PingJiLimitInfo GetPingJiLimitInfo(int32_t hotlelvl) const;
  // The business level cap of a rank: 0 at rank 0 or below, else rank + 1.
  static int32_t GetCurLvlOtherProductLvlLimit(int32_t rank);

  // Keeps the entries of a stored dish map (dish number -> count) whose number names a menu
  // item and whose count lies in lo..hi(dish); a count above hi is lowered to it, anything
  // else dropped, each with a line naming `section`.
  static void KeepKnownDishes(std::string_view section, OrderedMap<int32_t, TempData>& map, int64_t lo,
                              const std::function<int64_t(CaiType)>& hi);

  // ---- Tables still locked (21 minus the tables owned)
  int32_t GetCanUnLockCanZhuoNum() const;
  int32_t GetCanUnLockCaiNum() const;

 private:
  CompanyManager* Company() const;
  int32_t StarRank() const;

  CompanyManager* company_ = nullptr;
};
