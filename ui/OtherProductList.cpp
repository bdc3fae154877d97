#include "ui/OtherProductList.h"

void OtherProductList::Init() { Hide(); }
void OtherProductList::Show() { ShowPanel(); }
void OtherProductList::Hide() { HidePanel(); }
void OtherProductList::UpdateInfo() {}
