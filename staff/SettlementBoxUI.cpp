#include "staff/SettlementBoxUI.h"

void SettlementBoxUI::Init() { Hide(); }
void SettlementBoxUI::Show() { ShowPanel(); }
void SettlementBoxUI::Hide() { HidePanel(); }
