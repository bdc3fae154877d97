#pragma once
// The one UTF-8 codec of the program: decoding, encoding, counting and conversion to and from
// UTF-16 code units. Every text that comes in (slot files, typed names, layouts, the word list)
// is decoded with the same rules, so a byte that one part shows as a replacement character is
// never taken as a letter by another:
//  - only well-formed UTF-8 decodes: no overlong forms, no surrogate code points, nothing past
//    U+10FFFF, no lead bytes C0, C1 or F5..FF;
//  - a sequence that is complete but encodes a forbidden value is one bad unit (all its bytes);
//  - a lead byte whose continuation bytes are missing is one bad byte on its own, and decoding
//    goes on at the next byte (so a stray continuation byte is a bad byte of its own too);
//  - a bad unit decodes as U+FFFD.
// The encoders always write valid text: a surrogate or an out-of-range value becomes U+FFFD,
// and a surrogate pair is converted as one character, never split.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// One decoded step: the code point (U+FFFD when the unit is bad), the bytes it took (1 to 4)
// and whether it was well formed.
struct Utf8Unit {
  char32_t cp = kReplacementChar;
  std::size_t bytes = 1;
  bool valid = false;
};

// Decodes the unit that starts at byte `at` (at < s.size()).
Utf8Unit DecodeUtf8At(std::string_view s, std::size_t at);
std::vector<char32_t> DecodeUtf8(std::string_view s);
// The number of decoded units (characters, counting each bad unit as one).
std::size_t CodePointCount(std::string_view s);
void AppendUtf8(std::string& out, char32_t cp);
// The byte where the last decoded unit of `s` starts (0 for an empty text), so that cutting
// there drops exactly one character, a bad unit counting as one.
std::size_t LastUnitStart(std::string_view s);

inline bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::u16string ToUtf16(std::string_view text);
// An unpaired surrogate unit is written as U+FFFD.
std::string ToUtf8(std::u16string_view units);

}  // namespace platform::text
