/*
 * Keeps routines in a list that Step walks once a frame, running those whose frame and time or
 * condition have come. Two lists keep the walk stable: routines added by a callback wait in added_
 * and join routines_ when the Step ends. Cancelling only marks an entry; marked entries are
 * dropped at the end of a Step.
 */
#include "platform/app/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::app {

RoutineHandle Scheduler::Add(Routine r) {
  r.handle = next_++;
  const RoutineHandle h = r.handle;
  (stepping_ ? added_ : routines_).push_back(std::move(r));
  return h;
}

RoutineHandle Scheduler::NextFrame(Callback cb) { return AfterFrames(1, std::move(cb)); }

RoutineHandle Scheduler::AfterFrames(int frames, Callback cb) {
  Routine r;
  r.kind = Kind::Frames;
  // Zero and negative counts become 1. With frame_ at 10, a count of 3 gives 13, reached by the
  // third Step from now.
  r.dueFrame = frame_ + std::max(frames, 1);
  r.cb = std::move(cb);
  return Add(std::move(r));
}

RoutineHandle Scheduler::After(double seconds, Callback cb) {
  Routine r;
  r.kind = Kind::Time;
  // Negative, infinite and NaN delays all become zero, which means the next Step.
  r.dueTime = now_ + (std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0);
  r.dueFrame = frame_ + 1;  // never within the Step that scheduled it
  r.cb = std::move(cb);
  return Add(std::move(r));
}

RoutineHandle Scheduler::Every(double seconds, Callback cb) {
  Routine r;
  r.kind = Kind::Repeat;
  // A period of zero would run every frame; that is allowed, but never more than once a frame.
  r.period = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
  r.dueTime = now_ + r.period;
  r.dueFrame = frame_ + 1;
  r.cb = std::move(cb);
  return Add(std::move(r));
}

RoutineHandle Scheduler::When(std::function<bool()> ready, Callback cb) {
  Routine r;
  r.kind = Kind::Condition;
  r.ready = std::move(ready);
  r.dueFrame = frame_ + 1;
  r.cb = std::move(cb);
  return Add(std::move(r));
}

RoutineHandle Scheduler::WhenDone(std::shared_ptr<net::HttpRequest> request,
                                  std::function<void(const net::HttpRequest&)> cb) {
  auto ready = [request] { return !request || request->Done(); };
  // Both functions share ownership of the request, so it lives until the routine is gone. A null
  // request counts as ready, but the callback is then not called.
  auto run = [request, cb = std::move(cb)] {
    if (request && cb) cb(*request);
  };
  return When(std::move(ready), std::move(run));
}

bool Scheduler::Cancel(RoutineHandle handle) {
  for (auto* list : {&routines_, &added_}) {
    for (Routine& r : *list) {
      if (r.handle == handle && !r.cancelled) {
        r.cancelled = true;
        return true;
      }
    }
  }
  return false;
}

void Scheduler::CancelAll() {
  for (Routine& r : routines_) r.cancelled = true;
  for (Routine& r : added_) r.cancelled = true;
}

bool Scheduler::IsScheduled(RoutineHandle handle) const {
  for (const auto* list : {&routines_, &added_})
    for (const Routine& r : *list)
      if (r.handle == handle && !r.cancelled) return true;
  return false;
}

size_t Scheduler::Count() const {
  size_t n = 0;
  for (const auto* list : {&routines_, &added_})
    for (const Routine& r : *list) n += r.cancelled ? 0 : 1;
  return n;
}

void Scheduler::Step(double now) {
  // Counted up before the walk, so a routine due one frame after the last Step matches now.
  ++frame_;
  now_ = now;
  stepping_ = true;
  // Walk by index: callbacks only append to added_, and mark entries of routines_ cancelled,
  // so the vector itself does not change under the walk.
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    if (r.cancelled || r.dueFrame > frame_) continue;
    bool due = false;
    switch (r.kind) {
      case Kind::Frames: due = true; break;
      case Kind::Time:
      case Kind::Repeat: due = now_ >= r.dueTime; break;
      case Kind::Condition: due = !r.ready || r.ready(); break;
    }
    // The condition just asked may have cancelled this very routine, so the mark is read again.
    if (!due || routines_[i].cancelled) continue;
    // The callback may be the last owner of captured state; keep it alive while it runs.
    Callback cb = routines_[i].cb;
    if (routines_[i].kind == Kind::Repeat) {
      Routine& rep = routines_[i];
      // Advancing from the due time keeps the rhythm: period 1, due at 5.0 and run at 5.2, it is
      // next due at 6.0. Run at 7.3 instead, 6.0 has passed, so the next line restarts from now
      // and gives 8.3.
      rep.dueTime += rep.period;
      if (rep.dueTime <= now_) rep.dueTime = now_ + rep.period;
      rep.dueFrame = frame_ + 1;
    } else {
      // Marked before the callback runs, so inside it the routine's own handle is no longer
      // scheduled and cancelling it answers false.
      routines_[i].cancelled = true;  // ran: it is done
    }
    if (cb) cb();
  }
  stepping_ = false;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.cancelled; }),
                  routines_.end());
  for (Routine& r : added_)
    if (!r.cancelled) routines_.push_back(std::move(r));
  added_.clear();
}

double Scheduler::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto* list : {&routines_, &added_})
    for (const Routine& r : *list) {
      if (r.cancelled) continue;
      // Also for a routine several frames away: frames have no known time, so the answer is not to
      // wait.
      if (r.kind == Kind::Frames || r.kind == Kind::Condition) return now_;
      due = std::min(due, r.dueTime);
    }
  return due;
}

}  // namespace platform::app
