#include "platform/scene/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace platform::scene {

namespace {
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - (1.0f / ((std::abs(over) * 0.55f / viewSize) + 1.0f))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0.0f) == (out > target)) {  // no overshoot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

float ScrollRect::ViewToCanvasScale() const {
  float s = Viewport()->WorldScale().y;
  return s == 0 ? 1.0f : s;
}

float ScrollRect::ViewHeight() const { return Viewport()->Height(); }

float ScrollRect::ContentHeight() const {
  if (!content_) return 0;
  return content_->WorldRect().height / ViewToCanvasScale();
}

float ScrollRect::ContentY() const {
  if (!content_) return 0;
  return (content_->WorldRect().yMax() - Viewport()->WorldRect().yMax()) / ViewToCanvasScale();
}

float ScrollRect::MaxContentY() const { return std::max(0.0f, ContentHeight() - ViewHeight()); }

float ScrollRect::Overshoot(float y) const {
  float max = MaxContentY();
  if (y < 0) return y;
  if (y > max) return y - max;
  return 0;
}

void ScrollRect::MoveContentTo(float y) {
  if (!content_ || std::isnan(y)) return;
  float cur = ContentY();
  if (y == cur) return;
  float parentScale = content_->Parent() ? content_->Parent()->WorldScale().y : 1.0f;
  if (parentScale == 0) parentScale = 1.0f;
  float dy = (y - cur) * ViewToCanvasScale() / parentScale;
  Vec2 p = content_->AnchoredPosition();
  content_->SetAnchoredPosition({p.x, p.y + dy});
}

void ScrollRect::SetContentY(float y) { MoveContentTo(y); }

float ScrollRect::VerticalNormalizedPosition() const {
  float max = MaxContentY();
  float y = ContentY();
  if (max <= 0) return y > 0.0f ? 0.0f : 1.0f;
  return 1.0f - y / max;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  if (std::isnan(n)) return;
  n = std::clamp(n, 0.0f, 1.0f);
  MoveContentTo((1.0f - n) * MaxContentY());
  velocity_ = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  velocity_ = 0;
  dragStartPointer_ = e.position.y;
  dragStartY_ = ContentY();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  float target = dragStartY_ + (e.position.y - dragStartPointer_) / ViewToCanvasScale();
  float over = Overshoot(target);
  if (movement == Movement::Elastic && over != 0)
    target = target - over + RubberDelta(over, ViewHeight());
  else if (movement == Movement::Clamped)
    target -= over;
  MoveContentTo(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

bool ScrollRect::StopGlide() {
  if (!content_ || dragging_) return false;
  bool gliding = velocity_ != 0 || (movement == Movement::Elastic && Overshoot(ContentY()) != 0);
  velocity_ = 0;
  return gliding;
}

void ScrollRect::OnScroll(float delta) {
  float y = ContentY() - delta * scrollSensitivity;
  if (movement != Movement::Unrestricted) y = std::clamp(y, 0.0f, MaxContentY());
  velocity_ = 0;
  MoveContentTo(y);
}

void ScrollRect::Update(float dt) {
  if (!content_) return;
  float y = ContentY();
  if (dt > 0) {
    if (dragging_) {
      if (inertia && havePrev_) {
        float v = (y - prevY_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10.0f);
      }
    } else {
      float over = Overshoot(y);
      if (over != 0 || velocity_ != 0) {
        float ny = y;
        if (movement == Movement::Elastic && over != 0) {
          ny = SmoothDamp(y, y - over, velocity_, elasticity, dt);
          if (std::abs(velocity_) < 1.0f) velocity_ = 0;
          if (std::abs(Overshoot(ny)) < 0.5f && velocity_ == 0) ny -= Overshoot(ny);
        } else if (inertia) {
          velocity_ *= std::pow(decelerationRate, dt);
          if (std::abs(velocity_) < 1.0f) velocity_ = 0;
          ny += velocity_ * dt;
        } else {
          velocity_ = 0;
        }
        if (movement == Movement::Clamped) {
          float o = Overshoot(ny);
          if (o != 0) {
            ny -= o;
            velocity_ = 0;
          }
        }
        MoveContentTo(ny);
        y = ContentY();
      }
    }
  }
  prevY_ = y;
  havePrev_ = true;
  float ch = ContentHeight(), vh = ViewHeight();
  if (y != prevFiredY_ || ch != prevFiredContentH_ || vh != prevFiredViewH_) {
    prevFiredY_ = y;
    prevFiredContentH_ = ch;
    prevFiredViewH_ = vh;
    Fire();
  }
}

bool ScrollRect::Moving() const {
  if (!content_) return false;
  return dragging_ || velocity_ != 0 || (movement == Movement::Elastic && Overshoot(ContentY()) != 0);
}

void ScrollRect::Fire() {
  float norm = VerticalNormalizedPosition();
  UiEvent e;
  e.value = norm;
  GetNode()->DispatchAll(bindings_, e);
  onChanged_.Invoke(Vec2{0.0f, norm});
}

}  // namespace platform::scene
