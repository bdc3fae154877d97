#include "ui/FuncUI.h"

void FuncUI::Init() { Hide(); }
void FuncUI::Show() { ShowPanel(); }
void FuncUI::Hide() { HidePanel(); }
void FuncUI::UpdateInfo() {}
