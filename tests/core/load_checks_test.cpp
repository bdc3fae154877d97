// Slot files edited by hand (digest recomputed, as a player with a text editor would): every
// value the game cannot produce is skipped or held to its range with a line naming section,
// attribute and value, through the real load path; the next save writes a clean file.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/StrHadle.h"
#include "core/common/DataEnum.h"
#include "core/common/LoadCheck.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianManager.h"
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

INSTANTIATE_TEST_SUITE_P(
    Table, EditedSlotTest,
    ::testing::Values(
        EditCase{"dish id naming no dish",
                 [](const std::string& s) {
                   return ReplaceAfter(s, kMenu, "<cailist>\n", "<cailist>\n<p id=\"99999\" v=\"3\"/>\n<p id=\"-5\" v=\"1\"/>\n");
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
                 "producemanager cailist id 2000=\"2147483647\": out of range, 201 used",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetCaiLvl(CaiType::caipin_1), 201);
                   EXPECT_GT(Produce(d).GetMeiShiScore(), 0);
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
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<productinfo", "peonum=\"", "peonum=\"-3");
                 },
                 "productinfo peonum=\"-3",
                 [](GameDataManager& d) {
                   EXPECT_EQ(Produce(d).GetProduceInfo(ProductType::type_0)->GetPeoNum(), 0);
                 }},
        EditCase{"table build time beyond the table's",
                 [](const std::string& s) { return ReplaceAfter(s, "<productinfo", "expendtime=\"0\"", "expendtime=\"99999999\""); },
                 "productinfo expendtime=\"1E+08\": out of range",
                 [](GameDataManager& d) {
                   ProduceCellInfo* cell = Produce(d).GetProduceInfo(ProductType::type_0);
                   EXPECT_EQ(cell->GetExpendTime(), cell->GetConfigInfo().unlocktime);
                 }},
        EditCase{"task of an unknown kind",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<tasklist>", "<task id=\"", "<task id=\"99\" rewardtype=\"0\" rewardvalue=\"1\" "
                                                                         "maxprocess=\"1\"  />\n<task id=\"");
                 },
                 "task id=\"99\": outside 0..17, skipped",
                 [](GameDataManager& d) {
                   for (const auto& task : Company(d).TaskM()->taskList) EXPECT_LT(EnumInt(task->TaskId), 18);
                 }},
        EditCase{"negative task reward",
                 [](const std::string& s) {
                   return ReplaceAfter(s, "<tasklist>", "rewardvalue=\"", "rewardvalue=\"-1000");
                 },
                 "task rewardvalue=\"-1000",
                 [](GameDataManager& d) {
                   for (const auto& task : Company(d).TaskM()->taskList) EXPECT_GE(task->GetRewardValue(), 0);
                 }},
        EditCase{"negative queue length",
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
                   return ReplaceAfter(ReplaceAfter(s, "<peoplelist>", "xueli=\"", "xueli=\"999\" x=\""), "<peoplelist>",
                                       "dep=\"", "dep=\"999\" y=\"");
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
                 "人物编号重复，已跳过：1",
                 [](GameDataManager& d) { EXPECT_EQ(d.PeopleM()->peopleList.Count(), 1); }},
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
                   for (const auto& task : Company(d).TaskM()->taskList) EXPECT_NE(std::to_string(task->GetRewardValue())[0], '7');
                 }}),
    [](const ::testing::TestParamInfo<EditCase>& p) {
      std::string n = p.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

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
