// Person record and people registry: age and seniority, wages, attributes, training draws,
// the `p` element and the "peoplemanager" section.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "StaffWorld.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"

namespace {

// NormalRand(u, d) draws a then b in [0, 1]: a = 1 gives exactly u; a = e^-0.5 with b = 0.25
// gives u + d, with b = 0.75 gives u - d.
void PushMean(platform::sys::ScriptedRandom& r) {
  r.PushFloat(1.0f);
  r.PushFloat(0.0f);
}
void PushPlusOneSigma(platform::sys::ScriptedRandom& r) {
  r.PushFloat(std::exp(-0.5f));
  r.PushFloat(0.25f);
}
void PushMinusOneSigma(platform::sys::ScriptedRandom& r) {
  r.PushFloat(std::exp(-0.5f));
  r.PushFloat(0.75f);
}

}  // namespace

using PeopleTest = StaffWorld;

TEST_F(PeopleTest, AgeInYearsFromBirthdayAndService) {
  struct Case {
    int age, shengri, entry, day;
    int birthday, years, sortAge;
  } cases[] = {
      {25, 360, 0, 1, 9360, 25, 9360},                             // not hired: the age set at creation
      {25, 1, 0, 1, 9001, 25, 9001},      {0, 0, 0, 1, 0, -1, 0},  // birthday 0 is "year 0"
      {0, 360, 1, 1, 360, 0, 360},                                 // hired today: no days of service yet
      {0, 360, 1, 2, 360, 1, 361},                                 // one day later the person turns 1
      {30, 5, 10, 400, 10805, 31, 11195},
  };
  for (const auto& c : cases) {
    SetGameDay(c.day);
    PeopleInfo p;
    p.SetAge(c.age, c.shengri);
    p.EntryTime = c.entry;
    EXPECT_EQ(p.GetBirthday(), c.birthday);
    EXPECT_EQ(p.GetAge(), c.years) << c.age << "/" << c.shengri << " day " << c.day;
    EXPECT_EQ(p.GetSortAge(), c.sortAge);
  }
}

TEST_F(PeopleTest, WageRisesFivePercentPerFullYearOfService) {
  struct Case {
    int base, serviceDays;
    long long wage;
  } cases[] = {
      {2000, 0, 2000},
      {2000, 360, 2000},  // a first year brings no rise
      {2000, 399, 2100},
      {2000, 720, 2100},
      {2000, 721, 2205},
      // 10 x 1.05f is 10.4999995 in single precision: 10 (a double product rounds half up to 11).
      {10, 400, 10},
      // 30 x 1.05f is 31.4999985: 31 (half-to-even on the exact 31.5 would give 32).
      {30, 400, 31},
      // 1.05f^2 x 100 = 110.249985: 110.
      {100, 721, 110},
  };
  SetGameDay(2000);
  for (const auto& c : cases) {
    PeopleInfo p;
    p.SetWages(c.base);
    p.EntryTime = 2000 - c.serviceDays;
    EXPECT_EQ(p.GetWages(), c.wage) << c.base << " after " << c.serviceDays << " days";
    EXPECT_EQ(p.GetBaseWages(), c.base);
  }
}

TEST_F(PeopleTest, WageOfPersonNotHiredIsTheBaseWage) {
  SetGameDay(5000);
  PeopleInfo p;
  p.SetWages(2000);
  p.AddWages(150);
  EXPECT_EQ(p.GetWages(), 2150);
}

TEST_F(PeopleTest, AttributesCappedAt300WithoutLowerBound) {
  PeopleInfo p;
  p.SetPeoAttr(PeoAttr::PeoAttr_yz, 350);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_yz), 300);
  p.SetPeoAttr(PeoAttr::PeoAttr_yz, -20);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_yz), -20);
  p.SetPeoAttr(PeoAttr::PeoAttr_nl, 295);
  p.AddPeoAttr(PeoAttr::PeoAttr_nl, 10);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_nl), 300);
  p.AddPeoAttr(PeoAttr::PeoAttr_nl, -1000);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_nl), -700);
  p.SetPeoAttr(PeoAttr::PeoAttr_count, 7);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_count), 0);

  p.SetPeoAttr(PeoAttr::PeoAttr_jk, 80);
  p.SetPeoAttr(PeoAttr::PeoAttr_zc, 40);
  p.SetDead(12);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_jk), 0);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_zc), 40);
}

