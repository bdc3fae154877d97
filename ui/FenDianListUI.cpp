#include "ui/FenDianListUI.h"

void FenDianListUI::Init() { Hide(); }
void FenDianListUI::Show() { ShowPanel(); }
void FenDianListUI::Hide() { HidePanel(); }
