#include "ui/ChengJiuUI.h"

void ChengJiuUI::Init() { Hide(); }
void ChengJiuUI::Show() { ShowPanel(); }
void ChengJiuUI::Hide() { HidePanel(); }
