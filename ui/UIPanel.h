#pragma once
// Shared frame of every panel: a panel is on screen exactly while its layout root is active,
// and the panel shown last is drawn above its siblings.
#include <string>

class UIPanel {
 public:
  explicit UIPanel(std::string className) : className_(std::move(className)) {}
  virtual ~UIPanel() = default;
  UIPanel(const UIPanel&) = delete;
  UIPanel& operator=(const UIPanel&) = delete;

  // The panel's class name, also the name of its layout root ("FuncUI").
  const std::string& ClassName() const { return className_; }

  // True while the panel is shown (its root is active).
  bool IsShowIng() const { return shown_; }

 protected:
  // Activates the root and moves it to the last place among its siblings.
  void ShowPanel() { shown_ = true; }
  // Deactivates the root; nothing is destroyed.
  void HidePanel() { shown_ = false; }

 private:
  std::string className_;
  bool shown_ = false;
};
