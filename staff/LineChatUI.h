#pragma once
// Panel LineChatUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class LineChatUI : public UIPanel {
 public:
  LineChatUI() : UIPanel("LineChatUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
