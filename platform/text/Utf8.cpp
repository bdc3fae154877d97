/*
 * Turns UTF-8 bytes into code points and back, and converts to and from UTF-16. DecodeUtf8At is
 * where bytes are judged: the loops that list, count, find the last unit or build UTF-16 call it
 * and move on by the bytes it reports, so they agree on where each unit begins. That step is at
 * least 1 even for a bad byte, which is why the loops end. In the other direction ToUtf8 joins
 * surrogate pairs and AppendUtf8 writes the bytes.
 */
#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool IsScalarValue(char32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

}  // namespace

Utf8Unit DecodeUtf8At(std::string_view s, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  if (b0 < 0x80) return {b0, 1, true};
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // C0 and C1 could only start overlong forms of values below 0x80, so they fall through to the
  // last branch.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
    minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return {};
  }
  // A sequence cut off by the end of the text costs only its lead byte: E2 82 at the end gives two
  // bad units.
  if (at + len > s.size()) return {};
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[at + k]);
    if (!IsContinuation(b)) return {};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || !IsScalarValue(cp)) return {kReplacementChar, len, false};
  return {cp, len, true};
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Unit u = DecodeUtf8At(s, i);
    out.push_back(u.cp);
    i += u.bytes;
  }
  return out;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) i += DecodeUtf8At(s, i).bytes;
  return n;
}

std::size_t LastUnitStart(std::string_view s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += DecodeUtf8At(s, i).bytes) last = i;
  return last;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (!IsScalarValue(cp)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Unit u = DecodeUtf8At(text, i);
    i += u.bytes;
    if (u.cp < 0x10000) {
      out.push_back(static_cast<char16_t>(u.cp));
    } else {
      // U+1F600 gives v = 0xF600, written as D83D DE00.
      const char32_t v = u.cp - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view units) {
  std::string out;
  // Three bytes per unit is the most needed, since a pair takes four bytes for two units.
  out.reserve(units.size() * 3);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}

}  // namespace platform::text
