#pragma once
// Animation of values, the parts the game uses: scale a node to a value over a duration, loops
// (restart or yoyo) with a count, sequences of scale steps, intervals and callbacks, an id per
// tween, kill by id without running the end. Tweens advance by the real frame time given to
// Update and keep running on inactive targets. An endless one with no callbacks whose targets
// are all out of sight (inactive, off screen or under an opaque panel) rests: its time goes on
// as before, but it leaves its targets alone (nothing to redraw) and asks for no frames until
// a target shows again, when it takes up the value it has reached. Stepped at an ambient frame
// rate, an endless one shows the values at whole steps of its time.
//
// Start values are taken when a tween (or a sequence's step) first runs; a looping sequence
// replays its steps from the values captured in its first pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };
enum class LoopType { Restart, Yoyo };

// Loop counts of -1 (and anything of 999,999,999 or more) run forever.
inline constexpr std::int64_t kInfiniteLoops = -1;

float Evaluate(Ease ease, float t);

class TweenManager;

class Tween {
 public:
  virtual ~Tween() = default;
  Tween& SetId(std::string id) {
    id_ = std::move(id);
    return *this;
  }
  const std::string& Id() const { return id_; }
  // Total number of cycles (1 = play once).
  Tween& SetLoops(std::int64_t count, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }

 protected:
  friend class TweenManager;
  virtual float CycleDuration() const = 0;
  // Moves the cycle position from `from` to `to` (seconds in 0..duration, either direction).
  // `includeFrom`: the move starts a cycle, so what sits exactly at `from` happens too.
  virtual void Goto(float from, float to, bool includeFrom) = 0;
  virtual bool Targets(const scene::Node*) const { return false; }
  // An endless tween without callbacks: an ambient animation that nothing waits for.
  virtual bool Ambient() const { return loops_ < 0 && !onComplete_; }
  virtual bool AnyTargetShows() const { return true; }
  // Advances by dt; returns true when the tween finished.
  bool Step(float dt);
  // Calls the completion callback through a copy (it may replace the callback).
  void Complete() const {
    if (auto fn = onComplete_) fn();
  }

  std::string id_;
  std::int64_t loops_ = 1;  // < 0: forever
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  std::function<void()> onComplete_;
  bool quiet_ = false;  // resting: values are worked out, not applied
  // The ambient step (seconds) of an ambient tween: the values it shows are those at whole
  // steps of its time, so that a pulse shows the same few values in every cycle whatever the
  // frame times were (0: the value at the exact time).
  float grid_ = 0;
  std::int64_t completedLoops_ = 0;
  float cycleTime_ = 0;  // time into the current cycle
  bool started_ = false;
  bool killed_ = false;
};

// Scales a node from its scale at start to a target over a duration.
class ScaleTween : public Tween {
 public:
  ScaleTween(scene::Node* target, scene::Vec2 to, float duration) : target_(target), to_(to), duration_(duration) {}

 protected:
  float CycleDuration() const override { return duration_; }
  void Goto(float from, float to, bool includeFrom) override;
  bool Targets(const scene::Node* n) const override { return n == target_; }
  bool AnyTargetShows() const override;

 private:
  friend class Sequence;
  void Apply(float cycleTime);
  scene::Node* target_;
  scene::Vec2 from_;
  scene::Vec2 to_;
  float duration_;
  bool captured_ = false;
};

class Sequence : public Tween {
 public:
  Sequence& AppendScale(scene::Node* target, float to, float duration, Ease ease = Ease::OutQuad);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

 protected:
  float CycleDuration() const override { return total_; }
  void Goto(float from, float to, bool includeFrom) override;
  bool Targets(const scene::Node* n) const override;
  bool Ambient() const override;
  bool AnyTargetShows() const override;

 private:
  struct Step {
    float start = 0;
    float duration = 0;
    std::unique_ptr<ScaleTween> scale;  // null for intervals and callbacks
    Ease ease = Ease::OutQuad;
    std::function<void()> callback;
  };
  std::vector<Step> steps_;
  float total_ = 0;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The returned reference is for configuring the tween right away (SetId, SetLoops, ...).
  Tween& ScaleTo(scene::Node* target, float scale, float duration);
  Sequence& CreateSequence();

  // Kills every tween with this id without running its end. Returns how many were killed.
  int Kill(std::string_view id);
  int KillTarget(const scene::Node* target);
  void KillAll();
  bool IsTweening(std::string_view id) const;
  // Whether a live tween scales this node (a pulse, a pop-in).
  bool Animates(const scene::Node* target) const;
  std::size_t ActiveCount() const;

  // Advances every tween by the real frame time dt (resting ones leave their targets alone).
  void Update(float dt);
  // Ambient tweens in sight show a new value at most `fps` times a second (0: every Update,
  // the default); between those Updates their time goes on but nothing is applied. A gentle
  // pulse then costs a few redraws a second, not one per frame.
  void SetAmbientFrameRate(float fps);
  // True when a tween runs that wants every frame: one that ends or calls back, or an ambient
  // one in sight without an ambient frame rate.
  bool NeedsFrame() const;
  // Seconds until an ambient tween in sight shows its next value (infinity when none does).
  double NextAmbientFrameIn() const;

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> pending_;  // created while updating
  bool updating_ = false;
  int destroyListener_ = 0;
  float ambientPeriod_ = 0;  // seconds; 0: every Update
  float ambientDue_ = 0;     // until the next Update that applies ambient values
};

// The manager the game uses. A default one exists; tests and the harness install their own.
TweenManager& Tweens();
void SetTweens(TweenManager* manager);

}  // namespace platform::tween
