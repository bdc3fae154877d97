// The UTF-8 codec every text goes through: what decodes, how bad bytes are counted, and that
// the encoders only ever write valid text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.h"

using namespace platform::text;

namespace {

constexpr char32_t R = kReplacementChar;

TEST(Utf8Codec, DecodesWellFormedTextAndReplacesEachBadUnit) {
  // Some literals are split in two because a hex escape takes every hex digit after it: "\xB8b"
  // would read the b as part of the escape.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> cps;
  } cases[] = {
      {"ASCII", "ab", {U'a', U'b'}},
      {"two, three and four bytes", "\xC3\xA9\xE7\x81\xAB\xF0\x9F\x98\x80", {0xE9, 0x706B, 0x1F600}},
      {"a cut-off sequence is one bad byte, then the next byte reads afresh",
       "a\xE4\xB8"
       "b",
       {U'a', R, R, U'b'}},
      {"a sequence cut by an ASCII byte", "\xC3(", {R, U'('}},
      {"a stray continuation byte", "\x80z", {R, U'z'}},
      {"the leads that never start a sequence", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
      {"an overlong form is one bad unit", "\xE0\x80\x80z", {R, U'z'}},
      {"a surrogate code point is one bad unit", "\xED\xA0\x80z", {R, U'z'}},
      {"past U+10FFFF is one bad unit", "\xF4\x90\x80\x80z", {R, U'z'}},
      {"the largest value", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"empty", "", {}},
  };
  // The two bad-input rules differ: a cut-off sequence costs one replacement per byte (E4 B8 gives
  // two), while a complete but forbidden one such as E0 80 80 costs one for all its bytes. The
  // count has to agree with the decoder on both.
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.cps) << c.what;
    EXPECT_EQ(CodePointCount(c.bytes), c.cps.size()) << c.what;
  }
}

// The result is the byte offset where the last unit begins, so cutting the string there removes
// one unit as the decoder counts them. For "a" E4 B8 that is 2: only B8 goes, since E4 is a bad
// unit of its own.
TEST(Utf8Codec, LastUnitStartDropsOneCharacterWhateverItsLength) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t start;
  } cases[] = {
      {"empty", "", 0},
      {"ASCII", "ab", 1},
      {"three bytes after ASCII", "a\xE7\x81\xAB", 1},
      {"four bytes", "\xE7\x81\xAB\xF0\x9F\x98\x80", 3},
      {"a cut-off sequence ends in its own bad byte", "a\xE4\xB8", 2},
      {"an overlong form is one unit", "a\xE0\x80\x80", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LastUnitStart(c.bytes), c.start) << c.what;
}

TEST(Utf8Codec, DecodeAtReportsTheBytesTakenAndValidity) {
  // Three units in seven bytes: U+706B at 0, an encoded surrogate at 3, a lone lead byte at 6.
  // Each offset is the previous one plus the bytes reported.
  const std::string s = "\xE7\x81\xAB\xED\xA0\x80\xE4";
  Utf8Unit u = DecodeUtf8At(s, 0);
  EXPECT_EQ(u.cp, 0x706Bu);
  EXPECT_EQ(u.bytes, 3u);
  EXPECT_TRUE(u.valid);
  u = DecodeUtf8At(s, 3);
  EXPECT_EQ(u.cp, R);
  EXPECT_EQ(u.bytes, 3u);
  EXPECT_FALSE(u.valid);
  u = DecodeUtf8At(s, 6);
  EXPECT_EQ(u.bytes, 1u);
  EXPECT_FALSE(u.valid);
}

TEST(Utf8Codec, EncodersWriteOnlyValidText) {
  struct Case {
    char32_t cp;
    std::string bytes;
  } cases[] = {
      {U'a', "a"},
      {0xE9, "\xC3\xA9"},
      {0x706B, "\xE7\x81\xAB"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  // The last two values, a surrogate and one past U+10FFFF, have no valid encoding and come out as
  // EF BF BD, which is U+FFFD.
  for (const Case& c : cases) {
    std::string out;
    AppendUtf8(out, c.cp);
    EXPECT_EQ(out, c.bytes) << static_cast<unsigned>(c.cp);
  }
}

TEST(Utf8Codec, Utf16KeepsSurrogatePairsTogether) {
  const std::u16string units = ToUtf16("x\xF0\x9F\x98\x80y");
  // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
  // give DE00.
  EXPECT_EQ(units, (std::u16string{u'x', 0xD83D, 0xDE00, u'y'}));
  EXPECT_TRUE(IsHighSurrogate(units[1]));
  EXPECT_TRUE(IsLowSurrogate(units[2]));
  EXPECT_EQ(ToUtf8(units), "x\xF0\x9F\x98\x80y");
  // Bad bytes come in as U+FFFD units; a lone surrogate goes out as U+FFFD.
  EXPECT_EQ(ToUtf16("\xFF"
                    "a"),
            (std::u16string{0xFFFD, u'a'}));
  // A high surrogate with nothing after it, then a low one with no high before it; the
  // neighbouring letter survives in both.
  EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8(std::u16string{0xDE00, u'b'}),
            "\xEF\xBF\xBD"
            "b");
}

}  // namespace