TEST_F(PeopleTest, TrainingRoundsHalvesToEvenAndAddsTheRaise) {
  // Level 10, growth 1, own upgrade: mean 5. Gains 5 x (1, .5, .4, .4, .3) = 5, 2.5, 2, 2, 1.5
  // round half to even to 5, 2, 2, 2, 2 (half up would give 3 looks).
  PeopleInfo p;
  p.GrowthFactor = 1.0f;
  p.SetWages(1000);
  for (int i = 0; i < 5; ++i) PushMean(rng);
  p.PeiXun(DepType::kangle, 10, true);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_nl), 5);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_yz), 2);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_zc), 2);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_lx), 2);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_jk), 2);
  EXPECT_EQ(p.GetBaseWages(), 1400);  // + upwages of kangle
  EXPECT_EQ(rng.floatCalls, 10);      // two uniform draws per attribute
}

TEST_F(PeopleTest, TrainingDrawsFormAChainAndAreClamped) {
  // Level 1, growth 0.25, recruit training: mean 30 x 0.25 x 0.8 = 6. The first two draws land
  // one deviation up (7, then 8); the later attributes draw around that 8, not around 6.
  PeopleInfo p;
  p.GrowthFactor = 0.25f;
  PushPlusOneSigma(rng);  // ability: 7
  PushPlusOneSigma(rng);  // looks: 8 x 0.5 = 4
  PushMean(rng);          // loyalty: 8 x 0.4 = 3.2 -> 3
  PushMean(rng);          // conscience: 3
  PushMean(rng);          // health: 8 x 0.3 = 2.4 -> 2
  p.PeiXun(DepType::qianting, 1, false);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_nl), 7);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_yz), 4);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_zc), 3);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_lx), 3);
  EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_jk), 2);
  EXPECT_EQ(p.GetBaseWages(), 200);

  // Level 1, growth 1, own upgrade: mean 30 is clamped to 20, the most a step can give.
  PeopleInfo top;
  top.GrowthFactor = 1.0f;
  top.SetPeoAttr(PeoAttr::PeoAttr_jk, 297);
  for (int i = 0; i < 5; ++i) PushMean(rng);
  top.PeiXun(DepType::qianting, 1, true);
  EXPECT_EQ(top.GetPeoAttr(PeoAttr::PeoAttr_nl), 20);
  EXPECT_EQ(top.GetPeoAttr(PeoAttr::PeoAttr_yz), 10);
  EXPECT_EQ(top.GetPeoAttr(PeoAttr::PeoAttr_zc), 8);
  EXPECT_EQ(top.GetPeoAttr(PeoAttr::PeoAttr_lx), 8);
  EXPECT_EQ(top.GetPeoAttr(PeoAttr::PeoAttr_jk), 300);  // 297 + 6, capped

  // Growth 0: a draw below 0 counts as 0 and stays the mean of the next draw.
  PeopleInfo z;
  PushMinusOneSigma(rng);
  for (int i = 0; i < 4; ++i) PushMean(rng);
  z.PeiXun(DepType::qianting, 12, true);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(z.GetPeoAttr(static_cast<PeoAttr>(i)), 0);
}

TEST_F(PeopleTest, GeneratedAndCustomNames) {
  PeopleInfo p;
  p.SurnameId = 0;
  p.NameId = 3000;
  EXPECT_EQ(p.GetSurName(), "赵");
  EXPECT_EQ(p.GetNamestr(), "qu");  // no male given name 3000
  p.Sex = true;
  const std::string girl = p.GetNamestr();
  EXPECT_NE(girl, "qu");                // the female list is longer
  EXPECT_EQ(p.GetName(), "赵" + girl);  // surname first, no separator
  p.NameStr = "小明";
  EXPECT_EQ(p.GetNamestr(), "小明");
  EXPECT_EQ(p.GetName(), "赵小明");  // a custom name replaces the given name only
  p.NameStr = "";
  EXPECT_EQ(p.GetNamestr(), girl);
  p.SurnameId = 496;
  EXPECT_EQ(p.GetSurName(), "qu");
}

