#include "core/common/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

std::string GeneralText(double v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0.0) return "0";  // negative zero too
  // %G: fixed-point for exponents -5 < e < digits, otherwise d.dddE+xx; trailing zeros dropped.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  return buf;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits]
bool IsDecimalNumber(std::string_view t) {
  size_t i = 0;
  const size_t n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t intDigits = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++intDigits;
  size_t fracDigits = 0;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == n;
}

}  // namespace

std::string FloatText(float v) { return GeneralText(static_cast<double>(v), 7); }

std::string DoubleText(double v) { return GeneralText(v, 15); }

std::optional<float> ParseFloatText(std::string_view text) {
  // Up to seven plain digits (how whole stored numbers are written): below 2^24, so the float
  // is the integer itself, as the general path would read it.
  if (!text.empty() && text.size() <= 7) {
    int32_t whole = 0;
    bool plain = true;
    for (char c : text) {
      if (c < '0' || c > '9') {
        plain = false;
        break;
      }
      whole = whole * 10 + (c - '0');
    }
    if (plain) return static_cast<float>(whole);
  }
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!IsDecimalNumber(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  const char* first = text.data();
  const char* last = text.data() + text.size();
  float f = 0.0f;
  auto [ptr, ec] = std::from_chars(first, last, f);
  if (ec == std::errc() && ptr == last) {
    if (!std::isfinite(f)) return std::nullopt;
    return f;
  }
  if (ec == std::errc::result_out_of_range) {
    // Either too large for a float (refused) or so small that it rounds to a subnormal or 0.
    double d = 0.0;
    auto [p2, ec2] = std::from_chars(first, last, d);
    if (p2 != last) return std::nullopt;
    if (ec2 == std::errc::result_out_of_range) {
      // Beyond double: tiny (exponent very negative) gives 0, huge is refused.
      bool negExp = false;
      for (const char* c = first; c != last; ++c) {
        if (*c == 'e' || *c == 'E') negExp = (c + 1 != last && c[1] == '-');
      }
      if (!negExp) return std::nullopt;
      return text.front() == '-' ? -0.0f : 0.0f;
    }
    if (std::fabs(d) < 1.0) return static_cast<float>(d);
    return std::nullopt;
  }
  return std::nullopt;
}
