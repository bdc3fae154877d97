#pragma once
// Panel ChengJiuUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class ChengJiuUI : public UIPanel {
 public:
  ChengJiuUI() : UIPanel("ChengJiuUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
