#include "staff/DaiKuanUI.h"

void DaiKuanUI::Init() { Hide(); }
void DaiKuanUI::Show() { ShowPanel(); }
void DaiKuanUI::Hide() { HidePanel(); }
