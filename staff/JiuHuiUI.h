#pragma once
// Panel JiuHuiUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class JiuHuiUI : public UIPanel {
 public:
  JiuHuiUI() : UIPanel("JiuHuiUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
