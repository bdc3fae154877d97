// Name lookups by flat number at the ends of every array and list, and the random draws.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "names/GirlName.h"
#include "names/PeopleName.h"
#include "names/TextUnits.h"
#include "platform/sys/Random.h"

namespace {

// The index runs on through the arrays of one kind: surname 241 is position 0 of the second array.
// Type 0 picks surnames and 1 the female names; 7 and -3 land on the male names like 2. An index
// below 0 or past the end gives "qu".
TEST(PeopleNameLookup, RangeEnds) {
  struct Row {
    int type;
    int index;
    std::string_view expected;
  } rows[] = {
      {0, 0, "赵"},
      {0, 240, PeopleName::surnameArr_cn_0[240]},
      {0, 241, "暴"},
      {0, 495, PeopleName::surnameArr_cn_1[254]},
      {0, 496, "qu"},
      {0, -1, "qu"},
      {0, INT_MIN, "qu"},
      {0, INT_MAX, "qu"},
      {1, 0, "醉易"},
      {1, 800, "依玉"},
      {1, 801, "冬寒"},
      {1, 1760, "曼蔓"},
      {1, 1761, "曼妮"},
      {1, 2518, "芹"},
      {1, 2519, "欣美"},
      {1, 3000, GirlName::girlNameArr_cn_3[481]},
      {1, 3398, "治蓉"},
      {1, 3399, "润瑶"},
      {1, 4158, "美茹"},
      {1, 4159, "qu"},
      {1, -1, "qu"},
      {2, 0, PeopleName::boyNameArr_cn_0[0]},
      {2, 880, PeopleName::boyNameArr_cn_0[880]},
      {2, 881, PeopleName::boyNameArr_cn_1[0]},
      {2, 1560, PeopleName::boyNameArr_cn_1[679]},
      {2, 1561, PeopleName::boyNameArr_cn_2[0]},
      {2, 2305, PeopleName::boyNameArr_cn_2[744]},
      {2, 2306, "qu"},
      {2, 3000, "qu"},
      {2, -1, "qu"},
      {7, 0, PeopleName::boyNameArr_cn_0[0]},
      {-3, 2305, PeopleName::boyNameArr_cn_2[744]},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(PeopleName::GetSur_Name(r.type, r.index), r.expected) << r.type << "/" << r.index;
  }
  EXPECT_NE(PeopleName::GetSurName(240), PeopleName::GetSurName(241));
  // Flat 2305 is position 744 of the last male array, among its one-character names.
  EXPECT_EQ(names::ToUtf16(PeopleName::GetName(false, 2305)).size(), 1u);
}

TEST(PeopleNameLookup, SexSelectsTheList) {
  EXPECT_EQ(PeopleName::GetSurName(0), "赵");
  EXPECT_EQ(PeopleName::GetName(true, 801), "冬寒");
  EXPECT_EQ(PeopleName::GetName(false, 801), PeopleName::boyNameArr_cn_0[801]);
  // 3000 is past the 2306 male names but inside the 4159 female ones, so the same number gives the
  // fallback here and a name below.
  EXPECT_EQ(PeopleName::GetName(false, 3000), "qu");
  EXPECT_EQ(PeopleName::GetName(true, 3000), GirlName::girlNameArr_cn_3[481]);
  EXPECT_EQ(PeopleName::GetName(true, 2422), PeopleName::GetName(true, 866));
}

TEST(PeopleNameLookup, FullNames) {
  // Surname 406 is position 406 - 241 = 165 of the second array, the first there with two
  // characters; with a two-character given name the result has four.
  const std::string compound = PeopleName::GetFullName(false, 406, 0);
  EXPECT_EQ(compound, std::string(PeopleName::surnameArr_cn_1[165]) + std::string(PeopleName::boyNameArr_cn_0[0]));
  EXPECT_EQ(names::ToUtf16(compound).size(), 4u);
  // Spaces belong to the given name and show as they are.
  const std::u16string trailing = names::ToUtf16(PeopleName::GetFullName(true, 0, 3207));
  EXPECT_EQ(trailing, u"赵紫南 ");
  const std::u16string inner = names::ToUtf16(PeopleName::GetFullName(true, 0, 1879));
  EXPECT_EQ(inner, u"赵\u3000奇思");
  // Each half falls back by itself, so two bad numbers give the fallback twice.
  EXPECT_EQ(PeopleName::GetFullName(true, 496, 4159), "ququ");
}

class PeopleNameDraws : public ::testing::Test {
 protected:
  // The random sources are locals of the test bodies, so a pointer left in place would outlast
  // them and a later test could draw through it.
  void TearDown() override { platform::sys::SetEngineRandom(nullptr); }
};

TEST_F(PeopleNameDraws, TopOfEachRangeAndDrawOrder) {
  platform::sys::ScriptedRandom scripted;
  platform::sys::SetEngineRandom(&scripted);
  // Values beyond a range come back as its last number: the draws' upper bounds.
  for (int v : {1 << 30, 1 << 30, 1 << 30, -5}) scripted.PushInt(v);
  EXPECT_EQ(PeopleName::RandomSurName(), 495);
  EXPECT_EQ(PeopleName::RandomName(true), 4158);
  EXPECT_EQ(PeopleName::RandomName(false), 2305);
  EXPECT_EQ(PeopleName::RandomName(false), 0);

  // The surname takes the first draw.
  scripted.PushInt(12);
  scripted.PushInt(3400);
  int32_t surname = -1, name = -1;
  PeopleName::RandomFullName(true, surname, name);
  EXPECT_EQ(surname, 12);
  EXPECT_EQ(name, 3400);
  // Four single draws and the two of the full name: one range draw per number.
  EXPECT_EQ(scripted.rangeCalls, 6);
}

TEST_F(PeopleNameDraws, SeededDrawsStayInRangeAndNameSomeone) {
  platform::sys::SeededRandom seeded(77);
  platform::sys::SetEngineRandom(&seeded);
  for (int i = 0; i < 3000; ++i) {
    // Starting at -1 makes an output that was not written fail the lower bounds.
    int32_t s = -1, n = -1;
    const bool female = (i % 2) == 0;
    PeopleName::RandomFullName(female, s, n);
    ASSERT_GE(s, 0);
    ASSERT_LT(s, 496);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, female ? 4159 : 2306);
    // Getting "qu" would mean that a number within the limits still missed the lists.
    ASSERT_NE(PeopleName::GetName(female, n), "qu");
  }
}

}  // namespace
