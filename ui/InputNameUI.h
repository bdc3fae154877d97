#pragma once
// The name box: a text field for the restaurant's name, with a random-name button. Renaming
// may cost diamonds; a name that cleans to the same text as the old one costs nothing.
#include <functional>
#include <string>
#include <string_view>

#include "sim/PlayerActions.h"
#include "ui/UIPanel.h"

namespace platform::scene {
class InputField;
}

// type 0: the cleaned name differs from the cleaned old one (the price was paid); 1: it does
// not.
// inputStr is the field's text as typed. Returns 0 to close the box.
using InputInfoBoxDelegate = std::function<int(int type, const std::string& inputStr)>;

class InputNameUI : public UIPanel {
 public:
  InputNameUI() : UIPanel("InputNameUI") {}
  void Init() override;
  // Opens the box on `inputstr`; with `iscost` a changed name costs CostZhuanShi() diamonds.
  // The handler is cleared: the caller sets clickEvent after this call.
  void Show(const std::string& inputstr, bool iscost);
  void Show() override;
  void Hide() override;
  static int CostZhuanShi() { return actions::kRenameDiamonds; }
  void BtnClickEvent(int nType);
  void FinishEditName(int type);
  void RandomName();
  // The markup characters replaced, then the filtered words masked with "*" (names::CleanName).
  static std::string GetNewStr(std::string_view inputStr);
  // Replaces the apostrophe, the double quote, the ampersand and both angle brackets by "-"
  // (names::ReplaceMarkupChars).
  static std::string DelSpecialStr(std::string_view str);

  InputInfoBoxDelegate clickEvent;

 private:
  std::string FieldText() const;

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* destext = nullptr;
  platform::scene::Node* costzstext = nullptr;
  platform::scene::InputField* inputfield = nullptr;
  std::string newnamestr;
  std::string oldinputstr;
  bool iscostzs = false;
};
