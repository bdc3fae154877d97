#include "staff/SettlementListUI.h"

void SettlementListUI::Init() { Hide(); }
void SettlementListUI::Show() { ShowPanel(); }
void SettlementListUI::Hide() { HidePanel(); }
