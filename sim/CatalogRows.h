#pragma once
// Plain rows of the restaurant's fixed content. The lookups of ProduceCatalog hand them out
// by copy; they never change while the app runs and are not saved. Every constructor takes
// the item's enum value first and ignores it: a row carries no key of its own.
#include <cstdint>
#include <string>
#include <utility>

#include "core/common/DataEnum.h"

// One menu item: a broth base, a dipping sauce, a dish or a drink.
struct CaiConfiginfo {
  HuoGuoType huoGuoType = HuoGuoType::count;  // regional style; `count` unless a broth base
  std::string name;                           // display name
  int32_t desid = 0;                          // text id of the description (broth, sauce)
  std::string icon;                           // icon name (dishes and drinks)
  int32_t unlocklvl = 0;                      // star rank needed to unlock
  int32_t maxlvl = 0;                         // highest level
  int32_t initprice = 0;                      // price of one serving at level 0
  int32_t initscore = 0;                      // food score at level 1

  CaiConfiginfo() = default;
  // Dishes and drinks.
  CaiConfiginfo(CaiType, std::string name_, std::string icon_, int32_t unlocklvl_, int32_t maxlvl_, int32_t initprice_,
                int32_t initscore_)
      : huoGuoType(HuoGuoType::count),
        name(std::move(name_)),
        desid(0),
        icon(std::move(icon_)),
        unlocklvl(unlocklvl_),
        maxlvl(maxlvl_),
        initprice(initprice_),
        initscore(initscore_) {}
  // Broth bases.
  CaiConfiginfo(CaiType, HuoGuoType huoGuoType_, std::string name_, int32_t desid_, int32_t unlocklvl_, int32_t maxlvl_,
                int32_t initprice_, int32_t initscore_)
      : huoGuoType(huoGuoType_),
        name(std::move(name_)),
        desid(desid_),
        icon(),
        unlocklvl(unlocklvl_),
        maxlvl(maxlvl_),
        initprice(initprice_),
        initscore(initscore_) {}
  // Dipping sauces.
  CaiConfiginfo(CaiType t, std::string name_, int32_t desid_, int32_t unlocklvl_, int32_t maxlvl_, int32_t initprice_,
                int32_t initscore_)
      : CaiConfiginfo(t, HuoGuoType::count, std::move(name_), desid_, unlocklvl_, maxlvl_, initprice_, initscore_) {}
};

// One dining table.
struct ProductConfiginfo {
  int32_t unlocklvl = 0;   // star rank needed
  int64_t unlockm = 0;     // money to build it
  int32_t unlocktime = 0;  // build time in real seconds

  ProductConfiginfo() = default;
  ProductConfiginfo(ProductType, int32_t unlocklvl_, int64_t unlockm_, int32_t unlocktime_)
      : unlocklvl(unlocklvl_), unlockm(unlockm_), unlocktime(unlocktime_) {}
};

// One room item.
struct ProductItemConfigInfo {
  int32_t nameid = 0;     // text id of the name
  int32_t initcost = 0;   // carried in every row; nothing reads it
  int32_t initscore = 0;  // facility score at level 1
  std::string icon;       // icon name, under "jiaju/"

  ProductItemConfigInfo() = default;
  ProductItemConfigInfo(ProductItemType, int32_t nameid_, int32_t initcost_, int32_t initscore_, std::string icon_)
      : nameid(nameid_), initcost(initcost_), initscore(initscore_), icon(std::move(icon_)) {}
};

// One other business.
struct OtherProductConfiginfo {
  std::string namestr;      // display name
  int64_t unlockmoney = 0;  // money to open it
  int32_t initrate = 0;     // base income bonus, percent
  int32_t unlocklvl = 0;    // star rank needed
  int32_t unlocktime = 0;   // build time in real seconds
  std::string icon;         // icon name, under "sheshi/"

  OtherProductConfiginfo() = default;
  OtherProductConfiginfo(OtherProductType, std::string namestr_, int64_t unlockmoney_, int32_t initrate_,
                         int32_t unlocklvl_, int32_t unlocktime_, std::string icon_)
      : namestr(std::move(namestr_)),
        unlockmoney(unlockmoney_),
        initrate(initrate_),
        unlocklvl(unlocklvl_),
        unlocktime(unlocktime_),
        icon(std::move(icon_)) {}
};

// One diamond-bought marketing item.
struct ZSProductConfiginfo {
  std::string namestr;        // display name
  int64_t unlockzs = 0;       // price in diamonds
  int32_t addrate = 0;        // permanent: income bonus %; one-off: minutes of income paid
  bool istempeffect = false;  // one-off item, never recorded as owned

  ZSProductConfiginfo() = default;
  ZSProductConfiginfo(ZSProductType, std::string namestr_, int64_t unlockzs_, int32_t addrate_, bool istempeffect_)
      : namestr(std::move(namestr_)), unlockzs(unlockzs_), addrate(addrate_), istempeffect(istempeffect_) {}
};

// One branch store.
struct FenDianConfiginfo {
  std::string namestr;      // display name
  int64_t money = 0;        // price in units of 100,000,000,000
  int64_t needsw = 0;       // reputation needed to start (not spent)
  int32_t addrate = 0;      // profit percentage shown for the open store
  int32_t needtime = 0;     // build time in days
  int32_t unlocklimit = 0;  // star rank needed to start

  FenDianConfiginfo() = default;
  FenDianConfiginfo(FenDianType, std::string namestr_, int64_t money_, int64_t needsw_, int32_t addrate_,
                    int32_t needtime_, int32_t unlocklimit_)
      : namestr(std::move(namestr_)),
        money(money_),
        needsw(needsw_),
        addrate(addrate_),
        needtime(needtime_),
        unlocklimit(unlocklimit_) {}
};
