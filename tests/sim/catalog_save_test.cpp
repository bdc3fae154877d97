// The save items of other businesses (otherproductinfo), diamond items (zsproductinfo) and
// the branch-store section (fendianmanager): exact text, round trips, and readers that skip
// bad entries with a diagnostic line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/common/CellDataInfo.h"
#include "platform/sys/Log.h"
#include "platform/xml/Xml.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianCellInfo.h"
#include "sim/FenDianManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceManager.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/support/GameDataFixture.h"

namespace {

using platform::sys::LogCapture;
using platform::xml::Document;

// Parses a text and keeps the document alive with its root.
struct Parsed {
  // The constructor does not stop on malformed text. A test that needs well-formed input asserts
  // doc.ok() itself before it goes on to use Root().
  explicit Parsed(const std::string& text) : doc(Document::Parse(text)) {}
  XmlElement Root() const { return doc.Root(); }
  Document doc;
};

// ---- otherproductinfo

TEST(CatalogSave, OtherProductItemExactTextAndRoundTrip) {
  struct Case {
    OtherProductType type;
    int32_t level;
    float expend, uplvl;
    const char* text;
  };
  // The expected texts are compared byte for byte, so the two spaces before uplvltime, the space
  // before the closing bracket and the line break are all part of the save format. A whole number
  // prints without a decimal point (0), and a fraction keeps its digits (359.65, 0.3333333).
  const Case cases[] = {
      {OtherProductType::qipai, 1, 12.5f, 0.0f,
       "<otherproductinfo productype=\"0\" level=\"1\" expendtime=\"12.5\"  uplvltime=\"0\" >\n"
       "</otherproductinfo>"},
      {OtherProductType::dajuyuan, 7, 0.0f, 359.65f,
       "<otherproductinfo productype=\"12\" level=\"7\" expendtime=\"0\"  uplvltime=\"359.65\" >\n"
       "</otherproductinfo>"},
      {OtherProductType::ktv, 67, 0.0009f, 0.3333333f,
       "<otherproductinfo productype=\"2\" level=\"67\" expendtime=\"0.0009\"  "
       "uplvltime=\"0.3333333\" >\n</otherproductinfo>"},
  };
  for (const Case& c : cases) {
    OtherProductInfo info(c.type);
    // Unlocking comes first and the three fields are set after it, so whatever values unlocking
    // gives them cannot reach the saved text.
    info.UnLockEvent();
    info.level.SetValue(c.level);
    info.expendtime.SetValue(c.expend);
    info.uplvltime.SetValue(c.uplvl);
    const std::string text = info.Save();
    EXPECT_EQ(text, c.text);

    Parsed parsed(text);
    ASSERT_TRUE(parsed.doc.ok()) << text;
    OtherProductInfo back;
    ASSERT_TRUE(back.Open(parsed.Root()));
    // The text has no attribute for the unlocked state. Being present in the save is what marks a
    // business as unlocked, so a successful Open has to turn the flag on by itself.
    EXPECT_TRUE(back.IsUnLock);
    EXPECT_EQ(back.OtherProductType, c.type);
    EXPECT_EQ(back.GetLevel(), c.level);
    // This is exact float equality, with no tolerance. The writer must print enough digits for the
    // same float to come back: 0.3333333 has to parse to the very value that was set.
    EXPECT_EQ(back.expendtime.GetShowValue(), c.expend);
    EXPECT_EQ(back.uplvltime.GetShowValue(), c.uplvl);
    EXPECT_EQ(back.Save(), text);
  }
}

TEST(CatalogSave, BusinessSavedWhileBuildingReloadsAsBuilding) {
  OtherProductInfo info(OtherProductType::qipai);
  info.UnLockEvent();
  info.BeginExpend();
  // The catalogue row of qipai has an unlocktime of 360, and this settlement takes 347.5 off the
  // running timer: 360 - 347.5 = 12.5, the value expected after reloading. The 0.1 has no part in
  // that sum.
  info.DailySettlement(0.1f, 347.5f);
  Parsed parsed(info.Save());
  OtherProductInfo back;
  ASSERT_TRUE(back.Open(parsed.Root()));
  EXPECT_EQ(back.expendtime.GetShowValue(), 12.5f);
  // The 12.5 left on the timer is what keeps the reloaded business unusable. A reader that dropped
  // expendtime would bring it back as already finished.
  EXPECT_FALSE(back.IsCanUse());
}

// One row of a reader test, shared by the business and the diamond item tests. The what text is
// printed when a check fails, so it should name the row uniquely.
struct ItemCase {
  const char* what;
  const char* xml;
  bool accepted;
  const char* logPart;  // a diagnostic line holds this ("" = no line expected)
};

TEST(CatalogSave, OtherProductReaderSkipsBadItems) {
  // The accepted rows all use type 3 and level 2 because the loop compares against those fixed
  // values; a new accepted row has to use them too. Type 13 is the first value past the table,
  // whose last entry is 12. An unknown attribute costs a log line but not the item, while an
  // unreadable value in a known attribute rejects the whole item.
  const ItemCase cases[] = {
      {"extra attribute", R"(<otherproductinfo productype="3" level="2" foo="1" />)", true, "有未读取的设施属性：foo"},
      {"missing timers keep 0", R"(<otherproductinfo productype="3" level="2" />)", true, ""},
      {"type past the table", R"(<otherproductinfo productype="13" level="1" />)", false, "productype=\"13\""},
      {"negative type", R"(<otherproductinfo productype="-1" level="1" />)", false, "productype=\"-1\""},
      {"type not a number", R"(<otherproductinfo productype="ktv" level="1" />)", false, "productype=\"ktv\""},
      {"no type", R"(<otherproductinfo level="1" />)", false, "缺少productype"},
      {"level above 1000", R"(<otherproductinfo productype="1" level="1001" />)", false, "level=\"1001\""},
      {"negative level", R"(<otherproductinfo productype="1" level="-2" />)", false, "level=\"-2\""},
      {"level not a number", R"(<otherproductinfo productype="1" level="2x" />)", false, "level=\"2x\""},
      {"timer not a number", R"(<otherproductinfo productype="1" expendtime="abc" />)", false, "expendtime=\"abc\""},
      {"timer not finite", R"(<otherproductinfo productype="1" uplvltime="NaN" />)", false, "uplvltime=\"NaN\""},
  };
  for (const ItemCase& c : cases) {
    // A fresh capture for each row, in place before the reader runs. With one capture shared by
    // the loop, a line logged for an earlier row could satisfy a later one, and the rows that
    // expect silence would fail.
    LogCapture log;
    Parsed parsed(c.xml);
    ASSERT_TRUE(parsed.doc.ok()) << c.what;
    OtherProductInfo info;
    EXPECT_EQ(info.Open(parsed.Root()), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_EQ(info.OtherProductType, OtherProductType::jianshengfang) << c.what;
      EXPECT_EQ(info.GetLevel(), 2) << c.what;
      EXPECT_EQ(info.expendtime.GetShowValue(), 0.0f) << c.what;
    } else {
      // Nothing can key a rejected item by a business type.
      EXPECT_EQ(info.OtherProductType, OtherProductType::type_count) << c.what;
    }
    // This looks at the first character of the text, so an empty logPart takes the other branch,
    // which demands that nothing at all was logged. With a logPart, further lines are tolerated.
    if (*c.logPart) {
      EXPECT_TRUE(log.Contains(c.logPart)) << c.what;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.what;
    }
  }
}

// There are two limits on a level. 1001 is refused outright, as the table of bad items shows,
// whereas 500 is readable but above what can be reached, so the item is kept, its level becomes 67
// and the change is logged.
TEST(CatalogSave, OtherProductLevelAboveTheTopRankCapIsHeldAtTheCap) {
  LogCapture log;
  Parsed parsed(R"(<otherproductinfo productype="1" level="500" />)");
  ASSERT_TRUE(parsed.doc.ok());
  OtherProductInfo info;
  ASSERT_TRUE(info.Open(parsed.Root()));
  EXPECT_EQ(info.GetLevel(), 67);
  EXPECT_TRUE(log.Contains("otherproductinfo level=\"500\": out of range, 67 used"));
}

TEST(CatalogSave, OtherProductListKeepsFileOrderAndTheFirstOfARepeatedType) {
  // The entries come as types 5, 99, 0, 5. Type 99 is unknown and the second 5 is a repeat, which
  // leaves 5 and then 0: file order, not numeric order. The two entries of type 5 have different
  // levels, 3 and 9, so the check for 3 proves that the first one won.
  Parsed parsed(
      "<otherproductlist>\n"
      "<otherproductinfo productype=\"5\" level=\"3\" expendtime=\"0\"  uplvltime=\"0\" >\n"
      "</otherproductinfo>\n"
      "<otherproductinfo productype=\"99\" level=\"1\" />\n"
      "<otherproductinfo productype=\"0\" level=\"1\" expendtime=\"40\"  uplvltime=\"0\" >\n"
      "</otherproductinfo>\n"
      "<otherproductinfo productype=\"5\" level=\"9\" />\n"
      "</otherproductlist>");
  LogCapture log;
  OrderedMap<OtherProductType, std::shared_ptr<OtherProductInfo>> list;
  OtherProductInfo::OpenList(parsed.Root(), list);
  ASSERT_EQ(list.Keys(), (std::vector<OtherProductType>{OtherProductType::wenquan, OtherProductType::qipai}));
  EXPECT_EQ((*list.Find(OtherProductType::wenquan))->GetLevel(), 3);
  EXPECT_EQ((*list.Find(OtherProductType::qipai))->GetExpendTime(), 40);
  EXPECT_TRUE(log.Contains("productype=\"99\""));
  EXPECT_TRUE(log.Contains("设施重复"));
}

// ---- zsproductinfo

TEST(CatalogSave, DiamondItemExactTextAndRoundTrip) {
  // None of these types is a one-off item (1 to 4 in the catalogue). The reader refuses those, so
  // they could not make the round trip.
  for (ZSProductType type : {ZSProductType::type_0, ZSProductType::type_7, ZSProductType::type_12}) {
    ZSProductcellinfo info(type);
    info.UnLockEvent();
    const std::string text = info.Save();
    EXPECT_EQ(text, "<zsproductinfo productype=\"" + std::to_string(EnumInt(type)) + "\" >\n</zsproductinfo>");
    Parsed parsed(text);
    ZSProductcellinfo back;
    ASSERT_TRUE(back.Open(parsed.Root()));
    EXPECT_TRUE(back.IsUnLock);
    EXPECT_EQ(back.ZSProductType, type);
    EXPECT_EQ(back.Save(), text);
  }
}

TEST(CatalogSave, DiamondItemReaderSkipsBadItems) {
  // Accepted rows must use type 7, since the loop expects that type for them and type_count for
  // the rejected ones. Type 2 lies inside the table and is still refused, because its catalogue
  // row marks it as a temporary effect.
  const ItemCase cases[] = {
      {"extra attribute", R"(<zsproductinfo productype="7" foo="x" />)", true, "有未读取的zsproduct属性：foo"},
      {"plain item", R"(<zsproductinfo productype="7" />)", true, ""},
      {"type past the table", R"(<zsproductinfo productype="13" />)", false, "productype=\"13\""},
      {"type not a number", R"(<zsproductinfo productype="7a" />)", false, "productype=\"7a\""},
      {"no type", R"(<zsproductinfo />)", false, "缺少productype"},
      {"one-off item is never held", R"(<zsproductinfo productype="2" />)", false, "一次性道具"},
  };
  for (const ItemCase& c : cases) {
    LogCapture log;
    Parsed parsed(c.xml);
    ASSERT_TRUE(parsed.doc.ok()) << c.what;
    ZSProductcellinfo info;
    EXPECT_EQ(info.Open(parsed.Root()), c.accepted) << c.what;
    EXPECT_EQ(info.ZSProductType, c.accepted ? ZSProductType::type_7 : ZSProductType::type_count) << c.what;
    if (*c.logPart) {
      EXPECT_TRUE(log.Contains(c.logPart)) << c.what;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.what;
    }
  }
}

TEST(CatalogSave, DiamondItemListKeepsTheFirstOfARepeatedType) {
  // The types come as 7, 1, 0, 7. Type 1 goes because it is a one-off item and the last 7 because
  // it is a repeat, so 7 and 0 remain in file order.
  Parsed parsed(
      "<zsproductlist>\n<zsproductinfo productype=\"7\" >\n</zsproductinfo>\n"
      "<zsproductinfo productype=\"1\" >\n</zsproductinfo>\n"
      "<zsproductinfo productype=\"0\" >\n</zsproductinfo>\n"
      "<zsproductinfo productype=\"7\" >\n</zsproductinfo>\n</zsproductlist>");
  LogCapture log;
  OrderedMap<ZSProductType, std::unique_ptr<ZSProductcellinfo>> list;
  ZSProductcellinfo::OpenList(parsed.Root(), list);
  EXPECT_EQ(list.Keys(), (std::vector<ZSProductType>{ZSProductType::type_7, ZSProductType::type_0}));
  EXPECT_TRUE(log.Contains("zsproduct重复"));
}

// ---- fendianmanager

TEST(CatalogSave, BranchStoresNewGameAndStartedStores) {
  FenDianManager manager;
  manager.Init();
  // With no store started, the fendianlist element is left out altogether instead of being written
  // empty.
  EXPECT_EQ(manager.Save(), "<fendianmanager fendiansize=\"0\" >\n</fendianmanager>");

  // A store has three states in the map: no entry means not started, a positive number is the days
  // of building left, and 0 means open. Type 0 is left building with its full 2000 days and type 3
  // is taken through to open. A second start must not put type 3 back to its full term, and
  // finishing type 9 must not create an entry, or the saved size would be 3.
  manager.BeginExpendFenDian(FenDianType::type_0);
  manager.BeginExpendFenDian(FenDianType::type_3);
  manager.FinishExpend(FenDianType::type_3);
  manager.BeginExpendFenDian(FenDianType::type_3);  // already started: nothing
  manager.FinishExpend(FenDianType::type_9);        // not started: nothing
  const std::string text = manager.Save();
  EXPECT_EQ(text,
            "<fendianmanager fendiansize=\"2\" >\n"
            "<fendianlist>\n<p id=\"0\" v=\"2000\"/>\n<p id=\"3\" v=\"0\"/>\n</fendianlist>\n"
            "</fendianmanager>");
  std::vector<std::shared_ptr<CellDataInfo>> cells;
  // The return value counts the open stores, here just type 3, while the vector receives a cell
  // for each of the 20 stores, started or not. Cells sit at the index of their store type, which
  // the lookups below rely on.
  EXPECT_EQ(manager.GetFenDianList(cells), 1);
  ASSERT_EQ(cells.size(), 20u);
  EXPECT_FALSE(static_cast<FenDianCellInfo&>(*cells[0]).IsOpen);
  EXPECT_TRUE(static_cast<FenDianCellInfo&>(*cells[3]).IsOpen);
  EXPECT_EQ(cells[19]->GetName(), "北京分店");
  EXPECT_EQ(manager.GetTotalAddLiRun(), 80);
  EXPECT_EQ(manager.GetExpendTime(FenDianType::type_0), 2000);
  EXPECT_EQ(manager.GetExpendTime(FenDianType::type_3), 0);
  // A store that was not started answers 0, the same as the open type 3 above. GetExpendTime alone
  // therefore cannot tell whether a store is open; IsOpen on the cell can.
  EXPECT_EQ(manager.GetExpendTime(FenDianType::type_5), 0);

  Parsed parsed(text);
  FenDianManager back;
  // This entry exists to be lost. If Open merged into the current map instead of replacing it,
  // store 7 would turn up in the text compared below.
  back.BeginExpendFenDian(FenDianType::type_7);  // replaced by the file
  back.Open(parsed.Root());
  EXPECT_EQ(back.Save(), text);
}

TEST(CatalogSave, BranchStoreDayStepCostsAndPrices) {
  FenDianManager manager;
  manager.BeginExpendFenDian(FenDianType::type_1);
  manager.BeginExpendFenDian(FenDianType::type_2);
  manager.FinishExpend(FenDianType::type_2);
  // One settlement takes one day off each store still being built. An open store has to stay at 0:
  // at -1 it would no longer count as open, and the reader drops negative days when the game is
  // loaded.
  manager.DailySettlement(TimeInfo{});
  EXPECT_EQ(manager.GetExpendTime(FenDianType::type_1), 2299);
  EXPECT_EQ(manager.GetExpendTime(FenDianType::type_2), 0);  // open stays open

  struct Case {
    int64_t day, diamonds;
  };
  // The price is one diamond for every 20 days begun, and at least one. So 20 days cost 1, 21 days
  // round up to 2, and 2000 days cost 100. Zero and negative days still cost 1.
  for (const Case& c :
       {Case{0, 1}, Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{-40, 1}, Case{2000, 100}, Case{20000, 1000}}) {
    EXPECT_EQ(FenDianManager::GetZSCost(c.day), c.diamonds) << c.day;
  }
  // The row of store 0 holds money 8, so one unit in the table stands for 100000000000. The
  // results are far beyond 32 bits, hence the LL literals.
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_0).GetCost(), 800000000000LL);
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_19).GetCost(), 100000000000000LL);
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_7).GetNeddSW(), 68888);
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_7).UnLockLvl(), 11);
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_7).TotalNeedTime(), 5500);
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_7).GetAddRate(), 140);
}

