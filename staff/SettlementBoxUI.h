#pragma once
// Panel SettlementBoxUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class SettlementBoxUI : public UIPanel {
 public:
  SettlementBoxUI() : UIPanel("SettlementBoxUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
