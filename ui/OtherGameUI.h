#pragma once
// Panel OtherGameUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class OtherGameUI : public UIPanel {
 public:
  OtherGameUI() : UIPanel("OtherGameUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
