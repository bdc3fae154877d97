// The name tables: sizes, the shapes by position, the fixed entries, repeats and the
// sorted runs that stored people and the name generator depend on.
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "names/GirlName.h"
#include "names/PeopleName.h"
#include "names/TextUnits.h"

namespace {

// The range is the Unicode block of CJK Unified Ideographs, tested on one UTF-16 unit, so spaces,
// Latin letters and characters of the extension blocks fail.
bool IsIdeograph(char16_t u) { return u >= 0x4E00 && u <= 0x9FFF; }

// Joins the five lists in order, so a position in the result is the flat number that name lookups
// take. The lists start at 0, 801, 1761, 2519 and 3399; flat[1761] is the first entry of
// girlNameArr_cn_2.
std::vector<std::string_view> GirlFlat() {
  std::vector<std::string_view> flat;
  for (std::span<const std::string_view> l : {std::span<const std::string_view>(GirlName::girlNameArr_cn_0),
                                              std::span<const std::string_view>(GirlName::girlNameArr_cn_1),
                                              std::span<const std::string_view>(GirlName::girlNameArr_cn_2),
                                              std::span<const std::string_view>(GirlName::girlNameArr_cn_3),
                                              std::span<const std::string_view>(GirlName::girlNameArr_cn_4)}) {
    flat.insert(flat.end(), l.begin(), l.end());
  }
  return flat;
}

// The name without its spaces (plain or ideographic).
std::u16string Visible(std::string_view t) {
  std::u16string out;
  for (char16_t u : names::ToUtf16(t))
    if (u != u' ' && u != 0x3000) out.push_back(u);
  return out;
}

// Compares the raw text, spaces included, so an entry of three units with a space in it is not
// counted as doubled.
bool IsDoubled(std::string_view t) {
  const std::u16string u = names::ToUtf16(t);
  return u.size() == 2 && u[0] == u[1];
}

// GB 2312 bytes of one character, empty when it has none (or no converter is installed).
class Gb2312 {
 public:
  // UTF-16LE has to match the byte order that Bytes builds by hand, low byte first. A failed open
  // leaves the value -1, so ok() has to be asked before Bytes or Key is used.
  Gb2312() : cd_(iconv_open("GB2312", "UTF-16LE")) {}
  ~Gb2312() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  std::string Bytes(char16_t u) const {
    char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    char out[8];
    char* ip = in;
    char* op = out;
    size_t il = 2, ol = sizeof out;
    // The call with null buffers returns the converter to its start state, so nothing from an
    // earlier failed character carries over into this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // A character with no GB 2312 code makes iconv return -1, which becomes an empty string. On
    // success iconv has moved op past the last byte written, so out to op is the result.
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return {};
    return std::string(out, op);
  }
  // Sort key in pinyin order: GB 2312's first level is arranged by pinyin.
  std::string Key(std::string_view name) const {
    std::string k;
    for (char16_t u : Visible(name)) {
      const std::string b = Bytes(u);
      // First-level characters have lead bytes 0xB0 to 0xD7; from 0xD8 the second level begins,
      // which is ordered by radical and would break the pinyin order. An empty result from Bytes
      // fails here too. std::string compares its bytes as unsigned, so these high bytes sort by
      // their code.
      EXPECT_TRUE(b.size() == 2 && static_cast<unsigned char>(b[0]) < 0xD8)
          << "not a first-level character in " << name;
      k += b;
    }
    return k;
  }

