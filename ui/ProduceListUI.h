#pragma once
// Panel ProduceListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ProduceListUI : public UIPanel {
 public:
  ProduceListUI() : UIPanel("ProduceListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
