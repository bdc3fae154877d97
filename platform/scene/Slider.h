#pragma once
// Slider (left to right): min, max, value, whole numbers, clamping, change handlers. The fill
// node's right anchor and the handle node's anchors follow the normalized value. Display-only
// use (progress bars): set interactable false.
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

class Slider : public ComponentOf<Slider>, public PointerReceiver {
 public:
  Slider() = default;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  float Value() const { return value_; }
  // Changing the range or whole-numbers re-clamps the value (and notifies when it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);
  // Clamped to min..max, rounded when whole numbers; notifies when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  Node* FillRect() const { return fill_; }
  void SetFillRect(Node* n) {
    fill_ = n;
    UpdateVisuals();
  }
  void SetHandleRect(Node* n) {
    handle_ = n;
    UpdateVisuals();
  }

  std::vector<EventBinding>& ChangeBindings() { return bindings_; }
  const std::vector<EventBinding>& ChangeBindings() const { return bindings_; }
  void AddChangeBinding(std::string handler, int arg = 0) { bindings_.push_back({std::move(handler), arg}); }

  bool AcceptsPress() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& e) override;
  bool AcceptsDrag() const override { return interactable_; }
  void OnDrag(const PointerEvent& e) override;

  void RemapReferences(const CloneMap& map) override {
    fill_ = map.Map(fill_);
    handle_ = map.Map(handle_);
  }
  void OnAttached() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  float Clean(float v) const;
  void SetFromPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  std::vector<EventBinding> bindings_;
  Node* fill_ = nullptr;
  Node* handle_ = nullptr;
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool whole_ = false;
  bool interactable_ = true;
};

}  // namespace platform::scene
