#pragma once
// Panel ZSProductList: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ZSProductList : public UIPanel {
 public:
  ZSProductList() : UIPanel("ZSProductList") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
