#include "ui/PopBoxUI2.h"

void PopBoxUI2::Init() { Hide(); }
void PopBoxUI2::Show() { ShowPanel(); }
void PopBoxUI2::Hide() { HidePanel(); }
