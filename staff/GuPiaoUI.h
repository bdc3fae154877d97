#pragma once
// Panel GuPiaoUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class GuPiaoUI : public UIPanel {
 public:
  GuPiaoUI() : UIPanel("GuPiaoUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
