#include "ui/ZhuanShiUI.h"

void ZhuanShiUI::Init() { Hide(); }
void ZhuanShiUI::Show() { ShowPanel(); }
void ZhuanShiUI::Hide() { HidePanel(); }
