#include "ui/PopBoxUI.h"

void PopBoxUI::Init() { Hide(); }

void PopBoxUI::Show(const PopBoxInfo& info) {
  popBoxInfo = info;
  if (popBoxInfo.title.empty()) popBoxInfo.title = "提  示";
  UpdateDes(info.des);
  Show();
}

void PopBoxUI::Show() { ShowPanel(); }
void PopBoxUI::Hide() { HidePanel(); }

void PopBoxUI::UpdateDes(const std::string& strDes) { popBoxInfo.des = strDes; }

void PopBoxUI::BtnClickEvent(int nType) {
  // Keep a copy: the handler may show another box, which replaces the stored info.
  PopBoxDelegate handler = popBoxInfo.onClickEvent;
  if (!handler || handler(nType) == 0) Hide();
}
