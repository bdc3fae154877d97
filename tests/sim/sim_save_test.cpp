// Save sections of the simulation: exact text of the dining table, production manager and
// company elements, reading them back, and a full company round trip.
#include <cstdint>
#include <string>

#include "core/common/IDataManager.h"
#include "platform/sys/DateTime.h"
#include "sim/FenDianManager.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentManager.h"
#include "staff/YuLeManager.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Compares the XML text that tables, the production manager and the company write with exact
// strings, then reads text back and checks what survives. A round trip saves a prepared object,
// passes the text through Parse into Open of a second object, and saves that again; equal texts
// show that nothing written was lost. The reader tests instead feed hand-made text with bad or
// unknown parts and look at the state and the log. Parse reports a failure without stopping the
// caller, so a test that cannot go on must check the document itself.
platform::xml::Document Parse(const std::string& text) {
  auto doc = platform::xml::Document::Parse(text);
  EXPECT_TRUE(doc.ok()) << doc.error() << "\n" << text;
  return doc;
}

// The dish list of a new game: id is the number of the CaiType and v its level, so the eleven
// starting dishes stand at level 1. In a table's own cailist the same v is a quantity ordered.
const char* const kStartingCailist =
    "<cailist>\n<p id=\"0\" v=\"1\"/>\n<p id=\"1\" v=\"1\"/>\n<p id=\"1000\" v=\"1\"/>\n"
    "<p id=\"1001\" v=\"1\"/>\n<p id=\"2000\" v=\"1\"/>\n<p id=\"2001\" v=\"1\"/>\n"
    "<p id=\"2002\" v=\"1\"/>\n<p id=\"2003\" v=\"1\"/>\n<p id=\"2004\" v=\"1\"/>\n"
    "<p id=\"3000\" v=\"1\"/>\n<p id=\"3001\" v=\"1\"/>\n</cailist>\n";

class SaveTest : public SimFixture {};

TEST_F(SaveTest, DiningTableElement) {
  ProduceCellInfo table(ProductType::type_3);
  table.IsUnLock = true;
  table.HuoguoState = HuoGuoState::yongcan;
  table.peonum.SetValue(2);
  // The fractions are there to be lost: the writer cuts these timers to whole numbers, 12.9 to 12
  // and 17.9 to 17, where rounding would give 13 and 18.
  table.expendtime.SetValue(12.9f);
  table.diancaitime.SetValue(5.7f);
  table.yongcantime.SetValue(17.9f);
  table.curusetime.SetValue(3.5f);
  table.AddCaiInfo(CaiType::guodi_bp_1, 1);
  table.AddCaiInfo(CaiType::zhanliao_1, 2);
  table.IsHadClick = true;
  const std::string text = table.Save();
  // The comparison covers spacing too: two blanks before peonum, three before the closing bracket,
  // and no line break after the last tag.
  EXPECT_EQ(text,
            "<productinfo producttype=\"3\" expendtime=\"12\" huoguostate=\"2\"  peonum=\"2\" "
            "diancaitime=\"5\" yongcantime=\"17\" curusetime=\"3\"   >\n"
            "<cailist>\n<p id=\"0\" v=\"1\"/>\n<p id=\"1000\" v=\"2\"/>\n</cailist>\n"
            "</productinfo>");

  ProduceCellInfo read;
  read.Open(Parse(text).Root());
  // No attribute carries the unlocked flag; a table read from a section counts as unlocked.
  EXPECT_TRUE(read.IsUnLock);
  EXPECT_FALSE(read.IsHadClick);  // the tapped flag is not stored
  EXPECT_EQ(read.ProductType, ProductType::type_3);
  EXPECT_EQ(read.HuoguoState, HuoGuoState::yongcan);
  EXPECT_EQ(read.yongcantime.GetShowValue(), 17.0f);
  // The second text can match because the first already holds whole numbers, which are cut to
  // themselves.
  EXPECT_EQ(read.Save(), text);

  // A table without dishes writes no cailist element at all, not an empty one.
  ProduceCellInfo empty(ProductType::type_0);
  EXPECT_EQ(empty.Save(),
            "<productinfo producttype=\"0\" expendtime=\"0\" huoguostate=\"0\"  peonum=\"0\" "
            "diancaitime=\"0\" yongcantime=\"0\" curusetime=\"0\"   >\n</productinfo>");
}

