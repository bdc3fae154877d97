#include "staff/JiuHuiUI.h"

void JiuHuiUI::Init() { Hide(); }
void JiuHuiUI::Show() { ShowPanel(); }
void JiuHuiUI::Hide() { HidePanel(); }
