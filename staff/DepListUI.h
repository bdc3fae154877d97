#pragma once
// Panel DepListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class DepListUI : public UIPanel {
 public:
  DepListUI() : UIPanel("DepListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
