#include "names/WordFilter.h"

#include <vector>

#include "names/TextUnits.h"

namespace {

std::u16string_view TrimUnits(std::u16string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && names::IsWhiteSpaceUnit(text[b])) ++b;
  while (e > b && names::IsWhiteSpaceUnit(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// The entry with every occurrence of the mask removed (exact comparison).
std::u16string WithoutMask(std::u16string_view entry, std::u16string_view mask) {
  if (mask.empty()) return std::u16string(entry);
  std::u16string word;
  word.reserve(entry.size());
  size_t i = 0;
  while (i < entry.size()) {
    if (entry.substr(i, mask.size()) == mask) {
      i += mask.size();
    } else {
      word.push_back(entry[i]);
      ++i;
    }
  }
  return word;
}

// The text being cleaned. Positions that were masked never match again, whatever the mask
// holds: every successful pass turns at least one unmasked position into masked ones, so
// the passes always come to an end, even with a mask that an entry would otherwise match.
struct Text {
  std::u16string units;
  std::vector<bool> masked;

  // First unmasked position at or after `from` holding `c` (letter case ignored), or -1.
  int64_t Find(char16_t c, size_t from) const {
    const char16_t want = names::UpperUnit(c);
    for (size_t i = from; i < units.size(); ++i) {
      if (!masked[i] && names::UpperUnit(units[i]) == want) return static_cast<int64_t>(i);
    }
    return -1;
  }

  // One match pass of `word`: the first and last matched positions, or false.
  bool Match(std::u16string_view word, int64_t maxStep, size_t& first, size_t& last) const {
    int64_t f = -1;
    int64_t l = -1;
    for (size_t k = 0; k < word.size(); ++k) {
      if (l + 1 >= static_cast<int64_t>(units.size())) return false;
      const int64_t pos = Find(word[k], static_cast<size_t>(l + 1));
      if (pos < 0) return false;
      if (k > 0 && pos - l > maxStep) return false;
      if (f < 0) f = pos;
      l = pos;
    }
    first = static_cast<size_t>(f);
    last = static_cast<size_t>(l);
    return true;
  }

  // Replaces [first, last] by one mask per character. A character outside the Basic
  // Multilingual Plane is one character of two units: the span is widened so that a pair is
  // never cut, and the pair takes one mask like any other character.
  void Mask(size_t first, size_t last, std::u16string_view mask) {
    if (first > 0 && names::IsLowSurrogate(units[first]) && names::IsHighSurrogate(units[first - 1])) --first;
    if (last + 1 < units.size() && names::IsHighSurrogate(units[last]) && names::IsLowSurrogate(units[last + 1])) {
      ++last;
    }
    size_t characters = 0;
    for (size_t i = first; i <= last; ++i) {
      if (!(names::IsLowSurrogate(units[i]) && i > first && names::IsHighSurrogate(units[i - 1]))) ++characters;
    }
    std::u16string replacement;
    replacement.reserve(characters * mask.size());
    for (size_t i = 0; i < characters; ++i) replacement.append(mask);
    units.replace(first, last - first + 1, replacement);
    masked.erase(masked.begin() + static_cast<std::ptrdiff_t>(first),
                 masked.begin() + static_cast<std::ptrdiff_t>(last + 1));
    masked.insert(masked.begin() + static_cast<std::ptrdiff_t>(first), replacement.size(), true);
  }
};

}  // namespace

bool WordFilter::FilterUnits(std::span<const std::u16string_view> words, std::u16string_view content,
                             std::u16string& result, int32_t filter_deep, bool check_only, bool bTrim,
                             std::u16string_view replace) {
  if (bTrim) content = TrimUnits(content);
  result.assign(content);
  if (words.empty() || content.empty()) return false;

  Text text{std::u16string(content), std::vector<bool>(content.size(), false)};
  // Widened so that the largest gap cannot overflow.
  const int64_t maxStep = static_cast<int64_t>(filter_deep) + 1;
  bool matched = false;
  for (const std::u16string_view entry : words) {
    const std::u16string word = WithoutMask(entry, replace);
    if (word.empty()) continue;
    size_t first = 0;
    size_t last = 0;
    while (text.Match(word, maxStep, first, last)) {
      if (check_only) return true;
      text.Mask(first, last, replace);
      matched = true;
    }
  }
  result = std::move(text.units);
  return matched;
}

bool WordFilter::FilterWith(std::span<const std::u16string_view> words, std::string_view content,
                            std::string& result_str, int32_t filter_deep, bool check_only, bool bTrim,
                            std::string_view replace_str) {
  const std::u16string units = names::ToUtf16(content);
  std::u16string result;
  const bool matched = FilterUnits(words, units, result, filter_deep, check_only, bTrim, names::ToUtf16(replace_str));
  if (!matched && !bTrim) {
    // Nothing changed: hand the text back byte for byte.
    result_str.assign(content);
  } else if (check_only && !bTrim) {
    result_str.assign(content);
  } else {
    result_str = names::ToUtf8(result);
  }
  return matched;
}

bool WordFilter::filter(std::string_view content, std::string& result_str, int32_t filter_deep, bool check_only,
                        bool bTrim, std::string_view replace_str) {
  return FilterWith(s_filters, content, result_str, filter_deep, check_only, bTrim, replace_str);
}
