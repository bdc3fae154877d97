#pragma once
// Panel FuncUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class FuncUI : public UIPanel {
 public:
  FuncUI() : UIPanel("FuncUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Redraws what the panel shows from the current data.
  void UpdateInfo();
};
