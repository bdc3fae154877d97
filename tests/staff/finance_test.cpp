// Loans, leisure trips, houses, recruiting and shares: catalogues, formulas, the save
// sections and their readers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "StaffWorld.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanCellInfo.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentManager.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/HouseManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/YuLeManager.h"
#include "staff/ZhaoPingManager.h"

namespace {

// Scripts one normal draw that lands exactly on its mean. The draw takes two uniform values, and a
// first value of 1 has logarithm 0, so the spread term vanishes whatever the second value is. Both
// must be pushed, or the next scripted float is consumed out of step.
void PushMean(platform::sys::ScriptedRandom& r) {
  r.PushFloat(1.0f);
  r.PushFloat(0.0f);
}

// Builds an item with nothing but its kind set, the state a loan has before it is taken. No
// manager knows it yet, and its remaining time stays 0 until DaiKuan accepts it.
std::shared_ptr<DaiKuanCellInfo> Offer(DaiKuanType t) {
  auto i = std::make_shared<DaiKuanCellInfo>();
  i->DaiKuanType = t;
  return i;
}

}  // namespace

using LoanTest = StaffWorld;

// Checks each row along two paths, the static lookup and the item's own getters, so the two cannot
// drift apart.
TEST_F(LoanTest, CatalogueRows) {
  struct Case {
    int kind;
    long long edu, month;
    int time, needsw;
  } cases[] = {
      {0, 500000, 22000, 24, -999},
      {2, 500000, 6850, 96, 20},
      {3, 2000000, 87800, 24, 30},
      {11, 80000000, 1220000, 96, 300},
      {15, 5000000000LL, 226200000, 24, 2000},
      {17, 5000000000LL, 75890000, 96, 5000},
      {21, 20000000000LL, 250000000, 192, 20000},
      {22, 1, 1, 1, 1},  // closing row
      {23, 1, 1, 1, 1},
      {-1, 1, 1, 1, 1},  // outside the catalogue: the closing row
  };
  for (const auto& c : cases) {
    DaiKuanConfigInfo r = DaiKuanmanager::GetDaiKuanTempInfo(static_cast<DaiKuanType>(c.kind));
    EXPECT_EQ(r.edu, c.edu) << c.kind;
    EXPECT_EQ(r.monthmoney, c.month) << c.kind;
    EXPECT_EQ(r.time, c.time) << c.kind;
    EXPECT_EQ(r.needsw, c.needsw) << c.kind;
    // Only the kind is assigned, which shows that cost, amount, duration and reputation need are
    // looked up from it and not stored in the item.
    DaiKuanCellInfo item;
    item.DaiKuanType = static_cast<DaiKuanType>(c.kind);
    EXPECT_EQ(item.GetPerCost(), c.month);
    EXPECT_EQ(item.GetEDu(), c.edu);
    EXPECT_EQ(item.GetTotalTime(), c.time);
    EXPECT_EQ(item.GetNeedSW(), c.needsw);
  }
}

// Follows object identity through the manager: the list hands out items, DaiKuan keeps the very
// item it is given, and later lists return that same item.
TEST_F(LoanTest, OffersTakingAndAtMostOnePerKind) {
  DaiKuanmanager m;
  CellItemList offers;
  // The return value counts running loans, not list entries: it is 0 here although 22 items are
  // filled in, and 2 further down once kinds 3 and 21 run.
  EXPECT_EQ(m.GetDaiKuanList(offers), 0);
  ASSERT_EQ(offers.size(), 22u);
  // Position equals kind, and the rest of this test relies on that when it picks offers[3] and
  // again[21].
  for (size_t i = 0; i < 22; ++i) {
    auto o = std::static_pointer_cast<DaiKuanCellInfo>(offers[i]);
    EXPECT_EQ(static_cast<size_t>(o->DaiKuanType), i);
    EXPECT_EQ(o->GetTime(), 0);
    EXPECT_EQ(o->GetName(), "XXX");
  }
  EXPECT_TRUE(m.daikuanList.empty());  // offers are not loans

  SetGameDay(3);
  auto three = std::static_pointer_cast<DaiKuanCellInfo>(offers[3]);
  EXPECT_TRUE(m.DaiKuan(three));
  // Taking the loan fills in the item passed in: the remaining time becomes the 24 instalments of
  // catalogue row 3, and BeginDay becomes the current game day.
  EXPECT_EQ(three->GetTime(), 24);
  EXPECT_EQ(three->BeginDay, 3);
  EXPECT_TRUE(m.DaiKuan(Offer(DaiKuanType::type_21)));

  // A separate object of the same kind shows that the refusal goes by kind and not by pointer. The
  // refused item must stay untouched, so its time is still 0.
  auto second = Offer(DaiKuanType::type_3);
  EXPECT_FALSE(m.DaiKuan(second));  // kind 3 runs: nothing changes
  EXPECT_EQ(second->GetTime(), 0);
  EXPECT_EQ(m.GetDaiKuanInfo(DaiKuanType::type_3).get(), three.get());

  CellItemList again;
  EXPECT_EQ(m.GetDaiKuanList(again), 2);
  // A running kind occupies its slot with the loan itself instead of a fresh offer, so a caller
  // sees the real remaining time there.
  EXPECT_EQ(again[3].get(), three.get());
  EXPECT_EQ(again[21].get(), m.GetDaiKuanInfo(DaiKuanType::type_21).get());
}

