/*
 * Reads whole decimal texts into 32- or 64-bit integers in two stages. PlainDigits answers short
 * unsigned texts without an overflow test. Whatever it declines goes on to the general path of
 * ParseIntText, where std::from_chars checks the range.
 */
#include "core/common/NumConv.h"

#include <charconv>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

// Plain decimal digits short enough that they cannot overflow `Int` (how stored numbers are
// written); nullopt for anything else, which the general path then decides.
template <class Int>
std::optional<Int> PlainDigits(std::string_view text) {
  // digits10 is 9 for int32_t, so 999999999 passes here while the ten digits of 2147483647 go to
  // the general path.
  if (text.empty() || text.size() > static_cast<size_t>(std::numeric_limits<Int>::digits10)) return std::nullopt;
  Int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = static_cast<Int>(v * 10 + (c - '0'));
  }
  return v;
}

template <class Int>
std::optional<Int> ParseIntText(std::string_view text, IntBlanks blanks) {
  if (auto plain = PlainDigits<Int>(text)) return plain;
  if (blanks == IntBlanks::kAllowed) text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    // std::from_chars accepts a minus but no plus, so the plus is removed here. The check after it
    // keeps "+-5" from being read as -5.
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  Int v{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text, IntBlanks blanks) {
  return ParseIntText<int32_t>(text, blanks);
}
std::optional<int64_t> ParseInt64(std::string_view text, IntBlanks blanks) {
  return ParseIntText<int64_t>(text, blanks);
}
