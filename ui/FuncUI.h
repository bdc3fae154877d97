#pragma once
// Panel FuncUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class FuncUI : public UIPanel {
 public:
  FuncUI() : UIPanel("FuncUI") {}
  void Init();
  void Show();
  void Hide();
  // Redraws what the panel shows from the current data.
  void UpdateInfo();
};
