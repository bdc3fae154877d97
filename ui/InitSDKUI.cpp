#include "ui/InitSDKUI.h"

void InitSDKUI::Init() { Hide(); }
void InitSDKUI::Show() { ShowPanel(); }
void InitSDKUI::Hide() { HidePanel(); }
