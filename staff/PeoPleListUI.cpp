#include "staff/PeoPleListUI.h"

void PeoPleListUI::Init() { Hide(); }
void PeoPleListUI::Show() { ShowPanel(); }
void PeoPleListUI::Hide() { HidePanel(); }
