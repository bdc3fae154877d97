#include "staff/DepListUI.h"

void DepListUI::Init() { Hide(); }
void DepListUI::Show() { ShowPanel(); }
void DepListUI::Hide() { HidePanel(); }
