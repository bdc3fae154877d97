/*
 * Joins a scene to the app's main loop under a fake clock, so a test decides when time passes and
 * what ads and web requests answer. Frames asked of the SceneDriver base come back through
 * frameRunner, which moves the clock and then runs one app frame. Lifecycle events are queued
 * first, and a frame then delivers them.
 */
#include "support/Harness.h"

#include "platform/storage/Storage.h"
#include "platform/sys/AppServices.h"

namespace kvtest {

Harness::Harness(SceneBuilder builder, HarnessOptions options)
    : SceneDriver(options.width, options.height), services_("korsavin-harness", options.dataFolder) {
  onFailure = options.onFailure;
  platform::ads::SetAdSdk(&ads_);
  platform::net::SetHttpClient(&http_);
  platform::sys::GetDesktopAppServices().SetScreenSize(options.width, options.height);

  app_ = std::make_unique<platform::app::App>(clock_, events_);
  app_->SetSleeper([this](double seconds) { clock_.Advance(seconds); });
  // The test's own hooks run where StepScene runs them: beforeFrame ahead of the tweens, onFrame
  // after the scene's update.
  app_->AddFrameHook(platform::app::FramePhase::Tweens, [this](double dt) {
    if (beforeFrame) beforeFrame(static_cast<float>(dt));
  });
  loop_ = std::make_unique<platform::app::SceneLoop>(*app_, Scene(), Tweens(),
                                                     [this]() -> platform::render::Renderer& { return DrawTarget(); });
  app_->AddFrameHook(platform::app::FramePhase::Tick, [this](double dt) {
    if (onFrame) onFrame(static_cast<float>(dt));
  });
  frameRunner = [this](float dt) {
    if (app_->HasQuit()) return;
    clock_.Advance(dt);
    app_->RunFrame();
  };
  // Built last, since the builder gets this harness and may already use the app, the loop or run
  // frames. An empty builder leaves built_ null.
  if (builder) built_ = builder(*this);
  if (built_ && built_->Lifecycle()) app_->AddLifecycle(built_->Lifecycle());
}

Harness::~Harness() {
  // The app must let go of the lifecycle pointer before the scene that supplied it is destroyed.
  if (built_ && built_->Lifecycle()) app_->RemoveLifecycle(built_->Lifecycle());
  built_.reset();
  app_.reset();
  platform::net::SetHttpClient(nullptr);
  platform::ads::SetAdSdk(nullptr);
}

void Harness::Background() {
  events_.Push(platform::app::AppEvent::Background);
  Frames(1);
}

void Harness::Return() {
  events_.Push(platform::app::AppEvent::Return);
  Frames(1);
}

void Harness::Quit() {
  events_.Push(platform::app::AppEvent::Quit);
  // Runs the app directly instead of through Frames, so this frame happens even when frameRunner
  // would skip it after an earlier quit.
  clock_.Advance(1.0 / 60.0);
  app_->RunFrame();
}

int Harness::AnswerHttp(const std::string& date) {
  int n = 0;
  // Walks a copy, so the loop does not depend on the client's list staying the same while requests
  // complete. Two requests pending for one URL are both answered by the inner loop and count as 2.
  for (const std::string& url : std::vector<std::string>(http_.RequestedUrls())) {
    platform::net::HttpResponse r =
        date.empty() ? platform::net::HttpResponse::Failure(platform::net::HttpOutcome::NetworkError, "no network")
                     : platform::net::HttpResponse::Answer(200, {{"Date", date}});
    while (http_.Complete(url, r)) ++n;
  }
  return n;
}

}  // namespace kvtest
