#pragma once
// The cleaning of a player-typed name before it is compared or stored: the characters that
// would act as markup in a saved element become "-", then the filtered words become "*".
// The name box compares names through it and the company's save writes the name through it,
// so both always agree on what counts as the same name.
#include <string>
#include <string_view>

namespace names {

// Replaces every apostrophe, double quote, ampersand, "<" and ">" by "-"; nothing else changes.
std::string ReplaceMarkupChars(std::string_view text);

// ReplaceMarkupChars, then the word filter with a depth of 2, no trimming and "*" as mask.
std::string CleanName(std::string_view name);

}  // namespace names
