// The composite-format helper.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/text/Format.h"

namespace {

// Checks the exact text FormatText returns for composite formats. The tests go from items that get
// filled in, through items that stay as written, to format parts that set digits, rounding,
// grouping and column width. They share no state, so they can run in any order.
TEST(TextFormat, PlaceholdersInsertArgumentsByIndex) {
  EXPECT_EQ(FormatText("{0}: {1}", "资金", 5), "资金: 5");
  EXPECT_EQ(FormatText("{1}{0}", std::string("a"), std::string("b")), "ba");
  EXPECT_EQ(FormatText("{0}{0}", 7), "77");
  EXPECT_EQ(FormatText("解锁存档位成功！", "x", 3), "解锁存档位成功！");  // surplus ignored
  EXPECT_EQ(FormatText("{0}/{1}", 3, 10), "3/10");
  // The smallest int64_t has no positive counterpart, so negating it to print the digits would
  // overflow.
  EXPECT_EQ(FormatText("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(FormatText("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(FormatText("{0} {1}", true, false), "True False");
  EXPECT_EQ(FormatText("{0}", 1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(FormatText("{0}", 0.1), "0.1");
}

TEST(TextFormat, MissingArgumentsAndMalformedItemsStayAsWritten) {
  EXPECT_EQ(FormatText("{0} + {1} / {2}秒", 1, 2), "1 + 2 / {2}秒");
  EXPECT_EQ(FormatText("{0}"), "{0}");
  EXPECT_EQ(FormatText("{x}", 1), "{x}");
  EXPECT_EQ(FormatText("{}", 1), "{}");
  EXPECT_EQ(FormatText("a{0", 1), "a{0");
  EXPECT_EQ(FormatText("a}b", 1), "a}b");
  EXPECT_EQ(FormatText("{0:D2", 1), "{0:D2");
  // Doubled braces turn into single literal ones, so 4 fills only the last item.
  EXPECT_EQ(FormatText("{{0}} {0}", 4), "{0} 4");
  // This index is too large for 32 bits and must not wrap round to a valid argument.
  EXPECT_EQ(FormatText("{99999999999}", 1), "{99999999999}");
}

// The table is formatted as it is built; the loop at the end only compares. Rounding works from
// the decimal digits: 0.005f is stored slightly below 0.005 yet gives 0.01. A negative value that
// rounds to zero loses its sign, as -0.04 does.
TEST(TextFormat, FormatParts) {
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {FormatText("{0:D2}", 5), "05"},
      {FormatText("{0:D2}", 0), "00"},
      {FormatText("{0:D2}", 123), "123"},
      {FormatText("{0:D2}", -5), "-05"},
      {FormatText("{0:d3}", 7), "007"},
      {FormatText("{0:D2}:{1:D2}:{2:D2}", 100, 0, 59), "100:00:59"},
      {FormatText("{0:F1}", 65.25f), "65.3"},  // half away from zero, not to even
      {FormatText("{0:F2}", 0.125f), "0.13"},
      {FormatText("{0:F2}", 12.5f), "12.50"},
      {FormatText("{0:F1}", 171.94f), "171.9"},
      {FormatText("{0:F1}", 9.96f), "10.0"},
      {FormatText("{0:F2}", 99.999f), "100.00"},
      {FormatText("{0:F1}", -0.04f), "0.0"},
      {FormatText("{0:F1}", -2.25f), "-2.3"},
      {FormatText("{0:F2}", 0.0f), "0.00"},
      {FormatText("{0:F0}", 2.5f), "3"},
      {FormatText("{0:F2}", 0.004f), "0.00"},
      {FormatText("{0:F2}", 0.005f), "0.01"},
      {FormatText("{0:F2}", 1e-10f), "0.00"},
      {FormatText("{0:F}", 1.0f), "1.00"},
      {FormatText("{0:F2}", 5), "5.00"},
      {FormatText("{0:F1}", 1.05), "1.1"},
      {FormatText("{0:N0}", 1234567), "1,234,567"},
      {FormatText("{0:N2}", 1234.5f), "1,234.50"},
      {FormatText("{0:D2}", "text"), "text"},  // texts ignore the format part
      {FormatText("{0:D2}", 2.5f), "2.5"},
      {FormatText("[{0,4}]", 7), "[   7]"},
      {FormatText("[{0,-4}]", 7), "[7   ]"},
      {FormatText("[{0,3}]", "钻石"), "[ 钻石]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
