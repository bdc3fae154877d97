#include "ui/LogUI.h"

void LogUI::Init() { Hide(); }
void LogUI::Show() { ShowPanel(); }
void LogUI::Hide() { HidePanel(); }
void LogUI::Show(const std::string& des, LogType) {
  desText = des;
  Show();
}
