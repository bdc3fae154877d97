#pragma once
// Panel ProduceListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ProduceListUI : public UIPanel {
 public:
  ProduceListUI() : UIPanel("ProduceListUI") {}
  void Init();
  void Show();
  void Hide();
};
