#pragma once
// Conversion between the game's UTF-8 texts and UTF-16 code units, for the code that works
// on characters (the word filter). Malformed UTF-8 becomes U+FFFD, one per bad sequence;
// an unpaired surrogate unit is written back as U+FFFD too, so the output is always valid.
#include <string>
#include <string_view>

namespace names {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

inline bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// White space as the platform's text trimming knows it (the Unicode White_Space units).
bool IsWhiteSpaceUnit(char16_t u);

// Simple, culture-independent upper-case mapping of one unit (ASCII, Latin-1, Latin
// Extended-A, Greek, Cyrillic and the full-width Latin letters); other units map to
// themselves.
char16_t UpperUnit(char16_t u);

}  // namespace names
