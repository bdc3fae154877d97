#pragma once
// Pointer callbacks that the input system sends to widgets. Positions are canvas units.
#include "platform/scene/Types.h"

namespace platform::scene {

struct PointerEvent {
  Vec2 position;       // current position
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last event
  int pointerId = 0;
};

class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  // Press and click (Button, Toggle, InputField, Slider). Only receivers that answer true
  // to AcceptsPress take the press of a pointer that went down on them or their children.
  virtual bool AcceptsPress() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  // Dragging (ScrollRect, Slider). A drag that begins on a button inside a scroll view goes to
  // the scroll view and cancels the button's click.
  virtual bool AcceptsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // A press on a drag receiver that is still gliding stops it and is no tap; answers whether
  // it was gliding.
  virtual bool StopGlide() { return false; }
  // Mouse wheel (ScrollRect): positive delta = wheel turned away from the user (scroll up).
  virtual bool AcceptsScroll() const { return false; }
  virtual void OnScroll(float /*delta*/) {}
};

}  // namespace platform::scene
