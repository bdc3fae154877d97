#pragma once
// A behaviour that runs a function every frame while its node is active (panels that step
// something per frame while shown). It asks the loop for every frame while its node is active,
// or, given `running`, while that answers true.
#include <functional>

#include "platform/scene/Node.h"

class FrameHook : public platform::scene::ComponentOf<FrameHook> {
 public:
  FrameHook() = default;
  explicit FrameHook(std::function<void(float)> fn, std::function<bool()> running = {})
      : fn_(std::move(fn)), running_(std::move(running)) {}
  // A copy made by cloning does not run the original's function.
  FrameHook(const FrameHook& o) : ComponentOf<FrameHook>(o) {}
  bool WantsUpdate() const override { return true; }
  void Update(float dt) override {
    if (fn_) fn_(dt);
  }
  bool Moving() const override { return fn_ && (!running_ || running_()); }

 private:
  std::function<void(float)> fn_;
  std::function<bool()> running_;
};
