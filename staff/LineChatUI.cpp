#include "staff/LineChatUI.h"

void LineChatUI::Init() { Hide(); }
void LineChatUI::Show() { ShowPanel(); }
void LineChatUI::Hide() { HidePanel(); }
