#pragma once
// ScrollRect (vertical): a viewport that clips, a content child, dragging with inertia and
// elasticity, mouse wheel. Position semantics: ContentY() is the content's offset upwards from
// the top of the view (0 at the top, positive when scrolled down); for content anchored and
// pivoted at the top this is its anchoredPosition.y. The normalized vertical position is 1 at the
// top and 0 at the bottom. The change event fires on every content move (drag, inertia, wheel,
// programmatic set, settling after a resize) during the frame update that sees the move.
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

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
  std::vector<EventBinding> bindings_;
  Signal<Vec2> onChanged_;
  Node* content_ = nullptr;
  Node* viewport_ = nullptr;
  bool dragging_ = false;
  float dragStartY_ = 0;
  float dragStartPointer_ = 0;
  float velocity_ = 0;
  float prevY_ = 0;
  float settleVelocity_ = 0;
  bool havePrev_ = false;
  float prevFiredY_ = 0, prevFiredContentH_ = 0, prevFiredViewH_ = 0;
};

}  // namespace platform::scene
