#include "ui/TaskUI.h"

void TaskUI::Init() { Hide(); }
void TaskUI::Show() { ShowPanel(); }
void TaskUI::Hide() { HidePanel(); }
