#pragma once
// Panel InitSDKUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class InitSDKUI : public UIPanel {
 public:
  InitSDKUI() : UIPanel("InitSDKUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
