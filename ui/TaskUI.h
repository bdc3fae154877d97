#pragma once
// Panel TaskUI: binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class TaskUI : public UIPanel {
 public:
  TaskUI() : UIPanel("TaskUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
};
