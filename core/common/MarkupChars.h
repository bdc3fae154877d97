#pragma once
// Text that is written by hand into a slot file's element or attribute: the apostrophe, the
// double quote, the ampersand and both angle brackets each become "-", so that no typed name or
// report line can end an attribute or open a tag.
#include <string>
#include <string_view>

inline std::string ReplaceMarkupChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') {
      out.push_back('-');
    } else {
      out.push_back(c);
    }
  }
  return out;
}