TEST_F(SaveTest, DiningTableReaderSkipsWhatItCannotUse) {
  ProduceCellInfo read;
  // One fault of each kind: a state number without a state, a number that does not parse, an
  // unknown attribute and an unknown child. The valid curusetime comes last, so reading it shows
  // that the earlier ones did not stop the reader.
  read.Open(Parse("<productinfo producttype=\"4\" huoguostate=\"7\" peonum=\"x\" colour=\"red\" "
                  "curusetime=\"2\"><other/></productinfo>")
                .Root());
  EXPECT_EQ(read.ProductType, ProductType::type_4);
  EXPECT_EQ(read.HuoguoState, HuoGuoState::Null);  // no such state
  EXPECT_EQ(read.GetPeoNum(), 0);
  EXPECT_EQ(read.GetCurUseTime(), 2);
  EXPECT_TRUE(logs.Contains("有未读取的餐桌属性：colour"));
}

TEST_F(SaveTest, ProductionElementOfANewGame) {
  // Lists with nothing in them are left out, so the dishes are the sole list here. The arrival
  // timer of a new game stands at 5, not 0.
  EXPECT_EQ(pm().Save(), std::string("<producemanager producensize=\"0\"  keliucd=\"5\"  waitnum=\"0\">\n") +
                             kStartingCailist + "</producemanager>");
}

TEST_F(SaveTest, ProductionElementWithTablesItemsAndLevels) {
  // Type 2 is taken before type 0 so that the expected text shows the tables in the order they
  // were acquired, not sorted by number.
  OwnTable(ProductType::type_2);
  OwnTable(ProductType::type_0);
  OwnRobot();
  pm().UpLvlZhuangXiu(ProductItemType::men);
  pm().keliutimecd = 3.7f;
  pm().SetWaitNum(2);
  const std::string empty0 =
      "<productinfo producttype=\"2\" expendtime=\"0\" huoguostate=\"0\"  peonum=\"0\" "
      "diancaitime=\"0\" yongcantime=\"0\" curusetime=\"0\"   >\n</productinfo>";
  const std::string empty1 =
      "<productinfo producttype=\"0\" expendtime=\"0\" huoguostate=\"0\"  peonum=\"0\" "
      "diancaitime=\"0\" yongcantime=\"0\" curusetime=\"0\"   >\n</productinfo>";
  // Line breaks between the lists are uneven and part of the expected text: none follows the
  // closing productlist or zsproductlist tag. The arrival timer keeps its fraction, 3.7, unlike
  // the timers of a table.
  EXPECT_EQ(pm().Save(),
            "<producemanager producensize=\"2\"  keliucd=\"3.7\"  waitnum=\"2\">\n"
            "<productlist>\n" +
                empty0 + "\n" + empty1 +
                "\n</productlist>"
                "<zsproductlist>\n<zsproductinfo productype=\"0\" >\n</zsproductinfo>\n</zsproductlist>" +
                std::string(kStartingCailist) +
                "<zhuangxiulist>\n<p id=\"12\" v=\"1\"/>\n</zhuangxiulist>\n</producemanager>");
}

