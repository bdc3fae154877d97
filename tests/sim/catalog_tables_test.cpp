// Catalogue rows, their closing rows, keys outside the tables, and the dish and room-item
// list items that answer from them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sim/CaiInfo.h"
#include "sim/FenDianManager.h"
#include "sim/ProduceCatalog.h"
#include "sim/RoomItemInfo.h"

namespace {

using PC = ProduceCatalog;

// Turns a plain number into a key, including numbers that have no enumerator, which the tests for
// stray keys depend on.
CaiType Cai(int32_t v) { return static_cast<CaiType>(v); }

// The expected contents of one catalogue row, in the order the table below lists them. The key is
// also printed when a check fails.
struct CaiRowCase {
  int32_t key;
  const char* name;
  HuoGuoType style;
  int32_t desid;
  const char* icon;
  int32_t unlocklvl;
  int32_t maxlvl;
  int32_t initprice;
  int32_t initscore;
};

TEST(CatalogTables, MenuRowsClosingRowsAndKeysOutsideTheTables) {
  // Keys are grouped by thousands: broths from 0, sauces from 1000, dishes from 2000, drinks from
  // 3000 upwards. The negative keys fit a division that truncates towards zero: -1 / 1000 is 0, so
  // -1 gets the broth closing row, while -2000 / 1000 is -2, which matches none of the first three
  // groups and ends up with the drinks, as 4000 does.
  const CaiRowCase cases[] = {
      // Real rows of each kind and each constructor.
      {0, "老北京涮羊肉火锅", HuoGuoType::beipai, 366, "", 0, 1000, 120, 10},
      {37, "韩国部队火锅", HuoGuoType::guowai, 413, "", 58, 1000, 300, 30},
      {1009, "麻辣牛肉酱", HuoGuoType::count, 404, "", 25, 1000, 8, 8},
      {2000, "土豆", HuoGuoType::count, 0, "tudou", 0, 1000, 8, 2},
      {2033, "牛排", HuoGuoType::count, 0, "niurou", 13, 1000, 30, 7},
      {2062, "鹌鹑蛋", HuoGuoType::count, 0, "anchundan", 42, 1000, 18, 7},
      {3009, "啤酒", HuoGuoType::count, 0, "pijiu", 35, 1000, 20, 6},
      // Closing rows.
      {38, "锅底end", HuoGuoType::count, 366, "", 0, 1000, 500, 20},
      {1010, "蘸料end", HuoGuoType::count, 0, "", 0, 100, 200, 1},
      {2063, "菜品end", HuoGuoType::count, 0, "tudou", 0, 1000, 1, 4},
      {3010, "饮料end", HuoGuoType::count, 0, "yinliao", 0, 1000, 1, 1},
      // Keys outside every table get the closing row of the table they fall into.
      {39, "锅底end", HuoGuoType::count, 366, "", 0, 1000, 500, 20},
      {999, "锅底end", HuoGuoType::count, 366, "", 0, 1000, 500, 20},
      {-1, "锅底end", HuoGuoType::count, 366, "", 0, 1000, 500, 20},
      {1011, "蘸料end", HuoGuoType::count, 0, "", 0, 100, 200, 1},
      {2500, "菜品end", HuoGuoType::count, 0, "tudou", 0, 1000, 1, 4},
      {3011, "饮料end", HuoGuoType::count, 0, "yinliao", 0, 1000, 1, 1},
      {4000, "饮料end", HuoGuoType::count, 0, "yinliao", 0, 1000, 1, 1},
      {-2000, "饮料end", HuoGuoType::count, 0, "yinliao", 0, 1000, 1, 1},
      {2147483647, "饮料end", HuoGuoType::count, 0, "yinliao", 0, 1000, 1, 1},
  };
  for (const CaiRowCase& c : cases) {
    const CaiConfiginfo row = PC::GetCaiConfigInfo(Cai(c.key));
    // The checks below do not print the key themselves. This adds it to any failure in the current
    // pass of the loop.
    SCOPED_TRACE(c.key);
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.huoGuoType, c.style);
    EXPECT_EQ(row.desid, c.desid);
    EXPECT_EQ(row.icon, c.icon);
    EXPECT_EQ(row.unlocklvl, c.unlocklvl);
    EXPECT_EQ(row.maxlvl, c.maxlvl);
    EXPECT_EQ(row.initprice, c.initprice);
    EXPECT_EQ(row.initscore, c.initscore);
  }
  // Formulas over a stray key stay defined (they read the closing row).
  EXPECT_EQ(PC::GetCaiPrice(Cai(4000), 0), 1);
}

