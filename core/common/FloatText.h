#pragma once
// The short decimal text of a single-precision number as the stored files carry it: the
// general form with at most 7 significant digits, "." as decimal point, no trailing zeros,
// scientific form ("1E+07", "1E-05") outside 1e-5 <= |v| < 1e7. Examples: 5.999999, 359.65,
// 0.3333333, 120, 0.1, -0.5. Negative zero is "0"; NaN "NaN"; infinities "Infinity" and
// "-Infinity".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/NumConv.h"

std::string FloatText(float v);
// The same rule for a double with at most 15 significant digits.
std::string DoubleText(double v);

// Strict parse of a decimal number text (optional blanks around, optional sign, digits with
// an optional "." and fraction, optional exponent). Only finite results: nullopt for junk,
// empty text, "NaN", infinities and values that overflow a float.
std::optional<float> ParseFloatText(std::string_view text);
// The same on a NUL-terminated text (a value read in place): up to seven plain digits (below
// 2^24, so the float is the integer itself) are read without measuring the text first. Inline
// for the same reason as the integer parsers of NumConv.h.
inline bool TryParseFloatText(const char* text, float& out) {
  int32_t whole = 0;
  if (numconv_detail::PlainTerminated<int32_t, 7>(text, whole)) {
    out = static_cast<float>(whole);
    return true;
  }
  return numconv_detail::StoreIf(ParseFloatText(std::string_view(text)), out);
}
inline std::optional<float> ParseFloatText(const char* text) {
  float v = 0.0f;
  if (TryParseFloatText(text, v)) return v;
  return std::nullopt;
}
