#include "staff/StaffListUI.h"

void StaffListUI::Init() { Hide(); }
void StaffListUI::Show() { ShowPanel(); }
void StaffListUI::Hide() { HidePanel(); }
