#pragma once
// Panel StaffListUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class StaffListUI : public UIPanel {
 public:
  StaffListUI() : UIPanel("StaffListUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
