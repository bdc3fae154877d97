// Masking of listed words: the matching rules over small lists, the guarantees for unusual
// masks and texts, and the built-in list as the company name meets it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "names/WordFilter.h"

namespace {

// One FilterWith call and its outcome. The order of words matters, because an earlier entry masks
// its characters before a later one searches: 操猫 first turns 操猫xx操蛋 into **xx操蛋, and 操蛋 then
// starts from the second 操 and matches too.
struct MaskCase {
  const char* what;
  // The views point at string literals, which outlive the table. A view of a temporary string
  // would dangle by the time the test runs.
  std::vector<std::u16string_view> words;
  std::string text;
  std::string expected;
  bool matched;
  // How many UTF-16 units may stand between two neighbouring characters of an entry: with 2, 操xx蛋
  // is masked and 操xxx蛋 is not. 0 demands adjacency, and below 0 even adjacent characters fail
  // while one-character entries still match. It stays last so that rows can leave it out.
  int32_t deep = 2;
};

// A, B and C are three different characters, x any other; Chinese characters make every
// case a multi-byte text.
const std::vector<MaskCase> kCases = {
    {"one other character between", {u"操蛋"}, "操x蛋", "***", true},
    {"two other characters between", {u"操蛋"}, "操xx蛋", "****", true},
    {"three between is too far", {u"操蛋"}, "操xxx蛋", "操xxx蛋", false},
    {"every occurrence, one pass each", {u"操蛋"}, "操蛋x操蛋", "**x**", true},
    {"first occurrence binds the search", {u"操蛋"}, "操xxx操蛋", "操xxx操蛋", false},
    {"earlier entry masks, later binds to the next A", {u"操猫", u"操蛋"}, "操猫xx操蛋", "**xx**", true},
    {"other order leaves the far pair", {u"操蛋", u"操猫"}, "操猫xx操蛋", "**xx操蛋", true},
    {"one character entry, every occurrence", {u"操"}, "操x操x", "*x*x", true},
    {"deep 0 adjacent", {u"操蛋"}, "操蛋", "**", true, 0},
    {"deep 0 with a character between", {u"操蛋"}, "操x蛋", "操x蛋", false, 0},
    {"doubled character entry", {u"操操"}, "操x操", "***", true},
    {"doubled character entry against one", {u"操操"}, "操", "操", false},
    {"entry with asterisks matches without them", {u"操*蛋"}, "操x蛋", "***", true},
    {"empty and mask-only entries are skipped", {u"", u"*", u"**"}, "x*y", "x*y", false},
    {"a mask already in the text never matches", {u"操蛋"}, "操*蛋", "***", true},
    {"overlapping words: longer first", {u"操你妈", u"你妈"}, "操你妈的", "***的", true},
    {"overlapping words: shorter first takes its part", {u"你妈", u"操你妈"}, "操你妈", "操**", true},
    {"overlapping words sharing a character", {u"傻逼", u"逼样"}, "傻逼样", "**样", true},
    {"capitals in the entry, small letters in the text", {u"SB"}, "你是sb吗", "你是**吗", true},
    {"small letters in the entry, mixed case text", {u"fuck"}, "FuCk you", "**** you", true},
    {"Han with a Latin letter", {u"傻B"}, "傻b一个", "**一个", true},
    {"full-width letters ignore case", {u"ＧＭ"}, "ｇｍ客服", "**客服", true},
    {"Cyrillic letters ignore case", {u"ДУРАК"}, "ты дурак", "ты *****", true},
    {"Latin-1 letters ignore case", {u"ÉTÉ"}, "été", "***", true},
    {"no word in the text", {u"操蛋"}, "山城老火锅", "山城老火锅", false},
    {"empty text", {u"操蛋"}, "", "", false},
    {"no words at all", {}, "操蛋", "操蛋", false},
    {"a pair outside the span stays whole", {u"操蛋"}, "😀操蛋😀", "😀**😀", true},
    {"a pair inside the span is one character", {u"操蛋"}, "操😀蛋", "***", true},
    {"distances count UTF-16 units", {u"操蛋"}, "操😀😀蛋", "操😀😀蛋", false},
    {"an entry outside the BMP", {u"😀"}, "x😀y😀", "x*y*", true},
    {"half a pair never splits the character", {u"\xD83D"}, "x😀y", "x*y", true},
    {"the largest deep does not overflow", {u"操蛋"}, "操xxxxxxxxxxxxxxx蛋", "*****************", true, INT32_MAX},
    {"a negative deep only matches single characters", {u"操蛋", u"猫"}, "操蛋猫", "操蛋*", true, -5},
};

// Runs the table with checking only and trimming both off, so the result differs from the text
// just where characters were masked.
TEST(WordFilterMasking, CasesOverSmallLists) {
  for (const MaskCase& c : kCases) {
    // Filled beforehand so that a call which leaves the result unwritten fails, also in rows that
    // expect an empty text.
    std::string result = "stale";
    const bool matched = WordFilter::FilterWith(c.words, c.text, result, c.deep, false, false, "*");
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
    // description tells which one broke.
    EXPECT_EQ(matched, c.matched) << c.what;
    EXPECT_EQ(result, c.expected) << c.what;
  }
}

// The fifth argument asks for the answer alone: a match returns true, yet the result receives the
// text without asterisks.
TEST(WordFilterMasking, CheckOnlyAnswersWithoutMasking) {
  const std::vector<std::u16string_view> words = {u"操蛋"};
  std::string result;
  EXPECT_TRUE(WordFilter::FilterWith(words, "x操x蛋x", result, 2, true, false, "*"));
  EXPECT_EQ(result, "x操x蛋x");
  // The result still holds the previous text here, so this call also shows that a miss overwrites
  // it.
  EXPECT_FALSE(WordFilter::FilterWith(words, "火锅", result, 2, true, false, "*"));
  EXPECT_EQ(result, "火锅");
  // With trimming the answer text is the trimmed one, still unmasked.
  EXPECT_TRUE(WordFilter::FilterWith(words, "  操蛋\t", result, 2, true, true, "*"));
  EXPECT_EQ(result, "操蛋");
}

// Trimming takes the ideographic space U+3000 and the no-break space U+00A0 as well as ASCII
// blanks. A text of blanks alone becomes empty and counts as no match; without trimming, the
// blanks around a masked word survive.
TEST(WordFilterMasking, TrimmingAndBlankTexts) {
  const std::vector<std::u16string_view> words = {u"操蛋"};
  struct Row {
    std::string text;
    bool trim;
    std::string expected;
    bool matched;
  } rows[] = {
      {"  火锅  ", true, "火锅", false}, {"  火锅  ", false, "  火锅  ", false},
      {"\u3000操蛋 ", true, "**", true}, {"\u3000操蛋 ", false, "\u3000** ", true},
      {"   ", true, "", false},          {"\t\u3000\u00A0\n", true, "", false},
      {"   ", false, "   ", false},      {"", true, "", false},
  };
  for (const Row& r : rows) {
    std::string result = "stale";
    EXPECT_EQ(WordFilter::FilterWith(words, r.text, result, 2, false, r.trim, "*"), r.matched) << r.text;
    EXPECT_EQ(result, r.expected) << r.text;
  }
}

// Masks that the list would match again: the masked positions are done, so every call ends.
TEST(WordFilterMasking, MasksThatAnEntryMatchesStillEnd) {
  // These rows have no matched field because each one must match.
  struct Row {
    const char* what;
    std::vector<std::u16string_view> words;
    std::string text;
    // Written once for each character of the matched span, gaps included: 操x蛋 spans three
    // characters, so "##" gives six signs, and an empty mask deletes the span.
    std::string mask;
    std::string expected;
  } rows[] = {
      {"mask equal to the entry but for case", {u"X"}, "aXbX", "x", "axbx"},
      {"mask holding the entry", {u"a"}, "a", "ab", "ab"},
      {"longer mask, one copy per character", {u"操蛋"}, "操x蛋", "##", "######"},
      {"Han mask holding the entry twice", {u"哈"}, "x哈", "哈哈", "x哈哈"},
      {"empty mask removes the span", {u"操蛋"}, "x操蛋y操蛋", "", "xy"},
  };
  for (const Row& r : rows) {
    std::string result;
    EXPECT_TRUE(WordFilter::FilterWith(r.words, r.text, result, 2, false, false, r.mask)) << r.what;
    EXPECT_EQ(result, r.expected) << r.what;
  }
}

// A miss must hand back the original bytes, not a text converted to UTF-16 and back, which would
// alter malformed input.
TEST(WordFilterMasking, UnmatchedTextComesBackByteForByte) {
  const std::vector<std::u16string_view> words = {u"操蛋"};
  // Invalid UTF-8 in two ways: C3 needs a continuation byte but "(" follows, and FF occurs nowhere
  // in UTF-8.
  const std::string broken = "ab\xC3(\xFF";
  std::string result;
  EXPECT_FALSE(WordFilter::FilterWith(words, broken, result, 2, false, false, "*"));
  EXPECT_EQ(result, broken);
  // A masked text is written back as valid UTF-8 whatever came in.
  EXPECT_TRUE(WordFilter::FilterWith(words, "\xFF操蛋", result, 2, false, false, "*"));
  // EF BF BD is U+FFFD, the replacement character, standing for the stray FF byte; the two
  // asterisks cover the word.
  EXPECT_EQ(result, "\xEF\xBF\xBD**");
}

// The built-in list, called as the name box calls it.
TEST(WordFilterBuiltIn, CompanyNames) {
  // Expected values depend on the order of the built-in list as well as its content. In the spaced
  // row the shorter word covers two characters and the space between them, giving three asterisks,
  // and the rest stays because the longer word has lost its start.
  struct Row {
    std::string name;
    std::string expected;
    bool matched;
  } rows[] = {
      {"山城老火锅", "山城老火锅", false},
      {"重庆麻辣烫", "重庆麻辣烫", false},
      {"", "", false},
      {"操你妈火锅", "***火锅", true},
      {"sb火锅店", "**火锅店", true},
      {"FUCK火锅", "****火锅", true},
      {"官方火锅", "**火锅", true},
      // The shorter word stands earlier in the list and takes its span first.
      {"法 轮 功", "*** 功", true},
      {"火锅😀店", "火锅😀店", false},
  };
  for (const Row& r : rows) {
    std::string result = "stale";
    // Unlike FilterWith, filter takes no word list; the other arguments keep the same order, here
    // with a gap of 2 and neither checking only nor trimming.
    EXPECT_EQ(WordFilter::filter(r.name, result, 2, false, false, "*"), r.matched) << r.name;
    EXPECT_EQ(result, r.expected) << r.name;
  }
}

}  // namespace
