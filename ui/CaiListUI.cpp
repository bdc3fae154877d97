#include "ui/CaiListUI.h"

void CaiListUI::Init() { Hide(); }
void CaiListUI::Show() { ShowPanel(); }
void CaiListUI::Hide() { HidePanel(); }
void CaiListUI::UpdateInfo(bool) {}
