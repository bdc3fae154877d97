#pragma once
// Drives a scene as a player would: taps, drags, typing, frames. Header-only so that the
// platform tests (which link only kv_platform) and the game harness (Harness.h) share it.
//
// Paths are child paths from the scene's canvas root ("FuncUI/plane/btnlist/3"); a "//" step
// searches the whole subtree ("FuncUI//moneytext"). Every step that cannot be done (a missing
// node, an inactive button, a tap that lands on another widget) fails the running test with a
// message and returns false.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/text/TextMeasurer.h"
#include "platform/tween/Tween.h"

namespace kvtest {

class SceneDriver;

// Collects a failure message and hands it to the driver when it goes out of scope.
class FailMsg {
 public:
  explicit FailMsg(SceneDriver& d) : d_(d) {}
  ~FailMsg();
  template <class T>
  FailMsg& operator<<(const T& v) {
    s_ << v;
    return *this;
  }

 private:
  SceneDriver& d_;
  std::ostringstream s_;
};

class SceneDriver {
 public:
  explicit SceneDriver(int width = 1080, int height = 1920)
      : scene_(width, height), renderer_(width, height), input_(scene_) {
    previousTweens_ = &platform::tween::Tweens();
    platform::tween::SetTweens(&tweens_);
    platform::render::SetCurrentRenderer(&renderer_);
    platform::text::SetCurrentMeasurer(&renderer_.Measurer());
    previousFailure_ = platform::scene::SetLookupFailureHandler([this](const std::string& m) {
      if (failOnLookup) Fail("UI lookup failed: " + m);
    });
    input_.now = [this] { return fingerTime_; };
  }
  ~SceneDriver() {
    platform::scene::SetLookupFailureHandler(previousFailure_);
    platform::tween::SetTweens(nullptr);
    if (platform::render::CurrentRenderer() == &renderer_) platform::render::SetCurrentRenderer(nullptr);
    if (&platform::text::CurrentMeasurer() == &renderer_.Measurer()) platform::text::SetCurrentMeasurer(nullptr);
  }
  SceneDriver(const SceneDriver&) = delete;
  SceneDriver& operator=(const SceneDriver&) = delete;

  platform::scene::Scene& Scene() { return scene_; }
  platform::scene::Node* Root() { return scene_.Root(); }
  platform::render::NullRenderer& Renderer() { return renderer_; }
  platform::input::InputSystem& Input() { return input_; }
  platform::tween::TweenManager& Tweens() { return tweens_; }

  // Lookups that code relies on and that fail fail the test (switch off to test failures).
  bool failOnLookup = true;
  // Frames draw here instead of on the null renderer when set (benchmarks of real drawing).
  platform::render::Renderer* drawTarget = nullptr;
  platform::render::Renderer& DrawTarget() { return drawTarget != nullptr ? *drawTarget : renderer_; }
  // Where failures go: by default they fail the running test; the script runner prints them.
  std::function<void(const std::string&)> onFailure;
  void Fail(const std::string& message) {
    ++failureCount_;
    if (onFailure)
      onFailure(message);
    else
      ADD_FAILURE() << message;
  }
  int FailureCount() const { return failureCount_; }
  // Replaces how frames run (the harness runs them through the app's main loop).
  std::function<void(float)> frameRunner;
  // Called once per frame before tweens (the harness advances the clock and the scheduler).
  std::function<void(float)> beforeFrame;
  // The game's per-frame hook (its tick), after tweens.
  std::function<void(float)> onFrame;
  // Frame length used by Advance.
  float advanceStep = 1.0f / 30.0f;
  // Time between the end of one touch and the start of the next, as the input system sees it
  // (frames run in between add their own time): a player's separate taps, never a double tap.
  double touchGap = 1.0;

  // ---- lookups ----
  platform::scene::Node* Find(const std::string& path) {
    platform::scene::Node* n = scene_.Root()->Find(path);
    if (!n) FailMsg(*this) << "no node at '" << path << "'";
    return n;
  }
  bool Exists(const std::string& path) { return scene_.Root()->Find(path) != nullptr; }
  bool IsActive(const std::string& path) {
    platform::scene::Node* n = Find(path);
    return n && n->ActiveInHierarchy();
  }
  // The raw text (tags included) of the Text or InputField at the path.
  std::string TextOf(const std::string& path) {
    platform::scene::Node* n = Find(path);
    if (!n) return {};
    if (auto* f = n->GetComponent<platform::scene::InputField>()) return f->GetText();
    if (auto* t = n->GetComponent<platform::scene::Text>()) return t->GetText();
    if (auto* t = n->GetComponentInChildren<platform::scene::Text>()) return t->GetText();
    FailMsg(*this) << "no text at '" << path << "'";
    return {};
  }
  // The text as shown (tags removed).
  std::string PlainTextOf(const std::string& path) {
    platform::scene::Node* n = Find(path);
    if (!n) return {};
    if (auto* t = n->GetComponentInChildren<platform::scene::Text>()) return t->PlainText();
    FailMsg(*this) << "no text at '" << path << "'";
    return {};
  }

