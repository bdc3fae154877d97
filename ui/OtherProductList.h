#pragma once
// Panel OtherProductList: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class OtherProductList : public UIPanel {
 public:
  OtherProductList() : UIPanel("OtherProductList") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Redraws what the panel shows from the current data.
  void UpdateInfo();
};
