#pragma once
// Pointer and text input -> hit test -> widget events.
//
// A press goes to the nearest node at or above the topmost raycast target that accepts presses
// (Button, Toggle, Slider, InputField); a release over the same receiver clicks it. Moving more
// than the drag threshold starts a drag on the nearest receiver that accepts drags (ScrollRect,
// Slider) and cancels the click. Taps anywhere else end the focused InputField's editing.
// Handlers may change the tree freely: receivers are re-checked before each call.
//
// Two rules keep a tap doing what the finger meant:
// - A tap that follows another within the double-tap time, about the same spot, and would land on
//   another receiver than the first tap of the series did is not delivered: the screen changed
//   under the finger (a finished build's button replaced by the upgrade beside it). Taps on the
//   same receiver (a button tapped again and again) are delivered.
// - A press on a list that is still gliding or springing back stops it and is not a tap.
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Scene.h"

union SDL_Event;

namespace platform::scene {
class InputField;
}

namespace platform::input {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class InputSystem {
 public:
  explicit InputSystem(scene::Scene& scene);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Positions in screen pixels (top-left origin).
  void PointerDown(float px, float py, int pointerId = 0);
  void PointerMove(float px, float py, int pointerId = 0);
  void PointerUp(float px, float py, int pointerId = 0);
  // Wheel notches at a position: positive = away from the user (towards the top of a list).
  void Wheel(float px, float py, float notches);

  void TextInput(std::string_view utf8);
  void TextEditing(std::string_view composition);
  void KeyDown(Key key);

  // Translates one SDL event (mouse, touch, wheel, text, keys). Returns true when handled.
  bool HandleSdlEvent(const SDL_Event& event);

  // The focused input field (nullptr when none); while set, the app keeps SDL text input on.
  scene::InputField* Focused() const { return focused_; }
  bool WantsTextInput() const { return focused_ != nullptr; }
  void ClearFocus();

  // Drag threshold in screen pixels.
  float dragThreshold = 10.0f;
  // The clock taps are timed by, in seconds (the app clock's real time when unset).
  std::function<double()> now;
  // Longest time from one tap's release to the next press that makes them one series, and how
  // far apart (canvas units) the two may be.
  double doubleTapTime = 0.3;
  float doubleTapSlop = 100.0f;
  // Output pixels per window coordinate for SDL mouse events (high-DPI windows: the renderer's
  // output size divided by the window size).
  float pointerScaleX = 1.0f;
  float pointerScaleY = 1.0f;

 private:
  double Now() const;
  // Whether `n` is the receiver the current tap series began on.
  bool IsSeriesReceiver(const scene::Node* n) const;
  void Forget(const scene::Node* n);
  scene::Scene& scene_;
  bool down_ = false;
  bool dragging_ = false;
  int pointerId_ = 0;
  scene::Vec2 pressPos_;
  scene::Vec2 lastPos_;
  scene::Node* pressNode_ = nullptr;  // node of the press receiver
  scene::Node* dragNode_ = nullptr;   // node of the drag receiver
  scene::InputField* focused_ = nullptr;
  int destroyListener_ = 0;
  // The last tap's release (time, canvas position) and the receiver its series began on.
  bool haveLastTap_ = false;
  double lastTapTime_ = 0.0;
  scene::Vec2 lastTapPos_;
  bool seriesHasReceiver_ = false;
  const scene::Node* seriesNode_ = nullptr;  // cleared when the node goes
  std::string seriesPath_;
};

}  // namespace platform::input
