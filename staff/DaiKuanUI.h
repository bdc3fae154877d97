#pragma once
// Panel DaiKuanUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class DaiKuanUI : public UIPanel {
 public:
  DaiKuanUI() : UIPanel("DaiKuanUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