// Walks one loan from taking to its last instalment and beyond. A finished loan leaves the manager
// lazily, so the order of the lookups below matters.
TEST_F(LoanTest, RepaymentRunsTheLoanDown) {
  DaiKuanmanager m;
  auto loan = Offer(DaiKuanType::type_0);
  SetGameDay(10);
  m.DaiKuan(loan);
  CellItemList due;
  // The day is passed in by the caller and compared with BeginDay 10: day 10 gives nothing, day 11
  // gives the loan.
  m.GetHaveDaiList(due, 10);
  EXPECT_TRUE(due.empty());  // not due on the day it was taken
  m.GetHaveDaiList(due, 11);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_TRUE(loan->IsNeedHuanKuan(11));

  // Kind 0 runs for 24 instalments and each event takes off one, so the loop ends exactly at 0.
  // The events act on the item alone; the manager is not told.
  for (int i = 0; i < 24; ++i) loan->HuanKuanEvent();
  EXPECT_EQ(loan->GetTime(), 0);
  CellItemList after;
  m.GetHaveDaiList(after, 11);
  EXPECT_TRUE(after.empty());
  EXPECT_EQ(m.daikuanList.Count(), 1);  // finished, still held until the next lookup
  // The finished loan gets no element, yet the list tags are still written and dmkey still reads
  // 1, because nothing has dropped the loan so far.
  EXPECT_EQ(m.Save(), "<daikuanmanager dmkey=\"1\" >\n<daikuanlist>\n</daikuanlist></daikuanmanager>");
  // This lookup is what drops the finished loan: it returns null and leaves the list empty, which
  // frees the kind for a new offer.
  EXPECT_EQ(m.GetDaiKuanInfo(DaiKuanType::type_0), nullptr);
  EXPECT_TRUE(m.daikuanList.empty());
  CellItemList offers;
  EXPECT_EQ(m.GetDaiKuanList(offers), 0);
  EXPECT_NE(offers[0].get(), loan.get());
  EXPECT_TRUE(m.DaiKuan(std::static_pointer_cast<DaiKuanCellInfo>(offers[0])));  // free again

  // The local pointer keeps the dropped loan alive, so it can still be counted down.
  loan->HuanKuanEvent();
  EXPECT_EQ(loan->GetTime(), -1);  // no lower bound
  loan->SetTime(5);
  EXPECT_EQ(loan->GetTime(), 5);
  loan->Reset();
  EXPECT_EQ(loan->GetTime(), 0);
}

// A confirmation has three gates before money moves: an offer must be given, the reputation must
// reach the kind's need, and the kind must not be running.
TEST_F(LoanTest, ConfirmationCreditsMoneyOnlyForATakenLoan) {
  CompanyManager& c = Company();
  DaiKuanmanager& m = Loans();
  c.SetMoney(1000);
  // Kind 3 needs 30, so 29 is the highest reputation that is still refused.
  c.SetSW(29);
  // Reputation below the kind's need: nothing is taken or paid.
  EXPECT_FALSE(m.ConfirmDaiKuan(Offer(DaiKuanType::type_3), c));
  EXPECT_EQ(c.GetMoney(), 1000);
  EXPECT_TRUE(m.daikuanList.empty());

  // The need is inclusive: exactly 30 is enough. The credit is the kind's full amount, 1000 +
  // 2000000 = 2001000.
  c.SetSW(30);
  EXPECT_TRUE(m.ConfirmDaiKuan(Offer(DaiKuanType::type_3), c));
  EXPECT_EQ(c.GetMoney(), 2001000);
  // The kind runs already: a second confirmation adds nothing.
  EXPECT_FALSE(m.ConfirmDaiKuan(Offer(DaiKuanType::type_3), c));
  EXPECT_EQ(c.GetMoney(), 2001000);

  // Kind 0 is open at any reputation from -999.
  c.SetSW(-999);
  // Kind 0 is still free on this manager, so its 500000 is added to 2001000 while kind 3 goes on
  // running.
  EXPECT_TRUE(m.ConfirmDaiKuan(Offer(DaiKuanType::type_0), c));
  EXPECT_EQ(c.GetMoney(), 2501000);

  // An amount that overflows the money leaves the largest value.
  c.SetSW(1000000);
  // Kind 21 pays 20000000000 and only 5 units of room are left, so a plain 64-bit addition would
  // overflow.
  c.SetMoney(std::numeric_limits<int64_t>::max() - 5);
  EXPECT_TRUE(m.ConfirmDaiKuan(Offer(DaiKuanType::type_21), c));
  EXPECT_EQ(c.GetMoney(), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(m.ConfirmDaiKuan(nullptr, c));
}

TEST_F(LoanTest, SectionTextsAndRoundTrip) {
  DaiKuanmanager m;
  // With no loan held the list element is left out altogether, unlike the finished-loan case,
  // which writes an empty list.
  EXPECT_EQ(m.Save(), "<daikuanmanager dmkey=\"0\" >\n</daikuanmanager>");
  EXPECT_EQ(m.FileKey(), "daikuanmanager");
  m.DaiKuan(Offer(DaiKuanType::type_3));
  EXPECT_EQ(m.Save(),
            "<daikuanmanager dmkey=\"1\" >\n<daikuanlist>\n<daikuan id=\"3\" time=\"24\"  beginday=\"1\"  />\n"
            "</daikuanlist></daikuanmanager>");
  m.DaiKuan(Offer(DaiKuanType::type_20));
  m.DaiKuan(Offer(DaiKuanType::type_7));
  // One instalment is paid before saving, so the 95 read back must come from the text; refilling
  // from the catalogue would give 96.
  m.GetDaiKuanInfo(DaiKuanType::type_20)->HuanKuanEvent();
  const std::string text = m.Save();
  DaiKuanmanager back;
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);
  EXPECT_EQ(back.GetDaiKuanInfo(DaiKuanType::type_20)->GetTime(), 95);
  EXPECT_EQ(back.GetDaiKuanInfo(DaiKuanType::type_7)->BeginDay, 1);
}

