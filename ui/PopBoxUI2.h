#pragma once
// The choice box: a title and up to three buttons, each with a second line under its label.
// A button without a second line shows its label in its middle. Its close control reports -1.
// Same close rule as the message box.
#include <array>
#include <string>

#include "ui/PopBoxUI.h"

struct PopBoxInfo2 {
  static constexpr int btnSize = 3;
  PopBoxInfo2() = default;
  explicit PopBoxInfo2(std::string _title) : title(std::move(_title)) {}
  std::string title;
  std::string des;
  std::array<std::string, btnSize> btnTitle{};
  std::array<std::string, btnSize> btnDes{};
  PopBoxDelegate onClickEvent;
};

class PopBoxUI2 : public UIPanel {
 public:
  PopBoxUI2() : UIPanel("PopBoxUI2") {}
  void Init() override;
  void Show(const PopBoxInfo2& info);
  void Show() override;
  void BtnClickEvent(int nType);
  void CancelClick() { BtnClickEvent(-1); }
  const PopBoxInfo2& ShownInfo() const { return popBoxInfo; }

 private:
  platform::scene::Node* titletext = nullptr;
  std::array<platform::scene::Node*, PopBoxInfo2::btnSize> funcBtn{};
  // Where the layout puts a label over its second line: its anchor, pivot and place.
  platform::scene::Vec2 labelAnchorMin{}, labelAnchorMax{}, labelPivot{}, labelPos{};
  PopBoxInfo2 popBoxInfo;
};
