#pragma once
// The message box: a title, a scrollable description, up to eight buttons, the version line
// and, while a slot runs, the current money. The caller's handler receives the pressed
// button's index and returns 0 to close the box (a box without a handler closes on any
// button).
#include <array>
#include <functional>
#include <string>

#include "core/PopBoxInfo.h"
#include "ui/UIPanel.h"

namespace platform::scene {
class Node;
class GridLayout;
class VerticalLayout;
}  // namespace platform::scene

class PopBoxUI : public UIPanel {
 public:
  PopBoxUI() : UIPanel("PopBoxUI") {}
  void Init() override;
  void Show(const PopBoxInfo& info);
  void Show() override;
  // The tick's redraw while the box is up: the money line follows the money (guests keep paying
  // behind an open box).
  void Refresh(bool reset) override;
  void UpdateDes(const std::string& strDes);
  // A button's tap: closes the box unless the handler asks to keep it.
  void BtnClickEvent(int nType);

  // The info shown (the box keeps its own copy).
  const PopBoxInfo& ShownInfo() const { return popBoxInfo; }

 private:
  // Centres a short description with 38.2 % of the free height above it; a long one scrolls
  // from the top.
  void ChangeDesPos();
  void FitToContent(int shownButtons);
  // The money line while a slot runs; empty before one is started (the load screen).
  static std::string MoneyText();

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* versionText = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* destext = nullptr;
  platform::scene::Node* scrollRect = nullptr;
  platform::scene::VerticalLayout* desvlayoutgroup = nullptr;
  std::array<platform::scene::Node*, PopBoxInfo::btnSize> funcBtn{};
  std::array<std::string, PopBoxInfo::btnSize> btnSprite{};  // each button's own picture
  PopBoxInfo popBoxInfo;
  platform::scene::GridLayout* btngrid = nullptr;
};