TEST_F(PeopleTest, ElementTextOfMenAndWomen) {
  PeopleInfo man(7);
  man.SurnameId = 12;
  man.NameId = 345;
  man.SetAge(20, 15);
  man.SetPeoAttr(PeoAttr::PeoAttr_nl, 21);
  man.SetPeoAttr(PeoAttr::PeoAttr_yz, -3);
  man.SetPeoAttr(PeoAttr::PeoAttr_zc, 100);
  man.SetPeoAttr(PeoAttr::PeoAttr_lx, 90);
  man.SetPeoAttr(PeoAttr::PeoAttr_jk, 300);
  man.ShenGao = 171.1f;
  man.TiZhong = 64.25f;
  man.GrowthFactor = 0.2f;
  man.SetWages(2500);
  man.XueLi = XueLiType::benke;
  man.Deptype = DepType::baoan;
  EXPECT_EQ(man.Save(),
            "<p i=\"7\" sd=\"12\" nd=\"345\" bh=\"7215\" nl=\"21\" yz=\"-3\" zc=\"100\" lx=\"90\" jk=\"300\" "
            "sg=\"171.1\" tz=\"64.25\" grow=\"0.2\" wage=\"2500\" xueli=\"5\" dep=\"3\" >\n</p>");

  PeopleInfo woman(8);
  woman.Sex = true;
  woman.EntryTime = 1;
  woman.NameStr = "阿花";
  EXPECT_EQ(
      woman.Save(),
      "<p i=\"8\" sd=\"0\" nd=\"0\" bh=\"0\" nl=\"0\" yz=\"0\" zc=\"0\" lx=\"0\" jk=\"0\" "
      "sg=\"0\" tz=\"0\" grow=\"0\" wage=\"0\" xueli=\"0\" dep=\"0\" entime=\"1\" nst=\"阿花\" sex=\"1\" >\n</p>");
}

TEST_F(PeopleTest, BaseWageIsWrittenNotTheRaisedWage) {
  PeopleInfo p(1);
  p.SetWages(2000);
  p.EntryTime = 1;
  SetGameDay(800);
  EXPECT_EQ(p.GetWages(), 2205);
  EXPECT_NE(p.Save().find(" wage=\"2000\" "), std::string::npos);
}

TEST_F(PeopleTest, ReadBackGivesEqualRecordAndSameText) {
  PeopleInfo a(3);
  a.SurnameId = 495;
  a.NameId = 4158;
  a.Sex = true;
  a.EntryTime = 1;
  a.SetAge(33, 200);
  a.SetPeoAttr(PeoAttr::PeoAttr_nl, 123);
  a.SetPeoAttr(PeoAttr::PeoAttr_lx, -40);
  a.ShenGao = 160.123f;
  a.TiZhong = 51.7f;
  a.GrowthFactor = 0.3333333f;
  a.SetWages(12345);
  a.XueLi = XueLiType::boshihou;
  a.Deptype = DepType::kangle;
  const std::string text = a.Save();

  PeopleInfo b;
  b.Open(Parse(text));
  EXPECT_TRUE(b.IsActive);
  EXPECT_EQ(b.PeoPleID(), 3);
  EXPECT_TRUE(b.Sex);
  EXPECT_EQ(b.GetAge(), a.GetAge());
  EXPECT_EQ(b.ShenGao, a.ShenGao);
  EXPECT_EQ(b.GrowthFactor, a.GrowthFactor);
  EXPECT_EQ(b.XueLi, XueLiType::boshihou);
  EXPECT_EQ(b.Deptype, DepType::kangle);
  EXPECT_EQ(b.Save(), text);
}

