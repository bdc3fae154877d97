#pragma once
// Clocks: real time since start-up (monotonic; it keeps counting while the app is in the
// background and is not moved by changes of the device clock), the frame delta, and the
// device's date-time with its offset from UTC.
#include <cstdint>

#include "platform/sys/DateTime.h"

namespace platform::sys {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since start-up.
  virtual double RealtimeSinceStartup() const = 0;
  // The device clock: UTC now, and the offset of the device's time zone from UTC now.
  virtual DateTime UtcNow() const = 0;
  virtual int64_t UtcOffsetSeconds() const = 0;
  // The device's local date-time now.
  DateTime LocalNow() const { return UtcNow().UtcToLocal(UtcOffsetSeconds()); }

  // Marks the start of a frame (the main loop calls this once per frame): DeltaTime() is then
  // the real time since the previous mark (0 at the first).
  void BeginFrame();
  double DeltaTime() const { return deltaTime_; }
  int64_t FrameCount() const { return frameCount_; }

 private:
  double deltaTime_ = 0.0;
  double frameStart_ = 0.0;
  int64_t frameCount_ = 0;
};

// The real clock: CLOCK_BOOTTIME (counts through system suspend too), the system time and
// time zone.
class SystemClock : public Clock {
 public:
  SystemClock();
  double RealtimeSinceStartup() const override;
  DateTime UtcNow() const override;
  int64_t UtcOffsetSeconds() const override;

 private:
  double start_;
};

// A clock stepped by hand (tests). The device date-time starts at 2026-01-01 00:00:00 UTC
// with offset 0, and moves with Advance().
class FakeClock : public Clock {
 public:
  FakeClock();
  double RealtimeSinceStartup() const override { return realtime_; }
  DateTime UtcNow() const override { return utc_; }
  int64_t UtcOffsetSeconds() const override { return offset_; }

  // Moves real time and the device clock forward by `seconds`.
  void Advance(double seconds);
  // Sets the device clock (as the player might) without moving real time.
  void SetUtcNow(DateTime utc) { utc_ = utc; }
  void SetLocalNow(DateTime local) { utc_ = local.LocalToUtc(offset_); }
  void SetUtcOffsetSeconds(int64_t offset) { offset_ = offset; }

 private:
  double realtime_ = 0.0;
  DateTime utc_;
  int64_t offset_ = 0;
};

// The clock the app uses. SetClock replaces it (nullptr restores the system clock); the
// caller keeps ownership.
Clock& GetClock();
void SetClock(Clock* clock);

}  // namespace platform::sys
