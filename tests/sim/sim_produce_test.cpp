// Production manager and dining table: the bill, income per second, group draws, levels,
// scores, lists.
#include <cstdint>
#include <optional>

#include "sim/CaiInfo.h"
#include "sim/RoomItemInfo.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Checks how the production manager and a dining table turn orders into money, and how levels and
// lists follow from what is owned. Some tests put dishes on a table by hand, while others let
// RandomKeRen draw a group, fed either by a seeded generator or by the fixture's script.
// FinishJieSuan must run before a table is filled again, because it clears the previous order and
// guest count. Tests that loop over cases with different ownership call Init first, so nothing
// unlocked in one case reaches the next.
class ProduceTest : public SimFixture {};

// One guest's order at the starting levels: broth 0 (130), sauce 1000 (10), 3 x dish 2000
// (10 each), drink 3000 (5): 175.
void OrderOneGuest(ProduceCellInfo& table) {
  // Filling the order directly avoids RandomKeRen, so no random draws need scripting.
  table.AddCaiInfo(CaiType::guodi_bp_1, 1);
  table.AddCaiInfo(CaiType::zhanliao_1, 1);
  table.AddCaiInfo(CaiType::caipin_1, 3);
  table.AddCaiInfo(CaiType::yinliao_1, 1);
}

TEST_F(ProduceTest, BillByRankBusinessesAndDiamondItems) {
  struct Case {
    const char* name;
    int32_t rank;
    bool robot;
    std::optional<int> qipaiLevel;  // a built card room at that level
    bool qipaiBuilding;             // a card room still being built
    int dishLevelUps;               // extra levels of dish 2000
    int64_t base, rankPart, otherPart, bill;
  };
  const Case cases[] = {
      {"plain", 0, false, std::nullopt, false, 0, 175, 0, 0, 175},
      {"rank 3", 3, false, std::nullopt, false, 0, 175, 52, 0, 227},            // 17.5 x 3 = 52.5
      {"robot", 0, true, std::nullopt, false, 0, 175, 0, 8, 183},               // 1.75 x 5 = 8.75
      {"rank, robot, card room lv 2", 3, true, 2, false, 0, 175, 52, 29, 256},  // 1.75 x 17
      {"card room still building", 0, true, std::nullopt, true, 0, 175, 0, 8, 183},
      {"dish raised 3 levels", 0, false, std::nullopt, false, 3, 193, 0, 0, 193},  // 3 x 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the robot, the card room and the raised dish levels of the previous case.
    company->Init();
    company->SetStarRank(c.rank);
    if (c.robot) OwnRobot();
    // The card room at level 2 contributes 12 points: with the robot's 5 the other part becomes
    // 1.75 x 17 = 29.75, cut to 29. While it is still being built it contributes nothing, and the
    // part stays at the robot's 8.
    if (c.qipaiLevel) OwnBusiness(OtherProductType::qipai, *c.qipaiLevel);
    if (c.qipaiBuilding) {
      pm().UnLockOtherProduce(std::make_shared<OtherProductInfo>(OtherProductType::qipai), true);
    }
    ProduceCellInfo* table = OwnTable(ProductType::type_0);
    OrderOneGuest(*table);
    // The raises come after the order is placed, which shows that the table stores dishes and
    // counts, not prices. Three levels at 2 each lift the dish from 10 to 16, so the base is 145 +
    // 48 = 193.
    for (int i = 0; i < c.dishLevelUps; ++i) pm().UpLvlCai(CaiType::caipin_1);  // prices at payment
    EXPECT_EQ(table->GetBaseCaiPrice(), c.base);
    // The pair carries two separate amounts here: cur is the rank part and max the part from robot
    // and businesses. Each is truncated on its own, so 52.5 and 29.75 give 52 + 29 and a bill of
    // 256; adding them before truncating would give 257.
    const CommonStruct2 ext = pm().GetExtIncome(table->GetBaseCaiPrice());
    EXPECT_EQ(ext.cur, c.rankPart);
    EXPECT_EQ(ext.max, c.otherPart);
    EXPECT_EQ(table->GetFinalCaiPrice(), c.bill);
  }
}