// Each row pairs damaged input with the kinds that survive, the first survivor's values and a
// fragment of the expected log line. Reading never aborts: good entries next to bad ones are kept.
TEST_F(LoanTest, ReaderBadInput) {
  struct Case {
    const char* xml;
    std::vector<DaiKuanType> kinds;
    int firstTime;
    int firstDay;
    const char* logged;
  } cases[] = {
      {"<daikuanmanager dmkey=\"9\"><daikuanlist><daikuan id=\"4\" time=\"10\" beginday=\"1\" extra=\"1\"/>"
       "</daikuanlist><x><daikuan id=\"5\" time=\"3\"/></x></daikuanmanager>",
       {DaiKuanType::type_4},
       10,
       1,
       "extra"},
      // Elements of any name inside the list are loans; a second list is skipped.
      {"<daikuanmanager><daikuanlist><q id=\"2\" time=\"1\"/></daikuanlist><daikuanlist><daikuan id=\"6\"/>"
       "</daikuanlist></daikuanmanager>",
       {DaiKuanType::type_2},
       1,
       0,
       "repeated <daikuanlist>"},
      // A repeated kind keeps the first loan read.
      {"<daikuanmanager><daikuanlist><daikuan id=\"1\" time=\"7\"/><daikuan id=\"1\" time=\"8\"/></daikuanlist>"
       "</daikuanmanager>",
       {DaiKuanType::type_1},
       7,
       0,
       "贷款类型重复"},
      // Unparsable numbers leave the new item's values.
      {"<daikuanmanager><daikuanlist><daikuan id=\"x\" time=\"4.5\" beginday=\"1\"/></daikuanlist></daikuanmanager>",
       {DaiKuanType::type_0},
       0,
       1,
       "4.5"},
      // A kind outside the catalogue is skipped; instalments and the day are held to their ranges.
      {"<daikuanmanager><daikuanlist><daikuan id=\"999\" time=\"2\"/><daikuan id=\"3\" time=\"-1\" "
       "beginday=\"-4\"/></daikuanlist></daikuanmanager>",
       {DaiKuanType::type_3},
       0,
       0,
       "id=\"999\""},
  };
  for (const auto& c : cases) {
    // The log belongs to the fixture and collects across cases, so without clearing, a line from
    // an earlier case could satisfy a later check.
    log.Clear();
    DaiKuanmanager m;
    m.Open(Parse(c.xml));
    EXPECT_EQ(m.daikuanList.Keys(), c.kinds) << c.xml;
    auto first = m.daikuanList.begin()->second;
    EXPECT_EQ(first->GetTime(), c.firstTime) << c.xml;
    EXPECT_EQ(first->BeginDay, c.firstDay) << c.xml;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.xml;
    }
  }
  // A kind outside the catalogue (only made in memory) reads the closing row.
  DaiKuanCellInfo odd;
  odd.DaiKuanType = static_cast<DaiKuanType>(99);
  EXPECT_EQ(odd.GetPerCost(), 1);
}

using LeisureTest = StaffWorld;

// Covers the trip table and the items built from it, including lookups at and beyond the count
// value, which return a row instead of failing.
TEST_F(LeisureTest, CatalogueNamesAndItems) {
  EXPECT_EQ(YuLeManager::GetYuLeName(YuLeType::sanya), "黄金白银");
  EXPECT_EQ(YuLeManager::GetYuLeName(YuLeType::maerdaifu), "宗师白银");
  EXPECT_EQ(YuLeManager::GetYuLeName(YuLeType::youlun), "x白银");
  EXPECT_EQ(YuLeManager::GetYuLeTempInfo(YuLeType::youlun).time, 121);
  EXPECT_EQ(YuLeManager::GetYuLeTempInfo(YuLeType::youlun).cost, 1000000);
  EXPECT_EQ(YuLeManager::GetYuLeTempInfo(YuLeType::count).cost, 5000);
  EXPECT_EQ(YuLeManager::GetYuLeTempInfo(static_cast<YuLeType>(40)).nameid, 0);

  CellItemList items;
  YuLe().GetTaskList(items);
  ASSERT_EQ(items.size(), 13u);
  for (size_t i = 0; i < 13; ++i)
    EXPECT_EQ(static_cast<size_t>(std::static_pointer_cast<YuLeCellInfo>(items[i])->YuLeType), i);
  auto chengdu = std::static_pointer_cast<YuLeCellInfo>(items[5]);
  EXPECT_EQ(chengdu->GetTime(), 10);
  EXPECT_EQ(chengdu->GetPerPrice(), 12000);
  EXPECT_EQ(chengdu->GetName(), "王者白银");
  // The item was created before these trips were added, and the count still shows up, so GetCount
  // reads the live counter instead of a copy. That is why this test uses the world's manager and
  // not a local one.
  YuLe().AddLvYouProcess(YuLeType::chengdu, 2);
  EXPECT_EQ(chengdu->GetCount(), 2);  // read from the company's counters
}

