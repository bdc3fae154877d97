#pragma once
// Panel InputNameUI (name box): binds its widgets in Init and hides itself.
#include <string>
#include <string_view>

#include "ui/UIPanel.h"

class InputNameUI : public UIPanel {
 public:
  InputNameUI() : UIPanel("InputNameUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;
  // Replaces the apostrophe, the double quote, the ampersand and both angle brackets by "-".
  static std::string DelSpecialStr(std::string_view str);
};
