#pragma once
// Panel JiaSuSetUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class JiaSuSetUI : public UIPanel {
 public:
  JiaSuSetUI() : UIPanel("JiaSuSetUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
