#include "ui/OtherGameUI.h"

void OtherGameUI::Init() { Hide(); }
void OtherGameUI::Show() { ShowPanel(); }
void OtherGameUI::Hide() { HidePanel(); }