TEST_F(LeisureTest, SectionTextsAndReader) {
  YuLeManager m;
  EXPECT_EQ(m.Save(), "<yulemanager lvyousize=\"0\" >\n</yulemanager>");
  m.AddLvYouProcess(YuLeType::chengdu, 2);
  // Trips of one kind add up in one entry: 2 + 1 = 3. The saved lvyousize is therefore 1, the
  // number of kinds and not the number of trips.
  m.AddLvYouProcess(YuLeType::chengdu, 1);
  EXPECT_EQ(m.GetLvYouProcess(YuLeType::chengdu), 3);
  // Asking for a kind without trips gives 0 and creates no entry; the text saved next holds only
  // id 5.
  EXPECT_EQ(m.GetLvYouProcess(YuLeType::sanya), 0);
  const std::string text = m.Save();
  EXPECT_EQ(text,
            "<yulemanager lvyousize=\"1\" >\n<lvyouprocesslist>\n<p id=\"5\" v=\"3\"/>\n</lvyouprocesslist>\n"
            "</yulemanager>");
  YuLeManager back;
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);

  // A bad entry is skipped, a repeated id keeps the first; a second list is skipped.
  back.Open(
      Parse("<yulemanager><lvyouprocesslist><p id=\"2\" v=\"6\"/><p id=\"z\" v=\"1\"/><p id=\"2\" v=\"9\"/>"
            "</lvyouprocesslist><lvyouprocesslist><p id=\"1\" v=\"4\"/></lvyouprocesslist>"
            "</yulemanager>"));
  EXPECT_EQ(back.GetLvYouProcess(YuLeType::yunnan), 0);
  EXPECT_EQ(back.GetLvYouProcess(YuLeType::aomen), 6);
  // The earlier count for chengdu is gone as well, so Open replaces the state and does not merge
  // into it.
  EXPECT_EQ(back.lvyouProcesslist.Count(), 1);
  // Trips outside the catalogue and negative counts are no state the game makes.
  log.Clear();
  back.Open(
      Parse("<yulemanager><lvyouprocesslist><p id=\"999\" v=\"1\"/><p id=\"3\" v=\"-2\"/>"
            "</lvyouprocesslist></yulemanager>"));
  // The two bad values are treated differently: an unknown id loses its entry, while a negative
  // count keeps the entry with the count raised to 0.
  EXPECT_EQ(back.lvyouProcesslist.Keys(), (std::vector<int32_t>{3}));
  EXPECT_EQ(back.GetLvYouProcess(static_cast<YuLeType>(3)), 0);
  EXPECT_TRUE(log.Contains("id 999 out of range"));
  EXPECT_TRUE(log.Contains("yulemanager lvyouprocesslist id 3=\"-2\""));
}

using HouseTest = StaffWorld;

// Prices depend on kind, seed and game day, so kind and seed are set by hand and the day stays
// where the fixture puts it.
TEST_F(HouseTest, CatalogueAndPricesAtTheGameDay) {
  struct Case {
    int kind;
    long long price;
    int peonum, nameid, desid;
  } cases[] = {
      {0, 600000, 2, 1167, 1185},
      {1, 1000000, 3, 1168, 1186},
      {3, 1500000, 4, 1170, 1187},
      {4, 10000000, 6, 1171, 1188},
      {17, 80000000, 6, 1184, 1188},
      // 999999999 x 10000 through single precision, cut to a multiple of 5000 (a double
      // computation gives 9999999990000).
      {18, 9999999825000LL, 1, 0, 0},
      {25, 9999999825000LL, 1, 0, 0},  // outside the catalogue: the closing row
  };
  for (const auto& c : cases) {
    HouseInfo h;
    h.HouseType = static_cast<HouseType>(c.kind);
    h.Seed = 345;
    // For the closing row, 999999999 becomes 1000000000 as a float. Times 10000 the nearest float
    // is 9999999827968, as floats of that size lie 1048576 apart. Cutting to a multiple of 5000
    // leaves 9999999825000.
    EXPECT_EQ(h.GetPrice(), c.price) << c.kind;
    EXPECT_EQ(h.GetPeoNum(), c.peonum);
    EXPECT_EQ(h.GetHouseTempInfo().nameid, c.nameid);
    EXPECT_EQ(h.GetHouseTempInfo().desid, c.desid);
    // The price draws use the house's seed, then the generator goes back to the clock.
    EXPECT_NE(rng.lastSeed, 345);
  }
  EXPECT_EQ(HouseManager::houseTempInfo_arr()[18].GetName(), "确  定");
  EXPECT_EQ(HouseManager::houseTempInfo_arr()[5].GetName(), "???");
}

