#pragma once
// Panel PopNumBoxUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class PopNumBoxUI : public UIPanel {
 public:
  PopNumBoxUI() : UIPanel("PopNumBoxUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
