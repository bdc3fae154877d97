/*
 * Classifies and upper-cases single UTF-16 units by fixed ranges, without consulting a locale.
 * Each unit maps to exactly one unit, so positions in a text stay valid when the word filter
 * compares letters.
 */
#include "names/TextUnits.h"

namespace names {

bool IsWhiteSpaceUnit(char16_t u) {
  return (u >= 0x0009 && u <= 0x000D) || u == 0x0020 || u == 0x0085 || u == 0x00A0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

char16_t UpperUnit(char16_t u) {
  if (u < 0x80) return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - 0x20) : u;
  if (u == 0x00B5) return 0x039C;
  // 0x00F7 is the division sign, which sits among the lower-case letters but has no upper case.
  if (u >= 0x00E0 && u <= 0x00FE && u != 0x00F7) return static_cast<char16_t>(u - 0x20);
  if (u == 0x00FF) return 0x0178;
  if (u >= 0x0100 && u <= 0x017F) {
    if (u == 0x0131) return 0x0049;
    if (u == 0x017F) return 0x0053;
    // Pairs are adjacent, but the parity flips between ranges: 0x0101 is lower case to 0x0100,
    // while 0x013A is lower case to 0x0139.
    const bool oddLower = (u >= 0x0100 && u <= 0x012F) || (u >= 0x0132 && u <= 0x0137) || (u >= 0x014A && u <= 0x0177);
    const bool evenLower = (u >= 0x0139 && u <= 0x0148) || (u >= 0x0179 && u <= 0x017E);
    if (oddLower && (u & 1)) return static_cast<char16_t>(u - 1);
    if (evenLower && !(u & 1)) return static_cast<char16_t>(u - 1);
    return u;
  }
  if (u >= 0x0370 && u <= 0x03FF) {
    if ((u >= 0x03B1 && u <= 0x03C1) || (u >= 0x03C3 && u <= 0x03CB)) return static_cast<char16_t>(u - 0x20);
    if (u == 0x03C2) return 0x03A3;
    if (u == 0x03AC) return 0x0386;
    // Accented Greek letters break the 0x20 distance: 0x03AD goes to 0x0388.
    if (u >= 0x03AD && u <= 0x03AF) return static_cast<char16_t>(u - 0x25);
    if (u == 0x03CC) return 0x038C;
    if (u == 0x03CD || u == 0x03CE) return static_cast<char16_t>(u - 0x3F);
    return u;
  }
  if (u >= 0x0400 && u <= 0x04FF) {
    if (u >= 0x0430 && u <= 0x044F) return static_cast<char16_t>(u - 0x20);
    if (u >= 0x0450 && u <= 0x045F) return static_cast<char16_t>(u - 0x50);
    if (((u >= 0x0460 && u <= 0x0481) || (u >= 0x048A && u <= 0x04BF)) && (u & 1)) return static_cast<char16_t>(u - 1);
    return u;
  }
  if (u >= 0xFF41 && u <= 0xFF5A) return static_cast<char16_t>(u - 0x20);
  return u;
}

}  // namespace names
