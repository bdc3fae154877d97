#pragma once
// Panel MoreListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class MoreListUI : public UIPanel {
 public:
  MoreListUI() : UIPanel("MoreListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
