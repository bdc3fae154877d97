#include "staff/MoreListUI.h"

void MoreListUI::Init() { Hide(); }
void MoreListUI::Show() { ShowPanel(); }
void MoreListUI::Hide() { HidePanel(); }
