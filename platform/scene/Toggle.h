#pragma once
// Toggle: isOn with a check mark graphic, change handlers bound in the layout, optional group
// (at most one toggle of a group is on; with allowSwitchOff false a tap on the on toggle keeps it on).
#include <vector>

#include "platform/scene/Graphic.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  bool allowSwitchOff = false;
  // The toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : ComponentOf<ToggleGroup>(o), allowSwitchOff(o.allowSwitchOff) {}
  ~ToggleGroup() override;

 private:
  friend class Toggle;
  std::vector<Toggle*> members_;  // registered by the toggles themselves
};

class Toggle : public ComponentOf<Toggle>, public PointerReceiver {
 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;
  ~Toggle() override;

  bool IsOn() const { return isOn_; }
  // Sets isOn and, when it changes, notifies the handlers.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // The check mark: enabled exactly while the toggle is on.
  Graphic* Checkmark() const { return checkmark_; }
  void SetCheckmark(Graphic* g);
  ToggleGroup* Group() const { return group_; }
  void SetGroup(ToggleGroup* g);

  std::vector<EventBinding>& ChangeBindings() { return bindings_; }
  const std::vector<EventBinding>& ChangeBindings() const { return bindings_; }
  void AddChangeBinding(std::string handler, int arg = 0) { bindings_.push_back({std::move(handler), arg}); }

  bool AcceptsPress() const override { return true; }
  void OnClick(const PointerEvent&) override;

  void RemapReferences(const CloneMap& map) override;
  void OnAttached() override { UpdateCheckmark(); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Notify();
  void UpdateCheckmark();
  std::vector<EventBinding> bindings_;
  Graphic* checkmark_ = nullptr;
  ToggleGroup* group_ = nullptr;
  bool isOn_ = false;
  bool interactable_ = true;
};

}  // namespace platform::scene
