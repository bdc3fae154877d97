#include "ui/InputNameUI.h"

void InputNameUI::Init() { Hide(); }
void InputNameUI::Show() { ShowPanel(); }
void InputNameUI::Hide() { HidePanel(); }

std::string InputNameUI::DelSpecialStr(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  for (char c : str) out.push_back((c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') ? '-' : c);
  return out;
}
