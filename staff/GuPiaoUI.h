#pragma once
// Panel GuPiaoUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class GuPiaoUI : public UIPanel {
 public:
  GuPiaoUI() : UIPanel("GuPiaoUI") {}
  void Init();
  void Show();
  void Hide();
};
