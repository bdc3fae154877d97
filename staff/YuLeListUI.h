#pragma once
// Panel YuLeListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class YuLeListUI : public UIPanel {
 public:
  YuLeListUI() : UIPanel("YuLeListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
