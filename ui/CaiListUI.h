#pragma once
// Panel CaiListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class CaiListUI : public UIPanel {
 public:
  CaiListUI() : UIPanel("CaiListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Redraws the list; with isreset the list scrolls back to its top.
  void UpdateInfo(bool isreset);
};
