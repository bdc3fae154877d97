#pragma once
// Panel AddZhiChanUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class AddZhiChanUI : public UIPanel {
 public:
  AddZhiChanUI() : UIPanel("AddZhiChanUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
