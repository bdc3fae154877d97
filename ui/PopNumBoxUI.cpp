#include "ui/PopNumBoxUI.h"

void PopNumBoxUI::Init() { Hide(); }
void PopNumBoxUI::Show() { ShowPanel(); }
void PopNumBoxUI::Hide() { HidePanel(); }
