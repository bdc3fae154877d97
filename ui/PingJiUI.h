#pragma once
// Panel PingJiUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class PingJiUI : public UIPanel {
 public:
  PingJiUI() : UIPanel("PingJiUI") {}
  void Init();
  void Show();
  void Hide();
};