  // ---- pointer ----
  // Taps the centre of the node, as a finger would: whatever is on top there gets the tap.
  bool Tap(const std::string& path) {
    platform::scene::Node* n = Find(path);
    if (!n) return false;
    if (!n->ActiveInHierarchy()) {
      FailMsg(*this) << "tap on '" << path << "': not shown";
      return false;
    }
    scene_.RebuildLayoutIfDirty();
    platform::scene::Vec2 c = n->WorldRect().Center();
    platform::scene::Node* hit = scene_.HitTest(c);
    bool inside = false;
    for (platform::scene::Node* h = hit; h; h = h->Parent())
      if (h == n) inside = true;
    if (!inside) {
      FailMsg(*this) << "tap on '" << path << "' lands on " << (hit ? hit->PathFromRoot() : std::string("nothing"));
      return false;
    }
    TapAtCanvas(c);
    return true;
  }
  // Double-taps the centre of the node: two taps on one spot `gap` seconds apart, with the
  // frames of that time run in between (what the first tap changed is shown for the second).
  bool DoubleTap(const std::string& path, double gap = 0.15) {
    platform::scene::Node* n = Find(path);
    if (!n) return false;
    scene_.RebuildLayoutIfDirty();
    platform::scene::Vec2 c = n->WorldRect().Center();
    if (!Tap(path)) return false;
    Advance(gap, 1.0f / 60.0f);
    TapAtCanvas(c, /*newTouch=*/false);
    return true;
  }
  // Taps a canvas point (no checks); `newTouch` false taps right after the last touch.
  void TapAtCanvas(platform::scene::Vec2 c, bool newTouch = true) {
    platform::scene::Vec2 s = scene_.CanvasToScreen(c);
    if (newTouch) fingerTime_ += touchGap;
    input_.PointerDown(s.x, s.y);
    input_.PointerUp(s.x, s.y);
    scene_.RebuildLayoutIfDirty();
  }
  // Drags from the node's centre by (dx, dy) canvas units (y up) in `steps` moves, one frame each.
  bool Drag(const std::string& path, float dx, float dy, int steps = 10, int holdFrames = 0) {
    platform::scene::Node* n = Find(path);
    if (!n || !n->ActiveInHierarchy()) {
      if (n) FailMsg(*this) << "drag on '" << path << "': not shown";
      return false;
    }
    platform::scene::Vec2 c = n->WorldRect().Center();
    platform::scene::Vec2 s = scene_.CanvasToScreen(c);
    float k = scene_.ScaleFactor();
    fingerTime_ += touchGap;
    input_.PointerDown(s.x, s.y);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      input_.PointerMove(s.x + dx * k * t, s.y - dy * k * t);
      Frames(1);
    }
    Frames(holdFrames);
    input_.PointerUp(s.x + dx * k, s.y - dy * k);
    return true;
  }
  // Scrolls the scroll view at the path by dragging until its content position y (0 at the
  // top, positive scrolled down) is `y`, then holds still and lets go, so nothing coasts on.
  bool ScrollTo(const std::string& path, float y) {
    platform::scene::Node* n = Find(path);
    if (!n) return false;
    auto* sr = n->GetComponent<platform::scene::ScrollRect>();
    if (!sr) {
      FailMsg(*this) << "'" << path << "' is not a scroll view";
      return false;
    }
    if (!n->ActiveInHierarchy()) {
      FailMsg(*this) << "scroll on '" << path << "': not shown";
      return false;
    }
    scene_.RebuildLayoutIfDirty();
    float dy = y - sr->ContentY();
    if (std::abs(dy) < 0.001f) return true;
    float sign = dy > 0 ? 1.0f : -1.0f;
    platform::scene::Vec2 c = sr->Viewport()->WorldRect().Center();
    platform::scene::Vec2 s = scene_.CanvasToScreen(c);
    float k = scene_.ScaleFactor() * sr->Viewport()->WorldScale().y;
    float lead = (input_.dragThreshold + 1.0f) * sign;  // the move that starts the drag
    fingerTime_ += touchGap;
    input_.PointerDown(s.x, s.y);
    input_.PointerMove(s.x, s.y - lead);
    Frames(1);
    input_.PointerMove(s.x, s.y - lead - dy * k);
    Frames(60);  // hold still: the drag velocity dies down
    input_.PointerUp(s.x, s.y - lead - dy * k);
    Frames(30);
    return true;
  }
  bool Wheel(const std::string& path, float notches) {
    platform::scene::Node* n = Find(path);
    if (!n) return false;
    platform::scene::Vec2 s = scene_.CanvasToScreen(n->WorldRect().Center());
    input_.Wheel(s.x, s.y, notches);
    return true;
  }
  // Taps the toggle when it is not already in the wanted state.
  bool SetToggle(const std::string& path, bool on) {
    platform::scene::Node* n = Find(path);
    auto* t = n ? n->GetComponent<platform::scene::Toggle>() : nullptr;
    if (!t) {
      if (n) FailMsg(*this) << "'" << path << "' is not a toggle";
      return false;
    }
    if (t->IsOn() != on && !Tap(path)) return false;
    if (t->IsOn() != on) {
      FailMsg(*this) << "toggle '" << path << "' did not change";
      return false;
    }
    return true;
  }
  // Presses the slider's track where the value lies.
  bool SetSlider(const std::string& path, float value) {
    platform::scene::Node* n = Find(path);
    auto* s = n ? n->GetComponent<platform::scene::Slider>() : nullptr;
    if (!s) {
      if (n) FailMsg(*this) << "'" << path << "' is not a slider";
      return false;
    }
    if (!n->ActiveInHierarchy()) {
      FailMsg(*this) << "slider '" << path << "': not shown";
      return false;
    }
    scene_.RebuildLayoutIfDirty();
    float range = s->MaxValue() - s->MinValue();
    float t = range == 0 ? 0.0f : std::clamp((value - s->MinValue()) / range, 0.0f, 1.0f);
    platform::scene::Node* track = s->FillRect() && s->FillRect()->Parent() ? s->FillRect()->Parent() : n;
    platform::scene::Rect r = track->WorldRect();
    platform::scene::Vec2 p{r.x + r.width * t, n->WorldRect().Center().y};
    TapAtCanvas(p);
    return true;
  }
  // Taps the input field, types the text (replacing what was there) and, when `endEdit`,
  // presses Enter.
  bool Type(const std::string& path, const std::string& text, bool endEdit = true) {
    if (!Tap(path)) return false;
    if (!input_.Focused()) {
      FailMsg(*this) << "'" << path << "' took no focus";
      return false;
    }
    input_.TextInput(text);
    if (endEdit) input_.KeyDown(platform::input::Key::Enter);
    scene_.RebuildLayoutIfDirty();
    return true;
  }

