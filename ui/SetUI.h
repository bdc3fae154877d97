#pragma once
// Panel SetUI (settings): binds its widgets in Init and hides itself; Show puts it on top.
#include "ui/UIPanel.h"

class SetUI : public UIPanel {
 public:
  SetUI() : UIPanel("SetUI") {}
  void Init();
  void Show();
  void Hide();
  // Runs after the rating reward was paid.
  void HaoPingEvent2();
};
