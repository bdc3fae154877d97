// Slot files edited by hand (digest recomputed, as a player with a text editor would): every
// value the game cannot produce is skipped or held to its range with a line naming section,
// attribute and value, through the real load path; the next save writes a clean file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataManager.h"
#include "core/StrHadle.h"
#include "core/TimeCdManager.h"
#include "core/common/DataEnum.h"
#include "core/common/LoadCheck.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "staff/DaiKuanCellInfo.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/YuLeManager.h"
#include "tests/support/GameDataFixture.h"

namespace storage = platform::storage;
using platform::sys::LogCapture;
using platform::sys::LogLevel;

namespace {

std::string WithFreshTail(const std::string& text) {
  std::string body = text.substr(0, text.size() - 58);
  return body + "<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>\n</zorvik>";
}

// Replaces the first `from` found after the first `anchor`; the text unchanged (and the test
// failing on its expectations) when either is missing.
std::string ReplaceAfter(const std::string& s, const std::string& anchor, const std::string& from,
                         const std::string& to) {
  const size_t a = s.find(anchor);
  if (a == std::string::npos) return s;
  const size_t p = s.find(from, a);
  if (p == std::string::npos) return s;
  std::string t = s;
  t.replace(p, from.size(), to);
  return t;
}

// The element `<name ...>...</name>` (first one) of the text.
std::string Element(const std::string& s, const std::string& name) {
  const size_t a = s.find("<" + name);
  if (a == std::string::npos) return {};
  const std::string close = "</" + name + ">";
  const size_t b = s.find(close, a);
  return b == std::string::npos ? std::string() : s.substr(a, b + close.size() - a);
}

std::string Duplicate(const std::string& s, const std::string& name, const std::string& edit_from,
                      const std::string& edit_to) {
  std::string copy = Element(s, name);
  const size_t p = copy.find(edit_from);
  if (p != std::string::npos) copy.replace(p, edit_from.size(), edit_to);
  const size_t end = s.find("</" + name + ">") + name.size() + 3;
  std::string t = s;
  t.insert(end, "\n" + copy);
  return t;
}

// The slot text before the edit, for checks that compare with it.
std::string g_good;

int Count(const std::string& s, const std::string& part) {
  int n = 0;
  for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
  return n;
}

CompanyManager& Company(GameDataManager& d) { return *d.CompanyM(); }
ProduceManager& Produce(GameDataManager& d) { return *d.CompanyM()->ProduceM(); }

// A game in which every checked section has entries: a busy table with an order, the day's
// tasks, a store being built, a loan, a trip counter, a staffed department, people, a house.
void PlaySomething(GameDataManager& d) {
  CompanyManager& c = Company(d);
  c.SetMoney(50000);
  c.SetZhuanShi(5);
  c.SetSW(1000);
  c.SetStarRank(3);
  auto table = std::make_shared<ProduceCellInfo>(ProductType::type_0);
  Produce(d).UnLockProduce(table, false);
  table->RandomKeRen();
  c.TaskM()->GeneralTaskList();
  c.FendianM()->BeginExpendFenDian(FenDianType::type_1);
  auto loan = std::make_shared<DaiKuanCellInfo>();
  loan->DaiKuanType = DaiKuanType::type_2;
  c.DaiKuanM()->ConfirmDaiKuan(loan, c);
  c.YuLeM()->AddLvYouProcess(YuLeType::yunnan, 2);
  auto a = d.PeopleM()->GeneralPeopleInfo(true);
  auto b = d.PeopleM()->GeneralPeopleInfo(true);
  c.DepartmentM()->GetDepartInfo(DepType::qianting)->staffList = {a->PeoPleID(), b->PeoPleID()};
  d.HouseM()->GeneralHouseInfo();
  c.AddZCAdsCount(ZiChanType::zs, 3);
}

struct EditCase {
  const char* name;
  std::function<std::string(const std::string&)> edit;  // on the saved slot text
  const char* line;                                     // part of the expected error line
  std::function<void(GameDataManager&)> check;          // state after the load
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditedSlotTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditedSlotTest, LoadsToAStateTheGameCouldMakeAndSavesBackClean) {
  const EditCase& tc = GetParam();
  GameDataFixture game;
  GameDataManager& d = game.Data();
  PlaySomething(d);
  ASSERT_TRUE(d.SaveFile(0));
  const std::string path = storage::DataFolder() + "/mavelo_0.xml";
  const std::string good = storage::ReadText(path).value_or("");
  g_good = good;
  const std::string edited = WithFreshTail(tc.edit(good));
  ASSERT_NE(edited, WithFreshTail(good)) << "the edit found nothing to change";
  ASSERT_TRUE(storage::WriteText(path, edited));

  d.NewGame();
  {
    LogCapture log;
    ASSERT_EQ(d.OpenFile(0), 0);
    EXPECT_TRUE(log.Contains(tc.line)) << "no line with: " << tc.line;
    tc.check(d);
  }
  // The next save writes only what the game could have written: reading it back is silent
  // and saving again gives the same text.
  ASSERT_TRUE(d.SaveFile(0));
  const std::string saved = storage::ReadText(path).value_or("");
  d.NewGame();
  LogCapture log;
  ASSERT_EQ(d.OpenFile(0), 0);
  for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  tc.check(d);
  EXPECT_EQ(d.SaveFileText(), saved);
}

const char* kMenu = "</productlist>";  // the menu levels follow the tables

std::string CaseName(const ::testing::TestParamInfo<EditCase>& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// Appends `text` to the body of the first `<name ...>` element.
std::string AppendTo(const std::string& s, const std::string& name, const std::string& text) {
  return ReplaceAfter(s, "<" + name, "</" + name + ">", text + "</" + name + ">");
}

std::string Repeat(const std::string& part, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += part;
  return out;
}

const char* kTask = "<task id=\"1\" rewardtype=\"0\" rewardvalue=\"1\" maxprocess=\"777\"  />\n";
const char* kBusiness =
    "<otherproductlist>\n<otherproductinfo productype=\"0\" level=\"{0}\" expendtime=\"0\"  "
    "uplvltime=\"{1}\" >\n</otherproductinfo>\n</otherproductlist>";

std::string Business(int level, int uplvltime) {
  std::string item = kBusiness;
  item.replace(item.find("{0}"), 3, std::to_string(level));
  item.replace(item.find("{1}"), 3, std::to_string(uplvltime));
  return item;
}

OtherProductInfo* FirstBusiness(GameDataManager& d) {
  return Produce(d).GetOtherProduceInfo(static_cast<OtherProductType>(0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditedSlotTest,
    ::testing::Values(
        EditCase{"dish id naming no dish",
                 [](const std::string& s) {
                   return ReplaceAfter(s, kMenu, "<cailist>\n",
                                       "<cailist>\n<p id=\"99999\" v=\"3\"/>\n<p id=\"-5\" v=\"1\"/>\n");
                 },
                 "producemanager cailist id 99999=\"99999\": names no menu item",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetCaiLvl(static_cast<CaiType>(99999)), 0);
                   EXPECT_EQ(Produce(d).GetCaiLvl(static_cast<CaiType>(-5)), 0);
                   EXPECT_EQ(Produce(d).cailist.Count(), 11);
                 }},
        EditCase{"dish level beyond every cap",
                 [](const std::string& s) {
                   return ReplaceAfter(s, kMenu, "<p id=\"2000\" v=\"1\"/>", "<p id=\"2000\" v=\"2147483647\"/>");
                 },
                 "producemanager cailist id 2000=\"2147483647\": out of range, 12 used",
                 [](GameDataManager& d) {
                   // Held to the cap of the slot's star rank 3, below the top rank's 201.
                   EXPECT_EQ(Produce(d).GetCaiLvl(CaiType::caipin_1), 12);
                   // The starting dishes score 47 at level 1; 土豆 at 12 scores 2 + 11 instead of 2.
                   EXPECT_EQ(Produce(d).GetMeiShiScore(), 58);
                 }},
        EditCase{"dish level zero",
                 [](const std::string& s) {
                   return ReplaceAfter(s, kMenu, "<p id=\"2000\" v=\"1\"/>", "<p id=\"2000\" v=\"0\"/>");
                 },
                 "producemanager cailist id 2000=\"0\": below 1, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetCaiLvl(CaiType::caipin_1), 0); }},
        EditCase{"negative servings in a table's order",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "<cailist>\n", "<cailist>\n<p id=\"2001\" v=\"-100000\"/>\n");
                 },
                 "productinfo cailist id 2001=\"-100000\": below 1, skipped",
                 [](GameDataManager& d) {
                   ProduceCellInfo* cell = Produce(d).GetProduceInfo(ProductType::type_0);
                   ASSERT_NE(cell, nullptr);
                   EXPECT_GT(cell->GetBaseCaiPrice(), 0);
                   EXPECT_GT(cell->GetFinalCaiPrice(), 0);
                 }},
        EditCase{"guests beyond the largest group",
                 [](const std::string& s) { return ReplaceAfter(s, "<productinfo", "peonum=\"", "peonum=\"-3"); },
                 "productinfo peonum=\"-3",
                 [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetProduceInfo(ProductType::type_0)->GetPeoNum(), 0); }},
        EditCase{"table build time beyond the table's",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "expendtime=\"0\"", "expendtime=\"99999999\"");
                 },
                 "productinfo expendtime=\"1E+08\": out of range",
                 [](GameDataManager& d) {
                   ProduceCellInfo* cell = Produce(d).GetProduceInfo(ProductType::type_0);
                   EXPECT_EQ(cell->GetExpendTime(), cell->GetConfigInfo().unlocktime);
                 }},
        EditCase{"task of an unknown kind",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<tasklist>", "<task id=\"",
                                       "<task id=\"99\" rewardtype=\"0\" rewardvalue=\"1\" "
                                       "maxprocess=\"1\"  />\n<task id=\"");
                 },
                 "task id=\"99\": outside 0..17, skipped",
                 [](GameDataManager& d) {
                   for (const auto& task : Company(d).TaskM()->taskList) EXPECT_LT(EnumInt(task->TaskId), 18);
                 }},
        EditCase{
            "negative task reward",
            [](const std::string& s) { return ReplaceAfter(s, "<tasklist>", "rewardvalue=\"", "rewardvalue=\"-1000"); },
            "task rewardvalue=\"-1000",
            [](GameDataManager& d) {
              for (const auto& task : Company(d).TaskM()->taskList) EXPECT_GE(task->GetRewardValue(), 0);
            }},
        EditCase{
            "negative queue length",
            [](const std::string& s) { return ReplaceAfter(s, "<producemanager", "waitnum=\"0\"", "waitnum=\"-7\""); },
            "producemanager waitnum=\"-7\": out of range, 0 used",
            [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetWaitNum(), 0); }},
        EditCase{"branch store with negative days",
                 [](const std::string& s) { return ReplaceAfter(s, "<fendianlist>", "v=\"", "v=\"-5\" x=\""); },
                 "fendianmanager fendianlist id 1=\"-5\": negative days, skipped",
                 [](GameDataManager& d) { EXPECT_TRUE(Company(d).FendianM()->fendianlist.empty()); }},
        EditCase{"loan of an unknown kind",
                 [](const std::string& s) { return ReplaceAfter(s, "<daikuanlist>", "id=\"2\"", "id=\"999\""); },
                 "daikuaninfo id=\"999\": outside 0..21, skipped",
                 [](GameDataManager& d) { EXPECT_TRUE(Company(d).DaiKuanM()->daikuanList.empty()); }},
        EditCase{"loan with more instalments than its term",
                 [](const std::string& s) { return ReplaceAfter(s, "<daikuanlist>", "time=\"", "time=\"999"); },
                 "daikuaninfo time=\"999",
                 [](GameDataManager& d) {
                   auto loan = Company(d).DaiKuanM()->GetDaiKuanInfo(DaiKuanType::type_2);
                   ASSERT_NE(loan, nullptr);
                   EXPECT_EQ(loan->GetTime(), loan->GetTotalTime());
                 }},
        EditCase{"leisure trip of an unknown kind",
                 [](const std::string& s) { return ReplaceAfter(s, "<lvyouprocesslist>", "id=\"", "id=\"999\" x=\""); },
                 "map <lvyouprocesslist>: id 999 out of range",
                 [](GameDataManager& d) { EXPECT_TRUE(Company(d).YuLeM()->lvyouProcesslist.empty()); }},
        EditCase{"house of an unknown type",
                 [](const std::string& s) { return ReplaceAfter(s, "<houselist>", "type=\"", "type=\"999\" x=\""); },
                 "houseinfo type=\"999\": outside 0..17, skipped",
                 [](GameDataManager& d) {
                   for (const auto& [id, h] : d.HouseM()->houseList) EXPECT_LT(static_cast<int>(h->HouseType), 18);
                 }},
        EditCase{"department of an unknown type",
                 [](const std::string& s) { return ReplaceAfter(s, "<deplist>", "deptype=\"0\"", "deptype=\"999\""); },
                 "depinfo deptype=\"999\": outside 0..7, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).DepartmentM()->depList.Count(), 0); }},
        EditCase{"department level 999",
                 [](const std::string& s) { return ReplaceAfter(s, "<deplist>", "level=\"1\"", "level=\"999\""); },
                 "depinfo level=\"999\": out of range, 99 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Company(d).DepartmentM()->GetDepartInfo(DepType::qianting)->GetLevel(), 99);
                 }},
        EditCase{"department level -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<deplist>", "level=\"1\"", "level=\"-1\""); },
                 "depinfo level=\"-1\": out of range, 1 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Company(d).DepartmentM()->GetDepartInfo(DepType::qianting)->GetLevel(), 1);
                 }},
        EditCase{"staff list with an unknown and a repeated person",
                 [](const std::string& s) { return ReplaceAfter(s, "<stafflist>", "1,2", "1,2,1,77"); },
                 "depinfo stafflist id=\"77\": names no person",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Company(d).DepartmentM()->GetDepartInfo(DepType::qianting)->staffList,
                             (std::vector<int32_t>{1, 2}));
                 }},
        EditCase{"person education and department 999",
                 [](const std::string& s) {
                   return ReplaceAfter(ReplaceAfter(s, "<peoplelist>", "xueli=\"", "xueli=\"999\" x=\""),
                                       "<peoplelist>", "dep=\"", "dep=\"999\" y=\"");
                 },
                 "peopleinfo xueli=\"999\": outside 0..8, skipped",
                 [](GameDataManager& d) {
                   for (const auto& [id, p] : d.PeopleM()->peopleList) {
                     EXPECT_LT(static_cast<int>(p->XueLi), 9);
                     EXPECT_LT(static_cast<int>(p->Deptype), 8);
                   }
                 }},
        EditCase{"person with a repeated id",
                 [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "<p i=\"2\"", "<p i=\"1\""); },
                 "人物编号重复，已跳过：1", [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->peopleList.Count(), 1); }},
        EditCase{"star rank 999",
                 [](const std::string& s) { return ReplaceAfter(s, "<companymanager", "lvl=\"3\"", "lvl=\"999\""); },
                 "companymanager lvl=\"999\": out of range, 66 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetStarRank(), 66); }},
        EditCase{"star rank -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<companymanager", "lvl=\"3\"", "lvl=\"-1\""); },
                 "companymanager lvl=\"-1\": out of range, 0 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetStarRank(), 0); }},
        EditCase{"double-speed time 1e30",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<companymanager", "jiasutime=\"0\"", "jiasutime=\"1e30\"");
                 },
                 "companymanager jiasutime=\"1E+30\": out of range, 7200 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).jiasutime.GetShowValue(), 7200.0f); }},
        EditCase{"double-speed time -1",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<companymanager", "jiasutime=\"0\"", "jiasutime=\"-1\"");
                 },
                 "companymanager jiasutime=\"-1",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).jiasutime.GetShowValue(), 0.0f); }},
        EditCase{"negative diamonds",
                 [](const std::string& s) { return ReplaceAfter(s, "<companymanager", "zs=\"5\"", "zs=\"-995\""); },
                 "companymanager zs=\"-995\": out of range, 0 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetZhuanShi(), 0); }},
        EditCase{"more rewarded ads than a day allows",
                 [](const std::string& s) { return ReplaceAfter(s, "<zcadscountlist>", "v=\"3\"", "v=\"999\""); },
                 "companymanager zcadscountlist id 2=\"999\": out of range, 30 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetZCAdsCount(ZiChanType::zs), 30); }},
        EditCase{"second company section",
                 [](const std::string& s) { return Duplicate(s, "companymanager", "zs=\"5\"", "zs=\"900\""); },
                 "zorvik: repeated <companymanager>, the first is used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetZhuanShi(), 5); }},
        EditCase{"second people section",
                 [](const std::string& s) { return Duplicate(s, "peoplemanager", "<p i=\"1\"", "<p i=\"9\""); },
                 "zorvik: repeated <peoplemanager>, the first is used",
                 [](GameDataManager& d) {
                   EXPECT_NE(d.PeopleM()->GetPeopleInfo(1), nullptr);
                   EXPECT_EQ(d.PeopleM()->GetPeopleInfo(9), nullptr);
                 }},
        EditCase{"second task list",
                 [](const std::string& s) { return Duplicate(s, "tasklist", "rewardvalue=\"", "rewardvalue=\"7"); },
                 "taskmanager: repeated <tasklist>",
                 [](GameDataManager& d) {
                   EXPECT_EQ(static_cast<int>(Company(d).TaskM()->taskList.size()), Count(g_good, "<task "));
                   for (const auto& task : Company(d).TaskM()->taskList)
                     EXPECT_NE(std::to_string(task->GetRewardValue())[0], '7');
                 }}),
    CaseName);

// Values of kinds the game bounds by what it draws, by the star rank the file holds (3 in
// this slot) or by the next id it must be able to hand out.
INSTANTIATE_TEST_SUITE_P(
    Held, EditedSlotTest,
    ::testing::Values(
        EditCase{"company name longer than the name box takes",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<companymanager", "name=\"",
                                       "name=\"" + std::string(19, 'x') + "汤" + std::string(200000, 'y'));
                 },
                 "companymanager name=\"xxxxxxxxxxxxxxxxxxx汤...\": 200025 characters, the first 20 kept",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).GetName(), std::string(19, 'x') + "汤"); }},
        EditCase{"dish level past the rank's cap",
                 [](const std::string& s) {
                   return ReplaceAfter(s, kMenu, "<p id=\"2000\" v=\"1\"/>", "<p id=\"2000\" v=\"13\"/>");
                 },
                 "producemanager cailist id 2000=\"13\": out of range, 12 used",
                 [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetCaiLvl(CaiType::caipin_1), 12); }},
        EditCase{"person name of 200 kB",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<peoplelist>", "dep=\"", "nst=\"" + std::string(200000, 'n') + "\" dep=\"");
                 },
                 "peopleinfo nst=\"nnnnnnnnnnnnnnnnnnnn...\": 200000 characters, the first 20 kept",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->NameStr, std::string(20, 'n')); }},
        EditCase{"ad wait of 10^9 seconds",
                 [](const std::string& s) {
                   return AppendTo(s, "timecdmanager", "<cdlist>\n<p id=\"0\" v=\"1000000000\"/>\n</cdlist>\n");
                 },
                 "timecdmanager cdlist id 0=\"1E+09\": out of range, 121 used",
                 [](GameDataManager& d) { EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::money_ads), 121.0f); }},
        EditCase{"tenfold time past its limit and a tap wait of an hour",
                 [](const std::string& s) {
                   return AppendTo(s, "timecdmanager",
                                   "<cdlist>\n<p id=\"3\" v=\"14401\"/>\n<p id=\"4\" v=\"3600\"/>\n</cdlist>\n");
                 },
                 "timecdmanager cdlist id 3=\"14401\": out of range, 14400 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_ads), 14400.0f);
                   EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_cd), 1.001f);
                 }},
        EditCase{"February 31 as today",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<companymanager", "jiasutime=\"0\" ", "jiasutime=\"0\" todaydate=\"231\" ");
                 },
                 "companymanager todaydate=\"231\": not a month and day, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).TodayDate, 0); }},
        EditCase{"five thousand tasks",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<tasklist>", "<task ", Repeat(kTask, 5033) + "<task ");
                 },
                 "tasks, more than the 48 of a day, the first 48 kept",
                 [](GameDataManager& d) {
                   const auto& tasks = Company(d).TaskM()->taskList;
                   ASSERT_EQ(static_cast<int>(tasks.size()), TaskManager::kMostTasks);
                   EXPECT_EQ(tasks.back()->GetMaxProcess(), 777);  // the first ones in the file
                 }},
        EditCase{"table use timer of 2^31-1 seconds",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "curusetime=\"", "curusetime=\"2147483647\" x=\"");
                 },
                 "productinfo curusetime=\"2147483647\": out of range, 4194304 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetProduceInfo(ProductType::type_0)->GetCurUseTime(), 4194304);
                 }},
        EditCase{"ordering time past the longest draw",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "diancaitime=\"", "diancaitime=\"99999\" x=\"");
                 },
                 "productinfo diancaitime=\"99999\": out of range, 20 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetProduceInfo(ProductType::type_0)->GetDianCanTime(), 20);
                 }},
        EditCase{"eating time past the longest draw",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "yongcantime=\"", "yongcantime=\"99999\" x=\"");
                 },
                 "productinfo yongcantime=\"99999\": out of range, 110 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetProduceInfo(ProductType::type_0)->GetYongCanTime(), 110);
                 }},
        EditCase{"second order list of a table",
                 [](const std::string& s) {
                   return AppendTo(s, "productinfo", "<cailist>\n<p id=\"2009\" v=\"3\"/>\n</cailist>\n");
                 },
                 "productinfo: repeated <cailist>, the first is used",
                 [](GameDataManager& d) {
                   const ProduceCellInfo* table = Produce(d).GetProduceInfo(ProductType::type_0);
                   EXPECT_GT(table->cailist.Count(), 0);
                   EXPECT_EQ(table->cailist.Find(2009), nullptr);
                 }},
        EditCase{
            "queue past the rank's limit",
            [](const std::string& s) { return ReplaceAfter(s, "<producemanager", "waitnum=\"0\"", "waitnum=\"50\""); },
            "producemanager waitnum=\"50\": out of range, 6 used",
            [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetWaitNum(), 6); }},
        EditCase{"room item past the rank's cap",
                 [](const std::string& s) {
                   return AppendTo(s, "producemanager", "<zhuangxiulist>\n<p id=\"0\" v=\"100\"/>\n</zhuangxiulist>");
                 },
                 "producemanager zhuangxiulist id 0=\"100\": out of range, 8 used",
                 [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetZhuangXiuLvl(static_cast<ProductItemType>(0)), 8); }},
        EditCase{"business past the rank's cap",
                 [](const std::string& s) { return AppendTo(s, "producemanager", Business(50, 0)); },
                 "otherproductinfo level=\"50\": out of range, 5 used",
                 [](GameDataManager& d) {
                   ASSERT_NE(FirstBusiness(d), nullptr);
                   EXPECT_EQ(FirstBusiness(d)->GetLevel(), 5);
                 }},
        EditCase{"business level-up that would end past the cap",
                 [](const std::string& s) { return AppendTo(s, "producemanager", Business(5, 300)); },
                 "otherproductinfo uplvltime=\"300\": level-up at level 5, past the star rank's cap, dropped",
                 [](GameDataManager& d) {
                   ASSERT_NE(FirstBusiness(d), nullptr);
                   EXPECT_EQ(FirstBusiness(d)->GetLevel(), 5);
                   EXPECT_FALSE(FirstBusiness(d)->IsUpLvling());
                 }},
        EditCase{"second cool-down list",
                 [](const std::string& s) {
                   return AppendTo(
                       s, "timecdmanager",
                       "<cdlist>\n<p id=\"0\" v=\"30\"/>\n</cdlist>\n<cdlist>\n<p id=\"0\" v=\"90\"/>\n</cdlist>\n");
                 },
                 "timecdmanager: repeated <cdlist>, the first is used",
                 [](GameDataManager& d) { EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::money_ads), 30.0f); }},
        EditCase{"loan taken on day 2^31-1",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<daikuanlist>", "beginday=\"", "beginday=\"2147483647\" x=\"");
                 },
                 "daikuaninfo beginday=\"2147483647\": out of range, 1 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Company(d).DaiKuanM()->GetDaiKuanInfo(DaiKuanType::type_2)->BeginDay, 1);
                 }},
        EditCase{"trip progress of a million days",
                 [](const std::string& s) { return ReplaceAfter(s, "<lvyouprocesslist>", "v=\"2\"", "v=\"1000000\""); },
                 "yulemanager lvyouprocesslist id 1=\"1000000\": out of range, 7 used",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).YuLeM()->GetLvYouProcess(YuLeType::yunnan), 7); }},
        EditCase{"second trip list",
                 [](const std::string& s) {
                   return AppendTo(s, "yulemanager",
                                   "<lvyouprocesslist>\n<p id=\"1\" v=\"5\"/>\n</lvyouprocesslist>\n");
                 },
                 "yulemanager: repeated <lvyouprocesslist>",
                 [](GameDataManager& d) { EXPECT_EQ(Company(d).YuLeM()->GetLvYouProcess(YuLeType::yunnan), 2); }},
        EditCase{"second staff list of a department",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<stafflist>", "</stafflist>", "</stafflist><stafflist>2</stafflist>");
                 },
                 "depinfo: repeated <stafflist>",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Company(d).DepartmentM()->GetDepartInfo(DepType::qianting)->staffList,
                             (std::vector<int32_t>{1, 2}));
                 }},
        EditCase{"surname number -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "sd=\"0\"", "sd=\"-1\""); },
                 "peopleinfo sd=\"-1\": outside 0..495, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->SurnameId, 0); }},
        EditCase{"given-name number 2^31-1",
                 [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "nd=\"0\"", "nd=\"2147483647\""); },
                 "peopleinfo nd=\"2147483647\": outside 0..2305, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->NameId, 0); }},
        EditCase{"birthday -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "bh=\"0\"", "bh=\"-1\""); },
                 "peopleinfo bh=\"-1\": outside 0..16200, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->GetBirthday(), 0); }},
        EditCase{"weight -1e30",
                 [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "tz=\"0\"", "tz=\"-1e30\""); },
                 "peopleinfo tz=\"-1E+30\": out of range, 0 used",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->TiZhong, 0.0f); }},
        EditCase{
            "hired on a later day",
            [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "dep=\"", "entime=\"400\" dep=\""); },
            "peopleinfo entime=\"400\": outside -2147483648..1, skipped",
            [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->EntryTime, 0); }},
        EditCase{
            "person id 2^31-1",
            [](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "<p i=\"2\"", "<p i=\"2147483647\""); },
            "peopleinfo i=\"2147483647\": outside 1..2147483646, skipped",
            [](GameDataManager& d) {
              EXPECT_EQ(d.PeopleM()->GetPeopleInfo(2147483647), nullptr);
              EXPECT_LT(d.PeopleM()->PeopleKey(), INT32_MAX);
            }},
        EditCase{"person counter 2^31-1",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<peoplemanager", "pmkey=\"2\"", "pmkey=\"2147483647\"");
                 },
                 "peoplemanager pmkey=\"2147483647\": outside 0..2147483646, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->PeopleKey(), 2); }},
        EditCase{"house id 2^31-1",
                 [](const std::string& s) { return ReplaceAfter(s, "<houselist>", "id=\"1\"", "id=\"2147483647\""); },
                 "houseinfo id=\"2147483647\": outside 1..2147483646, skipped",
                 [](GameDataManager& d) {
                   EXPECT_TRUE(d.HouseM()->houseList.empty());
                   EXPECT_LT(d.HouseM()->HouseKey(), INT32_MAX);
                 }},
        EditCase{"house counter 2^31-1",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<housemanager", "housekey=\"1\"", "housekey=\"2147483647\"");
                 },
                 "housemanager housekey=\"2147483647\": outside 0..2147483646, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.HouseM()->HouseKey(), 1); }},
        EditCase{"house seed -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<houselist>", "seed=\"", "seed=\"-1\" x=\""); },
                 "houseinfo seed=\"-1\": out of range, 10 used",
                 [](GameDataManager& d) { EXPECT_EQ(d.HouseM()->GetHouseInfo(1)->Seed, 10); }},
        EditCase{"house bought on day -1",
                 [](const std::string& s) { return ReplaceAfter(s, "<houselist>", "buytime=\"0\"", "buytime=\"-1\""); },
                 "houseinfo buytime=\"-1\": outside 0..1, skipped",
                 [](GameDataManager& d) { EXPECT_EQ(d.HouseM()->GetHouseInfo(1)->BuyTime, 0); }}),
    CaseName);