  // ---- time ----
  void Frame(float dt) {
    fingerTime_ += dt;
    if (frameRunner) {
      frameRunner(dt);
      return;
    }
    StepScene(dt);
  }
  // One frame of the scene itself: tweens, the frame hook, updates, layout, drawing.
  void StepScene(float dt) {
    if (beforeFrame) beforeFrame(dt);
    tweens_.Update(dt);
    if (onFrame) onFrame(dt);
    scene_.Update(dt);
    scene_.RebuildLayoutIfDirty();
    if (scene_.NeedsRedraw()) scene_.Draw(DrawTarget());
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Runs frames for `seconds` of time, `step` seconds each (advanceStep when 0).
  void Advance(double seconds, float step = 0.0f) {
    if (!(step > 0.0f)) step = advanceStep;
    while (seconds > 1e-9) {
      float dt = static_cast<float>(std::min<double>(step, seconds));
      Frame(dt);
      seconds -= dt;
    }
  }
  // Draws the current scene with the software renderer and writes a PNG.
  bool Screenshot(const std::string& png) {
    platform::render::SoftwareRenderer sw(scene_.ScreenWidth(), scene_.ScreenHeight());
    scene_.Draw(sw);
    bool ok = sw.SavePng(png);
    // Back to the null renderer's metrics.
    platform::render::SetCurrentRenderer(&renderer_);
    platform::text::SetCurrentMeasurer(&renderer_.Measurer());
    platform::scene::ForceRebuildLayout(scene_.Root());
    if (!ok) FailMsg(*this) << "screenshot " << png << " not written";
    return ok;
  }

 private:
  platform::scene::Scene scene_;
  platform::render::NullRenderer renderer_;
  platform::input::InputSystem input_;
  platform::tween::TweenManager tweens_;
  platform::tween::TweenManager* previousTweens_ = nullptr;
  platform::scene::LookupFailureHandler previousFailure_;
  int failureCount_ = 0;
  double fingerTime_ = 0.0;  // the input system's clock
};

inline FailMsg::~FailMsg() { d_.Fail(s_.str()); }

}  // namespace kvtest