// A store cell reads its remaining days from the company's manager.
TEST(CatalogSave, BranchStoreCellReadsTheCompanysManager) {
  // This has to run before the fixture below is created, as it checks that a cell falls back to 0
  // when there is no game to ask.
  EXPECT_EQ(FenDianCellInfo(FenDianType::type_4).ExpendTime(), 0);  // no running game
  GameDataFixture game;
  // The manager belongs to the running game, so this plain pointer is good for as long as the
  // fixture lives.
  FenDianManager* manager = GameManager::GetGameDataManager()->CompanyM()->FenDianM();
  manager->BeginExpendFenDian(FenDianType::type_4);
  std::vector<std::shared_ptr<CellDataInfo>> cells;
  EXPECT_EQ(manager->GetFenDianList(cells), 0);
  EXPECT_EQ(static_cast<FenDianCellInfo&>(*cells[4]).ExpendTime(), 4000);
  EXPECT_EQ(static_cast<FenDianCellInfo&>(*cells[5]).ExpendTime(), 0);
  // The cells were built before this call and are not rebuilt. Cell 4 going from 4000 to 0 shows
  // that a cell asks the manager each time and keeps no copy of the days.
  manager->FinishExpend(FenDianType::type_4);
  EXPECT_EQ(static_cast<FenDianCellInfo&>(*cells[4]).ExpendTime(), 0);
}

