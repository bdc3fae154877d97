#pragma once
// The toast line: one line of text that disappears 1.5 s after it was last set.
#include <string>

#include "core/common/DataEnum.h"
#include "ui/UIPanel.h"

class LogUI : public UIPanel {
 public:
  LogUI() : UIPanel("LogUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Shows `des` (the kind changes nothing of the look).
  void Show(const std::string& des, LogType type);
  const std::string& Text() const { return desText; }

 private:
  std::string desText;
};
