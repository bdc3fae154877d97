#pragma once
// Drives the tick every frame and handles the app going to the background, coming back and
// quitting; decides whether the pop-up event queue may step.
#include "platform/sys/DateTime.h"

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
  // Every frame: one step of the tick while a slot runs.
  void Update();
  // The app went to the background (pause = true) or came back (pause = false).
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();
  bool IsEffective() const;
  // True without stepping while a holding panel is showing; otherwise steps the queue.
  bool GameEventUpdate(float dt);
  // True while a panel that holds the event queue back is showing.
  static bool IsHoldingPanelShowing();
};