 private:
  iconv_t cd_;
};

TEST(GirlNameList, SizesShapesAndFixedEntries) {
  EXPECT_EQ(GirlName::girlNameArr_cn_0.size(), 801u);
  EXPECT_EQ(GirlName::girlNameArr_cn_1.size(), 960u);
  EXPECT_EQ(GirlName::girlNameArr_cn_2.size(), 758u);
  EXPECT_EQ(GirlName::girlNameArr_cn_3.size(), 880u);
  EXPECT_EQ(GirlName::girlNameArr_cn_4.size(), 760u);
  const auto flat = GirlFlat();
  ASSERT_EQ(flat.size(), 4159u);

  std::map<size_t, int> lengths;
  size_t units = 0;
  std::vector<int> singles, spaced;
  for (size_t i = 0; i < flat.size(); ++i) {
    const std::u16string u = names::ToUtf16(flat[i]);
    ASSERT_FALSE(u.empty()) << i;
    ++lengths[u.size()];
    units += u.size();
    if (u.size() == 1) singles.push_back(static_cast<int>(i));
    const std::u16string v = Visible(flat[i]);
    if (v.size() != u.size()) spaced.push_back(static_cast<int>(i));
    for (char16_t c : v) EXPECT_TRUE(IsIdeograph(c)) << i;
  }
  // The counts check each other: 97 + 4054 + 8 is 4159 entries, and 97 + 2 * 4054 + 3 * 8 is 8229
  // units.
  EXPECT_EQ(lengths, (std::map<size_t, int>{{1, 97}, {2, 4054}, {3, 8}}));
  EXPECT_EQ(units, 8229u);
  // Single characters stand at the end of list 2: 2421, then 2423 to 2518, which makes 97. The
  // two-character entry at 2422 is the gap.
  std::vector<int> expectedSingles = {2421};
  for (int i = 2423; i <= 2518; ++i) expectedSingles.push_back(i);
  EXPECT_EQ(singles, expectedSingles);

  // The eight entries of three units: two characters and one space. The space is part of the
  // stored text, so trimming an entry would change what a lookup returns.
  EXPECT_EQ(spaced, (std::vector<int>{1879, 2046, 3150, 3170, 3181, 3207, 3275, 3537}));
  const std::map<int, std::string_view> fixed = {
      {0, "醉易"},          {800, "依玉"},   {801, "冬寒"},   {1760, "曼蔓"},  {1761, "曼妮"},  {2518, "芹"},
      {2519, "欣美"},       {3398, "治蓉"},  {3399, "润瑶"},  {4158, "美茹"},  {2421, "巧"},    {2422, "半蕾"},
      {866, "半蕾"},        {2423, "姿"},    {1350, "安安"},  {2360, "欣可"},  {3008, "紫玉"},  {1879, "\u3000奇思"},
      {2046, "善和\u3000"}, {3150, "半香 "}, {3170, "初珍 "}, {3181, "映阳 "}, {3207, "紫南 "}, {3275, "巧春 "},
      {3537, "沃颖 "},      {3, "紫南"}};
  for (const auto& [i, text] : fixed) EXPECT_EQ(flat[static_cast<size_t>(i)], text) << i;
}

TEST(GirlNameList, RepeatsTwinsAndDoubledCharacters) {
  const auto flat = GirlFlat();
  std::map<std::string_view, std::vector<int>> texts;
  std::map<std::u16string, std::vector<int>> visible;
  for (size_t i = 0; i < flat.size(); ++i) {
    texts[flat[i]].push_back(static_cast<int>(i));
    visible[Visible(flat[i])].push_back(static_cast<int>(i));
  }
  // One text stands twice, at 866 and 2422, so 4159 entries give 4158 texts. Dropping spaces
  // merges the five pairs listed below as well, which leaves 4153.
  EXPECT_EQ(texts.size(), 4158u);
  EXPECT_EQ(texts["半蕾"], (std::vector<int>{866, 2422}));
  EXPECT_EQ(visible.size(), 4153u);
  // Trailing-space entries that show the same two characters as another entry (flat indices).
  const std::vector<std::vector<int>> twins = {{3150, 3281}, {3170, 200}, {3181, 198}, {3207, 3}, {3275, 3134}};
  for (const auto& pair : twins) {
    EXPECT_EQ(Visible(flat[static_cast<size_t>(pair[0])]), Visible(flat[static_cast<size_t>(pair[1])])) << pair[0];
  }
  EXPECT_EQ(visible[Visible("沃颖")].size(), 1u);
  EXPECT_EQ(visible[Visible("奇思")].size(), 1u);

  // List k covers starts[k] up to but not including starts[k + 1]; the last number is the total
  // and closes list 4.
  const size_t starts[] = {0, 801, 1761, 2519, 3399, 4159};
  const int doubledPerList[] = {2, 32, 33, 19, 20};
  for (int k = 0; k < 5; ++k) {
    int doubled = 0;
    for (size_t i = starts[k]; i < starts[k + 1]; ++i) doubled += IsDoubled(flat[i]) ? 1 : 0;
    EXPECT_EQ(doubled, doubledPerList[k]) << "list " << k;
  }
}

TEST(GirlNameList, IdeographsAndSortedRuns) {
  Gb2312 gb;
  if (!gb.ok()) GTEST_SKIP() << "no GB 2312 converter installed";
  const auto flat = GirlFlat();
  std::set<char16_t> ideographs, outside;
  int entriesOutside = 0;
  for (std::string_view t : flat) {
    bool out = false;
    for (char16_t u : Visible(t)) {
      ideographs.insert(u);
      if (gb.Bytes(u).empty()) {
        outside.insert(u);
        out = true;
      }
    }
    // An entry counts once even when both its characters lie outside GB 2312.
    entriesOutside += out ? 1 : 0;
  }
  EXPECT_EQ(ideographs.size(), 871u);
  EXPECT_EQ(outside.size(), 38u);
  EXPECT_EQ(entriesOutside, 69);
  iconv_t gbk = iconv_open("GBK", "UTF-16LE");
  if (gbk != reinterpret_cast<iconv_t>(-1)) {
    for (char16_t u : outside) {
      char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
      char buf[8];
      char* ip = in;
      char* op = buf;
      size_t il = 2, ol = sizeof buf;
      EXPECT_NE(iconv(gbk, &ip, &il, &op, &ol), static_cast<size_t>(-1)) << "outside GBK: " << int(u);
    }
    iconv_close(gbk);
  }

  // List 0 opens with a descending run, positions 0-175.
  for (size_t i = 1; i < 176; ++i) EXPECT_GT(gb.Key(flat[i - 1]), gb.Key(flat[i])) << i;
  // One ascending run of 1,501 names: list 1 from 549, list 2 up to 599, list 3 up to 489.
  std::vector<size_t> run;
  // The three parts hold 411 + 600 + 490 entries. The rest of list 2, flat 2361 to 2518, is left
  // out of the run, which goes on at the start of list 3.
  for (size_t i = 801 + 549; i <= 1760; ++i) run.push_back(i);
  for (size_t i = 1761; i <= 1761 + 599; ++i) run.push_back(i);
  for (size_t i = 2519; i <= 2519 + 489; ++i) run.push_back(i);
  ASSERT_EQ(run.size(), 1501u);
  // Strictly less, so a repeated name inside the run fails as well as a misplaced one.
  for (size_t k = 1; k < run.size(); ++k) EXPECT_LT(gb.Key(flat[run[k - 1]]), gb.Key(flat[run[k]])) << run[k];
  // The cuts fall inside the names of one first character.
  EXPECT_EQ(Visible(flat[1760])[0], Visible(flat[1761])[0]);
  EXPECT_EQ(Visible(flat[2360])[0], Visible(flat[2519])[0]);
}

TEST(PeopleNameLists, SurnamesAndMaleGivenNames) {
  const auto& s0 = PeopleName::surnameArr_cn_0;
  const auto& s1 = PeopleName::surnameArr_cn_1;
  ASSERT_EQ(s0.size(), 241u);
  ASSERT_EQ(s1.size(), 255u);
  EXPECT_EQ(s0[0], "赵");
  EXPECT_EQ(s0[1], "钱");
  EXPECT_EQ(s0[2], "孙");
  EXPECT_EQ(s0[3], "李");
  EXPECT_EQ(s0[240], "栾");
  EXPECT_EQ(s1[0], "暴");
  std::set<std::string_view> surnames;
  for (std::string_view t : s0) {
    EXPECT_EQ(names::ToUtf16(t).size(), 1u) << t;
    surnames.insert(t);
  }
  std::vector<int> compound;
  for (size_t i = 0; i < s1.size(); ++i) {
    const std::u16string u = names::ToUtf16(s1[i]);
    ASSERT_TRUE(u.size() == 1 || u.size() == 2) << i;
    if (u.size() == 2) compound.push_back(static_cast<int>(i));
    surnames.insert(s1[i]);
  }
  std::vector<int> expected;
  for (int i = 165; i <= 210; ++i) expected.push_back(i);
  for (int i = 219; i <= 226; ++i) expected.push_back(i);
  for (int i = 234; i <= 237; ++i) expected.push_back(i);
  for (int i : {244, 247, 252}) expected.push_back(i);
  EXPECT_EQ(compound, expected);
  // 241 + 255 is 496, so no surname stands twice, within an array or across the two.
  EXPECT_EQ(surnames.size(), 496u);

  const std::span<const std::string_view> boys[] = {PeopleName::boyNameArr_cn_0, PeopleName::boyNameArr_cn_1,
                                                    PeopleName::boyNameArr_cn_2};
  EXPECT_EQ(boys[0].size(), 881u);
  EXPECT_EQ(boys[1].size(), 680u);
  EXPECT_EQ(boys[2].size(), 745u);
  std::set<std::string_view> given;
  for (int k = 0; k < 3; ++k) {
    for (size_t i = 0; i < boys[k].size(); ++i) {
      const std::u16string u = names::ToUtf16(boys[k][i]);
      // The last array changes shape: from position 629, flat 1561 + 629 = 2190, to its end the
      // names have one character.
      const size_t want = (k == 2 && i >= 629) ? 1u : 2u;
      EXPECT_EQ(u.size(), want) << k << ":" << i;
      for (char16_t c : u) EXPECT_TRUE(IsIdeograph(c)) << k << ":" << i;
      given.insert(boys[k][i]);
    }
  }
  // 881 + 680 + 745 is 2306, so the male names are all distinct.
  EXPECT_EQ(given.size(), 2306u);
  for (std::string_view t : surnames)
    for (char16_t c : names::ToUtf16(t)) EXPECT_TRUE(IsIdeograph(c)) << t;
}

}  // namespace
