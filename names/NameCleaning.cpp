/*
 * Turns a typed name into its comparable form, markup replacement feeding the word filter.
 */
#include "names/NameCleaning.h"

#include "names/WordFilter.h"

namespace names {

std::string ReplaceMarkupChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Working by byte is enough: UTF-8 multi-byte sequences never contain these ASCII values.
  for (char c : text) out.push_back((c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') ? '-' : c);
  return out;
}

std::string CleanName(std::string_view name) {
  std::string masked;
  WordFilter::filter(ReplaceMarkupChars(name), masked, 2, false, false, "*");
  return masked;
}

}  // namespace names
