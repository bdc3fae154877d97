#pragma once
// The main loop. One frame:
//   1. poll the event source (input goes to its own listeners; lifecycle events come back);
//   2. lifecycle: background / return / quit;
//   3. the pollers (HTTP client, ad SDK, ...) hand over finished work;
//   4. the scheduler's due routines;
//   5. Lifecycle::OnFrame of each listener, then the frame hooks by phase: tweens, tick,
//      layout, draw;
//   6. sleep until the next frame deadline (60 frames a second at most; never a busy wait).
//      When no activity check asks for the next frame (nothing moved or is about to), the loop
//      sleeps instead until the next timed routine, at most a tenth of a second; the sleeper
//      may end early when input arrives.
// While in the background only steps 1 and 2 run, ten times a second: nothing is ticked or
// drawn, so the first frame after the return carries the whole time away (as on a phone).
//
// Wiring in the real app: the SDL event source feeds input to the widget layer through its
// input listener, and sys::GetDesktopAppServices().SetQuitHandler([&] { app.RequestQuit(); })
// makes the game's quit button take the quit path.
// The loop knows nothing of the scene: everything plugs in as a Lifecycle or a std::function.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/app/Scheduler.h"
#include "platform/sys/Clock.h"

namespace platform::app {

enum class AppEvent { Background, Return, Quit };

// Where events come from. The SDL source in the real app; a scripted one in tests.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Dispatches pending input to its own listeners and appends lifecycle events to `out`.
  virtual void Poll(std::vector<AppEvent>& out) = 0;
};

// A source that hands out pushed events at the next Poll (tests, headless runs).
class ScriptedEventSource : public EventSource {
 public:
  void Push(AppEvent e) { queued_.push_back(e); }
  void Poll(std::vector<AppEvent>& out) override {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
  }

 private:
  std::vector<AppEvent> queued_;
};

enum class FramePhase { Tweens = 0, Tick = 1, Layout = 2, Draw = 3 };

class App {
 public:
  using FrameHook = std::function<void(double dt)>;
  using Sleeper = std::function<void(double seconds)>;

  // The clock and event source must outlive the App.
  App(sys::Clock& clock, EventSource& events);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scheduler& GetScheduler() { return scheduler_; }
  sys::Clock& GetClock() { return clock_; }

  // Listeners are called in the order they were added; the caller keeps ownership.
  void AddLifecycle(Lifecycle* listener);
  void RemoveLifecycle(Lifecycle* listener);
  void AddFrameHook(FramePhase phase, FrameHook hook);
  // Runs every frame before the scheduler (HTTP client, ad SDK, ...). The HTTP client in use
  // (net::PollHttpClient) and the ad SDK in use are polled without being added.
  void AddPoller(std::function<void()> poller);
  // Asked after each frame: true when something moves and the next frame should come on time
  // (a running animation, a frame that drew something). Without any true answer and with no
  // routine due, the loop idles. A loop with no checks never idles.
  void AddActivityCheck(std::function<bool()> check);
  // Asked when the loop idles: seconds until something wants a frame (an ambient animation's
  // next step); the idle sleep ends then at the latest.
  void AddWakeCheck(std::function<double()> check);
  // Whether the last frame asked for the next one on time (for tests).
  bool Busy() const;
  // Seconds the loop would idle from now: until the next timed routine or wake check, at most
  // a tenth of a second and at least one frame.
  double IdleWait() const;

  // How the loop waits for the next frame; the default sleeps the thread. Tests pass one that
  // advances a fake clock.
  void SetSleeper(Sleeper sleeper) { sleeper_ = std::move(sleeper); }

  // Runs frames until the app quits; returns the exit status (0).
  int Run();
  // Runs one frame without waiting afterwards (tests and the headless harness). Calls
  // OnCreated first if it has not run. Returns false once the app has quit.
  bool RunFrame();
  // Asks the loop to quit at the next frame (the quit path, with OnQuit, still runs).
  void RequestQuit() { quitRequested_ = true; }

  bool InBackground() const { return background_; }
  bool HasQuit() const { return quit_; }
  int64_t FrameCount() const { return frames_; }

  // SIGINT and SIGTERM make the loop quit through the quit path. Installed by Run(); safe to
  // call more than once.
  static void InstallQuitSignals();
  // True once SIGINT or SIGTERM arrived (cleared by ClearQuitSignal, for tests).
  static bool QuitSignalled();
  static void ClearQuitSignal();

 private:
  void Created();
  void HandleEvent(AppEvent e);
  void Quit();

  sys::Clock& clock_;
  EventSource& events_;
  Scheduler scheduler_;
  std::vector<Lifecycle*> listeners_;
  std::vector<std::pair<FramePhase, FrameHook>> hooks_;
  std::vector<std::function<void()>> pollers_;
  std::vector<std::function<bool()>> activity_;
  std::vector<std::function<double()>> wake_;
  std::vector<AppEvent> pending_;
  Sleeper sleeper_;
  double framePeriod_ = 1.0 / 60.0;
  bool created_ = false;
  bool background_ = false;
  bool quit_ = false;
  bool quitRequested_ = false;
  int64_t frames_ = 0;
};

}  // namespace platform::app
