/*
 * Turns raw pointer, wheel, text and key input into calls on the scene's widgets. A press
 * hit-tests the scene and remembers one node for pressing and one for dragging; moves become a
 * drag past the threshold, and the release ends the drag or clicks. Text and keys go to the
 * focused field, which a click sets and a press elsewhere clears. The remembered nodes are raw
 * pointers, so a listener for destroyed nodes clears them, and they are checked again between
 * handler calls that may change the tree.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <cmath>

#include "platform/scene/InputField.h"
#include "platform/scene/Pointer.h"
#include "platform/sys/Clock.h"

namespace platform::input {

using scene::Node;
using scene::PointerEvent;
using scene::PointerReceiver;

namespace {
// The first enabled component on `n` that accepts one of the kinds asked for. A null node gives
// null, so a remembered node that has been cleared can be passed in.
PointerReceiver* ReceiverOn(Node* n, bool press, bool drag, bool scroll) {
  if (!n) return nullptr;
  for (auto& c : n->Components()) {
    auto* r = dynamic_cast<PointerReceiver*>(c.get());
    if (!r || !c->Enabled()) continue;
    if ((press && r->AcceptsPress()) || (drag && r->AcceptsDrag()) || (scroll && r->AcceptsScroll())) return r;
  }
  return nullptr;
}

// The nearest node at or above `n` with a receiver of the wanted kind.
Node* FindReceiverNode(Node* n, bool press, bool drag, bool scroll) {
  for (; n; n = n->Parent())
    if (ReceiverOn(n, press, drag, scroll)) return n;
  return nullptr;
}

bool Usable(Node* n) { return n && n->ActiveInHierarchy(); }

// Stops every drag receiver at or above `n` that is still gliding; true when one was.
bool StopGlides(Node* n) {
  // The walk goes on after a hit, so a list inside another list stops both.
  bool stopped = false;
  for (; n; n = n->Parent())
    if (n->ActiveInHierarchy())
      for (auto& c : n->Components()) {
        auto* r = dynamic_cast<PointerReceiver*>(c.get());
        if (r && c->Enabled() && r->AcceptsDrag() && r->StopGlide()) stopped = true;
      }
  return stopped;
}
}  // namespace

InputSystem::InputSystem(scene::Scene& scene) : scene_(scene) {
  destroyListener_ = scene::AddNodeDestroyedListener([this](const Node* n) { Forget(n); });
}

InputSystem::~InputSystem() { scene::RemoveNodeDestroyedListener(destroyListener_); }

double InputSystem::Now() const { return now ? now() : sys::GetClock().RealtimeSinceStartup(); }

bool InputSystem::IsSeriesReceiver(const Node* n) const {
  return (seriesNode_ != nullptr && n == seriesNode_) || n->PathFromRoot() == seriesPath_;
}

// The series path is kept, so a node rebuilt at the same path still counts as the receiver the
// series began on.
void InputSystem::Forget(const Node* n) {
  if (seriesNode_ == n) seriesNode_ = nullptr;
  if (pressNode_ == n) pressNode_ = nullptr;
  if (dragNode_ == n) dragNode_ = nullptr;
  if (focused_ && focused_->GetNode() == n) focused_ = nullptr;
}

void InputSystem::ClearFocus() {
  // Cleared before EndEdit, so code that it runs already sees no focus and a nested ClearFocus
  // does nothing.
  scene::InputField* f = focused_;
  focused_ = nullptr;
  if (f && f->GetNode()) f->EndEdit();
}

void InputSystem::PointerDown(float px, float py, int pointerId) {
  if (down_) return;  // one pointer at a time
  down_ = true;
  dragging_ = false;
  pointerId_ = pointerId;
  scene::Vec2 p = scene_.ScreenToCanvas(px, py);
  pressPos_ = lastPos_ = p;
  Node* hit = scene_.HitTest(p);
  pressNode_ = FindReceiverNode(hit, true, false, false);
  dragNode_ = FindReceiverNode(hit, false, true, false);
  // A press on a gliding list only stops it.
  if (StopGlides(hit)) pressNode_ = nullptr;
  // Measured from the last release. With the defaults, a press 0.25 s later and (60, 80) away has
  // distance 100, just inside the slop, and joins the series. Each tap's release moves the time
  // and place on, so a series can run over many taps.
  scene::Vec2 fromLast = p - lastTapPos_;
  bool inSeries =
      haveLastTap_ && Now() - lastTapTime_ <= doubleTapTime && std::hypot(fromLast.x, fromLast.y) <= doubleTapSlop;
  if (!inSeries) seriesHasReceiver_ = false;
  if (pressNode_) {
    if (!seriesHasReceiver_) {
      seriesHasReceiver_ = true;
      seriesNode_ = pressNode_;
      seriesPath_ = pressNode_->PathFromRoot();
    } else if (!IsSeriesReceiver(pressNode_)) {
      pressNode_ = nullptr;  // the second tap of a double tap on what replaced the first's receiver
    }
  }
  // A press outside the focused field ends its editing.
  if (focused_) {
    Node* fn = focused_->GetNode();
    // A press dropped by the glide or series rule is null by now, so it ends the editing too.
    if (pressNode_ != fn) ClearFocus();
  }
  // Ending the edit can run code that destroys the pressed node; Forget has then cleared it.
  if (Usable(pressNode_))
    if (PointerReceiver* r = ReceiverOn(pressNode_, true, false, false)) r->OnPointerDown({p, p, {0, 0}, pointerId});
}

void InputSystem::PointerMove(float px, float py, int pointerId) {
  if (!down_ || pointerId != pointerId_) return;
  scene::Vec2 p = scene_.ScreenToCanvas(px, py);
  PointerEvent e{p, pressPos_, p - lastPos_, pointerId};
  lastPos_ = p;
  if (!dragging_) {
    // Compared in screen pixels, as the threshold is: a move of (6, 8) has length 10 and starts
    // the drag. Without a usable drag node the press stays a possible click however far it moves.
    scene::Vec2 d = scene_.CanvasToScreen(p) - scene_.CanvasToScreen(pressPos_);
    if (std::hypot(d.x, d.y) < dragThreshold || !Usable(dragNode_)) return;
    dragging_ = true;
    // The drag takes over: a press on another receiver (a button in a list) is cancelled.
    if (pressNode_ && pressNode_ != dragNode_) {
      if (Usable(pressNode_))
        if (PointerReceiver* r = ReceiverOn(pressNode_, true, false, false)) r->OnPointerUp(e);
      pressNode_ = nullptr;
    }
    if (PointerReceiver* r = ReceiverOn(dragNode_, false, true, false)) r->OnBeginDrag(e);
  }
  if (Usable(dragNode_))
    if (PointerReceiver* r = ReceiverOn(dragNode_, false, true, false)) r->OnDrag(e);
}

void InputSystem::PointerUp(float px, float py, int pointerId) {
  if (!down_ || pointerId != pointerId_) return;
  // Delivers the last stretch of movement first. It may be what starts the drag, so `dragging_` is
  // read only after it.
  PointerMove(px, py, pointerId);
  down_ = false;
  scene::Vec2 p = scene_.ScreenToCanvas(px, py);
  PointerEvent e{p, pressPos_, {0, 0}, pointerId};
  // A drag is no tap, so the next press begins a new series.
  haveLastTap_ = !dragging_;
  lastTapTime_ = Now();
  lastTapPos_ = p;
  if (dragging_) {
    dragging_ = false;
    Node* dn = dragNode_;
    dragNode_ = nullptr;
    if (dn)
      if (PointerReceiver* r = ReceiverOn(dn, false, true, false)) r->OnEndDrag(e);
    // A node that takes both press and drag, such as a slider, gets its up here but no click. If
    // OnEndDrag destroyed the node, Forget has cleared `pressNode_` and the test fails.
    if (pressNode_ && pressNode_ == dn)
      if (PointerReceiver* r = ReceiverOn(dn, true, false, false)) r->OnPointerUp(e);
    pressNode_ = nullptr;
    return;
  }
  Node* pn = pressNode_;
  pressNode_ = nullptr;
  dragNode_ = nullptr;
  if (!pn) return;
  PointerReceiver* r = ReceiverOn(pn, true, false, false);
  if (!r) return;
  r->OnPointerUp(e);
  // Click only when the release is still over the pressed receiver and it is still shown.
  if (!Usable(pn)) return;
  Node* over = FindReceiverNode(scene_.HitTest(p), true, false, false);
  if (over != pn) return;
  r = ReceiverOn(pn, true, false, false);  // the up handler may have changed it
  if (!r) return;
  r->OnClick(e);
  // The field decides in its click whether it takes focus; only then is it remembered here.
  if (auto* f = pn->GetComponent<scene::InputField>(); f && f->IsFocused()) focused_ = f;
}

void InputSystem::Wheel(float px, float py, float notches) {
  Node* n = FindReceiverNode(scene_.HitTest(scene_.ScreenToCanvas(px, py)), false, false, true);
  if (!Usable(n)) return;
  if (PointerReceiver* r = ReceiverOn(n, false, false, true)) r->OnScroll(notches);
}

void InputSystem::TextInput(std::string_view utf8) {
  if (focused_) focused_->InsertText(utf8);
}

void InputSystem::TextEditing(std::string_view composition) {
  if (focused_) focused_->SetComposition(std::string(composition));
}

void InputSystem::KeyDown(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: focused_->Backspace(); break;
    case Key::Delete: focused_->Delete(); break;
    case Key::Left: focused_->MoveCaret(-1); break;
    case Key::Right: focused_->MoveCaret(1); break;
    case Key::Home: focused_->CaretHome(); break;
    case Key::End: focused_->CaretEnd(); break;
    case Key::Enter:
    case Key::Escape: ClearFocus(); break;
  }
}

bool InputSystem::HandleSdlEvent(const SDL_Event& ev) {
  float w = static_cast<float>(scene_.ScreenWidth()), h = static_cast<float>(scene_.ScreenHeight());
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches; taking them would feed each touch in a second
      // time.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      PointerDown(static_cast<float>(ev.button.x) * pointerScaleX, static_cast<float>(ev.button.y) * pointerScaleY);
      return true;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
      PointerMove(static_cast<float>(ev.motion.x) * pointerScaleX, static_cast<float>(ev.motion.y) * pointerScaleY);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      PointerUp(static_cast<float>(ev.button.x) * pointerScaleX, static_cast<float>(ev.button.y) * pointerScaleY);
      return true;
    case SDL_FINGERDOWN:
      // Finger positions run from 0 to 1 across the window: 0.5 on a screen 1080 wide is 540.
      PointerDown(ev.tfinger.x * w, ev.tfinger.y * h, static_cast<int>(ev.tfinger.fingerId));
      return true;
    case SDL_FINGERMOTION:
      PointerMove(ev.tfinger.x * w, ev.tfinger.y * h, static_cast<int>(ev.tfinger.fingerId));
      return true;
    case SDL_FINGERUP:
      PointerUp(ev.tfinger.x * w, ev.tfinger.y * h, static_cast<int>(ev.tfinger.fingerId));
      return true;
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      float dy = static_cast<float>(ev.wheel.y);
      // A flipped wheel reports the opposite sign; turning it back keeps positive as away from the
      // user.
      if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      Wheel(static_cast<float>(mx) * pointerScaleX, static_cast<float>(my) * pointerScaleY, dy);
      return true;
    }
    case SDL_TEXTINPUT: TextInput(ev.text.text); return true;
    case SDL_TEXTEDITING: TextEditing(ev.edit.text); return true;
    case SDL_KEYDOWN:
      switch (ev.key.keysym.sym) {
        case SDLK_BACKSPACE: KeyDown(Key::Backspace); return true;
        case SDLK_DELETE: KeyDown(Key::Delete); return true;
        case SDLK_LEFT: KeyDown(Key::Left); return true;
        case SDLK_RIGHT: KeyDown(Key::Right); return true;
        case SDLK_HOME: KeyDown(Key::Home); return true;
        case SDLK_END: KeyDown(Key::End); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: KeyDown(Key::Enter); return true;
        default: return false;
      }
    default: return false;
  }
}

}  // namespace platform::input
