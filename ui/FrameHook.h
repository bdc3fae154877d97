#pragma once
// A behaviour that runs a function every frame while its node is active (panels that step
// something per frame while shown).
#include <functional>

#include "platform/scene/Node.h"

class FrameHook : public platform::scene::ComponentOf<FrameHook> {
 public:
  FrameHook() = default;
  explicit FrameHook(std::function<void(float)> fn) : fn_(std::move(fn)) {}
  // A copy made by cloning does not run the original's function.
  FrameHook(const FrameHook& o) : ComponentOf<FrameHook>(o) {}
  bool WantsUpdate() const override { return true; }
  void Update(float dt) override {
    if (fn_) fn_(dt);
  }

 private:
  std::function<void(float)> fn_;
};
