#pragma once
// Panel SaiZiUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class SaiZiUI : public UIPanel {
 public:
  SaiZiUI() : UIPanel("SaiZiUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
