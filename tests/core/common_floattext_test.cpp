// The short decimal text of single-precision numbers and its strict parser.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/common/FloatText.h"

namespace {

TEST(CommonFloatText, GeneralFormWithSevenSignificantDigits) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {5.999999f, "5.999999"},
      {6.0f - 1e-6f, "5.999999"},
      {359.65f, "359.65"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {59.9f, "59.9"},
      {120.0f, "120"},
      {0.1f, "0.1"},
      {-0.5f, "-0.5"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.000012345f, "1.2345E-05"},
      {3.4028235e38f, "3.402823E+38"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText(c.v), c.text) << c.text;
}

TEST(CommonFloatText, SinglePrecisionSumShowsItsOwnDigits) {
  // 0.1 added 1000 times in single precision is 99.99905; in double it would read 100.
  float s = 0.0f;
  for (int i = 0; i < 1000; ++i) s += 0.1f;
  EXPECT_EQ(FloatText(s), "99.99905");
}

TEST(CommonFloatText, DoubleTextUsesFifteenDigits) {
  EXPECT_EQ(DoubleText(0.1 + 0.2), "0.3");
  EXPECT_EQ(DoubleText(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(DoubleText(-0.0), "0");
}

TEST(CommonFloatText, ParserAcceptsDecimalTextsOnly) {
  struct Case {
    const char* text;
    std::optional<float> v;
  } cases[] = {
      {"59.9", 59.9f},
      {"120", 120.0f},
      {"-0.5", -0.5f},
      {"+2.5", 2.5f},
      {" 3 ", 3.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1E+07", 1e7f},
      {"1.234568E+07", 12345680.0f},
      {"1e-5", 1e-5f},
      {"1e-60", 0.0f},  // below the float range: rounds to zero
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1,5", std::nullopt},
      {"1.5x", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"NaN", std::nullopt},
      {"Infinity", std::nullopt},
      {"inf", std::nullopt},
      {"1e39", std::nullopt},  // beyond the float range
      {"1e999", std::nullopt},
      {"0x1p3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFloatText(c.text), c.v) << '"' << c.text << '"';
}

TEST(CommonFloatText, WrittenTextReadsBackToTheSameFloat) {
  // Seven digits are not always enough to round-trip, but they read back within one step of
  // the seventh digit; values the game writes (timers, rates) are exact.
  const float samples[] = {0.1f, 59.9f, 359.65f, 1e-3f, 7.25f, 86400.5f, -12.75f};
  for (float v : samples) {
    auto back = ParseFloatText(FloatText(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v) << FloatText(v);
  }
}

}  // namespace