// The same kinds at the ends of what the game can make load as they are, without a line: the
// bounds above are not tighter than play.
TEST(EditedSlotEdges, ValuesAtTheEndsOfWhatTheGameMakesLoadUnchanged) {
  const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> edit;
    std::function<void(GameDataManager&)> check;
  } edges[] = {
      {"name of 20 characters",
       [&](const std::string& s) {
         return ReplaceAfter(s, "<companymanager", "name=\"山城老火锅\"", "name=\"" + twenty + "\"");
       },
       [&](GameDataManager& d) { EXPECT_EQ(Company(d).GetName(), twenty); }},
      {"February 29",
       [](const std::string& s) {
         return ReplaceAfter(s, "<companymanager", "jiasutime=\"0\" ", "jiasutime=\"0\" todaydate=\"229\" ");
       },
       [](GameDataManager& d) { EXPECT_EQ(Company(d).TodayDate, 229); }},
      {"full queue",
       [](const std::string& s) { return ReplaceAfter(s, "<producemanager", "waitnum=\"0\"", "waitnum=\"6\""); },
       [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetWaitNum(), 6); }},
      {"room item at the cap",
       [](const std::string& s) {
         return AppendTo(s, "producemanager", "<zhuangxiulist>\n<p id=\"0\" v=\"8\"/>\n</zhuangxiulist>");
       },
       [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetZhuangXiuLvl(static_cast<ProductItemType>(0)), 8); }},
      {"business at the cap with a level-up running",
       [](const std::string& s) { return AppendTo(s, "producemanager", Business(4, 300)); },
       [](GameDataManager& d) {
         ASSERT_NE(FirstBusiness(d), nullptr);
         EXPECT_EQ(FirstBusiness(d)->GetLevel(), 4);
         EXPECT_TRUE(FirstBusiness(d)->IsUpLvling());
       }},
      {"longest timers",
       [](const std::string& s) {
         std::string edited = ReplaceAfter(s, "<productinfo", "curusetime=\"", "curusetime=\"4194304\" x=\"");
         edited = ReplaceAfter(edited, "<productinfo", "diancaitime=\"", "diancaitime=\"20\" y=\"");
         return ReplaceAfter(edited, "<productinfo", "yongcantime=\"", "yongcantime=\"110\" z=\"");
       },
       [](GameDataManager& d) {
         const ProduceCellInfo* table = Produce(d).GetProduceInfo(ProductType::type_0);
         EXPECT_EQ(table->GetCurUseTime(), 4194304);
         EXPECT_EQ(table->GetDianCanTime(), 20);
         EXPECT_EQ(table->GetYongCanTime(), 110);
       }},
      {"dish at the rank's cap",
       [](const std::string& s) {
         return ReplaceAfter(s, kMenu, "<p id=\"2001\" v=\"1\"/>", "<p id=\"2001\" v=\"12\"/>");
       },
       [](GameDataManager& d) { EXPECT_EQ(Produce(d).GetCaiLvl(CaiType::caipin_2), 12); }},
      {"person name of 20 characters",
       [&](const std::string& s) { return ReplaceAfter(s, "<peoplelist>", "dep=\"", "nst=\"" + twenty + "\" dep=\""); },
       [&](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->GetPeopleInfo(1)->NameStr, twenty); }},
      {"longest cool-downs",
       [](const std::string& s) {
         return AppendTo(s, "timecdmanager",
                         "<cdlist>\n<p id=\"0\" v=\"121\"/>\n<p id=\"1\" v=\"181\"/>\n<p id=\"2\" v=\"151\"/>\n"
                         "<p id=\"3\" v=\"14400\"/>\n<p id=\"4\" v=\"1.001\"/>\n</cdlist>\n");
       },
       [](GameDataManager& d) {
         EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::money_ads), 121.0f);
         EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::shengwang_ads), 181.0f);
         EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::zhuanshi_ads), 151.0f);
         EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_ads), 14400.0f);
         EXPECT_EQ(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_cd), 1.001f);
       }},
      {"whole trip", [](const std::string& s) { return ReplaceAfter(s, "<lvyouprocesslist>", "v=\"2\"", "v=\"7\""); },
       [](GameDataManager& d) { EXPECT_EQ(Company(d).YuLeM()->GetLvYouProcess(YuLeType::yunnan), 7); }},
      {"last person id before the counter's end",
       [](const std::string& s) { return ReplaceAfter(s, "<peoplemanager", "pmkey=\"2\"", "pmkey=\"2147483646\""); },
       [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->PeopleKey(), 2147483646); }},
      {"oldest, tallest, heaviest person with the last names",
       [](const std::string& s) {
         std::string edited = s;
         for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"sd=\"0\"", "sd=\"495\""},
                                                                                        {"nd=\"0\"", "nd=\"2305\""},
                                                                                        {"bh=\"0\"", "bh=\"16200\""},
                                                                                        {"sg=\"0\"", "sg=\"300\""},
                                                                                        {"tz=\"0\"", "tz=\"1000\""},
                                                                                        {"grow=\"0\"", "grow=\"1\""}})
           edited = ReplaceAfter(edited, "<peoplelist>", from, to);
         return edited;
       },
       [](GameDataManager& d) {
         const auto p = d.PeopleM()->GetPeopleInfo(1);
         EXPECT_EQ(p->SurnameId, 495);
         EXPECT_EQ(p->NameId, 2305);
         EXPECT_EQ(p->GetBirthday(), 16200);
         EXPECT_EQ(p->ShenGao, 300.0f);
         EXPECT_EQ(p->TiZhong, 1000.0f);
         EXPECT_EQ(p->GrowthFactor, 1.0f);
       }},
      {"house bought today with the last seed",
       [](const std::string& s) {
         std::string edited = ReplaceAfter(s, "<houselist>", "seed=\"", "seed=\"999999\" x=\"");
         return ReplaceAfter(edited, "<houselist>", "buytime=\"0\"", "buytime=\"1\"");
       },
       [](GameDataManager& d) {
         EXPECT_EQ(d.HouseM()->GetHouseInfo(1)->Seed, 999999);
         EXPECT_EQ(d.HouseM()->GetHouseInfo(1)->BuyTime, 1);
       }},
  };
  GameDataFixture game;
  GameDataManager& d = game.Data();
  PlaySomething(d);
  ASSERT_TRUE(d.SaveFile(0));
  const std::string path = storage::DataFolder() + "/mavelo_0.xml";
  std::string text = storage::ReadText(path).value_or("");
  for (const auto& e : edges) {
    const std::string edited = e.edit(text);
    ASSERT_NE(edited, text) << e.what << ": the edit found nothing to change";
    text = edited;
  }
  ASSERT_TRUE(storage::WriteText(path, WithFreshTail(text)));
  d.NewGame();
  LogCapture log;
  ASSERT_EQ(d.OpenFile(0), 0);
  for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  for (const auto& e : edges) {
    SCOPED_TRACE(e.what);
    e.check(d);
  }
}

