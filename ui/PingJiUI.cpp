#include "ui/PingJiUI.h"

void PingJiUI::Init() { Hide(); }
void PingJiUI::Show() { ShowPanel(); }
void PingJiUI::Hide() { HidePanel(); }
