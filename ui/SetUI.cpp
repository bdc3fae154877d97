#include "ui/SetUI.h"

void SetUI::Init() { Hide(); }
void SetUI::Show() { ShowPanel(); }
void SetUI::Hide() { HidePanel(); }
void SetUI::HaoPingEvent2() {}
