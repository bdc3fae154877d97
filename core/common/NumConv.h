#pragma once
// Float-to-integer conversions used by every formula that computes in floating point and
// stores an integer. A plain C++ cast of an out-of-range value is undefined behaviour, so
// every such conversion goes through these helpers: truncate toward zero, saturate at the
// target type's limits, NaN gives 0.
//
// Also the strict decimal integer parsers used by the readers of stored files.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace numconv_detail {

template <class Int, class Real>
constexpr Int SaturatingTrunc(Real v) {
  static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Real>);
  if (v != v) return 0;  // NaN
  // The limits as the floating type: the lower limit of a signed type is a power of two and
  // exact; the upper limit + 1 is a power of two and exact, so compare against that.
  constexpr Real lowLimit = static_cast<Real>(std::numeric_limits<Int>::min());
  constexpr Real highLimitPlusOne = static_cast<Real>(std::numeric_limits<Int>::max() / 2 + 1) * static_cast<Real>(2);
  if (v <= lowLimit) return std::numeric_limits<Int>::min();
  if (v >= highLimitPlusOne) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);  // in range: the cast truncates toward zero
}

}  // namespace numconv_detail

// Truncates toward zero; saturates at INT64_MIN / INT64_MAX; NaN -> 0.
constexpr int64_t TruncToInt64(float v) { return numconv_detail::SaturatingTrunc<int64_t>(v); }
constexpr int64_t TruncToInt64(double v) { return numconv_detail::SaturatingTrunc<int64_t>(v); }
// Truncates toward zero; saturates at INT32_MIN / INT32_MAX; NaN -> 0.
constexpr int32_t TruncToInt32(float v) { return numconv_detail::SaturatingTrunc<int32_t>(v); }
constexpr int32_t TruncToInt32(double v) { return numconv_detail::SaturatingTrunc<int32_t>(v); }

// Whether blanks around the digits are read past (kAllowed) or make the text unreadable.
enum class IntBlanks { kAllowed, kRefused };

// Strict decimal parse of a whole text: optional blanks around (unless refused), an optional
// sign, digits. nullopt for anything else (empty, junk, out of range).
std::optional<int32_t> ParseInt32(std::string_view text, IntBlanks blanks = IntBlanks::kAllowed);
std::optional<int64_t> ParseInt64(std::string_view text, IntBlanks blanks = IntBlanks::kAllowed);
// The same on a NUL-terminated text (a value read in place): plain digits, how stored numbers
// are written, are read without measuring the text first. Inline, so that the answer stays in
// registers (an optional handed back from a call goes through memory in pieces, and reading
// it back whole stalls).
namespace numconv_detail {

// Plain digits up to the terminator (at most kMost of them, by default as many as `Int` holds
// without overflow) into `out`; false for anything else, which the general parse then decides.
template <class Int, size_t kMost = static_cast<size_t>(std::numeric_limits<Int>::digits10)>
inline bool PlainTerminated(const char* text, Int& out) {
  Int v = 0;
  for (size_t i = 0;; ++i) {
    const char c = text[i];
    if (c == '\0') {
      if (i == 0) return false;
      out = v;
      return true;
    }
    if (i == kMost || c < '0' || c > '9') return false;
    v = static_cast<Int>(v * 10 + (c - '0'));
  }
}

// The general parse's answer into `out`, when it has one.
template <class T>
inline bool StoreIf(const std::optional<T>& v, T& out) {
  if (v) out = *v;
  return v.has_value();
}

}  // namespace numconv_detail

// As a test and an output: true, with `out` set, when `text` parses. The hot readers use these,
// as an optional handed through a local often goes through memory in pieces as well.
inline bool TryParseInt32(const char* text, int32_t& out) {
  return numconv_detail::PlainTerminated(text, out) || numconv_detail::StoreIf(ParseInt32(std::string_view(text)), out);
}
inline bool TryParseInt64(const char* text, int64_t& out) {
  return numconv_detail::PlainTerminated(text, out) || numconv_detail::StoreIf(ParseInt64(std::string_view(text)), out);
}
inline std::optional<int32_t> ParseInt32(const char* text) {
  int32_t v = 0;
  if (TryParseInt32(text, v)) return v;
  return std::nullopt;
}
inline std::optional<int64_t> ParseInt64(const char* text) {
  int64_t v = 0;
  if (TryParseInt64(text, v)) return v;
  return std::nullopt;
}
