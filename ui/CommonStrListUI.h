#pragma once
// Panel CommonStrListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class CommonStrListUI : public UIPanel {
 public:
  CommonStrListUI() : UIPanel("CommonStrListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
