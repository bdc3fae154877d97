#include "ui/ZSProductList.h"

void ZSProductList::Init() { Hide(); }
void ZSProductList::Show() { ShowPanel(); }
void ZSProductList::Hide() { HidePanel(); }
