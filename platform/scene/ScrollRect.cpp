/*
 * Drags, the wheel and the setters only move the content node. Its position is not stored but
 * measured from the world rects of content and viewport, so a move or resize made elsewhere is
 * noticed too. Update then measures the drag speed or runs the glide and spring-back, compares
 * position and heights with those last reported and, on a difference, places the bar and tells the
 * listeners. velocity_ ties these together: a drag feeds it, Update spends it, and the wheel,
 * StopGlide or a normalized set clears it.
 */
#include "platform/scene/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Renderer.h"

namespace platform::scene {

namespace {
// Gives the shown part of an overshoot, with its sign; it nears viewSize but stays below it.
// Pulled 200 past the end of a 1000 high view: 200 * 0.55 / 1000 = 0.11, 1 - 1 / 1.11 = 0.099, so
// about 99 units show.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - (1.0f / ((std::abs(over) * 0.55f / viewSize) + 1.0f))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// One step of a damped spring towards `target`; `velocity` carries over between calls, so the
// caller must keep it. The floor on smoothTime keeps an elasticity of 0 from dividing by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x), which stays stable for a long dt.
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
constexpr const char* kIndicatorName = "scrollbar";
}  // namespace

void ScrollIndicator::Draw(DrawContext& ctx) {
  const Color c = DrawColor();
  if (c.a <= 0.0f) return;
  const render::Rgba8 col = ToRgba8(c);
  const render::PixelRect px = ctx.ToPixels(ctx.rect);
  const float x0 = std::round(px.x), x1 = std::round(px.x + px.w);
  const float y0 = std::round(px.y), y1 = std::round(px.y + px.h);
  if (!(x1 > x0) || !(y1 > y0)) return;
  // Each end is a half circle: the pixel rows there are narrowed to the circle, the pixels its
  // edge cuts drawn in the part of the colour they hold. No two fills overlap, so the
  // translucent colour is laid once on every pixel.
  const float w = x1 - x0, r = w * 0.5f;
  // At most half the height, so the two ends never share a row; an odd row left over falls to the
  // middle fill.
  const int rows = std::min(static_cast<int>(std::ceil(r)), static_cast<int>((y1 - y0) / 2.0f));
  // `cut` is the count of empty pixels on each side and `cover` the filled share of the next one.
  // For a bar 6 wide (r = 3) the outermost row has left = 1.34: cut 1, cover 0.66, and 2 full
  // pixels between the edges.
  auto row = [&](float y, float cut, float cover) {
    const float inner = w - 2.0f * (cut + 1.0f);
    if (inner > 0) ctx.renderer->FillRect({x0 + cut + 1.0f, y, inner, 1}, col);
    render::Rgba8 edge = col;
    edge.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(col.a) * cover));
    if (edge.a == 0 || cut > w - 1.0f - cut) return;
    ctx.renderer->FillRect({x0 + cut, y, 1, 1}, edge);
    // On a bar one pixel wide both edges are the same pixel, which must not be blended twice.
    if (w - 1.0f - cut > cut) ctx.renderer->FillRect({x1 - 1.0f - cut, y, 1, 1}, edge);
  };
  for (int i = 0; i < rows; ++i) {
    const float dy = r - (static_cast<float>(i) + 0.5f);
    const float left = r - std::sqrt(std::max(0.0f, r * r - dy * dy));  // where the circle starts
    const float cut = std::floor(left);
    row(y0 + static_cast<float>(i), cut, cut + 1.0f - left);
    row(y1 - 1.0f - static_cast<float>(i), cut, cut + 1.0f - left);
  }
  const float mid = y1 - y0 - 2.0f * static_cast<float>(rows);
  if (mid > 0) ctx.renderer->FillRect({x0, y0 + static_cast<float>(rows), w, mid}, col);
}