// Each house takes two integer draws, kind before seed; swapping them would change every generated
// house. The scripted values differ per house, so a shift by one draw shows up.
TEST_F(HouseTest, SaleListDrawsKindThenSeed) {
  HouseManager m;
  for (int i = 0; i < 15; ++i) {
    rng.PushInt(i % 18);    // kind
    rng.PushInt(1000 + i);  // seed
  }
  m.GeneralSellList();
  ASSERT_EQ(m.selllist.size(), 15u);
  auto h3 = m.GetHouseInfo(3);
  ASSERT_NE(h3, nullptr);
  // House 3 is built in the round with i = 2, so it draws kind 2 and seed 1002. The enumerator
  // names count from 1 while the values count from 0, hence HouseType_3.
  EXPECT_EQ(h3->HouseType, HouseType::HouseType_3);
  EXPECT_EQ(h3->Seed, 1002);

  // The second batch gets ids 16 to 30. The old fifteen leave the registry too, so the count stays
  // at 15 while the key climbs to 30.
  m.GeneralSellList();  // replaces the houses on sale
  EXPECT_EQ(m.HouseKey(), 30);
  EXPECT_EQ(m.houseList.Count(), 15);
  EXPECT_EQ(m.selllist.front(), 16);
  EXPECT_EQ(m.selllist.back(), 30);
  EXPECT_EQ(m.GetHouseInfo(3), nullptr);
  CellItemList sale;
  m.GetSellHouseList(sale);
  EXPECT_EQ(sale.size(), 15u);

  // Ids 3 and 5 belong to the replaced batch, so no house stands behind them. The doubled 5 shows
  // that a removal takes out one occurrence and not all equal ids.
  m.selllist = {3, 5, 5};
  m.RemoveSellHouse(5);
  EXPECT_EQ(m.selllist, (std::vector<int32_t>{3, 5}));
  sale.clear();
  m.GetSellHouseList(sale);
  EXPECT_TRUE(sale.empty());  // ids without a house are skipped
}

// BuyHouse stamps the house and nothing more. The id stays on the sale list, so taking it off is a
// separate step for the caller.
TEST_F(HouseTest, BuyingSetsDayAndPriceOnly) {
  HouseManager m;
  auto h = m.GeneralHouseInfo();
  h->HouseType = HouseType::HouseType_5;
  m.selllist.push_back(h->HouseId);
  m.BuyHouse(*h, 12);
  EXPECT_EQ(h->BuyTime, 12);
  EXPECT_EQ(h->BuyPrice, 10000000);
  EXPECT_EQ(m.selllist, std::vector<int32_t>{h->HouseId});
  m.RemoveHouse(static_cast<const HouseInfo*>(nullptr));
  // The local shared pointer keeps the house alive after the registry lets go, so its id can still
  // be read on the next line.
  m.RemoveHouse(h.get());
  EXPECT_EQ(m.GetHouseInfo(h->HouseId), nullptr);
}

TEST_F(HouseTest, SectionTextsAndRoundTrip) {
  EXPECT_EQ(Houses().Save(), "<housemanager housekey=\"0\" >\n</housemanager>");
  HouseManager m;
  // GeneralHouseInfo draws the seed itself; scripting it makes the saved text predictable.
  rng.PushInt(345);
  auto h = m.GeneralHouseInfo();
  h->HouseType = HouseType::HouseType_5;
  m.selllist.push_back(1);
  const std::string text = m.Save();
  EXPECT_EQ(text,
            "<housemanager housekey=\"1\" >\n<houselist>\n<house id=\"1\" type=\"4\" seed=\"345\" buytime=\"0\" "
            "buyprice=\"0\" />\n</houselist>\n<selllist>1</selllist></housemanager>");
  HouseManager back;
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);

  // The key must survive even with no houses left, otherwise ids would start again from 1 after
  // loading.
  HouseManager keyOnly;
  keyOnly.Open(Parse("<housemanager housekey=\"7\" >\n</housemanager>"));
  EXPECT_EQ(keyOnly.Save(), "<housemanager housekey=\"7\" >\n</housemanager>");
}

TEST_F(HouseTest, ReaderBadInput) {
  HouseManager m;
  m.Open(
      Parse("<housemanager housekey=\"x\" other=\"1\"><houselist><house id=\"2\" type=\"3\" seed=\"9\" buytime=\"0\" "
            "buyprice=\"oops\"/><house id=\"2\" type=\"5\"/><h id=\"4\" type=\"44\"/></houselist>"
            "<selllist></selllist><junk/></housemanager>"));
  EXPECT_TRUE(log.Contains("有未读取的HouseManager属性：other"));
  EXPECT_TRUE(log.Contains("oops"));
  // The counter is raised to the highest stored id, so a new house never takes an old id.
  EXPECT_EQ(m.HouseKey(), 4);
  // Entries count by their place in the list and not by element name, so the h element becomes
  // house 4.
  EXPECT_EQ(m.houseList.Keys(), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(m.GetHouseInfo(2)->HouseType, HouseType::HouseType_4);  // the first of the two
  EXPECT_EQ(m.GetHouseInfo(2)->BuyPrice, 0);
  EXPECT_EQ(m.GetHouseInfo(4)->HouseType, HouseType::HouseType_1);  // kind 44 is skipped
  EXPECT_TRUE(log.Contains("houseinfo type=\"44\""));
  // An empty sale list text yields no ids at all, not a single id of 0.
  EXPECT_TRUE(m.selllist.empty());
}

using RecruitTest = StaffWorld;

// The costs fit base x (1 + 10 x rank / 66) with the fraction cut off. Rank 33 gives a factor of
// 6, so 10000 becomes 60000; rank 1 gives 1.1515..., so 100000 becomes 115151.
TEST_F(RecruitTest, ChannelCostsByStarRank) {
  struct Case {
    int rank;
    int costs[3];
  } cases[] = {
      {0, {10000, 50000, 100000}},
      {66, {110000, 550000, 1100000}},
      {1, {11515, 57575, 115151}},
      {10, {25151, 125757, 251515}},
      {33, {60000, 300000, 600000}},
      // Single precision: 1069697 (a double computation gives 1069696).
      {64, {106969, 534848, 1069697}},
  };
  for (const auto& c : cases) {
    // The cost function is static and takes no rank, so it reads the rank from the company at each
    // call; it has to be set before asking.
    Company().SetStarRank(c.rank);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(ZhaoPingManager::GetZhaoPingCost(static_cast<ZhaoPinType>(k)), c.costs[k]) << c.rank << "/" << k;
    }
  }
  EXPECT_EQ(ZhaoPingManager::GetZhaoPinName(ZhaoPinType::zp_wangluo), "发布网络招聘");
  EXPECT_EQ(ZhaoPingManager::GetZhaoPinDes(ZhaoPinType::zp_zhaopinhui), "吸引更多优秀的人投递简历");
}

