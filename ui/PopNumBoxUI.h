#pragma once
// Panel PopNumBoxUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class PopNumBoxUI : public UIPanel {
 public:
  PopNumBoxUI() : UIPanel("PopNumBoxUI") {}
  void Init();
  void Show();
  void Hide();
};
