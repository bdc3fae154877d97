// Prices, scores, costs, the simulated income and the level caps of the restaurant catalogue.
// The costs are single-precision formulas: several rows below (the level-4 dish, the
// business at level 2 and every row near the caps) come out differently when the same
// steps run in double precision.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sys/Log.h"
#include "sim/ProduceCatalog.h"

namespace {

using PC = ProduceCatalog;

// A row holds a call rather than its result, so functions with different argument types fit one
// table and nothing is computed until the loop runs.
struct MoneyCase {
  const char* what;
  // The 64-bit result is needed: already 2386645248, the broth base upgrade at level 179, is above
  // the 32-bit limit of 2147483647.
  std::function<int64_t()> compute;
  int64_t expected;
};

// Results are compared exactly, although they come from float arithmetic. A float keeps 24
// significant bits, so between 2^31 and 2^32 neighbouring values lie 256 apart: 2386645248 is
// 9322833 * 256. Reordering the factors of a formula, or widening one intermediate step, can move
// a result to another multiple and fail a row, even when the algebra is unchanged.
TEST(CatalogFormulas, CostsAndIncomeMatchTheWorkedValues) {
  // The SimIncome rows come first because upgrade prices build on them: 1380 for guodi_bp_1 at
  // level 1 is 10 * SimIncome(1), 276 for zhuoyi at level 0 is 2 * 138, and 8280 for qipai at
  // level 1 is 60 * 138. If SimIncome changes, expect upgrade rows to fail with it. Prices jump at
  // level 180 for menu items, 120 for room items and 60 for businesses, so each kind has a row on
  // both sides of its jump: qipai goes from 2768614400 at level 59 to 8242331648000 at level 60.
  const MoneyCase cases[] = {
      // Simulated income per second by star rank; from rank 16 on the arrival interval is
      // the single-precision 2.0000005.
      {"SimIncome(0)", [] { return PC::SimIncome(0); }, 90},
      {"SimIncome(1)", [] { return PC::SimIncome(1); }, 138},
      {"SimIncome(2)", [] { return PC::SimIncome(2); }, 200},
      {"SimIncome(5)", [] { return PC::SimIncome(5); }, 480},
      {"SimIncome(10)", [] { return PC::SimIncome(10); }, 1723},
      {"SimIncome(16)", [] { return PC::SimIncome(16); }, 9889},
      {"SimIncome(66)", [] { return PC::SimIncome(66); }, 198409},
      // Unlock costs.
      {"unlock guodi_bp_1", [] { return PC::GetCaiUnLockCost(CaiType::guodi_bp_1); }, 12000},
      {"unlock guodi_bp_2", [] { return PC::GetCaiUnLockCost(CaiType::guodi_bp_2); }, 26000},
      {"unlock guodi_bp_3", [] { return PC::GetCaiUnLockCost(CaiType::guodi_bp_3); }, 135000},
      {"unlock guodi_guowai_9", [] { return PC::GetCaiUnLockCost(CaiType::guodi_guowai_9); }, 67260000},
      {"unlock zhanliao_1", [] { return PC::GetCaiUnLockCost(CaiType::zhanliao_1); }, 320},
      {"unlock zhanliao_10", [] { return PC::GetCaiUnLockCost(CaiType::zhanliao_10); }, 166400},
      {"unlock caipin_1", [] { return PC::GetCaiUnLockCost(CaiType::caipin_1); }, 560},
      {"unlock caipin_6", [] { return PC::GetCaiUnLockCost(CaiType::caipin_6); }, 21000},
      {"unlock caipin_63", [] { return PC::GetCaiUnLockCost(CaiType::caipin_63); }, 3413340},
      {"unlock yinliao_1", [] { return PC::GetCaiUnLockCost(CaiType::yinliao_1); }, 180},
      {"unlock yinliao_10", [] { return PC::GetCaiUnLockCost(CaiType::yinliao_10); }, 648000},
      // Menu-item upgrades; level 4 is the first priced with SimIncome(2).
      {"cai guodi_bp_1 l1", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 1); }, 1380},
      {"cai guodi_bp_1 l2", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 2); }, 2608},
      {"cai guodi_bp_1 l3", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 3); }, 3946},
      {"cai guodi_bp_1 l4", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 4); }, 7819},
      {"cai zhanliao_1 l1", [] { return PC::GetUpLvlCaiCost(CaiType::zhanliao_1, 1); }, 855},
      {"cai caipin_1 l1", [] { return PC::GetUpLvlCaiCost(CaiType::caipin_1, 1); }, 552},
      {"cai yinliao_1 l1", [] { return PC::GetUpLvlCaiCost(CaiType::yinliao_1, 1); }, 993},
      {"cai caipin_63 l1", [] { return PC::GetUpLvlCaiCost(CaiType::caipin_63, 1); }, 1236},
      // Around the 180 step and at the cap (201 at rank 66: the last raise is from 200).
      {"cai guodi_bp_1 l179", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 179); }, 2386645248LL},
      {"cai guodi_bp_1 l180", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 180); }, 2894496792576LL},
      {"cai guodi_bp_1 l200", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 200); }, 7358065493934080LL},
      {"cai guodi_bp_1 l201", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 201); }, 8171000260722688LL},
      {"cai guodi_guowai_9 l200", [] { return PC::GetUpLvlCaiCost(CaiType::guodi_guowai_9, 200); },
       12803029073920000LL},
      {"cai zhanliao_10 l200", [] { return PC::GetUpLvlCaiCost(CaiType::zhanliao_10, 200); }, 5383160074338304LL},
      {"cai caipin_63 l200", [] { return PC::GetUpLvlCaiCost(CaiType::caipin_63, 200); }, 6592823117742080LL},
      {"cai yinliao_10 l200", [] { return PC::GetUpLvlCaiCost(CaiType::yinliao_10, 200); }, 6251411872415744LL},
      // Room items: the item factor enters twice.
      {"room zhuoyi l0", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 0); }, 276},
      {"room zhuoyi l1", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 1); }, 1001},
      {"room shouyintai l0", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::shouyintai, 0); }, 333},
      {"room men l0", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::men, 0); }, 1335},
      {"room zhuoyi l119", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 119); }, 2017698048LL},
      {"room zhuoyi l120", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 120); }, 10460056256512LL},
      // Cap 134 at rank 66: the last raise is from 133.
      {"room zhuoyi l133", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 133); }, 11715777430290432LL},
      {"room men l133", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::men, 133); }, 56704374444916736LL},
      {"room men l134", [] { return PC::GetUpLvlZhuangXiuCost(ProductItemType::men, 134); }, 66248341532442624LL},
      // Other businesses.
      {"other qipai l1", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::qipai, 1); }, 8280},
      {"other qipai l2", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::qipai, 2); }, 14283},
      {"other dajuyuan l1", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::dajuyuan, 1); }, 28152},
      {"other qipai l59", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::qipai, 59); }, 2768614400LL},
      {"other qipai l60", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::qipai, 60); }, 8242331648000LL},
      // Cap 67 at rank 66: the last raise is from 66.
      {"other qipai l66", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::qipai, 66); }, 857983068143616LL},
      {"other dajuyuan l66", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::dajuyuan, 66); },
       2917142592749568LL},
      {"other dajuyuan l67", [] { return PC::GetUpLvlOtherProductCost(OtherProductType::dajuyuan, 67); },
       4054103650992128LL},
  };
  // A mismatch does not stop the loop, so one run lists every row that a formula change has moved,
  // each under its own label.
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(c.compute(), c.expected) << c.what;
  }
}

