#pragma once
// Panel FenDianListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class FenDianListUI : public UIPanel {
 public:
  FenDianListUI() : UIPanel("FenDianListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
