#pragma once
// UTF-16 code units for the code that works on characters (the word filter): the conversions
// of the platform's codec, white space and upper-case mapping.
#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace names {

using platform::text::IsHighSurrogate;
using platform::text::IsLowSurrogate;
using platform::text::ToUtf16;
using platform::text::ToUtf8;

// White space as the platform's text trimming knows it (the Unicode White_Space units).
bool IsWhiteSpaceUnit(char16_t u);

// Simple, culture-independent upper-case mapping of one unit (ASCII, Latin-1, Latin
// Extended-A, Greek, Cyrillic and the full-width Latin letters); other units map to
// themselves.
char16_t UpperUnit(char16_t u);

}  // namespace names
