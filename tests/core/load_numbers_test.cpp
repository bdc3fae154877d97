// Stored numbers are mostly plain digits, which the parsers read on a short path; that path
// must answer exactly what the general one does, at its length limits and beyond them.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/FloatText.h"
#include "core/common/NumConv.h"

namespace {

TEST(LoadNumbers, PlainDigitsAtAndPastTheShortPathLimits) {
  struct Case {
    const char* text;
    std::optional<int64_t> v64;
    std::optional<int32_t> v32;
  } cases[] = {
      {"007", 7, 7},
      {"00", 0, 0},
      {"999999999", 999999999, 999999999},                // longest short path for 32 bits
      {"2147483647", 2147483647, INT32_MAX},              // general path, in range
      {"9999999999", 9999999999LL, std::nullopt},         // general path, past 32 bits
      {"0000000000042", 42, 42},                          // long but small
      {"999999999999999999", 999999999999999999LL, std::nullopt},  // longest short path for 64 bits
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"9999999999999999999", std::nullopt, std::nullopt},
      {"12 ", 12, 12},
      {"1x", std::nullopt, std::nullopt},
      {"1-", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt64(c.text), c.v64) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt32(c.text), c.v32) << '"' << c.text << '"';
  }
}

TEST(LoadNumbers, WholeFloatsReadLikeTheGeneralFloatReader) {
  // Every length the short path takes and the first it leaves to the general reader.
  for (int32_t v = 0; v < 100000000; v = v < 1000 ? v + 1 : v + 997) {
    std::string padded(1, '0');
    padded += std::to_string(v);
    for (const std::string& text : {padded.substr(1), padded}) {
      float ref = 0.0f;
      std::from_chars(text.data(), text.data() + text.size(), ref);
      const std::optional<float> got = ParseFloatText(text);
      ASSERT_TRUE(got.has_value()) << text;
      ASSERT_EQ(*got, ref) << text;
    }
  }
  EXPECT_EQ(ParseFloatText("16777217"), 16777216.0f);  // eight digits: rounded as a float
  EXPECT_EQ(ParseFloatText("1234567."), 1234567.0f);
  EXPECT_EQ(ParseFloatText("123456a"), std::nullopt);
  EXPECT_EQ(ParseFloatText("12 "), 12.0f);
}

}  // namespace
