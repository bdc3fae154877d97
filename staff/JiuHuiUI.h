#pragma once
// Panel JiuHuiUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class JiuHuiUI : public UIPanel {
 public:
  JiuHuiUI() : UIPanel("JiuHuiUI") {}
  void Init();
  void Show();
  void Hide();
};
