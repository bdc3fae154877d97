#include "staff/YuLeListUI.h"

void YuLeListUI::Init() { Hide(); }
void YuLeListUI::Show() { ShowPanel(); }
void YuLeListUI::Hide() { HidePanel(); }
