#pragma once
// The more-functions menu: a title and ten labelled entries; closing it refreshes the main
// screen.
#include "ui/UIPanel.h"

class MoreListUI : public UIPanel {
 public:
  MoreListUI() : UIPanel("MoreListUI") {}
  void Init() override;
  void Show() override;
  void UpdateInfo() {}
  void BackClick();

 private:
  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* funrootnode = nullptr;
};
