#pragma once
// Panel PeoPleListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class PeoPleListUI : public UIPanel {
 public:
  PeoPleListUI() : UIPanel("PeoPleListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
