#include "ui/ProduceListUI.h"

void ProduceListUI::Init() { Hide(); }
void ProduceListUI::Show() { ShowPanel(); }
void ProduceListUI::Hide() { HidePanel(); }