TEST_F(RecruitTest, SectionIsEmpty) {
  ZhaoPingManager m;
  EXPECT_EQ(m.Save(), "");
  EXPECT_EQ(m.FileKey(), "zhaopingmanager");
}

// The lock is tested before anything else happens: no person id is used up and no random number is
// drawn, so a refused request leaves later results unchanged.
TEST_F(RecruitTest, LockedDepartmentGivesNobody) {
  EXPECT_EQ(ZhaoPingManager().RandomZhaoPinPeo(ZhaoPinType::zp_wangluo, DepType::kangle), nullptr);
  EXPECT_EQ(People().PeopleKey(), 0);
  EXPECT_EQ(rng.rangeCalls + rng.floatCalls, 0);
}

// Fixes the exact sequence of draws for one candidate. Adding, removing or moving a draw in the
// generator shifts all later values and breaks this test.
TEST_F(RecruitTest, LeafletCandidateDrawsInOrder) {
  Deps().GetDepartInfo(DepType::qianting)->level.SetValue(5);
  rng.PushInt(79);                                   // sex: below 80 % for the front desk: a woman
  // The first two weights cover 60 + 30 = 90, so 95 falls into the third band, which is gaozhong.
  rng.PushInt(95);                                   // education: weights 60, 30, 10 over 0..100 -> level 2
  for (int i = 0; i < 5; ++i) PushMean(rng);         // ability 20, looks 70, loyalty 100, conscience 90, health 100
  rng.PushInt(24);                                   // wage step
  rng.PushFloat(0.3f);                               // growth
  rng.PushInt(44);                                   // age
  rng.PushInt(360);                                  // day of birth
  // One draw per attribute in the same order as above, so 99 hits ability and 88 hits looks. The
  // values 0, 50 and 98 leave loyalty, conscience and health at their means.
  for (int v : {99, 88, 0, 50, 98}) rng.PushInt(v);  // 99 zeroes ability, 88 sets looks to 300
  rng.PushInt(495);                                  // surname
  rng.PushInt(4158);                                 // female given name
  PushMean(rng);                                     // height
  rng.PushInt(50);                                   // weight spread
  PushMean(rng);                                     // weight
  auto p = ZhaoPingManager().RandomZhaoPinPeo(ZhaoPinType::zp_chuandan, DepType::qianting);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Sex);
  EXPECT_EQ(p->XueLi, XueLiType::gaozhong);
  EXPECT_EQ(p->GetPeoAttr(PeoAttr::PeoAttr_nl), 0);
  EXPECT_EQ(p->GetPeoAttr(PeoAttr::PeoAttr_yz), 300);
  EXPECT_EQ(p->GetPeoAttr(PeoAttr::PeoAttr_zc), 100);
  EXPECT_EQ(p->GetPeoAttr(PeoAttr::PeoAttr_lx), 90);
  EXPECT_EQ(p->GetPeoAttr(PeoAttr::PeoAttr_jk), 100);
  // The wage step of 24 counts in hundreds: 200 + 24 x 100 = 2600. The department's level 5 adds
  // nothing here.
  EXPECT_EQ(p->GetBaseWages(), 200 + 2400);  // no training for leaflet candidates
  EXPECT_EQ(p->GrowthFactor, 0.3f);
  EXPECT_EQ(p->GetBirthday(), 44 * 360 + 360);
  EXPECT_EQ(p->SurnameId, 495);
  EXPECT_EQ(p->NameId, 4158);
  EXPECT_EQ(p->ShenGao, 160.1f);
  EXPECT_EQ(p->Deptype, DepType::qianting);
  // Empty queues prove that the generator used every scripted value; together with the field
  // checks this pins the number of draws as well as their order.
  EXPECT_TRUE(rng.ints.empty());
  EXPECT_TRUE(rng.floats.empty());

  // Registered but not active: the save holds the id in pmkey and no person.
  EXPECT_FALSE(p->IsActive);
  EXPECT_EQ(People().GetPeopleInfo(p->PeoPleID()), p);
  EXPECT_EQ(People().Save(), "<peoplemanager pmkey=\"1\" >\n<peoplelist>\n</peoplelist></peoplemanager>");
}

