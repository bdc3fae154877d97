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
  // The button whose answer destroys something (a slot's deletion): drawn in the warning red
  // rather than in its place's own colour, so that it does not read as the main way on. -1: none.
  int destructiveBtn = -1;
};
