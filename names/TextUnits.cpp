#include "names/TextUnits.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/RichText.h"

namespace names {

namespace {

using platform::text::AppendUtf8;

void AppendUnits(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
      cp = b0 & 0x1F;
      minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      cp = b0 & 0x0F;
      minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      cp = b0 & 0x07;
      minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n || (static_cast<uint8_t>(text[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<uint8_t>(text[j]) & 0x3F);
    }
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // One replacement for the lead byte and the continuation bytes that came with it.
      out.push_back(0xFFFD);
      i = ok ? j : std::max(j, i + 1);
      continue;
    }
    AppendUnits(out, cp);
    i = j;
  }
  return out;
}

std::string ToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size() * 3);
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      AppendUtf8(out, cp);
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

bool IsWhiteSpaceUnit(char16_t u) {
  return (u >= 0x0009 && u <= 0x000D) || u == 0x0020 || u == 0x0085 || u == 0x00A0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
         u == 0x3000;
}

char16_t UpperUnit(char16_t u) {
  if (u < 0x80) return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - 0x20) : u;
  if (u == 0x00B5) return 0x039C;
  if (u >= 0x00E0 && u <= 0x00FE && u != 0x00F7) return static_cast<char16_t>(u - 0x20);
  if (u == 0x00FF) return 0x0178;
  if (u >= 0x0100 && u <= 0x017F) {
    if (u == 0x0131) return 0x0049;
    if (u == 0x017F) return 0x0053;
    const bool oddLower = (u >= 0x0100 && u <= 0x012F) || (u >= 0x0132 && u <= 0x0137) ||
                          (u >= 0x014A && u <= 0x0177);
    const bool evenLower = (u >= 0x0139 && u <= 0x0148) || (u >= 0x0179 && u <= 0x017E);
    if (oddLower && (u & 1)) return static_cast<char16_t>(u - 1);
    if (evenLower && !(u & 1)) return static_cast<char16_t>(u - 1);
    return u;
  }
  if (u >= 0x0370 && u <= 0x03FF) {
    if ((u >= 0x03B1 && u <= 0x03C1) || (u >= 0x03C3 && u <= 0x03CB)) return static_cast<char16_t>(u - 0x20);
    if (u == 0x03C2) return 0x03A3;
    if (u == 0x03AC) return 0x0386;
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