// Nothing is scripted, so the wages follow from the lower bounds alone and only the channel and
// the department level make the difference.
TEST_F(RecruitTest, OnlineAndJobFairCandidatesAreTrainedUpToTheLevel) {
  Deps().GetDepartInfo(DepType::qianting)->level.SetValue(5);
  // Unscripted draws take their lower bounds: wage step 35, education 0.
  auto online = ZhaoPingManager().RandomZhaoPinPeo(ZhaoPinType::zp_wangluo, DepType::qianting);
  ASSERT_NE(online, nullptr);
  // B + 500 L + 100 d - 500, then four trainings (levels 2 to 5) of 200 each.
  EXPECT_EQ(online->GetBaseWages(), 200 + 2500 + 3500 - 500 + 4 * 200);
  EXPECT_FLOAT_EQ(online->GrowthFactor, 0.2f);

  Deps().GetDepartInfo(DepType::qianting)->level.SetValue(1);
  auto fair = ZhaoPingManager().RandomZhaoPinPeo(ZhaoPinType::zp_zhaopinhui, DepType::qianting);
  ASSERT_NE(fair, nullptr);
  // At level 1 the level term 800 and the fixed -800 cancel out, leaving 200 + 6000 = 6200.
  EXPECT_EQ(fair->GetBaseWages(), 200 + 800 + 0 + 6000 - 800);  // level 1: no training
  EXPECT_FLOAT_EQ(fair->GrowthFactor, 0.4f);
  // Both candidates come from separate temporary managers, yet the ids run on from 1 to 2, since
  // people are registered with the company and not with the recruiter.
  EXPECT_EQ(fair->PeoPleID(), 2);
}

using ShareTest = StaffWorld;

TEST_F(ShareTest, NewShareElement) {
  GuPiaoCellInfo s;
  EXPECT_EQ(s.Save(),
            "<gupiaocell  type=\"0\" havenum=\"0\" sellrate=\"0\" buyrate=\"0\" isopen=\"0\" >\n\n</gupiaocell>");
  EXPECT_EQ(s.GetName(), "确  定");
  EXPECT_EQ(s.GetCurSellPrice(), 0);
  EXPECT_EQ(s.GetPriceByRate(5.0f), 0);
  EXPECT_EQ(s.GetInitNum(), 588);
  // Changing the type alone switches the initial number from 588 to 892, so it is looked up by
  // type and not kept from construction.
  s.GupiaoType = GuPiaoType::GuPiao_020;
  EXPECT_EQ(s.GetInitNum(), 892);
}

TEST_F(ShareTest, ChangeRatesAndSentinel) {
  struct Case {
    std::vector<std::pair<int, float>> points;
    int year;
    float rate;
  } cases[] = {
      {{{2022, 0.5f}, {2023, 0.8f}}, 2023, 0.2f},
      {{{2022, 0.5f}, {2023, 0.8f}}, 2024, -999.0f},
      {{{2022, 0.5f}, {2023, 0.8f}}, 2022, -999.0f},
      {{{2022, 0.1f}, {2022, 0.5f}, {2023, 0.8f}, {2023, 0.2f}}, 2023, -0.2f},  // later points win
      // A relative price of -1 the year before (a price of zero): no rate, the sentinel.
      {{{2022, -1.0f}, {2023, 0.5f}}, 2023, -999.0f},
      {{{2022, -1.0f}, {2023, -1.0f}}, 2023, -999.0f},
  };
  for (const auto& c : cases) {
    GuPiaoCellInfo s;
    for (auto [y, v] : c.points) s.PushHistoryData(y, v);
    EXPECT_FLOAT_EQ(s.GetSellCHangeRate(c.year), c.rate) << c.year;
  }
}

TEST_F(ShareTest, HistoryBoundMarksAndPercentCopies) {
  GuPiaoCellInfo s;
  // 150 years are pushed and 101 are kept, so the oldest 49 fall out at the front and year 50
  // becomes the first.
  for (int y = 1; y <= 150; ++y) s.PushHistoryData(y, 0.01f * static_cast<float>(y));
  ASSERT_EQ(s.historydatalist.size(), 101u);
  EXPECT_EQ(s.historydatalist.front().year, 50);
  EXPECT_EQ(s.historydatalist.back().year, 150);

  GuPiaoCellInfo t;
  // Sets the current rate and also appends a history point for the year; the 2022 pushed below is
  // therefore a second point for the same year.
  t.SetSellRate(2022, 0.25f);
  EXPECT_EQ(t.GetSellRate(), 0.25f);
  t.PushHistoryData(2022, 0.5f);
  t.PushBuyData(2022, 1);
  t.PushSellData(2022, 1);
  // Marks go to the first point of a year, whereas the change rate takes the last one.
  EXPECT_TRUE(t.historydatalist[0].isbuy);
  EXPECT_TRUE(t.historydatalist[0].issell);
  EXPECT_FALSE(t.historydatalist[1].isbuy);
  t.PushBuyData(2030, 1);  // no such year: nothing changes
  std::vector<GuPiaoPriceInfo> copy;
  t.GetHistorydatalist(copy);
  ASSERT_EQ(copy.size(), 2u);
  // The copy is scaled to percent for its reader, 0.25 to 25, while the stored history keeps the
  // plain fraction.
  EXPECT_EQ(copy[0].value, 25.0f);
  EXPECT_TRUE(copy[0].isbuy);
  EXPECT_EQ(t.historydatalist[0].value, 0.25f);
}

