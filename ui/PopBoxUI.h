#pragma once
// The message box: a title, a description and up to eight buttons. The caller's handler
// receives the pressed button's index and returns 0 to close the box.
#include <array>
#include <functional>
#include <string>

#include "ui/UIPanel.h"

using PopBoxDelegate = std::function<int(int type)>;

struct PopBoxInfo {
  static constexpr int btnSize = 8;
  PopBoxInfo() = default;
  explicit PopBoxInfo(std::string _title) : title(std::move(_title)) {}
  std::string title;
  std::string des;
  std::array<std::string, btnSize> btnTitle{};
  PopBoxDelegate onClickEvent;
};

class PopBoxUI : public UIPanel {
 public:
  PopBoxUI() : UIPanel("PopBoxUI") {}
  void Init() override;
  void Show(const PopBoxInfo& info);
  void Show() override;
  void Hide() override;
  void UpdateDes(const std::string& strDes);
  // A button's tap: closes the box unless the handler asks to keep it.
  void BtnClickEvent(int nType);

  // The info shown (the box keeps its own copy).
  const PopBoxInfo& ShownInfo() const { return popBoxInfo; }

 private:
  PopBoxInfo popBoxInfo;
};