// A slot holding the highest person and house ids: the counters hand out nothing past them,
// so every save after it loads again without a line.
TEST(EditedSlotEdges, AtTheHighestIdsNoFurtherIdIsHandedOut) {
  GameDataFixture game;
  GameDataManager& d = game.Data();
  PlaySomething(d);
  ASSERT_TRUE(d.SaveFile(0));
  const std::string path = storage::DataFolder() + "/mavelo_0.xml";
  std::string text = storage::ReadText(path).value_or("");
  text = ReplaceAfter(text, "<peoplemanager", "pmkey=\"2\"", "pmkey=\"2147483646\"");
  text = ReplaceAfter(text, "<peoplelist>", "<p i=\"2\"", "<p i=\"2147483646\"");
  text = ReplaceAfter(text, "<stafflist>", "1,2", "1,2147483646");
  text = ReplaceAfter(text, "<housemanager", "housekey=\"1\"", "housekey=\"2147483646\"");
  ASSERT_TRUE(storage::WriteText(path, WithFreshTail(text)));
  d.NewGame();
  {
    LogCapture log;
    ASSERT_EQ(d.OpenFile(0), 0);
    for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    ASSERT_NE(d.PeopleM()->GetPeopleInfo(2147483646), nullptr);
  }
  {
    LogCapture log;
    EXPECT_EQ(d.PeopleM()->GeneralPeopleInfo(true), nullptr);
    EXPECT_EQ(d.HouseM()->GeneralHouseInfo(), nullptr);
    EXPECT_TRUE(log.Contains("peoplemanager: every id up to 2147483646 is handed out; no new person"));
    EXPECT_TRUE(log.Contains("housemanager: every id up to 2147483646 is handed out; no new house"));
  }
  d.HouseM()->GeneralSellList();
  ASSERT_TRUE(d.SaveFile(0));
  const std::string saved = storage::ReadText(path).value_or("");
  d.NewGame();
  LogCapture log;
  ASSERT_EQ(d.OpenFile(0), 0);
  for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  EXPECT_EQ(d.SaveFileText(), saved);
}

// More sections than the checker keeps in place: repeats are still caught on both sides of
// that count, and each is reported with its owner.
TEST(LoadCheckFirstOnly, CatchesRepeatsBeyondTheNamesKeptInPlace) {
  platform::sys::LogCapture log;
  loadcheck::FirstOnly once("owner");
  const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
  for (const std::string& n : names) EXPECT_TRUE(once.First(n)) << n;
  for (const std::string& n : {std::string("a"), std::string("h"), std::string("i"), std::string("k")}) {
    log.Clear();
    EXPECT_FALSE(once.First(n)) << n;
    EXPECT_TRUE(log.Contains("owner: repeated <" + n + ">, the first is used")) << n;
  }
  EXPECT_TRUE(once.First("l"));
}

}  // namespace
