#pragma once
// Button: click handlers bound by name in the layout (with an integer argument) plus listeners
// added by code; interactable flag (a disabled button takes no click and shows a disabled tint).
// No built-in sound.
#include <string>
#include <vector>

#include "platform/scene/Graphic.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

class Button : public ComponentOf<Button>, public PointerReceiver {
 public:
  Button() = default;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // Layout bindings: each click calls these handlers in order.
  std::vector<EventBinding>& ClickBindings() { return bindings_; }
  const std::vector<EventBinding>& ClickBindings() const { return bindings_; }
  void AddClickBinding(std::string handler, int arg = 0) { bindings_.push_back({std::move(handler), arg}); }
  Signal<>& OnClickSignal() { return onClick_; }

  // The graphic tinted for pressed / disabled (the node's own graphic by default).
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  Color normalTint = Color::White();
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  // When set and the target graphic is an Image, a disabled button shows this sprite (a grey
  // one) at full strength instead of the disabled tint, and its own sprite again when enabled.
  std::string disabledSprite;

  // PointerReceiver
  bool AcceptsPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;

  void RemapReferences(const CloneMap& map) override { target_ = map.Map(target_); }
  void OnAttached() override { ApplyTint(); }

 private:
  void ApplyTint();
  std::vector<EventBinding> bindings_;
  Signal<> onClick_;
  Graphic* target_ = nullptr;
  bool interactable_ = true;
  bool pressed_ = false;
  std::string enabledSprite_;  // the sprite the disabled one replaced
};

}  // namespace platform::scene