TEST(CatalogTables, StarZeroItemsAreExactlyTheElevenStartingDishes) {
  const std::set<int32_t> expected = {0, 1, 1000, 1001, 2000, 2001, 2002, 2003, 2004, 3000, 3001};
  std::set<int32_t> found;
  // The first key after each table's real rows, which is also the key of its closing row. The scan
  // must stop before it: closing rows have an unlocklvl of 0 as well and would be taken for
  // starting dishes. When a table grows, its number here has to move too, or the new rows go
  // unchecked.
  const int32_t ends[4] = {38, 1010, 2063, 3010};
  for (int32_t kind = 0; kind < 4; ++kind) {
    for (int32_t v = kind * 1000; v < ends[kind]; ++v) {
      if (PC::GetCaiConfigInfo(Cai(v)).unlocklvl == 0) found.insert(v);
    }
  }
  // Comparing whole sets catches both a starting dish that lost its level 0 and another dish that
  // gained it by mistake.
  EXPECT_EQ(found, expected);
}

TEST(CatalogTables, TablesRoomItemsBusinessesDiamondItemsAndStores) {
  // Dining tables.
  EXPECT_EQ(PC::GetProductConfigInfo(ProductType::type_0).unlockm, 500);
  EXPECT_EQ(PC::GetProductConfigInfo(ProductType::type_0).unlocktime, 5);
  const ProductConfiginfo last = PC::GetProductConfigInfo(ProductType::type_20);
  EXPECT_EQ(last.unlocklvl, 18);
  EXPECT_EQ(last.unlockm, 5000000);
  EXPECT_EQ(last.unlocktime, 50400);
  // Key 21 is the closing row, and 22 and -1 must fall back to it. Its unlockm of 500 equals that
  // of type 0, so it is the unlocktime, 10 against 5, that proves the fallback did not land on the
  // first row.
  for (int32_t key : {21, 22, -1}) {
    const ProductConfiginfo row = PC::GetProductConfigInfo(static_cast<ProductType>(key));
    EXPECT_EQ(row.unlocklvl, 0) << key;
    EXPECT_EQ(row.unlockm, 500) << key;
    EXPECT_EQ(row.unlocktime, 10) << key;
  }

  // Room items: the icon names do not follow the enum names.
  EXPECT_EQ(PC::GetRoomItemTempInfo(ProductItemType::dianneibaijian).icon, "zhuangshi");
  EXPECT_EQ(PC::GetRoomItemTempInfo(ProductItemType::qiangmian).icon, "qiang");
  EXPECT_EQ(PC::GetRoomItemTempInfo(ProductItemType::men).nameid, 220);
  // Key 13 is the closing row itself, and the other two lie on either side of the table. The zero
  // nameid tells the fallback apart from a real row such as men, which has 220.
  for (int32_t key : {13, 14, -3}) {
    const ProductItemConfigInfo row = PC::GetRoomItemTempInfo(static_cast<ProductItemType>(key));
    EXPECT_EQ(row.nameid, 0) << key;
    EXPECT_EQ(row.initscore, 0) << key;
    EXPECT_EQ(row.icon, "damen") << key;
  }

  // Other businesses.
  const OtherProductConfiginfo qipai = PC::GetOtherProductConfigInfo(OtherProductType::qipai);
  EXPECT_EQ(qipai.namestr, "棋牌室");
  EXPECT_EQ(qipai.unlockmoney, 100000);
  EXPECT_EQ(qipai.initrate, 10);
  EXPECT_EQ(qipai.unlocklvl, 5);
  EXPECT_EQ(qipai.unlocktime, 360);
  EXPECT_EQ(qipai.icon, "qipaishi");
  EXPECT_EQ(PC::GetOtherProductConfigInfo(OtherProductType::dajuyuan).unlocktime, 16800);
  // A stray key gets a placeholder row with an unlocklvl of 99 and no icon, so code that looks up
  // a bad type still receives a complete row.
  for (int32_t key : {13, 99, -1}) {
    const OtherProductConfiginfo row = PC::GetOtherProductConfigInfo(static_cast<OtherProductType>(key));
    EXPECT_EQ(row.namestr, "xxx") << key;
    EXPECT_EQ(row.unlocklvl, 99) << key;
    EXPECT_EQ(row.icon, "") << key;
  }

  // Diamond items: 9 to 11 are alike; 1 to 4 and the closing row are one-off.
  for (int32_t key : {9, 10, 11}) {
    const ZSProductConfiginfo row = PC::GetZSProductConfigInfo(static_cast<ZSProductType>(key));
    EXPECT_EQ(row.unlockzs, 10000) << key;
    EXPECT_EQ(row.addrate, 5500) << key;
  }
  // The loop runs through 13 to take in the closing row, which counts as one-off like types 1 to
  // 4. The save reader refuses one-off items, so changing this flag in a row also changes which
  // saved items load.
  for (int32_t key = 0; key <= 13; ++key) {
    const bool oneOff = (key >= 1 && key <= 4) || key == 13;
    EXPECT_EQ(PC::GetZSProductConfigInfo(static_cast<ZSProductType>(key)).istempeffect, oneOff) << key;
  }
  EXPECT_EQ(PC::GetZSProductConfigInfo(ZSProductType::type_0).namestr, "自助结算机器人(永久)");
  EXPECT_EQ(PC::GetZSProductConfigInfo(static_cast<ZSProductType>(40)).namestr, "钻石5");

  // Branch stores.
  const FenDianConfiginfo jinan = FenDianManager::GetFenDianTempInfo(FenDianType::type_0);
  EXPECT_EQ(jinan.namestr, "济南分店");
  // The row keeps the price in large units: a store cell turns this 8 into a cost of 800000000000.
  EXPECT_EQ(jinan.money, 8);
  EXPECT_EQ(jinan.needsw, 29000);
  EXPECT_EQ(jinan.needtime, 2000);
  EXPECT_EQ(FenDianManager::GetFenDianTempInfo(FenDianType::type_19).needtime, 20000);
  for (int32_t key : {20, 21, -1}) {
    const FenDianConfiginfo row = FenDianManager::GetFenDianTempInfo(static_cast<FenDianType>(key));
    EXPECT_EQ(row.namestr, "分店end") << key;
    EXPECT_EQ(row.unlocklimit, 15) << key;
  }
}