TEST(CatalogSave, BranchStoreReaderSkipsBadEntries) {
  struct Case {
    const char* what;
    const char* list;   // the list element's children
    const char* saved;  // the entries written back afterwards
  };
  // Each list leaves exactly one entry, store 1 with 5 days, so the loop can expect a fixed size
  // of 1. In the repeated case the later value is 0: if it won, the store would be open at once.
  const Case cases[] = {
      {"store past the table", "<p id=\"20\" v=\"9\"/><p id=\"1\" v=\"5\"/>", "<p id=\"1\" v=\"5\"/>"},
      {"negative store", "<p id=\"-1\" v=\"9\"/><p id=\"1\" v=\"5\"/>", "<p id=\"1\" v=\"5\"/>"},
      {"store not a number", "<p id=\"x\" v=\"9\"/><p id=\"1\" v=\"5\"/>", "<p id=\"1\" v=\"5\"/>"},
      {"days not a number", "<p id=\"2\" v=\"many\"/><p id=\"1\" v=\"5\"/>", "<p id=\"1\" v=\"5\"/>"},
      {"repeated store keeps the first", "<p id=\"1\" v=\"5\"/><p id=\"1\" v=\"0\"/>", "<p id=\"1\" v=\"5\"/>"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The stored size of 7 is wrong on purpose and an unrelated element stands before the list.
    // The reader must go by the entries it finds and pass over the stranger, and the size written
    // back is counted afresh.
    Parsed parsed(std::string("<fendianmanager fendiansize=\"7\" >\n<other/><fendianlist>") + c.list +
                  "</fendianlist>\n</fendianmanager>");
    ASSERT_TRUE(parsed.doc.ok()) << c.what;
    FenDianManager manager;
    manager.Open(parsed.Root());
    EXPECT_EQ(manager.Save(), std::string("<fendianmanager fendiansize=\"1\" >\n<fendianlist>\n") + c.saved +
                                  "\n</fendianlist>\n</fendianmanager>")
        << c.what;
    EXPECT_FALSE(log.Lines().empty()) << c.what;  // the skipped entry is reported
  }
}

// Entries dropped from the middle of a stored map take nothing else with them: the rest keep
// their values and their stored order, which decides the saved text.
TEST(CatalogSave, DroppedEntriesLeaveTheOthersInOrder) {
  {
    LogCapture log;
    // Stores 1 and 2 have negative days and are dropped, while 0 days is valid and stays. The
    // dropped entries lie between kept ones, and the ids are out of numeric order, so both a
    // skipped neighbour and a sorted result would show up.
    Parsed parsed(
        "<fendianmanager><fendianlist><p id=\"3\" v=\"2\"/><p id=\"1\" v=\"-4\"/><p id=\"0\" v=\"0\"/>"
        "<p id=\"2\" v=\"-1\"/><p id=\"5\" v=\"1\"/></fendianlist></fendianmanager>");
    ASSERT_TRUE(parsed.doc.ok());
    FenDianManager manager;
    manager.Open(parsed.Root());
    std::vector<std::pair<int32_t, int64_t>> kept;
    for (const auto& [id, days] : manager.fendianlist) kept.emplace_back(id, days.GetShowValue());
    EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int64_t>>{{3, 2}, {0, 0}, {5, 1}}));
  }
  {
    LogCapture log;
    OrderedMap<int32_t, TempData> dishes;
    const std::pair<int32_t, int64_t> stored[] = {{2000, 3}, {99999, 1}, {2001, 0}, {1000, 50}, {-7, 2}, {3000, 2}};
    for (const auto& [id, v] : stored) {
      TempData d;
      d.SetValue(v);
      dishes.Add(id, d);
    }
    // The 1 is the lowest value a dish may hold and the callback gives the highest, here 10 for
    // every dish. Ids 99999 and -7 are not in the catalogue and go, 2001 goes because 0 is below
    // 1, and 1000 stays with its 50 cut to 10.
    ProduceManager::KeepKnownDishes("test cailist", dishes, 1, [](CaiType) { return int64_t{10}; });
    std::vector<std::pair<int32_t, int64_t>> kept;
    for (const auto& [id, v] : dishes) kept.emplace_back(id, v.GetShowValue());
    EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int64_t>>{{2000, 3}, {1000, 10}, {3000, 2}}));
    // The dropped ids are found again through the index, so it stayed in step with the order.
    EXPECT_EQ(dishes.Find(2001), nullptr);
    // Dish 3000 was sixth and is now third. Finding it with its own value shows that the index
    // followed the move.
    ASSERT_NE(dishes.Find(3000), nullptr);
    EXPECT_EQ(dishes.Find(3000)->GetShowValue(), 2);
  }
}

}  // namespace
