#pragma once
// Panel OtherProductList: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class OtherProductList : public UIPanel {
 public:
  OtherProductList() : UIPanel("OtherProductList") {}
  void Init();
  void Show();
  void Hide();
  // Redraws what the panel shows from the current data.
  void UpdateInfo();
};
