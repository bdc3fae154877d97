#pragma once
// The toast line: one line of text that disappears 1.5 s after it was last set.
#include <string>

#include "ui/UIPanel.h"

class LogUI : public UIPanel {
 public:
  LogUI() : UIPanel("LogUI") {}
  void Init();
  void Show();
  void Hide();
  // Shows `des` (the kind changes nothing of the look).
  void Show(const std::string& des, int type);
  const std::string& Text() const { return desText; }

 private:
  std::string desText;
};
