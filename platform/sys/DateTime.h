#pragma once
// A calendar date with a time of day, counted in ticks of 100 ns from 0001-01-01 00:00:00
// (the earliest representable date-time, MinValue) to 9999-12-31 23:59:59.9999999 (MaxValue),
// in the proleptic Gregorian calendar. The value carries no time zone: whether it is a UTC or
// a local wall-clock time is up to the holder; the conversions below take the offset.
//
// Text forms (all with invariant, English names):
//   general     "MM/dd/yyyy HH:mm:ss"       e.g. "12/18/2026 04:05:06" (the form stored in saves)
//   invariant   "yyyy-MM-dd HH:mm:ss"       e.g. "2026-12-18 04:05:06"
//   AM/PM       "MM/dd/yyyy HH:mm:ss tt"    e.g. "11/30/2018 00:00:00 AM", "11/30/2018 15:00:00 PM"
//               (24-hour digits with the mark; readers also take 12-hour digits: "03:00:00 PM")
//   RFC 1123    "ddd, dd MMM yyyy HH:mm:ss 'GMT'"  e.g. "Fri, 18 Dec 2026 04:05:06 GMT"
//   offset      "ddd, dd MMM yyyy HH:mm:ss zzz"    e.g. "Fri, 18 Dec 2026 04:05:06 +0000"
// Parsers never throw: a text that does not fit gives nullopt and, when asked, an error text.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sys {

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'652'059LL * kTicksPerDay - 1;  // 9999-12-31 end
  // Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t kUnixEpochTicks = 719'162LL * kTicksPerDay;

  constexpr DateTime() = default;  // MinValue
  // Ticks are clamped into [0, kMaxTicks].
  static DateTime FromTicks(int64_t ticks);
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicks(kMaxTicks); }
  // A date and time of day; nullopt when a field is out of range (month 13, 30 February, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0);
  // Seconds since 1970-01-01 00:00:00 (may be fractional or negative).
  static DateTime FromUnixSeconds(double seconds);

  int64_t Ticks() const { return ticks_; }
  double ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;
  // 1 ... 366.
  int DayOfYear() const;
  // Midnight of the same day.
  DateTime Date() const;

  // Arithmetic; results are clamped into the representable range.
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  DateTime AddTicks(int64_t ticks) const;
  // Seconds from `earlier` to this value (negative when this one is earlier).
  double SecondsSince(const DateTime& earlier) const;

  // Conversions with an explicit offset from UTC (local = UTC + offset).
  DateTime LocalToUtc(int64_t utcOffsetSeconds) const { return AddTicks(-utcOffsetSeconds * kTicksPerSecond); }
  DateTime UtcToLocal(int64_t utcOffsetSeconds) const { return AddTicks(utcOffsetSeconds * kTicksPerSecond); }
  // Conversions through the device's time zone (daylight saving included).
  DateTime SystemLocalToUtc() const;
  DateTime SystemUtcToLocal() const;

  // Text forms (see the top of this file).
  std::string ToGeneralString() const;
  std::string ToInvariantString() const;
  std::string ToAmPmString() const;
  std::string ToRfc1123String() const;
  // Custom patterns: yyyy MM M dd d HH H hh h mm m ss s fff tt ddd MMM zzz, 'quoted' literal
  // text, \x an escaped character; any other character stands for itself. `zzz` writes the
  // given offset as "+hh:mm".
  std::string Format(std::string_view pattern, int64_t utcOffsetSeconds = 0) const;

  // Parses `text` exactly by `pattern` (same letters as Format). A `zzz` field accepts
  // "+hh:mm", "+hhmm" or "+hh" (or '-') and the result is moved to UTC by that offset; a
  // `ddd` field must name the date's real day of the week. Letters compare without regard
  // to case for names and AM/PM.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            std::string* error = nullptr);
  static std::optional<DateTime> ParseGeneral(std::string_view text, std::string* error = nullptr);
  static std::optional<DateTime> ParseInvariant(std::string_view text, std::string* error = nullptr);
  // RFC 1123 with the literal "GMT" zone: the value read is UTC.
  static std::optional<DateTime> ParseRfc1123(std::string_view text, std::string* error = nullptr);
  // RFC 1123 layout with a numeric offset ("+0000", "+08:00", "-0130"); the result is UTC.
  static std::optional<DateTime> ParseNumericOffset(std::string_view text, std::string* error = nullptr);
  // A forgiving parser for date-time texts of unknown form: any of the forms above, the
  // 12-hour forms with AM/PM, one-digit month, day and hour fields, ISO 8601 with 'T' and an
  // optional zone ('Z' or an offset: the result is then UTC), and a date alone. Surrounding
  // blanks are ignored.
  static std::optional<DateTime> Parse(std::string_view text, std::string* error = nullptr);

  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

// The offset of the device's time zone from UTC, in seconds, at the UTC instant `utc`.
int64_t SystemUtcOffsetSecondsAt(const DateTime& utc);

}  // namespace platform::sys
