#pragma once
// The restaurant's fixed content and the pure formulas over it: the five catalogue tables
// (menu, dining tables, room items, other businesses, diamond items), prices, scores, unlock
// and upgrade costs, the simulated income that scales every upgrade cost, the diamonds that
// finish a wait, the level caps by star rank and the display names.
//
// Everything here is static and side-effect free. ProduceManager derives from this struct,
// so the calls read `ProduceManager::GetCaiPrice(...)` at the call sites.
//
// Numbers: formulas marked "single" convert their integer inputs to float and keep every
// intermediate result in float, in the order written (the build forbids fused operations);
// the final float is truncated toward zero through the saturating helpers of NumConv.h.
// Prices and scores are 32-bit integer arithmetic (wrapping, never undefined).
#include <cstdint>
#include <string>

#include "core/common/DataEnum.h"
#include "sim/CatalogRows.h"

struct ProduceCatalog {
  // A dish number is big type x 1000 + index within the big type.
  static constexpr int32_t kCaiTypeMode = 1000;

  // ---- Catalogue lookups (copies of one row). A key outside a table gets the table's
  // closing row, never a read out of bounds.
  // Kind = value / 1000 (toward zero): 0 broth bases (39 rows), 1 sauces (11), 2 dishes (64),
  // any other kind the drinks (11).
  // The row in place (the catalogue is static).
  static const CaiConfiginfo& GetCaiConfigInfo(CaiType type);
  static ProductConfiginfo GetProductConfigInfo(ProductType type);
  static ProductItemConfigInfo GetRoomItemTempInfo(ProductItemType type);
  static OtherProductConfiginfo GetOtherProductConfigInfo(OtherProductType type);
  static ZSProductConfiginfo GetZSProductConfigInfo(ZSProductType type);

  // True when `id` is a dish number of the menu (one of the four kinds' rows).
  static bool IsCaiType(int32_t id);
  // The highest level a menu item can reach: its row's cap, held to the cap at the highest
  // star rank.
  static int32_t GetCaiLvlReachable(CaiType type);

  // The big type of a dish number (value / 1000).
  static CaiBigType GetCaiBigType(CaiType type);

  // ---- Menu items
  // initprice + level x price step (32-bit).
  static int64_t GetCaiPrice(CaiType type, int32_t level);
  // initscore + score step x (level - 1) (32-bit).
  static int32_t GetCaiScore(CaiType type, int32_t level);
  // Money to unlock: (unlock multiplier x initprice) x (index + 1) x (unlocklvl + 1), single.
  static int64_t GetCaiUnLockCost(CaiType type);
  // Money to raise a menu item from `level` by one level, single.
  static int64_t GetUpLvlCaiCost(CaiType type, int32_t level);

  // ---- Room items
  // Money to raise a room item from `level` by one level, single.
  static int64_t GetUpLvlZhuangXiuCost(ProductItemType type, int32_t level);
  // 0 at level 0 or below; else initscore + (level - 1) x (item / 2 + 1) (32-bit).
  static int32_t GetZhuangXiuScore(ProductItemType type, int32_t level);

  // ---- Other businesses
  // Money to raise an other business from `level` by one level, single.
  static int64_t GetUpLvlOtherProductCost(OtherProductType type, int32_t level);
  // initrate + level, percent.
  static int32_t GetOtherProductAddRate(OtherProductType type, int32_t lvl);
  // The business's catalogue name.
  static std::string GetOtherProductName(OtherProductType type);

  // ---- Income estimate, waits, caps
  // Simulated money per second at star rank h; every upgrade cost scales with it.
  static int64_t SimIncome(int32_t h);
  // max(1, ceil(seconds / 60)) diamonds.
  static int32_t GetZSByTime(int32_t seconds);
  // Level caps by star rank: 3r + 3, 2r + 2, and 0 below rank 1 else r + 1.
  static int32_t GetCaiLvlLimit(int32_t starrank);
  static int32_t GetZhuangXiuLvlLimit(int32_t starrank);
  static int32_t GetOtherProductLvlLimit(int32_t starrank);
  // The caps at the highest star rank: 201, 134, 67.
  static int32_t GetCaiLvlMax();
  static int32_t GetZhuangXiuLvlMax();
  static int32_t GetOtherProductLvlMax();
  // The star rank whose simulated income prices a level's upgrade: max(1, ceil(l / 3)),
  // max(1, ceil(l / 2)) and max(1, l - 1).
  static int32_t GetHotelLvlByCaiLvl(int32_t level);
  static int32_t GetHotelLvlByZhuangxiuLvl(int32_t level);
  static int32_t GetHotelLvlByOtherProductLvl(int32_t level);

  // ---- Names
  // Text 149 "{0}号餐桌" with the table number counted from 1.
  static std::string GetProductName(ProductType type);
  static std::string GetCaiName(CaiType type);
  // The text of the row's nameid.
  static std::string GetRoomItemName(ProductItemType type);
  // Text 156 + kind.
  static std::string GetCaiBigTypeName(CaiBigType type);
  // Text 161 + style.
  static std::string GetGuoDiTypeStr(HuoGuoType type);
};