TEST_F(PeopleTest, CustomNamesWithMarkupAndControlCharactersSurviveSaveAndLoad) {
  struct Case {
    std::string name, stored, readBack;
  } cases[] = {
      {"A&B <x> \"q\"", "A&amp;B &lt;x&gt; &quot;q&quot;", "A&B <x> \"q\""},
      {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d", "a\tb\nc\rd"},
      {"it's", "it's", "it's"},
      // Characters XML cannot carry are dropped: other control characters, U+FFFE, broken UTF-8.
      {std::string("x\x01y\x1f") + "\xEF\xBF\xBE" + "z\xC3", "xyz", "xyz"},
      {"王\xF0\x9F\x98\x80", "王\xF0\x9F\x98\x80", "王\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    PeopleInfo p(1);
    p.NameStr = c.name;
    const std::string text = p.Save();
    EXPECT_NE(text.find("nst=\"" + c.stored + "\" "), std::string::npos) << text;
    PeopleInfo back;
    back.Open(Parse(text));
    EXPECT_EQ(back.NameStr, c.readBack);
  }
}

TEST_F(PeopleTest, ReaderTakesEachAttributeAndSkipsWhatItCannotUse) {
  struct Case {
    const char* xml;
    int id, ability, birthday;
    long long wage;
    float height;
    bool sex;
    const char* logged;  // part of a diagnostic line, or ""
  } cases[] = {
      {"<p/>", -1, 0, 0, 0, 0.0f, false, ""},
      {"<p i=\"4\" sex=\"0\"/>", 4, 0, 0, 0, 0.0f, true, ""},  // any sex value means a woman
      {"<p i=\"4\" nl=\"999\"/>", 4, 300, 0, 0, 0.0f, false, ""},
      {"<p i=\"4\" foo=\"1\" nl=\"5\"/>", 4, 5, 0, 0, 0.0f, false, "有未读取的人物属性：foo"},
      // Numbers that do not parse are logged and leave the value of a new record.
      {"<p i=\"x4\" nl=\"7\"/>", -1, 7, 0, 0, 0.0f, false, "x4"},
      {"<p i=\"5\" bh=\"99999999999\" nl=\"3\"/>", 5, 3, 0, 0, 0.0f, false, "99999999999"},
      {"<p i=\"5\" wage=\"12.5\" sg=\"abc\"/>", 5, 0, 0, 0, 0.0f, false, "abc"},
      {"<p i=\"5\" sg=\"NaN\" wage=\"-7\"/>", 5, 0, 0, 0, 0.0f, false, "NaN"},
      // Values the game never makes are held to its ranges, each with a line.
      {"<p i=\"5\" wage=\"-7\"/>", 5, 0, 0, 0, 0.0f, false, "peopleinfo wage=\"-7\""},
      {"<p i=\"5\" nl=\"999\"/>", 5, 300, 0, 0, 0.0f, false, "peopleinfo nl=\"999\""},
      {"<p i=\"5\" xueli=\"999\"/>", 5, 0, 0, 0, 0.0f, false, "peopleinfo xueli=\"999\""},
      {"<p i=\"5\" dep=\"-1\"/>", 5, 0, 0, 0, 0.0f, false, "peopleinfo dep=\"-1\""},
      {"<p i=\"5\" sg=\" 170.5 \" nl=\"\"/>", 5, 0, 0, 0, 170.5f, false, ""},
  };
  for (const auto& c : cases) {
    log.Clear();
    PeopleInfo p;
    p.Open(Parse(c.xml));
    EXPECT_TRUE(p.IsActive) << c.xml;
    EXPECT_EQ(p.PeoPleID(), c.id) << c.xml;
    EXPECT_EQ(p.GetPeoAttr(PeoAttr::PeoAttr_nl), c.ability) << c.xml;
    EXPECT_EQ(p.GetBirthday(), c.birthday) << c.xml;
    EXPECT_EQ(p.GetBaseWages(), c.wage) << c.xml;
    EXPECT_EQ(p.ShenGao, c.height) << c.xml;
    EXPECT_EQ(p.Sex, c.sex) << c.xml;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.xml;
    }
  }
}

TEST_F(PeopleTest, RegistryHandsOutIdsAndWritesActivePersonsOnly) {
  PeopleManager m;
  EXPECT_EQ(m.Save(), "<peoplemanager pmkey=\"0\" >\n</peoplemanager>");
  auto a = m.GeneralPeopleInfo(false);
  auto b = m.GeneralPeopleInfo(false);
  EXPECT_EQ(a->PeoPleID(), 1);
  EXPECT_EQ(b->PeoPleID(), 2);
  EXPECT_FALSE(a->IsActive);
  EXPECT_EQ(m.Save(), "<peoplemanager pmkey=\"2\" >\n<peoplelist>\n</peoplelist></peoplemanager>");

  b->IsActive = true;
  EXPECT_EQ(m.Save(), "<peoplemanager pmkey=\"2\" >\n<peoplelist>\n" + b->Save() + "\n</peoplelist></peoplemanager>");
  EXPECT_EQ(m.GetPeopleInfo(2), b);
  EXPECT_EQ(m.GetPeopleInfo(3), nullptr);

  m.RemovePeople(99);
  EXPECT_TRUE(log.Contains("删掉：99"));
  m.RemovePeople(static_cast<const PeopleInfo*>(nullptr));
  m.RemovePeople(a);
  EXPECT_EQ(m.GetPeopleInfo(1), nullptr);
  EXPECT_EQ(m.GeneralPeopleInfo(true)->PeoPleID(), 3);  // ids are never reused
}

TEST_F(PeopleTest, RegistryRoundTripAndReaderEdges) {
  PeopleManager m;
  for (int i = 0; i < 3; ++i) {
    auto p = m.GeneralPeopleInfo(true);
    p->SetPeoAttr(PeoAttr::PeoAttr_nl, 10 * i);
    p->Sex = i == 1;
  }
  const std::string text = m.Save();
  PeopleManager back;
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);
  EXPECT_EQ(back.PeopleKey(), 3);
  EXPECT_TRUE(log.Contains("有效人物数量：3"));

  // A repeated id keeps the first person; a second list is skipped; other children are
  // ignored; a missing key is raised to the highest stored id; an unknown attribute is logged.
  log.Clear();
  back.Open(
      Parse("<peoplemanager x=\"1\"><peoplelist><p i=\"5\" nl=\"1\"/><q i=\"7\"/><p i=\"5\" nl=\"2\"/>"
            "<p i=\"0\"/></peoplelist><other><p i=\"6\"/></other><peoplelist><p i=\"8\"/></peoplelist>"
            "</peoplemanager>"));
  EXPECT_EQ(back.PeopleKey(), 7);
  EXPECT_TRUE(log.Contains("有未读取的peoplemanager属性：x"));
  EXPECT_TRUE(log.Contains("有效人物数量：2"));
  EXPECT_TRUE(log.Contains("repeated <peoplelist>"));
  EXPECT_TRUE(log.Contains("peopleinfo i=\"0\""));
  ASSERT_NE(back.GetPeopleInfo(5), nullptr);
  EXPECT_EQ(back.GetPeopleInfo(5)->GetPeoAttr(PeoAttr::PeoAttr_nl), 1);
  EXPECT_NE(back.GetPeopleInfo(7), nullptr);
  EXPECT_EQ(back.GetPeopleInfo(6), nullptr);
  EXPECT_EQ(back.GetPeopleInfo(8), nullptr);

  // An unreadable key is logged and the previous key stays.
  back.Open(Parse("<peoplemanager pmkey=\"many\"/>"));
  EXPECT_EQ(back.PeopleKey(), 7);
  EXPECT_TRUE(log.Contains("many"));
}

