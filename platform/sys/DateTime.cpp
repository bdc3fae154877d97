/*
 * Turns a count of 100 ns ticks since 0001-01-01 into calendar fields and back, and writes and
 * reads date-times as text by pattern. Format() and ParseExact() split patterns with the same
 * Tokenize(), so a pattern breaks into the same pieces in both directions. Parsing goes token by
 * token through a Reader into Fields; after that the values are combined, range-checked and turned
 * into ticks. A text with a zone offset is moved to UTC, any other keeps the time as written.
 * Ticks are kept between 0 and kMaxTicks, which lets the field getters use plain division.
 */
#include "platform/sys/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace platform::sys {

namespace {

constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

constexpr const char* kGeneralPattern = "MM/dd/yyyy HH:mm:ss";
constexpr const char* kInvariantPattern = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kAmPmPattern = "MM/dd/yyyy HH:mm:ss tt";
// GMT is quoted because its M would otherwise be read as a month field. The quotes around ':'
// change nothing here, as ':' is no field letter.
constexpr const char* kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr const char* kOffsetPattern = "ddd, dd MMM yyyy HH':'mm':'ss zzz";

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date (valid fields assumed).
int64_t DaysFromCivil(int y, int m, int d) {
  // Counting years from March puts the leap day last, so month lengths follow one formula; January
  // and February belong to the previous year. For 0001-01-01 that gives y = 0, doy = 306 and doe =
  // 306, and 306 - 719468 + 719162 = 0, the first day.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysFrom1970 = era * 146097 + doe - 719468;
  return daysFrom1970 + 719162;
}

struct Civil {
  int year, month, day;
};
Civil CivilFromDays(int64_t days0001) {
  int64_t z = days0001 - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days counted so far, so that dividing by 365 stays right at the end of a
  // cycle: for the last day, doe = 146096, it is (146096 - 100 + 4 - 1) / 365 = 399, not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March = 0, so 10 is January, which subtracting 9 turns into 1; the year
  // then gains one for January and February.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::kMaxTicks); }

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

bool IsFieldLetter(char c) {
  switch (c) {
    case 'y':
    case 'M':
    case 'd':
    case 'H':
    case 'h':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'z': return true;
    default: return false;
  }
}

std::vector<Token> Tokenize(std::string_view p) {
  std::vector<Token> out;
  auto addLiteral = [&out](char c) {
    // Neighbouring literal characters join one token, quoted or not: "ss 'GMT'" becomes a field of
    // two s and the literal " GMT".
    if (out.empty() || out.back().letter != 0) out.push_back(Token{});
    out.back().literal += c;
  };
  for (size_t i = 0; i < p.size();) {
    const char c = p[i];
    if (IsFieldLetter(c)) {
      size_t j = i;
      while (j < p.size() && p[j] == c) ++j;
      out.push_back(Token{c, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == '\'' || c == '"') {
      size_t j = i + 1;
      while (j < p.size() && p[j] != c) addLiteral(p[j++]);
      i = j < p.size() ? j + 1 : j;
    } else if (c == '\\' && i + 1 < p.size()) {
      addLiteral(p[i + 1]);
      i += 2;
    } else {
      addLiteral(c);
      ++i;
    }
  }
  return out;
}

void AppendNumber(std::string& out, int64_t v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
  out += buf;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

struct Fields {
  // The defaults stand for whatever the pattern leaves out, so a date without a time is midnight
  // and a time without a date falls on 0001-01-01.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
  int dayOfWeek = -1;  // as named in the text, -1 when absent
  int timeMark = 0;    // 0 none, 1 AM, 2 PM
  bool hasOffset = false;
  int offsetMinutes = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view t) : t_(t) {}
  bool AtEnd() const { return i_ >= t_.size(); }
  size_t Pos() const { return i_; }
  // Reads between minDigits and maxDigits decimal digits (as many as there are).
  bool Digits(int minDigits, int maxDigits, int64_t& v) {
    // Digits already read stay consumed on failure, so a caller that wants to go on must restore a
    // copy of the Reader, as the zone minutes do.
    int n = 0;
    v = 0;
    while (n < maxDigits && i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) {
      v = v * 10 + (t_[i_] - '0');
      ++i_;
      ++n;
    }
    return n >= minDigits;
  }
  bool Literal(std::string_view lit) {
    // substr throws when i_ lies past the end, so Skip() may be called just after a successful
    // Peek().
    if (t_.substr(i_, lit.size()) != lit) return false;
    i_ += lit.size();
    return true;
  }
  bool Peek(char c) const { return i_ < t_.size() && t_[i_] == c; }
  void Skip() { ++i_; }
  // Matches one of `names` (full names, or their first `abbrev` letters when abbrev > 0).
  int Name(const char* const* names, int n, int abbrev) {
    for (int k = 0; k < n; ++k) {
      std::string_view name(names[k]);
      // An abbreviation matches just its own letters: for "Monday" it takes "Mon" and leaves "day"
      // to the next token.
      if (abbrev > 0) name = name.substr(0, static_cast<size_t>(abbrev));
      if (i_ + name.size() <= t_.size() && EqualsNoCase(t_.substr(i_, name.size()), name)) {
        i_ += name.size();
        return k;
      }
    }
    return -1;
  }
  std::string_view Rest() const { return t_.substr(std::min(i_, t_.size())); }

 private:
  std::string_view t_;
  size_t i_ = 0;
};

std::string Fail(std::string* error, std::string_view text, std::string_view pattern, std::string_view why) {
  // Parse() passes null for every form it tries, which spares building messages that nobody reads.
  if (error) {
    *error = "\"" + std::string(text) + "\" is not a date-time of the form \"" + std::string(pattern) +
             "\": " + std::string(why);
  }
  return {};
}

bool ParseToken(Reader& r, const Token& tk, Fields& f, std::string& why) {
  int64_t v = 0;
  const int c = tk.count;
  auto two = [&](int& field, const char* what) {
    // One letter takes one or two digits, two letters need exactly two. Ranges are left to
    // FromParts(), so month 13 passes here and fails later.
    if (!r.Digits(c >= 2 ? 2 : 1, 2, v)) {
      why = std::string("expected ") + what;
      return false;
    }
    field = static_cast<int>(v);
    return true;
  };
  switch (tk.letter) {
    case 0:
      if (!r.Literal(tk.literal)) {
        why = "expected \"" + tk.literal + "\" at position " + std::to_string(r.Pos());
        return false;
      }
      return true;
    case 'y':
      if (!r.Digits(c >= 4 ? 4 : c, c >= 4 ? 4 : 2, v)) {
        why = "expected the year";
        return false;
      }
      // Two-digit years land in the 2000s: 26 is 2026 and 99 is 2099.
      f.year = static_cast<int>(c >= 4 ? v : 2000 + v);
      return true;
    case 'M':
      if (c >= 3) {
        const int m = r.Name(kMonthNames, 12, c == 3 ? 3 : 0);
        if (m < 0) {
          why = "expected a month name";
          return false;
        }
        f.month = m + 1;
        return true;
      }
      return two(f.month, "the month");
    case 'd':
      if (c >= 3) {
        const int d = r.Name(kDayNames, 7, c == 3 ? 3 : 0);
        if (d < 0) {
          why = "expected a day name";
          return false;
        }
        f.dayOfWeek = d;
        return true;
      }
      return two(f.day, "the day");
    case 'H':
    case 'h': return two(f.hour, "the hour");
    case 'm': return two(f.minute, "the minutes");
    case 's': return two(f.second, "the seconds");
    case 'f':
    case 'F': {
      if (tk.letter == 'F') {
        // F owns its dot and may be missing altogether, whereas f reads digits alone and leaves
        // the dot to the pattern. A dot without a digit after it fails.
        if (!r.Peek('.')) return true;
        r.Skip();
      }
      const int width = std::min(c, 7);
      int64_t digits = 0;
      Reader probe = r;
      if (!r.Digits(tk.letter == 'F' ? 1 : width, width, digits)) {
        why = "expected fractions of a second";
        return false;
      }
      const int got = static_cast<int>(r.Pos() - probe.Pos());
      // Scales to seven digits, that is to ticks: ".25" reads 25 in two digits, and five rounds of
      // times ten make 2500000, a quarter of a second.
      for (int k = got; k < 7; ++k) digits *= 10;
      f.fractionTicks = digits;
      return true;
    }
    case 't': {
      static constexpr const char* kMarks[2] = {"AM", "PM"};
      const int m = r.Name(kMarks, 2, c == 1 ? 1 : 0);
      if (m < 0) {
        why = "expected AM or PM";
        return false;
      }
      f.timeMark = m + 1;
      return true;
    }
    case 'z': {
      int sign = 0;
      if (r.Peek('+')) sign = 1;
      if (r.Peek('-')) sign = -1;
      if (sign == 0) {
        why = "expected a zone offset (+hh:mm)";
        return false;
      }
      r.Skip();
      int64_t hh = 0, mm = 0;
      if (!r.Digits(c >= 2 ? 2 : 1, 2, hh)) {
        why = "expected the offset's hours";
        return false;
      }
      if (c >= 3) {
        if (r.Peek(':')) r.Skip();
        // The minutes are optional: "+08:00", "+0800" and "+08" all read as 480 minutes. Without
        // two digits the reader goes back, so a lone digit is left for the next token or the end
        // check.
        Reader before = r;
        if (!r.Digits(2, 2, mm)) {
          r = before;
          mm = 0;
        }
      }
      if (hh > 14 || mm > 59) {
        why = "zone offset out of range";
        return false;
      }
      f.hasOffset = true;
      // The sign covers hours and minutes together: "-05:30" is -330.
      f.offsetMinutes = sign * static_cast<int>(hh * 60 + mm);
      return true;
    }
    default: why = "unsupported pattern letter"; return false;
  }
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime(ClampTicks(ticks)); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  // The month is tested before DaysInMonth(), which indexes its table with it. Nothing is rolled
  // over: February 30 and second 60 give nullopt.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day);
  const int64_t secs = hour * 3600LL + minute * 60LL + second;
  return DateTime(days * kTicksPerDay + secs * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(kUnixEpochTicks).AddSeconds(seconds); }

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>((ticks_ / (3600 * kTicksPerSecond)) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / (60 * kTicksPerSecond)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }
// 0001-01-01 is a Monday, so the + 1 gives day 0 the index 1, with Sunday as 0, matching
// kDayNames.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
  const int64_t days = ticks_ / kTicksPerDay;
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Both operands lie in a range far from overflow once `ticks` is clamped.
  const int64_t d = std::clamp<int64_t>(ticks, -kMaxTicks - 1, kMaxTicks + 1);
  return DateTime(ClampTicks(ticks_ + d));
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  const double t = seconds * static_cast<double>(kTicksPerSecond);
  // Compared as doubles before rounding, since llround gives no dependable result for values
  // beyond its integer range. Infinities end at the range limits, and NaN leaves the time
  // unchanged.
  const double limit = static_cast<double>(kMaxTicks) + 1.0;
  if (t >= limit) return MaxValue();
  if (t <= -limit) return MinValue();
  return AddTicks(std::llround(t));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

int64_t SystemUtcOffsetSecondsAt(const DateTime& utc) {
  // time_t covers every year here on a 64-bit system.
  const time_t t = static_cast<time_t>(std::floor(utc.ToUnixSeconds()));
  struct tm local {};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

DateTime DateTime::SystemUtcToLocal() const { return UtcToLocal(SystemUtcOffsetSecondsAt(*this)); }

DateTime DateTime::SystemLocalToUtc() const {
  // Guess with the offset at the local wall time read as UTC, then correct once: this finds
  // the right offset away from the hour around a daylight-saving switch.
  const int64_t guess = SystemUtcOffsetSecondsAt(*this);
  // With an offset going from -5 to -4 hours at 07:00 UTC, local 05:00 that day looks up -5 first;
  // 05:00 + 5 h = 10:00 UTC then finds -4, and the result is 09:00 UTC.
  const int64_t offset = SystemUtcOffsetSecondsAt(LocalToUtc(guess));
  return LocalToUtc(offset);
}

// The offset is printed by z and shifts nothing, so a caller who passes one has to format a value
// that is already local.
std::string DateTime::Format(std::string_view pattern, int64_t utcOffsetSeconds) const {
  const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
  std::string out;
  for (const Token& tk : Tokenize(pattern)) {
    const int n = tk.count;
    switch (tk.letter) {
      case 0: out += tk.literal; break;
      case 'y': AppendNumber(out, n <= 2 ? c.year % 100 : c.year, n <= 2 ? n : std::max(n, 4)); break;
      case 'M':
        if (n >= 4)
          out += kMonthNames[c.month - 1];
        else if (n == 3)
          out += std::string_view(kMonthNames[c.month - 1]).substr(0, 3);
        else
          AppendNumber(out, c.month, n);
        break;
      case 'd':
        if (n >= 4)
          out += kDayNames[DayOfWeek()];
        else if (n == 3)
          out += std::string_view(kDayNames[DayOfWeek()]).substr(0, 3);
        else
          AppendNumber(out, c.day, n);
        break;
      case 'H': AppendNumber(out, Hour(), std::min(n, 2)); break;
      case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2)); break;
      case 'm': AppendNumber(out, Minute(), std::min(n, 2)); break;
      case 's': AppendNumber(out, Second(), std::min(n, 2)); break;
      case 'f':
      case 'F': {
        const int width = std::min(n, 7);
        int64_t frac = ticks_ % kTicksPerSecond;
        // Drops digits beyond the width without rounding: 1234567 ticks at width 3 give 123.
        for (int k = width; k < 7; ++k) frac /= 10;
        if (tk.letter == 'F') {
          if (frac == 0) break;
          std::string digits;
          // Padding comes before the zeros are cut: 50000 ticks at width 7 become "0050000" and
          // then ".005". A zero fraction writes no dot at all.
          AppendNumber(digits, frac, width);
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          out += '.';
          out += digits;
        } else {
          AppendNumber(out, frac, width);
        }
        break;
      }
      case 't': out += std::string_view(Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
      case 'z': {
        const int64_t total = utcOffsetSeconds / 60;
        const int64_t a = total < 0 ? -total : total;
        // Sign from whole minutes, size from the absolute value: 19800 seconds are 330 minutes and
        // print as "+05:30" with zzz.
        out += total < 0 ? '-' : '+';
        AppendNumber(out, a / 60, n == 1 ? 1 : 2);
        if (n >= 3) {
          out += ':';
          AppendNumber(out, a % 60, 2);
        }
        break;
      }
      default: break;
    }
  }
  return out;
}

std::string DateTime::ToGeneralString() const { return Format(kGeneralPattern); }
std::string DateTime::ToInvariantString() const { return Format(kInvariantPattern); }
std::string DateTime::ToAmPmString() const { return Format(kAmPmPattern); }
// GMT is literal text here and no shift takes place, so the value has to be UTC already.
std::string DateTime::ToRfc1123String() const { return Format(kRfc1123Pattern); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, std::string* error) {
  Reader r(text);
  Fields f;
  std::string why;
  for (const Token& tk : Tokenize(pattern)) {
    if (!ParseToken(r, tk, f, why)) {
      Fail(error, text, pattern, why);
      return std::nullopt;
    }
  }
  if (!r.AtEnd()) {
    Fail(error, text, pattern, "unexpected text \"" + std::string(r.Rest()) + "\" at the end");
    return std::nullopt;
  }
  if (f.timeMark != 0) {
    // A 24-hour clock with a mark ("15:00:00 PM", as the AM/PM form writes it) is read as
    // it stands; only a contradiction ("15:00:00 AM") is refused.
    if (f.hour > 12 && f.timeMark == 1) {
      Fail(error, text, pattern, "an hour above 12 with AM");
      return std::nullopt;
    }
    // 12 AM is midnight and 12 PM noon: 12 with AM becomes 0, 12 with PM stays, and 3 with PM
    // becomes 15. This has to precede FromParts(), which takes a 24-hour value.
    if (f.timeMark == 1 && f.hour == 12) f.hour = 0;
    if (f.timeMark == 2 && f.hour < 12) f.hour += 12;
  }
  auto value = FromParts(f.year, f.month, f.day, f.hour, f.minute, f.second);
  if (!value) {
    Fail(error, text, pattern, "a field is out of range");
    return std::nullopt;
  }
  // Checked before the zone shift, because the name belongs to the date as written: "Thu, 01 Jan
  // 1970 02:00:00 +08:00" is a Wednesday in UTC.
  if (f.dayOfWeek >= 0 && f.dayOfWeek != value->DayOfWeek()) {
    Fail(error, text, pattern, "the day of the week does not match the date");
    return std::nullopt;
  }
  DateTime result = value->AddTicks(f.fractionTicks);
  if (f.hasOffset) {
    const int64_t shifted = result.ticks_ - static_cast<int64_t>(f.offsetMinutes) * 60 * kTicksPerSecond;
    // The raw count is tested instead of passing through FromTicks(), which would clamp an
    // impossible time to the range end and report success.
    if (shifted < 0 || shifted > kMaxTicks) {
      Fail(error, text, pattern, "the time moved to UTC is out of range");
      return std::nullopt;
    }
    result = DateTime(shifted);
  }
  return result;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text, std::string* error) {
  return ParseExact(text, kGeneralPattern, error);
}
std::optional<DateTime> DateTime::ParseInvariant(std::string_view text, std::string* error) {
  return ParseExact(text, kInvariantPattern, error);
}
std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text, std::string* error) {
  return ParseExact(text, kRfc1123Pattern, error);
}
std::optional<DateTime> DateTime::ParseNumericOffset(std::string_view text, std::string* error) {
  return ParseExact(text, kOffsetPattern, error);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string* error) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  static constexpr const char* kForms[] = {
      "M/d/yyyy H:mm:ssFFFFFFF",
      "M/d/yyyy H:mm:ssFFFFFFF tt",
      "M/d/yyyy H:mm",
      "M/d/yyyy H:mm tt",
      "M/d/yyyy",
      "yyyy-M-d H:mm:ssFFFFFFF",
      "yyyy-M-d'T'H:mm:ssFFFFFFF",
      "yyyy-M-d'T'H:mm:ssFFFFFFF'Z'",
      "yyyy-M-d'T'H:mm:ssFFFFFFFzzz",
      "yyyy-M-d H:mm:ssFFFFFFF'Z'",
      "yyyy-M-d H:mm",
      "yyyy-M-d",
      "yyyy/M/d H:mm:ssFFFFFFF",
      "yyyy/M/d",
      kRfc1123Pattern,
      "ddd, d MMM yyyy H:mm:ss 'GMT'",
      kOffsetPattern,
  };
  // The first form that fits the whole text wins. ParseExact() refuses leftovers, so a form
  // without a time can't swallow a text that has one, and "2026/3/4" fails M/d/yyyy because "20"
  // isn't followed by a slash. Slashed dates with the year last are read month first: 3/4/2026 is
  // March 4.
  for (const char* form : kForms) {
    if (auto v = ParseExact(text, form, nullptr)) return v;
  }
  if (error) *error = "\"" + std::string(text) + "\" is not a date-time of any known form";
  return std::nullopt;
}

}  // namespace platform::sys
