#include "ui/CanDanListUI.h"

void CanDanListUI::Init() { Hide(); }
void CanDanListUI::Show() { ShowPanel(); }
void CanDanListUI::Hide() { HidePanel(); }
