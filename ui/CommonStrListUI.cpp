#include "ui/CommonStrListUI.h"

void CommonStrListUI::Init() { Hide(); }
void CommonStrListUI::Show() { ShowPanel(); }
void CommonStrListUI::Hide() { HidePanel(); }