TEST_F(ProduceTest, RankPartIsComputedLeftToRightInSinglePrecision) {
  // (base x 0.01 x 10) x rank; grouping 10 x rank first would round differently here.
  struct Case {
    int64_t base;
    int32_t rank;
    int64_t cur;
  };
  // In exact arithmetic the first three rows would give 1, 3 and 2. In single precision the
  // products land just below those values, and truncation then yields 0, 2 and 1.
  const Case cases[] = {{1, 10, 0}, {3, 10, 2}, {4, 5, 1}, {100, 1, 10}, {0, 66, 0}};
  for (const Case& c : cases) {
    company->SetStarRank(c.rank);
    EXPECT_EQ(pm().GetExtIncome(c.base).cur, c.cur) << c.base << " at rank " << c.rank;
  }
}

TEST_F(ProduceTest, IncomePerSecond) {
  struct Case {
    const char* name;
    int tables;
    // A table under construction earns the same 7 per second in this figure as a finished one.
    bool building;  // the tables are still being built
    int32_t rank;
    bool robot;
    int64_t perSecond;
  };
  // Starting averages: broth (130 + 140) / 2 = 135, sauce 10, dish 62 / 5 = 12, drink
  // 11 / 2 = 5; one table's standard order 135 + 4 x (10 + 36 + 5) = 339; divisor 48.
  const Case cases[] = {
      {"no table", 0, false, 0, false, 0},
      {"one table", 1, false, 0, false, 7},  // 339 / 48
      {"one table being built", 1, true, 0, false, 7},
      {"two tables", 2, false, 0, false, 14},          // 678 / 48
      {"rank 2", 1, false, 2, false, 8},               // 1.2 x 339 = 406.8 -> 406 / 48
      {"three tables, robot", 3, false, 0, true, 22},  // 1.05 x 339 -> 355 x 3 = 1065 / 48
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    company->Init();
    company->SetStarRank(c.rank);
    if (c.robot) OwnRobot();
    for (int i = 0; i < c.tables; ++i) {
      pm().UnLockProduce(std::make_shared<ProduceCellInfo>(static_cast<ProductType>(i)), c.building);
    }
    // Removes lines written while setting up, so the check below sees only what the income call
    // logs.
    logs.Clear();
    EXPECT_EQ(pm().ReallySecondIncome(), c.perSecond);
    EXPECT_FALSE(logs.Contains("每桌收入"));  // debug logging is off by default
  }
}

TEST_F(ProduceTest, IncomeLogLineIsADebugLineCarryingTheParts) {
  // The debug switch outlives the test, and IncomePerSecond relies on it being off, so the old
  // value is kept and put back.
  const bool wasOn = platform::sys::DebugLogging();
  platform::sys::SetDebugLogging(true);
  pm().ReallySecondIncome();
  EXPECT_FALSE(logs.Contains("每桌收入"));  // no table, no line
  OwnTable(ProductType::type_0);
  logs.Clear();
  pm().ReallySecondIncome();
  // Restored before the ASSERT below, because a failing ASSERT leaves the function at once and
  // would skip it.
  platform::sys::SetDebugLogging(wasOn);
  ASSERT_EQ(logs.Lines().size(), 1u);
  EXPECT_EQ(logs.Lines()[0].level, platform::sys::LogLevel::Debug);
  // The whole line is compared, including its spacing and its mix of half-width and full-width
  // colons, so any change to the format shows up here.
  EXPECT_EQ(logs.Lines()[0].text,
            "每桌收入: 339= 加成(0)后收入339 餐桌(1)加成(1) 后的收入339  每秒收入7   锅底:135 蘸料：10 "
            "菜品：12 饮料：5");
}

