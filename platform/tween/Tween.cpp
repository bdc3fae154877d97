/*
 * Advances scale animations and timed sequences by frame time. TweenManager::Update calls Step on
 * its tweens; Step cuts the frame at cycle ends and hands the pieces to the virtual Goto, where a
 * ScaleTween sets its node's scale and a Sequence drives its inner ScaleTweens and callbacks.
 * Callbacks may create or kill tweens meanwhile, so during an update new tweens wait in pending_
 * and kills only set a flag, both settled after the walk. Update sets quiet_ and grid_ before
 * Step, because Apply reads them to decide whether and at which time to show a value.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Scene.h"

namespace platform::tween {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.0f * t * t;
      // The halves meet at t = 0.5, where both formulas give 0.5, and this one reaches 1 at t = 1.
      return -1.0f + (4.0f - 2.0f * t) * t;
  }
  return t;
}

Tween& Tween::SetLoops(std::int64_t count, LoopType type) {
  if (count < 0 || count >= 999999999)
    loops_ = kInfiniteLoops;
  else
    loops_ = std::max<std::int64_t>(1, count);
  loopType_ = type;
  return *this;
}

// A long frame can cover several cycles. For an endless restart tween with d = 0.5 and dt = 1.25,
// the moves are 0 to 0.5, 0 to 0.5, then 0 to 0.25.
bool Tween::Step(float dt) {
  if (killed_) return true;
  float d = CycleDuration();
  bool cycleStart = !started_;
  started_ = true;
  if (d <= 0.0f) {
    // Nothing to animate over time: run one pass and finish (even when looping forever).
    Goto(0, 0, true);
    // Goto may run a callback that kills this tween, and a killed tween must not call its
    // completion.
    if (killed_) return true;
    completedLoops_ = loops_ < 0 ? 1 : loops_;
    Complete();
    return true;
  }
  // Written as a negation so that NaN becomes 0 along with negative times.
  if (!(dt >= 0.0f)) dt = 0.0f;
  float remaining = dt;
  while (true) {
    float step = std::min(remaining, d - cycleTime_);
    float from = cycleTime_, to = cycleTime_ + step;
    // Odd yoyo cycles play in reverse: with d = 2, the time from 0.5 to 1 becomes a move from 1.5
    // to 1.
    bool backwards = loopType_ == LoopType::Yoyo && (completedLoops_ % 2) == 1;
    if (backwards)
      Goto(d - from, d - to, cycleStart);
    else
      Goto(from, to, cycleStart);
    if (killed_) return true;
    cycleStart = false;
    cycleTime_ = to;
    remaining -= step;
    if (cycleTime_ >= d) {
      ++completedLoops_;
      if (loops_ >= 0 && completedLoops_ >= loops_) {
        Complete();
        return true;
      }
      cycleTime_ = 0;
      cycleStart = true;
      // The frame ended exactly on the cycle's end. Callbacks at the new start run here, since the
      // next Step begins with cycleStart false and would pass them by.
      if (remaining <= 0.0f) {
        // Show the new cycle's start now (a restart jumps back).
        backwards = loopType_ == LoopType::Yoyo && (completedLoops_ % 2) == 1;
        Goto(backwards ? d : 0, backwards ? d : 0, true);
        if (killed_) return true;
        cycleStart = false;
        break;
      }
      continue;
    }
    if (remaining <= 0.0f) break;
  }
  return false;
}

// ---------------------------------------------------------------- scale

void ScaleTween::Apply(float t) {
  if (!target_) return;
  // Captured on the first call only, and ahead of the quiet check, so later cycles reuse the same
  // start value.
  if (!captured_) {
    from_ = target_->LocalScale();
    captured_ = true;
  }
  if (quiet_) return;
  // The clamp keeps rounding from passing the end: with grid_ 0.25 and duration 0.9, t = 0.9
  // rounds to 1.0 and comes back to 0.9.
  if (grid_ > 0) t = std::clamp(std::round(t / grid_) * grid_, 0.0f, duration_);
  float k = duration_ > 0 ? Evaluate(ease_, t / duration_) : 1.0f;
  target_->SetLocalScale({from_.x + (to_.x - from_.x) * k, from_.y + (to_.y - from_.y) * k});
}

void ScaleTween::Goto(float, float to, bool) { Apply(to); }

// ---------------------------------------------------------------- sequence

Sequence& Sequence::AppendScale(scene::Node* target, float to, float duration, Ease ease) {
  // Steps lie end to end: after steps of 0.5 and 0.25 seconds the next starts at 0.75. The manager
  // does not hold the inner tween; Goto applies it directly, so its own Step and loop count play
  // no part.
  Step s;
  s.start = total_;
  s.duration = std::max(0.0f, duration);
  s.scale = std::make_unique<ScaleTween>(target, scene::Vec2{to, to}, s.duration);
  s.scale->SetEase(ease);
  total_ += s.duration;
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Step s;
  s.start = total_;
  s.duration = std::max(0.0f, seconds);
  total_ += s.duration;
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // Takes no time: total_ stays as it is, so the callback shares its start with the next step
  // appended.
  Step s;
  s.start = total_;
  s.callback = std::move(fn);
  steps_.push_back(std::move(s));
  return *this;
}

bool Sequence::Targets(const scene::Node* n) const {
  for (auto& s : steps_)
    if (s.scale && s.scale->Targets(n)) return true;
  return false;
}

// Forward moves visit the steps in order and backward moves in reverse, so callbacks run in the
// order the time passes them.
void Sequence::Goto(float from, float to, bool includeFrom) {
  if (to >= from) {
    for (std::size_t i = 0; i < steps_.size() && !killed_; ++i) {
      Step& s = steps_[i];
      if (s.callback) {
        // A callback exactly at `from` already ran at the end of the move before. Moving 0 to 0.5
        // and then 0.5 to 1 runs one at 0.5 once.
        if ((includeFrom ? s.start >= from : s.start > from) && s.start <= to) {
          // Run through a copy, because the function may append to this sequence and so relocate
          // the stored callback while it runs.
          auto fn = s.callback;
          fn();
        }
      } else if (s.scale) {
        bool begun = s.start <= to;
        bool notPassed = s.start + s.duration >= from;
        // A step that ended within this move is still applied, clamped to its duration, so a long
        // frame leaves it at its final value before the next step captures its start.
        if (begun && (notPassed || includeFrom)) {
          s.scale->quiet_ = quiet_;
          s.scale->grid_ = grid_;
          s.scale->Apply(std::clamp(to - s.start, 0.0f, s.duration));
        }
      }
    }
  } else {
    for (std::size_t i = steps_.size(); i-- > 0 && !killed_;) {
      Step& s = steps_[i];
      if (s.callback) {
        if ((includeFrom ? s.start <= from : s.start < from) && s.start >= to) {
          auto fn = s.callback;
          fn();
        }
      } else if (s.scale) {
        bool reached = s.start + s.duration >= to;
        bool begun = s.start <= from;
        // A step crossed whole on the way back is clamped to time 0, which restores its start
        // value.
        if (reached && begun) {
          s.scale->quiet_ = quiet_;
          s.scale->grid_ = grid_;
          s.scale->Apply(std::clamp(to - s.start, 0.0f, s.duration));
        }
      }
    }
  }
}

bool ScaleTween::AnyTargetShows() const { return scene::Scene::Shows(target_); }

bool Sequence::Ambient() const {
  if (!Tween::Ambient()) return false;
  for (const Step& s : steps_)
    if (s.callback) return false;
  return true;
}

bool Sequence::AnyTargetShows() const {
  for (const Step& s : steps_)
    if (s.scale && scene::Scene::Shows(s.scale->target_)) return true;
  return false;
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() {
  // Tweens hold raw node pointers, so those aimed at a node are killed when it is destroyed. The
  // listener captures `this`, which is why the destructor removes it.
  destroyListener_ = scene::AddNodeDestroyedListener([this](const scene::Node* n) { KillTarget(n); });
}

TweenManager::~TweenManager() { scene::RemoveNodeDestroyedListener(destroyListener_); }

Tween& TweenManager::ScaleTo(scene::Node* target, float scale, float duration) {
  auto t = std::make_unique<ScaleTween>(target, scene::Vec2{scale, scale}, std::max(0.0f, duration));
  Tween& ref = *t;
  (updating_ ? pending_ : tweens_).push_back(std::move(t));
  return ref;
}

Sequence& TweenManager::CreateSequence() {
  auto s = std::make_unique<Sequence>();
  Sequence& ref = *s;
  (updating_ ? pending_ : tweens_).push_back(std::move(s));
  return ref;
}

int TweenManager::Kill(std::string_view id) {
  int n = 0;
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && t->id_ == id) {
        t->killed_ = true;
        ++n;
      }
  // During an update, erasing could destroy the tween whose callback made this call and shift the
  // list under the loop. Outside one, pending_ is already empty.
  if (!updating_) {
    std::erase_if(tweens_, [](auto& t) { return t->killed_; });
  }
  return n;
}

// A sequence with a step on this node is killed whole, its steps on other nodes included.
int TweenManager::KillTarget(const scene::Node* target) {
  int n = 0;
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && t->Targets(target)) {
        t->killed_ = true;
        ++n;
      }
  if (!updating_) std::erase_if(tweens_, [](auto& t) { return t->killed_; });
  return n;
}

void TweenManager::KillAll() {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list) t->killed_ = true;
  if (!updating_) {
    tweens_.clear();
    pending_.clear();
  }
}

bool TweenManager::IsTweening(std::string_view id) const {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && t->id_ == id) return true;
  return false;
}

bool TweenManager::Animates(const scene::Node* target) const {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && t->Targets(target)) return true;
  return false;
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_) ++n;
  return n;
}

void TweenManager::SetAmbientFrameRate(float fps) {
  ambientPeriod_ = fps > 0 ? 1.0f / fps : 0.0f;
  // Zero makes the next Update show ambient values at once.
  ambientDue_ = 0;
}

void TweenManager::Update(float dt) {
  if (updating_) return;
  updating_ = true;
  bool ambientShows = true;
  if (ambientPeriod_ > 0) {
    ambientDue_ -= std::max(dt, 0.0f);
    ambientShows = ambientDue_ <= 1e-4f;
    // Carrying the overshoot keeps the rhythm: with a period of 0.25, a due time of -0.05 becomes
    // 0.2. After a long frame, -1 becomes 0.125 rather than a run of overdue updates.
    if (ambientShows) ambientDue_ = std::max(ambientDue_ + ambientPeriod_, 0.5f * ambientPeriod_);
  }
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The pointer holds through Step, since tweens_ neither grows nor shrinks while updating_ is
    // set.
    Tween* t = tweens_[i].get();
    if (t->killed_) continue;
    t->quiet_ = t->Ambient() && (!ambientShows || !t->AnyTargetShows());
    t->grid_ = t->Ambient() ? ambientPeriod_ : 0.0f;
    if (t->Step(dt)) t->killed_ = true;
  }
  updating_ = false;
  std::erase_if(tweens_, [](auto& t) { return t->killed_; });
  // Tweens created by callbacks join after the walk, so they are not charged with this frame's dt.
  for (auto& p : pending_)
    if (!p->killed_) tweens_.push_back(std::move(p));
  pending_.clear();
}

bool TweenManager::NeedsFrame() const {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list) {
      if (t->killed_) continue;
      if (!t->Ambient() || (ambientPeriod_ <= 0 && t->AnyTargetShows())) return true;
    }
  return false;
}

double TweenManager::NextAmbientFrameIn() const {
  if (ambientPeriod_ <= 0) return std::numeric_limits<double>::infinity();
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && t->Ambient() && t->AnyTargetShows()) return std::max(0.0f, ambientDue_);
  return std::numeric_limits<double>::infinity();
}

namespace {
TweenManager* g_tweens = nullptr;
}

TweenManager& Tweens() {
  // Built at the first call even when another manager is installed, and used again after
  // SetTweens(nullptr).
  static TweenManager fallback;
  return g_tweens ? *g_tweens : fallback;
}

void SetTweens(TweenManager* manager) { g_tweens = manager; }

}  // namespace platform::tween
