#include "platform/app/App.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/ads/AdSdk.h"
#include "platform/net/Http.h"

namespace platform::app {

namespace {
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int) { g_quitSignal = 1; }

// While in the background only events are polled, at this rate.
constexpr double kBackgroundPeriod = 0.1;
// The longest idle sleep: pollers (web requests, ads) still get their turn this often.
constexpr double kIdlePeriod = 0.1;
}  // namespace

App::App(sys::Clock& clock, EventSource& events) : clock_(clock), events_(events) {
  sleeper_ = [](double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };
}

App::~App() = default;

void App::AddLifecycle(Lifecycle* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void App::RemoveLifecycle(Lifecycle* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void App::AddFrameHook(FramePhase phase, FrameHook hook) {
  if (!hook) return;
  // Kept sorted by phase, in order of addition within a phase.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), phase, [](FramePhase p, const auto& h) {
    return static_cast<int>(p) < static_cast<int>(h.first);
  });
  hooks_.insert(at, {phase, std::move(hook)});
}

void App::AddPoller(std::function<void()> poller) {
  if (poller) pollers_.push_back(std::move(poller));
}

void App::AddActivityCheck(std::function<bool()> check) {
  if (check) activity_.push_back(std::move(check));
}

void App::AddWakeCheck(std::function<double()> check) {
  if (check) wake_.push_back(std::move(check));
}

double App::IdleWait() const {
  double wait = scheduler_.NextDue() - clock_.RealtimeSinceStartup();
  for (const auto& check : wake_) wait = std::min(wait, check());
  return std::clamp(wait, framePeriod_, kIdlePeriod);
}

bool App::Busy() const {
  // A loop that was given no checks cannot tell: it runs every frame on time.
  if (activity_.empty()) return true;
  for (const auto& check : activity_)
    if (check()) return true;
  return scheduler_.NextDue() <= clock_.RealtimeSinceStartup() + framePeriod_;
}

void App::InstallQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool App::QuitSignalled() { return g_quitSignal != 0; }
void App::ClearQuitSignal() { g_quitSignal = 0; }

void App::Created() {
  created_ = true;
  auto listeners = listeners_;
  for (Lifecycle* l : listeners) l->OnCreated();
}

void App::Quit() {
  if (quit_) return;
  quit_ = true;
  auto listeners = listeners_;
  for (Lifecycle* l : listeners) l->OnQuit();
}

void App::HandleEvent(AppEvent e) {
  auto listeners = listeners_;
  switch (e) {
    case AppEvent::Background:
      if (background_) return;
      background_ = true;
      for (Lifecycle* l : listeners) l->OnBackground();
      break;
    case AppEvent::Return:
      if (!background_) return;
      background_ = false;
      for (Lifecycle* l : listeners) l->OnReturn();
      break;
    case AppEvent::Quit: Quit(); break;
  }
}

bool App::RunFrame() {
  if (quit_) return false;
  if (!created_) Created();
  clock_.BeginFrame();
  const double dt = clock_.DeltaTime();

  pending_.clear();
  events_.Poll(pending_);
  if (QuitSignalled() || quitRequested_) pending_.push_back(AppEvent::Quit);
  for (AppEvent e : pending_) {
    HandleEvent(e);
    if (quit_) return false;
  }
  if (background_) return true;

  if (frames_ == 0) {
    auto listeners = listeners_;
    for (Lifecycle* l : listeners) l->OnFirstFrame();
  }
  net::PollHttpClient();
  ads::GetAdSdk().Poll();
  for (size_t i = 0; i < pollers_.size(); ++i) pollers_[i]();
  scheduler_.Step(clock_.RealtimeSinceStartup());

  auto listeners = listeners_;
  for (Lifecycle* l : listeners) l->OnFrame(dt);
  for (size_t i = 0; i < hooks_.size(); ++i) {
    // Copy: a hook may add hooks.
    auto [phase, hook] = hooks_[i];
    hook(dt);
  }
  ++frames_;
  // A hook may have asked to quit: the quit path runs at the start of the next frame.
  return true;
}

int App::Run() {
  InstallQuitSignals();
  double deadline = clock_.RealtimeSinceStartup();
  while (RunFrame()) {
    const double now = clock_.RealtimeSinceStartup();
    if (!background_ && !Busy()) {
      // Idle: nothing moves. Sleep until the next timed routine or wake check, at most
      // kIdlePeriod; input ends the sleep early.
      deadline = now + IdleWait();
      sleeper_(deadline - now);
      continue;
    }
    const double period = background_ ? kBackgroundPeriod : framePeriod_;
    deadline += period;
    // Far behind (a long frame, a stop in a debugger): start counting again from now.
    if (deadline < now - period) deadline = now;
    if (deadline > now + period) deadline = now + period;
    sleeper_(deadline - now);
  }
  return 0;
}

}  // namespace platform::app
