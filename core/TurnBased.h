#pragma once
// Drives the tick every frame and handles the app going to the background, coming back and
// quitting; decides whether the pop-up event queue may step.
//
// The tick runs one way: TimeCdManager counts the real time and the cool-downs and reports what
// is due; this runs the due steps (an offline catch-up, the daily settlement), then the pop-up
// event queue, then one refresh of what is shown. The data below never calls back up here.
#include "platform/sys/DateTime.h"

// What the tick drives above the data: the panels that hold the pop-up queue back and the
// refresh of what is shown. The scene root (GameManager) is the one in the game.
class TickScreens {
 public:
  virtual ~TickScreens() = default;
  // True while a panel that holds the pop-up event queue back is showing.
  virtual bool HoldsEventQueue() const = 0;
  // Redraws the screens that show the running game, after a settlement.
  virtual void RefreshShown() = 0;
};

class TurnBased {
 public:
  // The current time at the moment the app last went to the background.
  platform::sys::DateTime lastExitTime;
  // True between going to the background and coming back, while a slot runs.
  bool ispause = false;
  // The save made on going to the background failed; the player is told on coming back.
  bool pauseSaveFailed = false;

  void Init() {}
  void Reset() {}
  // Every frame: RunDue while a slot runs.
  void Update();
  // What is due now, in this order: an offline catch-up not run yet (RunOffLineDue); then, once
  // 0.1 s of real time have gathered, one tick: the cool-downs count down, the daily settlement
  // with a game step of 0.1 s, the pop-up queue by 0.1 s unless held, one refresh of what is shown.
  void RunDue();
  // The offline catch-up TimeCdManager found due, if any: after a load one settlement with game
  // step 0 and the credited real seconds; then the offline-income event is queued and credited
  // unless one is pending; after a settlement, one refresh of what is shown.
  void RunOffLineDue();
  // The app went to the background (pause = true) or came back (pause = false).
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();
  bool IsEffective() const;
  // True without stepping while a holding panel is showing; otherwise steps the queue.
  bool GameEventUpdate(float dt);
  // True while a panel that holds the event queue back is showing.
  bool IsHoldingPanelShowing() const;

  // Where the holding check and the refresh go: the scene root unless set. Without either,
  // nothing holds the queue and nothing is refreshed.
  void SetScreens(TickScreens* screens) { screens_ = screens; }
  TickScreens* Screens() const;

 private:
  TickScreens* screens_ = nullptr;
};
