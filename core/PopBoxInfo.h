#pragma once
// What the message box shows: a title, a description, up to eight button captions and the
// handler that receives the pressed button's index (0 closes the box, anything else keeps it).
#include <array>
#include <functional>
#include <string>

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
