#pragma once
// Shared frame of every panel: a panel is on screen exactly while its layout root is active,
// and the panel shown last is drawn above its siblings.
#include <memory>
#include <string>

#include "core/common/IUIManager.h"
#include "platform/scene/Node.h"

class UIPanel : public IUIManager {
 public:
  explicit UIPanel(std::string className) : className_(std::move(className)) {}
  ~UIPanel() override = default;
  UIPanel(const UIPanel&) = delete;
  UIPanel& operator=(const UIPanel&) = delete;

  // The panel's class name, also the name of its layout root ("FuncUI").
  const std::string& ClassName() const { return className_; }

  // Gives the panel its layout root under `canvas` (the scene's canvas): the panel's layout
  // assets/ui/<Class>.xml loaded as the canvas's last child, or an empty node named after the
  // class while there is no layout file. Without a canvas the panel holds its own root
  // (data-side tests).
  void AttachRoot(platform::scene::Node* canvas);
  platform::scene::Node* Root() const { return root_; }

  // True while the panel is shown (its root is active).
  bool IsShowIng() const { return root_ && root_->ActiveSelf(); }

  // Hiding a panel deactivates its root; panels with more to do on hiding override this.
  void Hide() override { HidePanel(); }

  // Draws the panel afresh from the data: on showing (with `reset`, back at the top of a list)
  // and on the daily settlement's tick (keeping the list's place). A panel with nothing drawn
  // from the data keeps this empty one.
  virtual void Refresh(bool reset) { static_cast<void>(reset); }

 protected:
  // Activates the root and moves it to the last place among its siblings.
  void ShowPanel();
  // Deactivates the root; nothing is destroyed.
  void HidePanel();
  // The back button of a panel opened over the main screen: the back sound, the main screen's
  // figures redrawn, then the panel hidden.
  void BackToMain();

 private:
  std::string className_;
  std::unique_ptr<platform::scene::Node> ownRoot_;
  platform::scene::Node* root_ = nullptr;
};
