#pragma once
// The toast line: one line of text that disappears 1.5 s after it was last set. Both kinds of
// line look the same.
#include <string>

#include "core/common/DataEnum.h"
#include "ui/UIPanel.h"

class LogUI : public UIPanel {
 public:
  LogUI() : UIPanel("LogUI") {}
  ~LogUI() override;
  void Init() override;
  void Show() override;
  // Shows `des` and restarts the 1.5 s until the line hides.
  void Show(const std::string& des, LogType type);
  const std::string& Text() const { return text_; }

 private:
  platform::scene::Node* desText = nullptr;
  std::string text_;
  bool hooked_ = false;
};
