/*
 * Fills numbered items in a text with typed arguments. FormatTextArgs scans the text once, copies
 * literal characters, splits each item into index, width and format part, and pads what the chosen
 * FormatArg renders. For the F and N forms, Render keeps whole numbers exact through
 * FixedOfInteger and rounds floating values from their printed digits in FixedOfReal; both finish
 * in JoinFixed. Malformed items come out as written instead of failing the call.
 */
#include "core/text/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/common/FloatText.h"
#include "platform/text/Utf8.h"

namespace {

// A format part: a letter and an optional precision ("D2" -> 'D', 2; "F" -> 'F', -1).
struct FormatPart {
  char letter = 0;
  // Stays -1 when no digits follow the letter, which lets Render tell "F" (two decimals) from "F0"
  // (none).
  int precision = -1;
  // While this is false, Render ignores the part and writes a number in its plain form.
  bool valid = false;
};

FormatPart ParseFormatPart(std::string_view part) {
  FormatPart s;
  if (part.empty()) return s;
  s.letter = static_cast<char>(part[0] >= 'a' && part[0] <= 'z' ? part[0] - 'a' + 'A' : part[0]);
  std::string_view rest = part.substr(1);
  if (rest.empty()) {
    s.valid = true;
    return s;
  }
  if (rest.size() > 2) return s;  // precisions up to 99
  int p = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return s;
    p = p * 10 + (c - '0');
  }
  s.precision = p;
  s.valid = true;
  return s;
}

std::string GroupDigits(const std::string& intDigits) {
  std::string out;
  const size_t n = intDigits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in where the count of digits still to come is a multiple of three: for 1234567
    // at i = 1 and i = 4, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(intDigits[i]);
  }
  return out;
}

// Joins sign, integer digits and decimals; a result that rounded to zero carries no sign.
std::string JoinFixed(bool negative, std::string intDigits, const std::string& fracDigits, bool grouped) {
  bool allZero = true;
  for (char c : intDigits) allZero = allZero && c == '0';
  for (char c : fracDigits) allZero = allZero && c == '0';
  std::string out;
  if (negative && !allZero) out.push_back('-');
  out += grouped ? GroupDigits(intDigits) : intDigits;
  if (!fracDigits.empty()) {
    out.push_back('.');
    out += fracDigits;
  }
  return out;
}

// Fixed-point text of an integer magnitude with `decimals` zero decimals.
std::string FixedOfInteger(bool negative, uint64_t magnitude, int decimals, bool grouped) {
  return JoinFixed(negative, std::to_string(magnitude), std::string(static_cast<size_t>(decimals), '0'), grouped);
}

// Fixed-point text of a floating value: first its `sig` significant digits (as the number
// is shown), then rounded half away from zero to `decimals` places.
std::string FixedOfReal(double v, int sig, int decimals, bool grouped) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  const bool negative = std::signbit(v);
  const double a = std::fabs(v);
  std::string digits;  // significant digits, first at place 10^exp
  int exp = 0;
  if (a != 0.0) {
    char buf[64];
    // The exponent form yields exactly `sig` digits: 359.65 with sig 7 prints as 3.596500e+02, so
    // `digits` becomes 3596500 and `exp` 2. The loop below takes digits only, so the decimal point
    // is dropped whatever character it is.
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, a);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    if (*p == 'e') exp = std::atoi(p + 1);
  }
  // Keep the digits down to place 10^-decimals.
  const long keep = static_cast<long>(exp) + 1 + decimals;
  std::string kept;
  // A negative `keep` means the value is below a tenth of the last decimal place, as 0.0006 is at
  // two decimals, and cannot round up.
  if (digits.empty() || keep < 0) {
    kept.clear();
  } else {
    // The first dropped digit decides. For the double 2.675 at two decimals, `keep` is 3 and
    // digits[3] is 5, so 267 becomes 268, although the stored binary value lies slightly below
    // 2.675.
    bool roundUp = static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5';
    kept = digits.substr(0, std::min(static_cast<size_t>(keep), digits.size()));
    kept.resize(static_cast<size_t>(keep), '0');
    if (roundUp) {
      long i = static_cast<long>(kept.size()) - 1;
      for (; i >= 0; --i) {
        if (kept[static_cast<size_t>(i)] == '9') {
          kept[static_cast<size_t>(i)] = '0';
        } else {
          ++kept[static_cast<size_t>(i)];
          break;
        }
      }
      // The carry ran off the front. With 9.99 at one decimal, 99 turns to 00 and then 100, read
      // as 10.0. With 0.006 at two decimals no digit was kept, so the inserted 1 stands alone and
      // is read as 0.01.
      if (i < 0) {
        kept.insert(kept.begin(), '1');
        ++exp;
      }
    }
  }
  // `kept` now holds the digits from 10^exp down to 10^-decimals (may be empty = zero).
  const long intLen = static_cast<long>(kept.size()) - decimals;
  std::string intDigits, fracDigits;
  if (intLen > 0) {
    intDigits = kept.substr(0, static_cast<size_t>(intLen));
    fracDigits = kept.substr(static_cast<size_t>(intLen));
  } else {
    intDigits = "0";
    // The digits start below the first decimal place, so zeros fill the gap: one zero before the 1
    // of 0.01.
    fracDigits = std::string(static_cast<size_t>(-intLen), '0') + kept;
  }
  fracDigits.resize(static_cast<size_t>(decimals), '0');
  return JoinFixed(negative, intDigits, fracDigits, grouped);
}

}  // namespace