TEST_F(PeopleTest, DailyPassMergesPersonsCreatedDuringIt) {
  PeopleManager m;
  TimeInfo day1;
  day1.yearday = 1;
  m.DailySettlement(day1);  // empty: nothing happens
  EXPECT_FALSE(log.Contains("更新人物数据时间"));

  m.GeneralPeopleInfo(true);
  TimeInfo last;
  last.yearday = 360;
  m.DailySettlement(last);
  EXPECT_TRUE(log.Contains("更新人物数据时间: "));
  EXPECT_TRUE(log.Contains(" ms  人物数量=1"));
  EXPECT_FALSE(m.IsUpdateIng());
}

TEST_F(PeopleTest, ExtremeStoredNumbersGiveDefinedFigures) {
  // The loader holds ages and hiring days to what the game makes; the day arithmetic still
  // wraps instead of overflowing at any 32-bit value.
  PeopleInfo p;
  p.Open(Parse("<p i=\"1\" entime=\"1\" wage=\"9223372036854775807\"/>"));
  p.SetAge(0, 2147483647);
  SetGameDay(3);
  EXPECT_EQ(p.GetSortAge(), -2147483647);  // 2147483647 + 2 wraps
  (void)p.GetAge();
  EXPECT_EQ(p.GetWages(), 9223372036854775807LL);  // no full year of service: the base wage
  PeopleInfo q;
  q.Open(Parse("<p wage=\"-9223372036854775808\"/>"));
  q.EntryTime = 2147483647;
  EXPECT_EQ(q.GetEntryTime(), 3 - 2147483647);
  EXPECT_EQ(q.GetWages(), 0);  // a negative wage is no wage the game pays
}
