/*
 * Connects a scene and its tweens to the app's frame phases through hooks that capture this
 * object, and answers the app's questions about when the next frame is needed.
 */
#include "platform/app/SceneLoop.h"

namespace platform::app {

SceneLoop::SceneLoop(App& app, scene::Scene& scene, tween::TweenManager& tweens, Target target)
    : scene_(scene), tweens_(tweens), target_(std::move(target)) {
  Attach(app);
}

// The renderer is held by reference inside the target function, so it too must outlive the app's
// frames.
SceneLoop::SceneLoop(App& app, scene::Scene& scene, tween::TweenManager& tweens, render::Renderer& renderer)
    : SceneLoop(app, scene, tweens, [&renderer]() -> render::Renderer& { return renderer; }) {}

void SceneLoop::Attach(App& app) {
  app.AddFrameHook(FramePhase::Tweens, [this](double dt) {
    tweens_.Update(static_cast<float>(dt));
    scene_.Update(static_cast<float>(dt));
  });
  app.AddFrameHook(FramePhase::Layout, [this](double) { scene_.RebuildLayoutIfDirty(); });
  app.AddFrameHook(FramePhase::Draw, [this](double) { Draw(); });
  app.AddActivityCheck([this] { return WantsNextFrame(); });
  app.AddWakeCheck([this] { return tweens_.NextAmbientFrameIn(); });
}

void SceneLoop::Draw() {
  if (!scene_.NeedsRedraw()) return;
  scene_.Draw(target_());
  // A draw that presented nothing must not reach the listener, which counts on a frame having been
  // shown.
  if (!scene_.LastDrawPresented()) return;
  if (presented_) presented_();
}

bool SceneLoop::WantsNextFrame() const { return scene_.WantsNextFrame() || tweens_.NeedsFrame(); }

}  // namespace platform::app