std::string FormatArg::Render(std::string_view partText) const {
  const FormatPart part = ParseFormatPart(partText);
  switch (kind_) {
    case Kind::Text: return std::string(s_);
    case Kind::Bool: return i_ ? "True" : "False";
    case Kind::Int:
    case Kind::UInt: {
      const bool negative = kind_ == Kind::Int && i_ < 0;
      // Negating as unsigned gives the right magnitude even for INT64_MIN, whose positive
      // counterpart does not fit in int64_t.
      const uint64_t magnitude = kind_ == Kind::UInt ? u_
                                 : negative          ? 0 - static_cast<uint64_t>(i_)
                                                     : static_cast<uint64_t>(i_);
      if (part.valid && part.letter == 'D') {
        std::string d = std::to_string(magnitude);
        // The precision counts digits without the sign, so -5 with "D3" gives -005.
        if (part.precision > 0 && d.size() < static_cast<size_t>(part.precision)) {
          d.insert(0, static_cast<size_t>(part.precision) - d.size(), '0');
        }
        return negative ? "-" + d : d;
      }
      if (part.valid && (part.letter == 'F' || part.letter == 'N')) {
        return FixedOfInteger(negative, magnitude, part.precision < 0 ? 2 : part.precision, part.letter == 'N');
      }
      return negative ? "-" + std::to_string(magnitude) : std::to_string(magnitude);
    }
    case Kind::Float:
    case Kind::Double: {
      const double v = kind_ == Kind::Float ? static_cast<double>(f_) : d_;
      const int sig = kind_ == Kind::Float ? 7 : 15;
      if (part.valid && (part.letter == 'F' || part.letter == 'N')) {
        return FixedOfReal(v, sig, part.precision < 0 ? 2 : part.precision, part.letter == 'N');
      }
      return kind_ == Kind::Float ? FloatText(f_) : DoubleText(d_);
    }
  }
  return {};
}

std::string FormatTextArgs(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  size_t i = 0;
  const size_t n = fmt.size();
  while (i < n) {
    const char c = fmt[i];
    // A closing brace met here belongs to no item; a doubled one and a single one both give one
    // brace.
    if (c == '}') {
      out.push_back('}');
      i += (i + 1 < n && fmt[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < n && fmt[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // A format item: {index[,alignment][:format]}
    const size_t close = fmt.find('}', i + 1);
    // With no closing brace left, the rest is copied as it stands and the scan ends.
    if (close == std::string_view::npos) {
      out.append(fmt.substr(i));
      break;
    }
    const std::string_view item = fmt.substr(i + 1, close - i - 1);
    const std::string_view whole = fmt.substr(i, close - i + 1);
    // Moved past the item before it is parsed, so the malformed case below can simply continue.
    i = close + 1;

    size_t p = 0;
    size_t index = 0;
    size_t indexDigits = 0;
    // Six digits at most keep `index` from overflowing. A seventh stays unread and makes the item
    // malformed, since only a comma, a colon or the end may follow.
    while (p < item.size() && item[p] >= '0' && item[p] <= '9' && indexDigits < 6) {
      index = index * 10 + static_cast<size_t>(item[p] - '0');
      ++p;
      ++indexDigits;
    }
    while (p < item.size() && item[p] == ' ') ++p;
    long width = 0;
    bool ok = indexDigits > 0;
    if (ok && p < item.size() && item[p] == ',') {
      ++p;
      while (p < item.size() && item[p] == ' ') ++p;
      bool left = false;
      if (p < item.size() && item[p] == '-') {
        left = true;
        ++p;
      }
      size_t wd = 0;
      while (p < item.size() && item[p] >= '0' && item[p] <= '9' && wd < 4) {
        width = width * 10 + (item[p] - '0');
        ++p;
        ++wd;
      }
      while (p < item.size() && item[p] == ' ') ++p;
      ok = wd > 0;
      if (left) width = -width;
    }
    std::string_view part;
    if (ok && p < item.size()) {
      if (item[p] == ':') {
        part = item.substr(p + 1);
      } else {
        ok = false;
      }
    }
    if (!ok || index >= args.size()) {
      out.append(whole);  // malformed item or missing argument: written out unchanged
      continue;
    }
    std::string text = args[index].Render(part);
    // Width counts code points, not bytes, so non-ASCII text is not padded too little.
    const size_t len = platform::text::CodePointCount(text);
    const size_t w = static_cast<size_t>(width < 0 ? -width : width);
    if (len < w) {
      // A positive width aligns right and a negative one left: 42 gets three spaces before it with
      // "{0,5}" and after it with "{0,-5}".
      if (width > 0) {
        text.insert(0, w - len, ' ');
      } else {
        text.append(w - len, ' ');
      }
    }
    out += text;
  }
  return out;
}

std::string LiteralInRichText(std::string_view typed) {
  std::string out;
  out.reserve(typed.size() + 8);
  for (char c : typed) {
    out.push_back(c);
    // The inserted character parts the bracket from whatever was typed next, so no tag name
    // directly follows it.
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}
