#pragma once
// Panel PopBoxUI2: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class PopBoxUI2 : public UIPanel {
 public:
  PopBoxUI2() : UIPanel("PopBoxUI2") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
