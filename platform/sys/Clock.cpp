/*
 * Derives elapsed time, frame deltas and the UTC date-time from the system's clocks, with a
 * hand-stepped clock and a replaceable global pointer beside them. BeginFrame() works on
 * RealtimeSinceStartup() of the clock it is called on, so frame state belongs to each clock
 * object.
 */
#include "platform/sys/Clock.h"

#include <time.h>

namespace platform::sys {

namespace {
double Boottime() {
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

Clock* g_clock = nullptr;
}  // namespace

void Clock::BeginFrame() {
  const double now = RealtimeSinceStartup();
  deltaTime_ = frameCount_ == 0 ? 0.0 : now - frameStart_;
  // A fake clock advanced by a negative amount would otherwise give a negative delta.
  if (deltaTime_ < 0.0) deltaTime_ = 0.0;
  frameStart_ = now;
  ++frameCount_;
}

SystemClock::SystemClock() : start_(Boottime()) {}

double SystemClock::RealtimeSinceStartup() const { return Boottime() - start_; }

DateTime SystemClock::UtcNow() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // A tick is 100 ns, hence the division.
  return DateTime::FromTicks(DateTime::kUnixEpochTicks + int64_t{ts.tv_sec} * DateTime::kTicksPerSecond +
                             ts.tv_nsec / 100);
}

int64_t SystemClock::UtcOffsetSeconds() const { return SystemUtcOffsetSecondsAt(UtcNow()); }

FakeClock::FakeClock() : utc_(*DateTime::FromParts(2026, 1, 1)) {}

void FakeClock::Advance(double seconds) {
  realtime_ += seconds;
  utc_ = utc_.AddSeconds(seconds);
}

Clock& GetClock() {
  static SystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(Clock* clock) { g_clock = clock; }

}  // namespace platform::sys