// Same shape as MoneyCase, for small results: whatever integer type a function returns is widened
// to int64_t, so scores, caps and ranks share one table.
struct IntCase {
  const char* what;
  std::function<int64_t()> compute;
  int64_t expected;
};

// The caps grow with the star rank. Menu items fit 3 * rank + 3 (rank 0 gives 3, rank 10 gives 33,
// rank 66 gives 201) and room items 2 * rank + 2 (2, 22 and 134). Businesses start at 0 for rank
// 0, then rank 1 gives 2 and the maximum is 67. The "max" rows are the caps at rank 66, so a
// change to the highest rank or to a cap formula moves them as well as the last-raise rows of the
// cost table.
TEST(CatalogFormulas, PricesScoresWaitsAndCaps) {
  // Rows sit on the edges where rounding or clamping shows. Diamonds cost one per started minute
  // and at least one: 0 s and 60 s both give 1, 61 s gives 2. The rank lookup for menu items
  // rounds up in steps of three levels, so level 3 still gives rank 1 and level 4 gives rank 2;
  // room items do so in steps of two, with 2 giving 1 and 3 giving 2. Level 0 gives rank 1, not 0.
  // Room scores are 0 for level 0 and for a negative level.
  const IntCase cases[] = {
      {"price caipin_1 l0", [] { return PC::GetCaiPrice(CaiType::caipin_1, 0); }, 8},
      {"price caipin_1 l3", [] { return PC::GetCaiPrice(CaiType::caipin_1, 3); }, 14},
      {"price guodi_bp_1 l2", [] { return PC::GetCaiPrice(CaiType::guodi_bp_1, 2); }, 140},
      {"price zhanliao_1 l2", [] { return PC::GetCaiPrice(CaiType::zhanliao_1, 2); }, 16},
      {"price yinliao_1 l2", [] { return PC::GetCaiPrice(CaiType::yinliao_1, 2); }, 8},
      {"score guodi_bp_1 l1", [] { return PC::GetCaiScore(CaiType::guodi_bp_1, 1); }, 10},
      {"score guodi_bp_1 l3", [] { return PC::GetCaiScore(CaiType::guodi_bp_1, 3); }, 24},
      {"score zhanliao_3 l2", [] { return PC::GetCaiScore(CaiType::zhanliao_3, 2); }, 5},
      {"score caipin_2 l4", [] { return PC::GetCaiScore(CaiType::caipin_2, 4); }, 5},
      {"score yinliao_3 l3", [] { return PC::GetCaiScore(CaiType::yinliao_3, 3); }, 6},
      {"room score l0", [] { return PC::GetZhuangXiuScore(ProductItemType::men, 0); }, 0},
      {"room score l-1", [] { return PC::GetZhuangXiuScore(ProductItemType::men, -1); }, 0},
      {"room score men l3", [] { return PC::GetZhuangXiuScore(ProductItemType::men, 3); }, 27},
      {"room score zhuoyi l1", [] { return PC::GetZhuangXiuScore(ProductItemType::zhuoyi, 1); }, 1},
      {"add rate qipai l5", [] { return PC::GetOtherProductAddRate(OtherProductType::qipai, 5); }, 15},
      {"diamonds 0 s", [] { return PC::GetZSByTime(0); }, 1},
      {"diamonds 60 s", [] { return PC::GetZSByTime(60); }, 1},
      {"diamonds 61 s", [] { return PC::GetZSByTime(61); }, 2},
      {"diamonds 3600 s", [] { return PC::GetZSByTime(3600); }, 60},
      {"cai cap 0", [] { return PC::GetCaiLvlLimit(0); }, 3},
      {"cai cap 10", [] { return PC::GetCaiLvlLimit(10); }, 33},
      {"room cap 0", [] { return PC::GetZhuangXiuLvlLimit(0); }, 2},
      {"room cap 10", [] { return PC::GetZhuangXiuLvlLimit(10); }, 22},
      {"other cap 0", [] { return PC::GetOtherProductLvlLimit(0); }, 0},
      {"other cap 1", [] { return PC::GetOtherProductLvlLimit(1); }, 2},
      {"cai max", [] { return PC::GetCaiLvlMax(); }, 201},
      {"room max", [] { return PC::GetZhuangXiuLvlMax(); }, 134},
      {"other max", [] { return PC::GetOtherProductLvlMax(); }, 67},
      {"rank by cai 0", [] { return PC::GetHotelLvlByCaiLvl(0); }, 1},
      {"rank by cai 3", [] { return PC::GetHotelLvlByCaiLvl(3); }, 1},
      {"rank by cai 4", [] { return PC::GetHotelLvlByCaiLvl(4); }, 2},
      {"rank by cai 201", [] { return PC::GetHotelLvlByCaiLvl(201); }, 67},
      {"rank by room 0", [] { return PC::GetHotelLvlByZhuangxiuLvl(0); }, 1},
      {"rank by room 2", [] { return PC::GetHotelLvlByZhuangxiuLvl(2); }, 1},
      {"rank by room 3", [] { return PC::GetHotelLvlByZhuangxiuLvl(3); }, 2},
      {"rank by other 1", [] { return PC::GetHotelLvlByOtherProductLvl(1); }, 1},
      {"rank by other 67", [] { return PC::GetHotelLvlByOtherProductLvl(67); }, 66},
  };
  for (const IntCase& c : cases) {
    // The label is the only clue to which row failed, since the stored call itself cannot be
    // printed.
    EXPECT_EQ(c.compute(), c.expected) << c.what;
  }
}

