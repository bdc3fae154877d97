#include "ui/JiaSuSetUI.h"

void JiaSuSetUI::Init() { Hide(); }
void JiaSuSetUI::Show() { ShowPanel(); }
void JiaSuSetUI::Hide() { HidePanel(); }