// View 1000 over content 2000 at 500: track 988, length 494, top 6 + 0.5 * 494 = 253. Pulled 100
// past the bottom the length is 394 and the top 600, so the bar's lower end stays 6 off the edge.
// The negated comparisons also turn away NaN heights.
IndicatorPlace ScrollRect::IndicatorFor(float viewH, float contentH, float contentY) {
  IndicatorPlace p;
  const float track = viewH - 2.0f * kIndicatorEnd;
  // Half a unit of slack: a list sized to its rows may come out a rounding error taller.
  if (!(track > 0.0f) || !(contentH > viewH + 0.5f) || !std::isfinite(contentY)) return p;
  const float max = contentH - viewH;
  const float over = contentY < 0.0f ? -contentY : contentY > max ? contentY - max : 0.0f;
  const float shortest = std::min(kIndicatorMinLength, track);
  p.shown = true;
  p.length = std::max(shortest, track * viewH / contentH - over);
  p.top = kIndicatorEnd + std::clamp(contentY / max, 0.0f, 1.0f) * (track - p.length);
  return p;
}

Node* ScrollRect::Indicator() const {
  Node* view = Viewport();
  for (std::size_t i = view->ChildCount(); i-- > 0;) {
    Node* c = view->Child(i);
    if (c != content_ && c->GetComponent<ScrollIndicator>()) return c;
  }
  return nullptr;
}

void ScrollRect::PlaceIndicator(float y, float contentH, float viewH) {
  const IndicatorPlace p = IndicatorFor(viewH, contentH, y);
  Node* bar = Indicator();
  if (!p.shown) {
    if (bar) bar->SetActive(false);
    return;
  }
  if (!bar) {
    bar = Viewport()->CreateChild(kIndicatorName);
    bar->AddComponent<ScrollIndicator>();
    // Anchored and pivoted at the top right corner, so the offsets set below count inwards with
    // negative x and downwards with negative y.
    bar->SetAnchors({1, 1}, {1, 1});
    bar->SetPivot({1, 1});
  }
  bar->GetComponent<ScrollIndicator>()->SetColor(indicatorColor);
  Node* view = Viewport();
  // Later siblings draw on top, so a child added after the bar would cover it.
  if (view->Child(view->ChildCount() - 1) != bar) bar->SetAsLastSibling();
  bar->SetAnchoredPosition({-kIndicatorSide, -p.top});
  bar->SetSizeDelta({kIndicatorWidth, p.length});
  bar->SetActive(true);
}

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

// Turns the step from view units into canvas units and then into those of the content's parent, as
// the anchored position is set in the latter. NaN is refused because it would stick in the
// position and spoil every later measurement.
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

// Not clamped: an elastic pull of 100 above the top with a range of 1000 gives 1.1.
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
  // Counted from where the drag began rather than from the last event, so rubber-banding does not
  // build up from one event to the next.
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
  // A spring-back survives this, since Update acts on the overshoot even at zero velocity.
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
        // Blends the measured speed in, about a sixth per frame at 60 frames a second and wholly
        // from 0.1 s on, so one uneven frame does not decide the glide after release.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10.0f);
      }
    } else {
      float over = Overshoot(y);
      if (over != 0 || velocity_ != 0) {
        float ny = y;
        if (movement == Movement::Elastic && over != 0) {
          ny = SmoothDamp(y, y - over, velocity_, elasticity, dt);
          // The spring and the decay only creep towards rest; without this cut Moving() would keep
          // asking for frames long after the motion can be seen.
          if (std::abs(velocity_) < 1.0f) velocity_ = 0;
          if (std::abs(Overshoot(ny)) < 0.5f && velocity_ == 0) ny -= Overshoot(ny);
        } else if (inertia) {
          // The power of dt makes the slowdown independent of the frame rate: 0.135 per second is
          // about 0.967 per frame at 60 frames a second.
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
  // Kept up to date outside drags too, so the first speed of a new drag covers one frame and not
  // the travel before it.
  prevY_ = y;
  havePrev_ = true;
  float ch = ContentHeight(), vh = ViewHeight();
  if (y != prevFiredY_ || ch != prevFiredContentH_ || vh != prevFiredViewH_) {
    // Recorded before Fire, so a listener that moves the content is seen as a new change by the
    // next Update instead of being lost.
    prevFiredY_ = y;
    prevFiredContentH_ = ch;
    prevFiredViewH_ = vh;
    PlaceIndicator(y, ch, vh);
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