TEST_F(ProduceTest, GroupOrderHoldsOneBrothAndNServingsOfEachKind) {
  platform::sys::SeededRandom seeded(77);
  platform::sys::SetEngineRandom(&seeded);
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  for (int round = 0; round < 300; ++round) {
    // Without this the new group's servings would add to the old order and the counts below would
    // fail from the second round on.
    table->FinishJieSuan();
    table->RandomKeRen();
    const int n = table->GetPeoNum();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 8);
    int servings[4] = {0, 0, 0, 0};
    int entries[4] = {0, 0, 0, 0};
    for (const auto& [dish, count] : table->cailist) {
      // Dish numbers are grouped by thousands: 0 is broth, 1 sauce, 2 dishes, 3 drinks.
      servings[dish / 1000] += static_cast<int>(count.GetShowValue());
      ++entries[dish / 1000];
      ASSERT_GT(pm().GetCaiLvl(static_cast<CaiType>(dish)), 0);  // only unlocked dishes
    }
    EXPECT_EQ(servings[0], 1);
    EXPECT_EQ(servings[1], n);
    EXPECT_EQ(servings[2], 3 * n);
    EXPECT_EQ(servings[3], n);
    // Guests choosing the same sauce share one entry with a higher count, so entries are bounded
    // by the unlocked sauces while servings still add up to n.
    EXPECT_LE(entries[1], 2);  // two sauces unlocked: at most two sauce entries
    EXPECT_GE(table->diancaitime.GetShowValue(), 2.0f);
    EXPECT_LE(table->diancaitime.GetShowValue(), 20.0f);
    EXPECT_GE(table->yongcantime.GetShowValue(), 5.5f);
    EXPECT_LE(table->yongcantime.GetShowValue(), 110.0f);
    EXPECT_EQ(table->HuoguoState, HuoGuoState::diancai);
  }
}

