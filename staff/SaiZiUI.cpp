#include "staff/SaiZiUI.h"

void SaiZiUI::Init() { Hide(); }
void SaiZiUI::Show() { ShowPanel(); }
void SaiZiUI::Hide() { HidePanel(); }