TEST_F(SaveTest, ProductionRoundTripKeepsQueueTimersTablesAndLevels) {
  OwnRobot();
  OwnBusiness(OtherProductType::huiyishi, 4);
  ProduceCellInfo* t = OwnTable(ProductType::type_6);
  t->AddCaiInfo(CaiType::caipin_3, 4);
  t->HuoguoState = HuoGuoState::jiesuan;
  t->curusetime.SetValue(7.9f);
  // Unlocked with true, the table starts under construction with 10 seconds to go, which the last
  // check finds again after reading.
  pm().UnLockProduce(std::make_shared<ProduceCellInfo>(ProductType::type_1), true);
  pm().UpLvlCai(CaiType::caipin_3);
  pm().UpLvlZhuangXiu(ProductItemType::diban);
  pm().SetWaitNum(3);
  // 8.25 has an exact binary form, so the value read back can be compared for plain equality.
  pm().keliutimecd = 8.25f;
  const std::string text = pm().Save();

  CompanyManager other;
  // A business reaches level 4 from star rank 3 on; the company is read before its sections.
  other.SetStarRank(3);
  ProduceManager& read = *other.ProduceM();
  read.Open(Parse(text).Root());
  EXPECT_EQ(read.Save(), text);
  EXPECT_EQ(read.GetWaitNum(), 3);
  EXPECT_EQ(read.keliutimecd, 8.25f);
  EXPECT_TRUE(read.IsBuyAutoJieSuan());
  EXPECT_EQ(read.GetOtherProductAddRate(), 12 + 4);
  EXPECT_EQ(read.GetCaiLvl(CaiType::caipin_3), 2);
  EXPECT_EQ(read.GetProduceInfo(ProductType::type_6)->GetCurUseTime(), 7);
  EXPECT_EQ(read.GetProduceInfo(ProductType::type_1)->GetExpendTime(), 10);
}

// Reading a section over a game already held (another slot opened after the first) leaves
// nothing of that game: every list holds what the file holds, diamond items included.
TEST_F(SaveTest, ProductionReaderReplacesEveryListOfTheGameHeldBefore) {
  OwnRobot();
  OwnBusiness(OtherProductType::huiyishi, 4);
  pm().UnLockProduce(std::make_shared<ProduceCellInfo>(ProductType::type_1), true);
  pm().UpLvlZhuangXiu(ProductItemType::diban);
  ASSERT_TRUE(pm().IsBuyAutoJieSuan());
  // The section names no list but cailist. The missing lists must come out empty rather than keep
  // the old entries, and the eleven starting dishes must give way to the single one given.
  pm().Open(Parse("<producemanager waitnum=\"1\"><cailist><p id=\"0\" v=\"2\"/></cailist></producemanager>").Root());
  EXPECT_FALSE(pm().IsBuyAutoJieSuan());
  EXPECT_EQ(pm().zsproducelist.Count(), 0);
  EXPECT_EQ(pm().otherproducelist.Count(), 0);
  EXPECT_EQ(pm().producelist.Count(), 0);
  EXPECT_EQ(pm().zhuanxiulist.Count(), 0);
  EXPECT_EQ(pm().cailist.Count(), 1);
}

TEST_F(SaveTest, ProductionReaderIgnoresTheSizeAttributeAndUnknownParts) {
  // The size attribute claims 5 tables while the list offers three elements, of which one is
  // usable; the count has to come from the elements. The dishes after the unknown element must
  // still be read.
  const std::string text =
      "<producemanager producensize=\"5\" keliucd=\"2.5\" waitnum=\"1\" extra=\"1\">"
      "<productlist><productinfo producttype=\"3\"/><productinfo producttype=\"3\"/>"
      "<productinfo producttype=\"40\"/></productlist><mystery/>"
      "<cailist><p id=\"0\" v=\"2\"/></cailist></producemanager>";
  pm().Open(Parse(text).Root());
  EXPECT_EQ(pm().producelist.Count(), 1);  // a repeated or unknown table type is dropped
  EXPECT_NE(pm().GetProduceInfo(ProductType::type_3), nullptr);
  EXPECT_EQ(pm().keliutimecd, 2.5f);
  EXPECT_EQ(pm().GetWaitNum(), 1);
  EXPECT_EQ(pm().cailist.Count(), 1);
  EXPECT_TRUE(logs.Contains("有未使用的producemanager属性"));
}