TEST_F(ProduceTest, GroupSizeAndDurationsFollowTheDraws) {
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  struct Case {
    int32_t sizeDraw;  // draw over [0, 246)
    // With a = 1 the logarithm is 0, so b has no effect and the mean comes out. For a = 1e-30, b =
    // 0.25 pushes fully upwards and b = 0.75 fully downwards; the eating time of eight guests is
    // then 49.5 + 2 x 11.754 = 73.008.
    float a, b;        // the two uniform draws of each normal draw
    int size;
    float order, eat;
  };
  const Case cases[] = {
      {0, 1.0f, 0.0f, 1, 4.0f, 11.0f},    // mean of one guest
      {4, 1.0f, 0.0f, 1, 4.0f, 11.0f},    // 4 < 5: still one guest
      {5, 1.0f, 0.0f, 2, 6.0f, 16.5f},    // mean 4 + 2 (n - 1), 11 + 5.5 (n - 1)
      {245, 1.0f, 0.0f, 1, 4.0f, 11.0f},  // the draw equal to the sum picks index 0
      {244, 1.0f, 0.0f, 8, 18.0f, 49.5f},
      // A far tail (r = sqrt(-2 ln 1e-30) = 11.754): ordering of eight guests is clamped to
      // 20 s, eating stays inside; one guest's negative tail is clamped to the lower bounds.
      {244, 1e-30f, 0.25f, 8, 20.0f, 73.0079f},
      {0, 1e-30f, 0.75f, 1, 2.0f, 5.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size draw " << c.sizeDraw << " a " << c.a << " b " << c.b);
    // Draws left over from the previous case would be consumed first and shift every later one.
    script.ints.clear();
    script.floats.clear();
    // The group size is the first draw here; there is no draw for a free table, because
    // RandomKeRen is called on a given table.
    script.PushInt(c.sizeDraw);
    // One broth for the group, then a sauce, three dishes and a drink per guest: 6 draws for one
    // guest, 41 for eight.
    for (int i = 0; i < 1 + 5 * c.size; ++i) script.PushInt(0);
    for (int i = 0; i < 2; ++i) {
      script.PushFloat(c.a);
      script.PushFloat(c.b);
    }
    table->FinishJieSuan();
    table->RandomKeRen();
    EXPECT_EQ(table->GetPeoNum(), c.size);
    EXPECT_FLOAT_EQ(table->diancaitime.GetShowValue(), c.order);
    // The expected 73.0079 is rounded to four decimals, too coarse for EXPECT_FLOAT_EQ.
    EXPECT_NEAR(table->yongcantime.GetShowValue(), c.eat, 0.001f);
  }
}

TEST_F(ProduceTest, UpgradingADishBetweenOrderAndCheckoutRaisesTheBill) {
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  OrderOneGuest(*table);
  const int64_t before = table->GetFinalCaiPrice();
  pm().UpLvlCai(CaiType::guodi_bp_1);
  // One broth is on the order and a broth level is worth 10. At rank 0 without robot or business
  // nothing is added on top.
  EXPECT_EQ(table->GetFinalCaiPrice(), before + 10);
}

TEST_F(ProduceTest, DishAndRoomItemLevelsCountUpgradesOnly) {
  // The task list has to be generated first, since progress looks its tasks up there.
  tasks().GeneralTaskList();
  auto progress = [this](TaskType kind) {
    for (const auto& t : tasks().taskList) {
      if (t->TaskId == kind) return t->GetCurProcess();
    }
    // A missing task cannot slip through the loop below: -1 before and after fails the check for
    // before + 1.
    return int64_t{-1};
  };
  struct Case {
    CaiType dish;
    TaskType kind;
  };
  const Case cases[] = {
      {CaiType::guodi_bp_2, TaskType::task_uplvlguodi},
      {CaiType::zhanliao_2, TaskType::task_uplvlzhanliao},
      {CaiType::caipin_5, TaskType::task_uplvlcai},
      {CaiType::yinliao_2, TaskType::task_uplvlyinliao},
  };
  for (const Case& c : cases) {
    const int64_t before = progress(c.kind);
    pm().UpLvlCai(c.dish);
    EXPECT_EQ(pm().GetCaiLvl(c.dish), 2);
    EXPECT_EQ(progress(c.kind), before + 1);
  }
  // Unlocking a locked dish gives level 1 and no upgrade progress.
  const int64_t before = progress(TaskType::task_uplvlcai);
  pm().UnLockCai(CaiType::caipin_6);
  EXPECT_EQ(pm().GetCaiLvl(CaiType::caipin_6), 1);
  EXPECT_EQ(progress(TaskType::task_uplvlcai), before);

  // Room items count from their first level on.
  for (int i = 0; i < 3; ++i) pm().UpLvlZhuangXiu(ProductItemType::men);
  // Room items start at 0 rather than 1, so three raises give level 3 and three steps of task
  // progress.
  EXPECT_EQ(pm().GetZhuangXiuLvl(ProductItemType::men), 3);
  EXPECT_EQ(progress(TaskType::task_uplvlzhuanxiu), 3);
  EXPECT_EQ(pm().GetSheShiScore(), 27);  // 13 + 2 x 7
}

TEST_F(ProduceTest, NewGameScoresAndStartingDishes) {
  EXPECT_EQ(pm().GetMeiShiScore(), 47);
  EXPECT_EQ(pm().GetSheShiScore(), 0);
  // The countdown to the first guest group; 5 is exact in a float, so plain equality works.
  EXPECT_EQ(pm().keliutimecd, 5.0f);
  EXPECT_EQ(pm().cailist.Count(), 11);
  for (int dish : {0, 1, 1000, 1001, 2000, 2001, 2002, 2003, 2004, 3000, 3001}) {
    EXPECT_EQ(pm().GetCaiLvl(static_cast<CaiType>(dish)), 1) << dish;
  }
}

TEST_F(ProduceTest, UnlockingAnOwnedTypeChangesNothing) {
  ProduceCellInfo* first = OwnTable(ProductType::type_4);
  auto other = std::make_shared<ProduceCellInfo>(ProductType::type_4);
  pm().UnLockProduce(other, true);
  EXPECT_EQ(pm().GetProduceInfo(ProductType::type_4), first);
  // The rejected object is left untouched: it is not marked as unlocked, and the manager keeps the
  // first one.
  EXPECT_FALSE(other->IsUnLock);
  EXPECT_EQ(pm().producelist.Count(), 1);

  // A one-off diamond item is never held.
  pm().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_1));
  EXPECT_TRUE(pm().zsproducelist.empty());
}

