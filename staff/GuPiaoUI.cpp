#include "staff/GuPiaoUI.h"

void GuPiaoUI::Init() { Hide(); }
void GuPiaoUI::Show() { ShowPanel(); }
void GuPiaoUI::Hide() { HidePanel(); }
