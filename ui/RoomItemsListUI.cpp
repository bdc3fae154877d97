#include "ui/RoomItemsListUI.h"

void RoomItemsListUI::Init() { Hide(); }
void RoomItemsListUI::Show() { ShowPanel(); }
void RoomItemsListUI::Hide() { HidePanel(); }
void RoomItemsListUI::UpdateInfo(bool) {}