TEST_F(SaveTest, CompanyElementHeadListsAndNestedSectionsInOrder) {
  const std::string head =
      "<companymanager money=\"10000\" sw=\"0\" zs=\"5\" lvl=\"0\"  name=\"山城老火锅\"  "
      "jiasutime=\"0\" >\n";
  // A function rather than a string, because the sections have to be saved afresh for the second
  // comparison, after the rank and other values have changed. The order of the calls is the order
  // required in the file.
  const auto nested = [this] {
    return company->DepartmentM()->Save() + "\n" + company->YuleM()->Save() + "\n" + company->DaiKuanM()->Save() +
           "\n" + company->TaskM()->Save() + "\n" + company->FendianM()->Save() + "\n" + company->ProduceM()->Save() +
           "\n";
  };
  EXPECT_EQ(company->Save(), head + nested() + "</companymanager>");

  // The date, the ad counts and the rating records are missing from the first text and appear once
  // they are set. 1218 is month times 100 plus day, so 18 December.
  company->TodayDate = 1218;
  company->AddZCAdsCount(ZiChanType::money, 2);
  company->AddPingJiRecord2(1, 30);
  company->jiasutime.SetValue(99.9f);
  company->SetStarRank(3);
  company->AddSW(250);
  EXPECT_EQ(company->Save(),
            "<companymanager money=\"10000\" sw=\"250\" zs=\"5\" lvl=\"3\"  name=\"山城老火锅\"  "
            "jiasutime=\"99\" todaydate=\"1218\" >\n"
            "<zcadscountlist>\n<p id=\"0\" v=\"2\"/>\n</zcadscountlist>\n\n"
            "<pingjirecordlist>\n<p id=\"1\" v=\"30\"/>\n</pingjirecordlist>\n\n" +
                nested() + "</companymanager>");
}

TEST_F(SaveTest, CompanyNameIsCleanedWhenWrittenSoTheFileAlwaysParses) {
  struct Case {
    std::string name;
    std::string written;
  };
  // One dash replaces one bad character, not one byte: the three bytes of U+FFFE or of the
  // surrogate give a single dash. In the broken sequence the lead byte alone is replaced and the
  // bracket after it stays. The control character literal is split because a hex escape would
  // otherwise take the following B as another digit.
  const Case cases[] = {
      {"<老&火'锅\">", "-老-火-锅--"},
      {"A\x01"
       "B\tC",
       "A-B-C"},                                   // control characters
      {"火\xEF\xBF\xBE锅\xEF\xBF\xBF", "火-锅-"},  // U+FFFE, U+FFFF
      {"x\xC3(y", "x-(y"},                         // a broken UTF-8 sequence
      {"\xED\xA0\x80z", "-z"},                     // a surrogate code point
  };
  for (const Case& c : cases) {
    company->SetName(c.name);
    const std::string text = company->Save();
    auto doc = Parse(text);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.Root().AttributeOr("name", "?"), c.written);
    EXPECT_EQ(company->GetName(), c.name);  // the name in memory stays as typed
  }
}

TEST_F(SaveTest, CompanyNameCleaningOfTheInterfaceIsUsedAndTheFileStillParses) {
  // The interface's cleaning masks words; one that leaves markup in place cannot break the
  // file either.
  SimHooks::Table hooks;
  // One name is masked and any other gets two markup characters appended. The second name shows
  // that the writer's own replacement still runs after the hook, turning them into two dashes.
  hooks.cleanName = [](const std::string& n) { return n == "坏词店" ? std::string("**店") : n + "&<"; };
  SimHooks::Install(std::move(hooks));
  company->SetName("坏词店");
  EXPECT_EQ(Parse(company->Save()).Root().AttributeOr("name", "?"), "**店");
  company->SetName("好店");
  EXPECT_EQ(Parse(company->Save()).Root().AttributeOr("name", "?"), "好店--");
}

