#pragma once
// The filtered-word list and the masking of listed words in short texts (the company name).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class WordFilter {
 public:
  WordFilter() {}

  // The built-in list, in the order it is used. Compared one UTF-16 unit at a time.
  static const std::array<std::u16string_view, 2384> s_filters;

  // Masks every listed word found in `content` and writes the cleaned text to `result_str`
  // (always written). An entry matches when its characters occur in order, each one no more
  // than `filter_deep` other characters after the previous one (letter case ignored); the
  // stretch from its first to its last matched character becomes one `replace_str` per
  // character, and the entry is searched again until it no longer matches. Returns whether
  // anything matched. With `check_only` the call only answers whether some entry matches and
  // leaves the text unmasked; with `bTrim` the text first loses its leading and trailing
  // white space.
  static bool filter(std::string_view content, std::string& result_str, int32_t filter_deep, bool check_only,
                     bool bTrim, std::string_view replace_str);

  // The same over another list.
  static bool FilterWith(std::span<const std::u16string_view> words, std::string_view content, std::string& result_str,
                         int32_t filter_deep, bool check_only, bool bTrim, std::string_view replace_str);

  // The same on UTF-16 units.
  static bool FilterUnits(std::span<const std::u16string_view> words, std::u16string_view content,
                          std::u16string& result, int32_t filter_deep, bool check_only, bool bTrim,
                          std::u16string_view replace);
};
