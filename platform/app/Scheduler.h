#pragma once
// Frame-stepped routines: callbacks that run on the main loop at the next frame, after some
// seconds, every few seconds until stopped, or once a condition (a finished web request, say)
// holds. The main loop calls Step() once per frame with the real time since start-up.
//
// Callbacks may schedule or cancel routines freely, their own included: a routine scheduled
// during a Step runs at the earliest in the next Step, and one cancelled during a Step does
// not run after the cancel.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/Http.h"

namespace platform::app {

// Identifies a scheduled routine; 0 is never used.
using RoutineHandle = uint64_t;

class Scheduler {
 public:
  using Callback = std::function<void()>;

  // At the next Step.
  RoutineHandle NextFrame(Callback cb);
  // At the Step `frames` frames from now (1 = the next).
  RoutineHandle AfterFrames(int frames, Callback cb);
  // At the first Step at least `seconds` after the current time.
  RoutineHandle After(double seconds, Callback cb);
  // Every `seconds` (the first time `seconds` from now) until cancelled. A late frame runs
  // the routine once, not once per missed period.
  RoutineHandle Every(double seconds, Callback cb);
  // At the first Step (from the next one on) at which `ready()` answers true.
  RoutineHandle When(std::function<bool()> ready, Callback cb);
  // At the first Step at which `request` is done; `cb` gets the finished request.
  RoutineHandle WhenDone(std::shared_ptr<net::HttpRequest> request, std::function<void(const net::HttpRequest&)> cb);

  // Stops a routine; false when it has already run or was never scheduled.
  bool Cancel(RoutineHandle handle);
  void CancelAll();
  bool IsScheduled(RoutineHandle handle) const;
  size_t Count() const;

  // Runs the routines that are due at `now` (real seconds since start-up).
  void Step(double now);
  // The time given to the last Step (the base of After and Every).
  double Now() const { return now_; }
  // The earliest time at which a routine may run: Now() for routines of the next frames and
  // conditions (checked every frame), infinity when nothing is scheduled.
  double NextDue() const;

 private:
  enum class Kind { Frames, Time, Repeat, Condition };
  struct Routine {
    RoutineHandle handle = 0;
    Kind kind = Kind::Frames;
    int64_t dueFrame = 0;
    double dueTime = 0.0;
    double period = 0.0;
    std::function<bool()> ready;
    Callback cb;
    bool cancelled = false;
  };
  RoutineHandle Add(Routine r);

  std::vector<Routine> routines_;
  std::vector<Routine> added_;  // scheduled during a Step
  bool stepping_ = false;
  int64_t frame_ = 0;
  double now_ = 0.0;
  RoutineHandle next_ = 1;
};

}  // namespace platform::app
