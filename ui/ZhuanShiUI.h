#pragma once
// Panel ZhuanShiUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ZhuanShiUI : public UIPanel {
 public:
  ZhuanShiUI() : UIPanel("ZhuanShiUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
