#pragma once
// Panel SetUI (settings): binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class SetUI : public UIPanel {
 public:
  SetUI() : UIPanel("SetUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Runs after the rating reward was paid.
  void HaoPingEvent2();
};
