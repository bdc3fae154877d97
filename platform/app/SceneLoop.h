#pragma once
// A scene, its tweens and a renderer attached to the main loop (App). Each frame:
//   Tweens phase  the tweens step, then the scene's per-frame components (Scene::Update);
//   Layout phase  the layout is rebuilt where something changed;
//   Draw phase    the scene is drawn when something changed.
// Motion is asked, not inferred: the next frame comes on time while the tweens want every frame
// (TweenManager::NeedsFrame) or the scene wants it (Scene::WantsNextFrame: a frame hook that
// steps, a scroll view gliding, a change not drawn yet). Otherwise the loop idles, and the idle
// sleep ends when an ambient tween in sight shows its next value.
//
// The game's window, the idle benchmark and the headless harness run their scene through it.
// Phase hooks the owner adds itself run before these when added first, after them when
// added later (hooks of one phase run in order of addition).
#include <cstdint>
#include <functional>

#include "platform/app/App.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace platform::app {

class SceneLoop {
 public:
  // Where a frame is drawn; asked at each draw (the target may change between frames).
  using Target = std::function<render::Renderer&()>;
  // How often the game's window steps endless ambient tweens (a gentle pulse), frames a second:
  // the loop idles in between (TweenManager::SetAmbientFrameRate).
  static constexpr float kAmbientFrameRate = 20.0f;

  // Adds the hooks and checks to `app`. The app keeps them, so this object and everything given
  // to it must outlive every later frame of the app.
  SceneLoop(App& app, scene::Scene& scene, tween::TweenManager& tweens, Target target);
  SceneLoop(App& app, scene::Scene& scene, tween::TweenManager& tweens, render::Renderer& renderer);
  SceneLoop(const SceneLoop&) = delete;
  SceneLoop& operator=(const SceneLoop&) = delete;

  // Runs after each draw that presented a frame (the first frame shown ends start-up work).
  void OnPresented(std::function<void()> fn) { presented_ = std::move(fn); }
  // Whether the next frame should come on time (the activity check given to the app).
  bool WantsNextFrame() const;

 private:
  void Attach(App& app);
  void Draw();

  scene::Scene& scene_;
  tween::TweenManager& tweens_;
  Target target_;
  std::function<void()> presented_;
};

}  // namespace platform::app