TEST(CatalogTables, DishItemAnswersFromItsRowAndItsOwnLevel) {
  struct IconCase {
    CaiType type;
    const char* icon;
  };
  // The icon is the row's own name behind a folder chosen by the kind of dish, so tudou becomes
  // cai/cai/tudou and a drink goes under cai/yinliao. An empty name must stay empty, or callers
  // would be handed a bare folder as if it were an icon.
  const IconCase icons[] = {
      {CaiType::caipin_1, "cai/cai/tudou"},
      {CaiType::yinliao_1, "cai/yinliao/kuangquanshui"},
      {CaiType::guodi_bp_1, ""},  // broth bases and sauces carry no icon and get no folder
      {CaiType::zhanliao_1, ""},
  };
  for (const IconCase& c : icons) {
    EXPECT_EQ(CaiInfo(c.type).GetIcon(), c.icon) << EnumInt(c.type);
  }

  CaiInfo dish(CaiType::caipin_1);
  EXPECT_FALSE(dish.IsSelected);
  EXPECT_EQ(dish.GetLevel(), 0);
  // A level set before unlocking does not survive: UnLockEvent starts the dish at level 1, not at
  // this 5. Code that restores a dish must therefore unlock it first and set its level afterwards.
  dish.SetLevel(5);
  EXPECT_FALSE(dish.IsUnLock);  // only unlocking sets the flag
  dish.UnLockEvent();
  EXPECT_TRUE(dish.IsUnLock);
  EXPECT_EQ(dish.GetLevel(), 1);
  dish.SetLevel(3);
  EXPECT_EQ(dish.GetPrice(), 14);
  // The item adds nothing of its own here. It passes its type and current level to the catalogue,
  // so both must give the same cost for level 3.
  EXPECT_EQ(dish.GetUpLvlCost(), PC::GetUpLvlCaiCost(CaiType::caipin_1, 3));
  EXPECT_EQ(dish.UnLockCost(), 560);
  EXPECT_EQ(dish.GetName(), "土豆");
  EXPECT_EQ(dish.GetCaiBigType(), CaiBigType::caipin);
  // Init takes the unlocked flag back but leaves the type alone, which is why the same object can
  // still give its name at the end of this test.
  dish.Init();
  EXPECT_FALSE(dish.IsUnLock);

  CaiInfo broth(CaiType::guodi_bp_3);
  EXPECT_EQ(broth.GetUnLockLvl(), 2);
  EXPECT_EQ(broth.GetHuoGuoType(), HuoGuoType::beipai);
  EXPECT_EQ(broth.GetHuoGuoTypeName(), "北派火锅");
  EXPECT_EQ(broth.GetCaiBigType(), CaiBigType::guodi);
  EXPECT_NE(broth.GetDes(), "???");  // description text 368 exists

  // Reading the name through the base type shows that GetName is dispatched virtually, as lists
  // that hold plain CellDataInfo pointers need.
  const CellDataInfo& asCell = dish;
  EXPECT_EQ(asCell.GetName(), "土豆");
}

TEST(CatalogTables, RoomItemAnswersFromItsRowAndItsOwnLevel) {
  RoomItemInfo item(ProductItemType::zhuoyi);
  EXPECT_EQ(item.GetLevel(), 0);
  EXPECT_EQ(item.GetUpLvlCost(), 276);  // a room item never upgraded
  EXPECT_EQ(item.GetName(), "桌椅");
  EXPECT_EQ(item.GetIcon(), "jiaju/canzhuoyi");
  // The cost follows the item's own level: 276 at level 0 and 1001 at level 1. Unlike a dish, the
  // item needs no unlocking before its level is set here.
  item.SetLevel(1);
  EXPECT_EQ(item.GetUpLvlCost(), 1001);
  // The folder is joined to the icon name in the row, zhuangshi, and not to the enum name, so a
  // path cannot be worked out from the enumerator.
  EXPECT_EQ(RoomItemInfo(ProductItemType::dianneibaijian).GetIcon(), "jiaju/zhuangshi");
}

}  // namespace
