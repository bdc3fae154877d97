#pragma once
// The number box: a title, a description, two buttons and a number between bounds, chosen
// with a slider or typed into a field. Same close rule as the message box.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/common/TempData.h"
#include "ui/PopBoxUI.h"

namespace platform::scene {
class Slider;
class InputField;
}  // namespace platform::scene

using PopBoxSliderDelegate = std::function<int(int64_t type)>;

struct PoNumBoxInfo {
  static constexpr int btnSize = 2;
  PoNumBoxInfo() = default;
  explicit PoNumBoxInfo(std::string _title) : title(std::move(_title)) {}
  std::string title;
  std::string des;
  std::array<std::string, btnSize> btnTitle{};
  TempData curNum;
  TempData minNum;
  TempData maxNum;
  PopBoxDelegate onClickEvent;
  PopBoxSliderDelegate onNumClickEvent;

  void SetCurNum(int64_t v) { curNum.SetValue(v); }
  void SetMinNum(int64_t v) { minNum.SetValue(v); }
  void SetMaxNum(int64_t v) { maxNum.SetValue(v); }
  int64_t GetCurNum() const { return curNum.GetShowValue(); }
  int64_t GetMinNum() const { return minNum.GetShowValue(); }
  int64_t GetMaxNum() const { return maxNum.GetShowValue(); }
};

class PopNumBoxUI : public UIPanel {
 public:
  PopNumBoxUI() : UIPanel("PopNumBoxUI") {}
  void Init() override;
  void Show(const PoNumBoxInfo& info);
  void Show() override;
  void OnSliderValueChange(float value);
  // Reads the typed number: text that is not an integer keeps the current number; values are
  // kept within the bounds; the field is rewritten with the result.
  void EndInputNumEvent();
  void UpdateNum();
  int64_t GetCurNum() const { return popBoxInfo.GetCurNum(); }
  void UpdateDes(const std::string& strDes);
  void UpdateDesText(const std::string& unused);
  void BtnClickEvent(int nType);
  const PoNumBoxInfo& ShownInfo() const { return popBoxInfo; }

 private:
  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* mintext = nullptr;
  platform::scene::Node* maxtext = nullptr;
  platform::scene::Node* destext = nullptr;
  std::array<platform::scene::Node*, PoNumBoxInfo::btnSize> funcBtn{};
  PoNumBoxInfo popBoxInfo;
  platform::scene::InputField* inputfield = nullptr;
  platform::scene::Slider* numslider = nullptr;
  bool filling_ = false;
};