TEST_F(ProduceTest, ListsHandOutOwnedObjectsAndFreshLockedOnes) {
  ProduceCellInfo* owned = OwnTable(ProductType::type_3);
  std::vector<std::shared_ptr<CellDataInfo>> tables;
  // The return value counts owned tables, while the list holds all 21 types with the type number
  // as index.
  EXPECT_EQ(pm().GetProduceList(tables), 1);
  ASSERT_EQ(tables.size(), 21u);
  // The same object, not a copy, so changes made through the list reach the owned table.
  EXPECT_EQ(tables[3].get(), owned);
  auto* locked = dynamic_cast<ProduceCellInfo*>(tables[7].get());
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->ProductType, ProductType::type_7);
  EXPECT_FALSE(locked->IsUnLock);
  // The fresh item becomes the owned one when unlocked.
  pm().UnLockProduce(std::static_pointer_cast<ProduceCellInfo>(tables[7]), true);
  EXPECT_EQ(pm().GetProduceInfo(ProductType::type_7), locked);
  EXPECT_EQ(locked->GetExpendTime(), 600);

  struct Case {
    CaiBigType kind;
    // When set, only unlocked dishes are listed: 2 broths instead of 38. The returned count is the
    // number unlocked either way.
    bool filter;
    size_t appended;
    int32_t unlocked;
    int firstDish;
  };
  // In the last row, kind all yields the ten drinks starting at 3000, not the dishes of every kind
  // together.
  const Case cases[] = {
      {CaiBigType::guodi, false, 38, 2, 0},       {CaiBigType::guodi, true, 2, 2, 0},
      {CaiBigType::zhanliao, false, 10, 2, 1000}, {CaiBigType::caipin, true, 5, 5, 2000},
      {CaiBigType::caipin, false, 63, 5, 2000},   {CaiBigType::all, false, 10, 2, 3000},
  };
  for (const Case& c : cases) {
    // A new list for each case keeps its size equal to what this one call appended.
    std::vector<std::shared_ptr<CellDataInfo>> list;
    EXPECT_EQ(pm().GetCaiInfoList(list, c.kind, c.filter), c.unlocked);
    ASSERT_EQ(list.size(), c.appended);
    auto* first = dynamic_cast<CaiInfo*>(list[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EnumInt(first->CaiType), c.firstDish);
  }

  pm().UpLvlZhuangXiu(ProductItemType::diban);
  std::vector<std::shared_ptr<CellDataInfo>> items;
  // 13 comes back although only one item has a level, so this result does not count upgraded
  // items.
  EXPECT_EQ(pm().GetZhuanXiuList(items), 13);
  EXPECT_EQ(dynamic_cast<RoomItemInfo*>(items[5].get())->GetLevel(), 1);
  EXPECT_EQ(dynamic_cast<RoomItemInfo*>(items[4].get())->GetLevel(), 0);
}

TEST_F(ProduceTest, OrderListForTheBillPanel) {
  ProduceCellInfo* table = OwnTable(ProductType::type_0);
  // An empty order still yields a broth type, so the result alone does not tell whether a broth
  // was ordered.
  EXPECT_EQ(table->GetGuoDi(), CaiType::guodi_y_1);  // no order yet
  table->AddCaiInfo(CaiType::caipin_2, 2);
  table->AddCaiInfo(CaiType::guodi_bp_2, 1);
  // The second add of the same dish raises its count to 3 instead of making another entry, and the
  // dish stays ahead of the broth added in between.
  table->AddCaiInfo(CaiType::caipin_2, 1);
  EXPECT_EQ(table->GetGuoDi(), CaiType::guodi_bp_2);
  std::vector<std::shared_ptr<CellDataInfo>> list;
  // The result is the number of servings, 3 + 1 = 4, while the list has one item per distinct
  // dish.
  EXPECT_EQ(table->GetCaiInfoList(list), 4);
  ASSERT_EQ(list.size(), 2u);
  auto* dish = dynamic_cast<CaiInfo*>(list[0].get());
  EXPECT_EQ(dish->CaiType, CaiType::caipin_2);
  EXPECT_EQ(dish->TempNum, 3);
  EXPECT_EQ(dish->GetLevel(), 1);
  table->FinishJieSuan();
  EXPECT_TRUE(table->cailist.empty());
  EXPECT_EQ(table->GetPeoNum(), 0);
}

}  // namespace