TEST_F(ShareTest, HoldingAndAverageRatePaid) {
  GuPiaoCellInfo s;
  s.BuyEvent(100, 0.5f);
  EXPECT_EQ(s.buyrate, 0.5f);
  EXPECT_EQ(s.GetShowNum(), 100);
  s.BuyEvent(100, 1.0f);
  // The paid rate is weighted by count: (100 x 0.5 + 100 x 1.0) / 200 = 0.75.
  EXPECT_FLOAT_EQ(s.buyrate, 0.75f);
  EXPECT_EQ(s.GetShowNum(), 200);
  // Selling the whole holding leaves no count to average over: the rate stays finite.
  s.BuyEvent(-200, 3.0f);
  EXPECT_FLOAT_EQ(s.buyrate, 0.75f);
  EXPECT_EQ(s.GetShowNum(), 0);

  s.AddHaveNum(-5);
  EXPECT_EQ(s.GetShowNum(), 0);
  // The stored count may go below zero; only the figure shown is held at 0.
  EXPECT_EQ(s.havenum.GetShowValue(), -5);
  s.BuyEvent(10, 0.2f);  // a holding of 0 or less counts as 0
  EXPECT_EQ(s.buyrate, 0.2f);
  // The shown 10 proves that the -5 was lifted to 0 before the purchase was added; otherwise 5
  // would remain.
  EXPECT_EQ(s.GetShowNum(), 10);
  s.SetHaveData(50);
  EXPECT_EQ(s.GetShowNum(), 0);
}

// Uses a seeded generator in place of the scripted one, since the walk needs many varied draws.
// The checks therefore test bounds and years, not exact values.
TEST_F(ShareTest, RandomWalkOfOneHundredYears) {
  platform::sys::SeededRandom seeded(1234);
  platform::sys::SetEngineRandom(&seeded);
  GuPiaoCellInfo s;
  // A point from year 1 is planted so that its absence afterwards shows that TestData2 clears the
  // history before filling it.
  s.PushHistoryData(1, 9.0f);
  s.TestData2();
  ASSERT_EQ(s.historydatalist.size(), 100u);
  for (size_t i = 0; i < 100; ++i) {
    EXPECT_EQ(s.historydatalist[i].year, 2022 + static_cast<int>(i));
    EXPECT_GE(s.historydatalist[i].value, -0.8f);
  }
  EXPECT_EQ(s.sellrate, 0.0f);
  EXPECT_TRUE(log.Contains("确  定: 0->0"));
  // The seeded generator is local to this test, so the engine must point back at the fixture's
  // generator before it goes out of scope.
  platform::sys::SetEngineRandom(&rng);
}

TEST_F(ShareTest, ElementTextAndReader) {
  GuPiaoCellInfo s;
  s.GupiaoType = GuPiaoType::GuPiao_003;
  // The count is larger than 32 bits can hold, so a narrower type in writer or reader would show
  // up in the text.
  s.havenum.SetValue(12345678901LL);
  s.sellrate = -0.5f;
  s.buyrate = 0.3333333f;
  s.IsOpen = true;
  s.PushHistoryData(2022, 0.25f);
  s.PushHistoryData(2023, -0.5f);
  // A count of 0 still sets the mark: the call itself marks the year, and the number is not part
  // of the saved point.
  s.PushBuyData(2023, 0);
  s.PushSellData(2023, 0);
  const std::string text = s.Save();
  EXPECT_EQ(text,
            "<gupiaocell  type=\"2\" havenum=\"12345678901\" sellrate=\"-0.5\" buyrate=\"0.3333333\" isopen=\"1\" >\n"
            "<historys>\n<p y=\"2022\" v=\"0.25\" />\n<p y=\"2023\" v=\"-0.5\" b=\"1\" s=\"1\" />\n</historys>\n"
            "\n</gupiaocell>");
  GuPiaoCellInfo back;
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);

  GuPiaoCellInfo odd;
  odd.Open(
      Parse("<gupiaocell type=\"x\" isopen=\"2\" sellrate=\"inf\" foo=\"1\"><historys><p y=\"7\" v=\"0.5\" b=\"0\"/>"
            "<p v=\"q\"/></historys><historys><p y=\"9\"/></historys></gupiaocell>"));
  EXPECT_TRUE(log.Contains("error: gupiao no read : foo"));
  EXPECT_EQ(odd.GupiaoType, GuPiaoType::GuPiao_001);
  // Only the open flag is judged by its value here, and 2 does not open the share; the b mark
  // below counts even with the value 0.
  EXPECT_FALSE(odd.IsOpen);
  EXPECT_EQ(odd.sellrate, 0.0f);
  ASSERT_EQ(odd.historydatalist.size(), 2u);  // only the first history list is read
  EXPECT_TRUE(odd.historydatalist[0].isbuy);  // a mark counts by its presence
  // A point without a year and with an unreadable value is still added, with both fields at 0, so
  // the list has two points.
  EXPECT_EQ(odd.historydatalist[1].year, 0);
  EXPECT_EQ(odd.historydatalist[1].value, 0.0f);
}
