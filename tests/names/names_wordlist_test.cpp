// The built-in filtered-word list: its counts, kinds of text, repeats, letter case and
// asterisks, as the filter depends on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "names/TextUnits.h"
#include "names/WordFilter.h"

namespace {

bool IsHan(char16_t u) { return u >= 0x4E00 && u <= 0x9FFF; }
bool IsLatin(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }
bool IsDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
// The full-width forms of A to Z and a to z. They are a kind of their own here, and neither the
// count of capitals nor that of small letters below takes them in.
bool IsFullWidthLatin(char16_t u) { return (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A); }

// Names the kinds of character in a text in a fixed order, whatever their order in the text. A
// text without Han starts with a plus, as in "+latin+digit", and an empty one gives an empty
// string. Whatever the four tests leave over counts as punct, the asterisk included.
std::string Kind(std::u16string_view t) {
  bool han = false, latin = false, digit = false, full = false, punct = false;
  for (char16_t u : t) {
    if (IsHan(u))
      han = true;
    else if (IsLatin(u))
      latin = true;
    else if (IsDigit(u))
      digit = true;
    else if (IsFullWidthLatin(u))
      full = true;
    else
      punct = true;
  }
  std::string k = han ? "han" : "";
  if (latin) k += "+latin";
  if (digit) k += "+digit";
  if (full) k += "+full";
  if (punct) k += "+punct";
  return k;
}

// Maps the text unit by unit, so its length is kept; texts that come out equal form one case group
// below.
std::u16string Folded(std::u16string_view t) {
  std::u16string out;
  for (char16_t u : t) out.push_back(names::UpperUnit(u));
  return out;
}

std::u16string WithoutAsterisks(std::u16string_view t) {
  std::u16string out;
  for (char16_t u : t)
    if (u != u'*') out.push_back(u);
  return out;
}

TEST(WordFilterList, CountsRepeatsAndLengths) {
  const auto& list = WordFilter::s_filters;
  ASSERT_EQ(list.size(), 2384u);
  std::map<std::u16string_view, int> copies;
  std::map<size_t, int> lengthAll;
  int empty = 0;
  for (std::u16string_view t : list) {
    if (t.empty()) {
      // Empty entries are counted apart; 2384 - 4 leaves 2380 texts for the tallies.
      ++empty;
      continue;
    }
    ++copies[t];
    ++lengthAll[t.size()];
    // With no surrogates in the list, one unit is one character, so the lengths below count
    // characters.
    for (char16_t u : t) EXPECT_FALSE(names::IsHighSurrogate(u) || names::IsLowSurrogate(u));
  }
  EXPECT_EQ(empty, 4);
  EXPECT_EQ(copies.size(), 1651u);

  std::map<int, int> repeats;
  std::map<size_t, int> lengthDistinct;
  for (const auto& [t, n] : copies) {
    if (n > 1) ++repeats[n];
    ++lengthDistinct[t.size()];
  }
  // The extra copies are 345 + 2 * 99 + 3 * 39 + 4 * 12 + 5 * 3 + 6 = 729, and 1651 distinct texts
  // plus 729 give the 2380.
  EXPECT_EQ(repeats, (std::map<int, int>{{2, 345}, {3, 99}, {4, 39}, {5, 12}, {6, 3}, {7, 1}}));
  EXPECT_EQ(lengthDistinct,
            (std::map<size_t, int>{
                {1, 34}, {2, 567}, {3, 769}, {4, 199}, {5, 54}, {6, 18}, {7, 6}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}));
  EXPECT_EQ(lengthAll,
            (std::map<size_t, int>{
                {1, 52}, {2, 883}, {3, 1072}, {4, 277}, {5, 63}, {6, 23}, {7, 6}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}));
}

TEST(WordFilterList, KindsCaseAndAsterisks) {
  std::set<std::u16string_view> distinct;
  for (std::u16string_view t : WordFilter::s_filters)
    if (!t.empty()) distinct.insert(t);

  std::map<std::string, int> kinds;
  int singles = 0, singleHan = 0, withCapitals = 0, withSmall = 0, withAsterisk = 0, asterisks = 0;
  std::map<std::u16string, int> caseGroups;
  std::set<std::u16string> asMatched;
  for (std::u16string_view t : distinct) {
    ++kinds[Kind(t)];
    if (t.size() == 1) {
      ++singles;
      if (IsHan(t[0])) ++singleHan;
    }
    // A text with both cases adds to both counts: 85 texts hold Latin letters, and 60 + 41 - 85 =
    // 16 of them mix the two.
    if (std::any_of(t.begin(), t.end(), [](char16_t u) { return u >= u'A' && u <= u'Z'; })) ++withCapitals;
    if (std::any_of(t.begin(), t.end(), [](char16_t u) { return u >= u'a' && u <= u'z'; })) ++withSmall;
    const auto stars = std::count(t.begin(), t.end(), u'*');
    if (stars > 0) ++withAsterisk;
    asterisks += static_cast<int>(stars);
    ++caseGroups[Folded(t)];
    asMatched.insert(Folded(WithoutAsterisks(t)));
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"han", 1540},
                                               {"han+latin", 58},
                                               {"han+punct", 23},
                                               {"+latin", 21},
                                               {"+latin+punct", 4},
                                               {"+latin+digit", 2},
                                               {"han+digit", 2},
                                               {"+full", 1}}));
  EXPECT_EQ(singles, 34);
  EXPECT_EQ(singleHan, 34);
  EXPECT_EQ(withCapitals, 60);
  EXPECT_EQ(withSmall, 41);
  EXPECT_EQ(withAsterisk, 4);
  EXPECT_EQ(asterisks, 11);

  int groups = 0, grouped = 0;
  for (const auto& [folded, n] : caseGroups) {
    if (n > 1) {
      ++groups;
      grouped += n;
    }
  }
  EXPECT_EQ(groups, 16);
  EXPECT_EQ(grouped, 45);

  // Three of the asterisk entries equal another entry once the asterisks are gone.
  int equalOther = 0;
  for (std::u16string_view t : distinct) {
    if (t.find(u'*') == std::u16string_view::npos) continue;
    if (distinct.count(WithoutAsterisks(t))) ++equalOther;
  }
  EXPECT_EQ(equalOther, 3);
  // Folding joins 45 texts into 16, which takes away 29, and dropping the asterisks joins 3 more:
  // 1651 - 29 - 3 = 1619.
  EXPECT_EQ(asMatched.size(), 1619u);
}

}  // namespace
