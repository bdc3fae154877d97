#pragma once
// ScrollRect (vertical): a viewport that clips, a content child, dragging with inertia and
// elasticity, mouse wheel. Position semantics: ContentY() is the content's offset upwards from
// the top of the view (0 at the top, positive when scrolled down); for content anchored and
// pivoted at the top this is its anchoredPosition.y. The normalized vertical position is 1 at the
// top and 0 at the bottom. The change event fires on every content move (drag, inertia, wheel,
// programmatic set, settling after a resize) during the frame update that sees the move.
//
// A content longer than the view shows a thin position bar along the viewport's right edge (a
// ScrollIndicator on a node "scrollbar", the viewport's last child, made the first time it is
// needed): its length is the view's share of the content, its place follows the position, and
// it is hidden while everything fits. It is moved in the same frame update as the change event,
// so it is drawn again only when the position or a height changes, and it takes no input.
#include <vector>

#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

// The position bar's look: a rounded bar drawn in its colour, on whole output pixels.
class ScrollIndicator : public ComponentOf<ScrollIndicator, Graphic> {
 public:
  ScrollIndicator() { SetRaycastTarget(false); }
  void Draw(DrawContext& ctx) override;
};

// Where the position bar lies along the view (view units, from the view's top): `shown` false
// when the content fits the view.
struct IndicatorPlace {
  bool shown = false;
  float top = 0;
  float length = 0;
  constexpr bool operator==(const IndicatorPlace&) const = default;
};

class ScrollRect : public ComponentOf<ScrollRect>, public PointerReceiver {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;

  Node* Content() const { return content_; }
  void SetContent(Node* n) { content_ = n; }
  // The clipping viewport (the scroll view's own node when unset).
  Node* Viewport() const { return viewport_ ? viewport_ : GetNode(); }
  void SetViewport(Node* n) { viewport_ = n; }

  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to settle back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 60.0f;  // canvas units per wheel notch

  float ContentY() const;
  void SetContentY(float y);
  // Highest ContentY inside the bounds (0 when the content is not taller than the view).
  float MaxContentY() const;
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }
  bool Dragging() const { return dragging_; }

  // The position bar: kIndicatorWidth wide, kIndicatorSide off the viewport's right edge and
  // kIndicatorEnd off its top and bottom; never shorter than kIndicatorMinLength (or the track).
  static constexpr float kIndicatorWidth = 6.0f;
  static constexpr float kIndicatorSide = 2.0f;
  static constexpr float kIndicatorEnd = 6.0f;
  static constexpr float kIndicatorMinLength = 48.0f;
  static constexpr Color kIndicatorColor = Color::FromRgba32(0x6E5238B0);
  // The bar's colour: a muted brown that reads on light panels (layouts: barColor="#...").
  Color indicatorColor = kIndicatorColor;
  // The bar for a view `viewH` high over a content `contentH` high at ContentY `contentY`;
  // pulled past an end, it shortens by the overshoot.
  static IndicatorPlace IndicatorFor(float viewH, float contentH, float contentY);
  // The bar's node (nullptr until the content first was longer than the view).
  Node* Indicator() const;

  std::vector<EventBinding>& ChangeBindings() { return bindings_; }
  const std::vector<EventBinding>& ChangeBindings() const { return bindings_; }
  void AddChangeBinding(std::string handler, int arg = 0) { bindings_.push_back({std::move(handler), arg}); }
  // Listeners get the normalized position (x is always 0).
  Signal<Vec2>& OnValueChanged() { return onChanged_; }

  bool AcceptsDrag() const override { return content_ != nullptr; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  // Gliding on after a drag or springing back into its bounds: a press stops the glide (the
  // spring-back goes on) and is no tap.
  bool StopGlide() override;
  bool AcceptsScroll() const override { return content_ != nullptr; }
  void OnScroll(float delta) override;

  bool WantsUpdate() const override { return true; }
  void Update(float dt) override;
  // While dragged, gliding on or springing back inside its bounds.
  bool Moving() const override;

  void RemapReferences(const CloneMap& map) override {
    content_ = map.Map(content_);
    viewport_ = map.Map(viewport_);
  }

 private:
  float ViewHeight() const;
  float ContentHeight() const;
  float ViewToCanvasScale() const;
  void MoveContentTo(float y);
  float Overshoot(float y) const;  // how far y lies outside 0..MaxContentY
  void Fire();
  void PlaceIndicator(float y, float contentH, float viewH);
  std::vector<EventBinding> bindings_;
  Signal<Vec2> onChanged_;
  Node* content_ = nullptr;
  Node* viewport_ = nullptr;
  bool dragging_ = false;
  float dragStartY_ = 0;
  float dragStartPointer_ = 0;
  float velocity_ = 0;
  float prevY_ = 0;
  bool havePrev_ = false;
  float prevFiredY_ = 0, prevFiredContentH_ = 0, prevFiredViewH_ = 0;
};

}  // namespace platform::scene