TEST_F(SaveTest, CompanyReaderLogsUnknownPartsAndKeepsRanksAndTimersInRange) {
  const std::string text =
      "<companymanager money=\"-100000000000\" lvl=\"99\" jiasutime=\"-5\" colour=\"red\" "
      "sw=\"abc\"><shares/></companymanager>";
  // A value set beforehand shows that the unreadable sw leaves the held number alone instead of
  // setting it to 0.
  company->SetSW(7);
  company->Open(Parse(text).Root());
  EXPECT_EQ(company->GetMoney(), 0);  // money never falls below 0 in play
  EXPECT_EQ(company->GetStarRank(), 66);
  EXPECT_EQ(company->jiasutime.GetShowValue(), 0.0f);
  // Each value held to its range says so in a line naming it.
  EXPECT_TRUE(logs.Contains("companymanager money=\"-100000000000\""));
  EXPECT_TRUE(logs.Contains("companymanager lvl=\"99\""));
  // The closing quote is left out of the search, so the match does not depend on how many decimals
  // are printed after the 5.
  EXPECT_TRUE(logs.Contains("companymanager jiasutime=\"-5"));
  EXPECT_EQ(company->GetSW(), 7);
  EXPECT_TRUE(logs.Contains("有未读取的公司属性：colour"));
  EXPECT_TRUE(logs.Contains("有未读取的公司列表：shares"));
}

TEST_F(SaveTest, FullCompanyRoundTrip) {
  const auto day = *platform::sys::DateTime::FromParts(2026, 12, 18, 10);
  // The day is set before ad counts and task progress are added, since a change of day replaces
  // the tasks and clears the ad counts.
  company->UpdateTodayInfo(day);
  company->SetMoney(123456789012LL);
  company->SetSW(4321);
  company->SetZhuanShi(77);
  company->SetStarRank(5);
  company->SetName("川味 & 老店");
  company->jiasutime.SetValue(1234.6f);
  company->AddZCAdsCount(ZiChanType::sw, 4);
  company->AddPingJiRecord2(2, 9);
  tasks().AddTaskCount(TaskType::task_uplvlguodi, 5);
  // Entry 9 is the second task_uplvlguodi task: target 5, reached by the line above, and worth
  // 3500 at rank 0. The claim comes after SetMoney, which would otherwise overwrite the payment.
  tasks().taskList[9]->LingQuReward();
  company->FendianM()->BeginExpendFenDian(FenDianType::type_3);
  OwnRobot();
  OwnBusiness(OtherProductType::qipai, 3);
  ProduceCellInfo* t = OwnTable(ProductType::type_0);
  t->AddCaiInfo(CaiType::guodi_bp_2, 1);
  t->HuoguoState = HuoGuoState::diancai;
  t->diancaitime.SetValue(6.0f);
  pm().UnLockProduce(std::make_shared<ProduceCellInfo>(ProductType::type_5), true);
  pm().UpLvlCai(CaiType::guodi_bp_1);
  pm().UpLvlZhuangXiu(ProductItemType::canju);
  pm().SetWaitNum(1);
  const std::string text = company->Save();

  CompanyManager loaded;
  loaded.Init();
  loaded.Open(Parse(text).Root());
  // The name comes back cleaned; everything else as it was.
  EXPECT_EQ(loaded.GetName(), "川味 - 老店");
  // The typed name is put back so that Save has to clean it again and arrive at the same text.
  loaded.SetName(company->GetName());
  EXPECT_EQ(loaded.Save(), text);
  EXPECT_EQ(loaded.GetMoney(), 123456789012LL + 3500);  // the claimed task paid 3500
  EXPECT_EQ(loaded.GetStarRank(), 5);
  EXPECT_EQ(loaded.GetJiaSuTime(), 1234);
  EXPECT_EQ(loaded.TodayDate, 1218);
  EXPECT_EQ(loaded.GetZCAdsCount(ZiChanType::sw), 4);
  EXPECT_EQ(loaded.GetPingJiTime(2), 9);
  EXPECT_TRUE(loaded.TaskM()->taskList[9]->IsLingQu);
  // This 3500 is the time left on the branch and has nothing to do with the task reward of the
  // same size.
  EXPECT_EQ(loaded.FendianM()->GetExpendTime(FenDianType::type_3), 3500);
  // The table still under construction counts as well as the one in use.
  EXPECT_EQ(loaded.ProduceM()->producelist.Count(), 2);
  EXPECT_EQ(loaded.ProduceM()->GetWaitNum(), 1);
}

}  // namespace
