#include "ui/LoadUI.h"

void LoadUI::Init() { Hide(); }
void LoadUI::Show() { ShowPanel(); }
void LoadUI::Hide() { HidePanel(); }
