#include "ui/AddZhiChanUI.h"

void AddZhiChanUI::Init() { Hide(); }
void AddZhiChanUI::Show() { ShowPanel(); }
void AddZhiChanUI::Hide() { HidePanel(); }
