#pragma once
// Panel LoadUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class LoadUI : public UIPanel {
 public:
  LoadUI() : UIPanel("LoadUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