// The test sets no language of its own, so it relies on the Chinese texts being in effect. One or
// two names per lookup function are enough to show that each reads the right group of texts.
TEST(CatalogFormulas, NamesComeFromTheTextTable) {
  EXPECT_EQ(PC::GetProductName(ProductType::type_0), "1号餐桌");
  // The table number shown is the enumerator's number plus one: type_0 is table 1 and type_20 is
  // table 21.
  EXPECT_EQ(PC::GetProductName(ProductType::type_20), "21号餐桌");
  EXPECT_EQ(PC::GetCaiName(CaiType::caipin_34), "牛排");
  EXPECT_EQ(PC::GetRoomItemName(ProductItemType::zhuoyi), "桌椅");
  EXPECT_EQ(PC::GetRoomItemName(ProductItemType::men), "店门");
  EXPECT_EQ(PC::GetCaiBigTypeName(CaiBigType::guodi), "锅底");
  EXPECT_EQ(PC::GetCaiBigTypeName(CaiBigType::yinliao), "饮料");
  EXPECT_EQ(PC::GetGuoDiTypeStr(HuoGuoType::beipai), "北派火锅");
  EXPECT_EQ(PC::GetOtherProductName(OtherProductType::ktv), "KTV");
}

// The dish panel evaluates the income estimate many times a second, so its detail line is a
// debug line: nothing is written while debug logging is off.
TEST(CatalogFormulas, SimIncomeDetailLineIsDebugOnly) {
  // The debug switch is global, so its state is kept here and put back at the end; otherwise later
  // tests in the same process would run with the value set below.
  const bool wasOn = platform::sys::DebugLogging();
  {
    platform::sys::SetDebugLogging(false);
    platform::sys::LogCapture capture;
    // The results must not depend on logging: with the switch off the income is still 90 and the
    // upgrade price still 7819.
    EXPECT_EQ(PC::SimIncome(0), 90);
    // Also covers the indirect path, where a price lookup evaluates the income estimate itself.
    EXPECT_EQ(PC::GetUpLvlCaiCost(CaiType::guodi_bp_1, 4), 7819);
    // Checks for no lines at all, not just no debug lines, so moving the detail text to another
    // level would fail here too.
    EXPECT_TRUE(capture.Lines().empty());
  }
  {
    platform::sys::SetDebugLogging(true);
    // A second capture in its own block, so the count below covers only the single call that
    // follows.
    platform::sys::LogCapture capture;
    PC::SimIncome(0);
    // Ends the test on a wrong count, because the next two checks read the first line.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, platform::sys::LogLevel::Debug);
    // The whole text is compared, spaces and punctuation included, so any rewording has to be made
    // here too. Its numbers explain the 90: a table brings in 900, both bonuses are 0% so it stays
    // 900, and with a guest every 10 s that makes 900 / 10 = 90 per second.
    EXPECT_EQ(capture.Lines()[0].text,
              "详细数据:星级:0 , 每桌收入：900 , 收入加成:(星级加成)0%+(设施加成)0% "
              "->每桌实际收入:900 , 来客cd:10,每秒钟收入:¥90");
  }
  platform::sys::SetDebugLogging(wasOn);
}

}  // namespace
