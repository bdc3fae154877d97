#pragma once
// Panel ZSProductList: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ZSProductList : public UIPanel {
 public:
  ZSProductList() : UIPanel("ZSProductList") {}
  void Init();
  void Show();
  void Hide();
};
