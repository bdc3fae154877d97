#pragma once
// Panel CanDanListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class CanDanListUI : public UIPanel {
 public:
  CanDanListUI() : UIPanel("CanDanListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
