/*
 * Checks a date and time value held as a count of ticks from the start of year 1: its calendar
 * fields, its arithmetic, its zone conversions and its text forms. Most expected values are built
 * by At from plain parts, so the tests lean on FromParts, which is itself checked against known
 * day numbers. Arithmetic clamps at the ends of the range, while parsing refuses what it cannot
 * hold and gives a reason. Zone tests change TZ for the whole process and restore it at the end of
 * a scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/sys/DateTime.h"

using platform::sys::DateTime;

namespace {
// Bad parts fail the running test and yield DateTime(), the earliest value, so that a caller can
// go on without touching an empty optional.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto v = DateTime::FromParts(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(v.has_value()) << y << "-" << mo << "-" << d;
  return v.value_or(DateTime());
}

// Sets TZ for the life of the object (POSIX zone rules need no zone database).
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // Copied at once, because the text getenv points to may change with the setenv below.
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
    // The C library keeps the zone rules it has read; tzset makes it read TZ again. The destructor
    // needs the same call after restoring the variable.
    tzset();
  }
  ~ScopedTz() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Tells an unset TZ from one set to an empty text, which the destructor has to restore
  // differently.
  bool had_ = false;
  std::string old_;
};
}  // namespace

TEST(DateTimeValue, CalendarFieldsAndTicks) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t days;  // since 0001-01-01
    // Sunday counts as 0: day 719162 gives (719162 + 1) % 7 = 4, a Thursday. The day of the year
    // starts at 1, so 29 February is 31 + 29 = 60.
    int dayOfWeek, dayOfYear;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, 1},               // the earliest value, a Monday
      {1970, 1, 1, 0, 0, 0, 719162, 4, 1},       // Unix epoch, a Thursday
      {2000, 2, 29, 23, 59, 59, 730178, 2, 60},  // leap day of a century leap year
      {2024, 12, 17, 10, 0, 0, 739236, 2, 352},  // a Tuesday
      {9999, 12, 31, 23, 59, 59, 3652058, 5, 365},
  };
  for (const Case& c : cases) {
    const DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
    SCOPED_TRACE(t.ToInvariantString());
    // The expected ticks come from the day number in the table, not from the calendar code under
    // test. A time of 23:59:59 adds 82800 + 3540 + 59 = 86399 seconds to the day.
    EXPECT_EQ(t.Ticks(),
              c.days * DateTime::kTicksPerDay + (c.h * 3600LL + c.mi * 60 + c.s) * DateTime::kTicksPerSecond);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(t.Date(), At(c.y, c.mo, c.d));
  }
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTimeValue, InvalidPartsAreRefused) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // Each row breaks one limit. 1900 divides by 100 but not by 400 and so has no 29 February,
  // unlike 2000; years 0 and 10000 lie just outside the range, and neither hour 24 nor second 60
  // rolls over into the next unit.
  const Case bad[] = {{1900, 2, 29, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                      {2024, 1, 1, 0, 0, 60}, {2024, 0, 1, 0, 0, 0}};
  for (const Case& c : bad)
    EXPECT_FALSE(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.y << "-" << c.mo << "-" << c.d;
}

TEST(DateTimeValue, ArithmeticInSecondsClampsAtTheEnds) {
  const DateTime t = At(2024, 12, 31, 23, 59, 30);
  EXPECT_EQ(t.AddSeconds(30), At(2025, 1, 1));
  // 2024 is a leap year, so going back 366 days lands on the same date of the year before.
  EXPECT_EQ(t.AddSeconds(-86400.0 * 366), At(2023, 12, 31, 23, 59, 30));
  EXPECT_EQ(t.AddSeconds(0.25).Millisecond(), 250);
  EXPECT_DOUBLE_EQ(At(2025, 1, 1).SecondsSince(t), 30.0);
  EXPECT_DOUBLE_EQ(t.SecondsSince(At(2025, 1, 1)), -30.0);
  EXPECT_EQ(t.AddHours(8), At(2025, 1, 1, 7, 59, 30));
  EXPECT_EQ(t.AddDays(-1), At(2024, 12, 30, 23, 59, 30));
  // Out of range answers the ends instead of wrapping.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  // So many seconds cannot fit a 64-bit tick count, and converting such a double to an integer is
  // undefined in C++. The limit has to be applied while the value is still a double.
  EXPECT_EQ(t.AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(t.AddSeconds(-1e300), DateTime::MinValue());
  // NaN compares false with both limits, so a range check alone would let it through; it must
  // leave the time as it was.
  EXPECT_EQ(t.AddSeconds(std::nan("")), t);
  EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
  // The time away from the earliest value to now fits easily in a double.
  EXPECT_GT(At(2026, 1, 1).SecondsSince(DateTime::MinValue()), 6.3e10);
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
  EXPECT_DOUBLE_EQ(At(1970, 1, 2).ToUnixSeconds(), 86400.0);
}

TEST(DateTimeValue, UtcAndLocalConversions) {
  const DateTime utc = At(2024, 12, 17, 20, 0, 0);
  EXPECT_EQ(utc.UtcToLocal(8 * 3600), At(2024, 12, 18, 4, 0, 0));
  EXPECT_EQ(utc.UtcToLocal(8 * 3600).LocalToUtc(8 * 3600), utc);
  {
    // POSIX writes the sign the other way round: CST-8 is 8 hours ahead of UTC.
    ScopedTz tz("CST-8");
    EXPECT_EQ(platform::sys::SystemUtcOffsetSecondsAt(utc), 8 * 3600);
    EXPECT_EQ(utc.SystemUtcToLocal(), At(2024, 12, 18, 4));
    EXPECT_EQ(At(2024, 12, 18, 4).SystemLocalToUtc(), utc);
  }
  {
    // Daylight saving: the offset follows the date.
    ScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
    // The rule runs daylight time from the second Sunday of March to the first Sunday of November.
    // January is therefore 5 hours behind UTC, 12:00 to 07:00, and July 4 hours, 12:00 to 08:00.
    EXPECT_EQ(At(2024, 1, 15, 12).SystemUtcToLocal(), At(2024, 1, 15, 7));
    EXPECT_EQ(At(2024, 7, 15, 12).SystemUtcToLocal(), At(2024, 7, 15, 8));
    // Going back, the offset must be found from a local time: 08:00 in July plus 4 hours is 12:00
    // UTC.
    EXPECT_EQ(At(2024, 7, 15, 8).SystemLocalToUtc(), At(2024, 7, 15, 12));
  }
}

TEST(DateTimeText, EachFormWritesAndReadsBack) {
  const DateTime t = At(2026, 12, 18, 4, 5, 6);
  EXPECT_EQ(t.ToGeneralString(), "12/18/2026 04:05:06");
  EXPECT_EQ(t.ToInvariantString(), "2026-12-18 04:05:06");
  EXPECT_EQ(t.ToRfc1123String(), "Fri, 18 Dec 2026 04:05:06 GMT");
  // The hour stays on the 24-hour clock and the mark is only added: midnight is 00 AM, not 12 AM,
  // and three in the afternoon is 15 PM. The parsers have to accept that mixture.
  EXPECT_EQ(At(2018, 11, 30).ToAmPmString(), "11/30/2018 00:00:00 AM");
  EXPECT_EQ(At(2018, 11, 30, 15).ToAmPmString(), "11/30/2018 15:00:00 PM");

  const DateTime samples[] = {DateTime::MinValue(), At(1, 1, 1, 23, 59, 59), At(2000, 2, 29, 12), t,
                              At(9999, 12, 31, 23, 59, 59)};
  for (const DateTime& s : samples) {
    SCOPED_TRACE(s.ToInvariantString());
    // An empty optional never equals a value, so a failed parse shows up here without being
    // dereferenced.
    EXPECT_EQ(DateTime::ParseGeneral(s.ToGeneralString()), s);
    EXPECT_EQ(DateTime::ParseInvariant(s.ToInvariantString()), s);
    EXPECT_EQ(DateTime::ParseRfc1123(s.ToRfc1123String()), s);
    EXPECT_EQ(DateTime::ParseExact(s.ToAmPmString(), "MM/dd/yyyy HH:mm:ss tt"), s);
    // The forgiving parser reads every written form.
    EXPECT_EQ(DateTime::Parse(s.ToGeneralString()), s);
    EXPECT_EQ(DateTime::Parse(s.ToInvariantString()), s);
    EXPECT_EQ(DateTime::Parse(s.ToRfc1123String()), s);
    EXPECT_EQ(DateTime::Parse(s.ToAmPmString()), s);
  }
}

TEST(DateTimeText, HeaderFormsReadToUtc) {
  struct Case {
    const char* text;
    bool numeric;
    DateTime utc;
  };
  // The offset is taken away to reach UTC: 04:05:06 +0800 is 20:05:06 on the day before, and
  // 04:05:06 -0130 is 05:35:06 on the same day.
  const Case cases[] = {
      {"Tue, 17 Dec 2024 10:00:00 GMT", false, At(2024, 12, 17, 10)},
      {"tue, 17 DEC 2024 10:00:00 GMT", false, At(2024, 12, 17, 10)},  // names in any case
      {"Fri, 18 Dec 2026 04:05:06 +0000", true, At(2026, 12, 18, 4, 5, 6)},
      {"Fri, 18 Dec 2026 04:05:06 +0800", true, At(2026, 12, 17, 20, 5, 6)},
      {"Fri, 18 Dec 2026 04:05:06 +08:00", true, At(2026, 12, 17, 20, 5, 6)},
      {"Fri, 18 Dec 2026 04:05:06 -0130", true, At(2026, 12, 18, 5, 35, 6)},
      {"Fri, 18 Dec 2026 04:05:06 +08", true, At(2026, 12, 17, 20, 5, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto v = c.numeric ? DateTime::ParseNumericOffset(c.text, &error) : DateTime::ParseRfc1123(c.text, &error);
    // Has to stop the test, as the next line dereferences v.
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(*v, c.utc);
    EXPECT_EQ(DateTime::Parse(c.text), c.utc);
  }
  // The network clock's use: 10:00 GMT on 17 December 2024 is 18:00 at UTC+8.
  EXPECT_EQ(DateTime::ParseRfc1123("Tue, 17 Dec 2024 10:00:00 GMT")->AddHours(8), At(2024, 12, 17, 18));
}

TEST(DateTimeText, AmPmMarksFollowTheClock) {
  struct Case {
    const char* text;
    int hour;
  };
  // With PM, hours 1 to 11 gain 12, so 01 becomes 13, while 12 stays 12 and 15 is taken as it
  // stands. With AM, 12 becomes 0 and 00 stays 0.
  const Case cases[] = {{"11/30/2018 00:00:00 AM", 0},  {"11/30/2018 12:00:00 AM", 0},  {"11/30/2018 12:30:00 PM", 12},
                        {"11/30/2018 01:00:00 PM", 13}, {"11/30/2018 11:59:59 am", 11}, {"11/30/2018 1:02:03 PM", 13},
                        {"11/30/2018 15:00:00 PM", 15}};
  for (const Case& c : cases) {
    auto v = DateTime::Parse(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->Hour(), c.hour) << c.text;
    EXPECT_EQ(v->Date(), At(2018, 11, 30)) << c.text;
  }
}

TEST(DateTimeText, ForgivingParserForms) {
  struct Case {
    const char* text;
    DateTime value;
  };
  // With slashes the month comes first, so 1/2/2026 is 2 January, unless the text starts with the
  // year. A text with an offset is turned into UTC: 03:04:05+08:00 becomes 19:04:05 on the day
  // before. One without a zone keeps its fields.
  const Case cases[] = {
      {"  12/18/2026 04:05:06 ", At(2026, 12, 18, 4, 5, 6)},
      {"1/2/2026 3:04:05", At(2026, 1, 2, 3, 4, 5)},
      {"1/2/2026 3:04", At(2026, 1, 2, 3, 4)},
      {"1/2/2026", At(2026, 1, 2)},
      {"2026-01-02", At(2026, 1, 2)},
      {"2026-01-02T03:04:05", At(2026, 1, 2, 3, 4, 5)},
      {"2026-01-02T03:04:05.5Z", At(2026, 1, 2, 3, 4, 5, 500)},
      {"2026-01-02T03:04:05+08:00", At(2026, 1, 1, 19, 4, 5)},
      {"2026/1/2", At(2026, 1, 2)},
  };
  for (const Case& c : cases) {
    std::string error;
    auto v = DateTime::Parse(c.text, &error);
    ASSERT_TRUE(v) << c.text << ": " << error;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(DateTimeText, UnreadableTextFailsWithAReason) {
  struct Case {
    const char* text;
    const char* form;  // "general", "rfc", "offset", "invariant", "any"
  };
  // Several rows are refused only by the strict forms: Parse takes a time without seconds and
  // blanks at the ends. A weekday must agree with its date, and 13 AM contradicts itself although
  // 15 PM is read. The +0100 row would fall an hour before the earliest value, and here that is an
  // error, not a clamp.
  const Case cases[] = {
      {"", "any"},
      {"not a date", "any"},
      {"13/01/2024 00:00:00", "general"},
      {"02/30/2024 00:00:00", "general"},
      {"12/18/2026 04:05", "general"},
      {"12/18/2026 04:05:06 extra", "general"},
      {"12/18/2026 24:00:00", "general"},
      {"2026-12-18", "invariant"},
      {"Mon, 17 Dec 2024 10:00:00 GMT", "rfc"},  // 17 December 2024 was a Tuesday
      {"Tue, 32 Dec 2024 10:00:00 GMT", "rfc"},
      {"Tue, 17 Dez 2024 10:00:00 GMT", "rfc"},
      {"Tue, 17 Dec 2024 10:00:00 UTC", "rfc"},
      {"Tue, 17 Dec 2024 10:00:00", "rfc"},
      {"Fri, 18 Dec 2026 04:05:06 0000", "offset"},
      {"Fri, 18 Dec 2026 04:05:06 +9900", "offset"},
      {"Mon, 01 Jan 0001 00:00:00 +0100", "offset"},  // before the earliest value once in UTC
      {"11/30/2018 13:00:00 AM", "any"},
      {"99999999999999999999", "any"},
      {"12/18/2026 04:05:06\n", "general"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string form = c.form;
    std::string error;
    std::optional<DateTime> v;
    if (form == "general")
      v = DateTime::ParseGeneral(c.text, &error);
    else if (form == "invariant")
      v = DateTime::ParseInvariant(c.text, &error);
    else if (form == "rfc")
      v = DateTime::ParseRfc1123(c.text, &error);
    else if (form == "offset")
      v = DateTime::ParseNumericOffset(c.text, &error);
    else
      v = DateTime::Parse(c.text, &error);
    EXPECT_FALSE(v.has_value());
    EXPECT_FALSE(error.empty());
  }
  // A null-terminated view is not required: a text cut short fails cleanly.
  EXPECT_FALSE(DateTime::ParseGeneral(std::string_view("12/18/2026 04:05:06", 12)));
}
