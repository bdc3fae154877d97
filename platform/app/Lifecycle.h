#pragma once
// The app's lifecycle as the main loop reports it. All calls come on the main loop.
namespace platform::app {

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  // Once, before the first frame.
  virtual void OnCreated() {}
  // Once, at the start of the first frame (before its OnFrame).
  virtual void OnFirstFrame() {}
  // Every frame, with the real seconds since the previous frame.
  virtual void OnFrame(double /*dt*/) {}
  // The app went to the background (window minimised or hidden) and came back.
  virtual void OnBackground() {}
  virtual void OnReturn() {}
  // The app is quitting (window closed, quit asked for, SIGINT or SIGTERM): last chance to save.
  virtual void OnQuit() {}
};

}  // namespace platform::app
