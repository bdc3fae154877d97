#pragma once
// Panel SettlementListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class SettlementListUI : public UIPanel {
 public:
  SettlementListUI() : UIPanel("SettlementListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
