// Stored numbers are mostly plain digits, which the parsers read on a short path; that path
// must answer exactly what the general one does, at its length limits and beyond them, both
// on a measured text and on a NUL-terminated one read in place (which has a short path of its
// own), and the test-and-output forms must leave their output alone on a refusal.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
      {"999999999", 999999999, 999999999},                         // longest short path for 32 bits
      {"2147483647", 2147483647, INT32_MAX},                       // general path, in range
      {"9999999999", 9999999999LL, std::nullopt},                  // general path, past 32 bits
      {"0000000000042", 42, 42},                                   // long but small
      {"999999999999999999", 999999999999999999LL, std::nullopt},  // longest short path for 64 bits
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"9999999999999999999", std::nullopt, std::nullopt},
      {"12 ", 12, 12},
      {"1x", std::nullopt, std::nullopt},
      {"1-", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-0", 0, 0},
      {"+12", 12, 12},
      {" 3", 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(ParseInt64(std::string_view(c.text)), c.v64);
    EXPECT_EQ(ParseInt32(std::string_view(c.text)), c.v32);
    EXPECT_EQ(ParseInt64(c.text), c.v64);
    EXPECT_EQ(ParseInt32(c.text), c.v32);
    int64_t out64 = -77;
    EXPECT_EQ(TryParseInt64(c.text, out64), c.v64.has_value());
    EXPECT_EQ(out64, c.v64.value_or(-77));
    int32_t out32 = -77;
    EXPECT_EQ(TryParseInt32(c.text, out32), c.v32.has_value());
    EXPECT_EQ(out32, c.v32.value_or(-77));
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
      ASSERT_EQ(ParseFloatText(text.c_str()), got) << text;
    }
  }
  const struct {
    const char* text;
    std::optional<float> v;
  } cases[] = {
      {"16777217", 16777216.0f},  // eight digits: rounded as a float
      {"1234567.", 1234567.0f},
      {"123456a", std::nullopt},
      {"12 ", 12.0f},
      {"", std::nullopt},
      {"-3", -3.0f},
      {"0.5", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(ParseFloatText(std::string_view(c.text)), c.v);
    EXPECT_EQ(ParseFloatText(c.text), c.v);
    float out = -77.0f;
    EXPECT_EQ(TryParseFloatText(c.text, out), c.v.has_value());
    EXPECT_EQ(out, c.v.value_or(-77.0f));
  }
}

}  // namespace
