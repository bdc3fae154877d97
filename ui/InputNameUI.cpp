/*
 * Lets the player type or draw a name, charges for a real change and passes the result to the
 * caller's handler. Show with two arguments starts a session: it resets the old name, the price
 * flag and the handler, so the caller sets clickEvent afterwards. BtnClickEvent compares cleaned
 * names and takes payment, and FinishEditName then calls the handler, whose answer decides whether
 * the box closes.
 */
#include "ui/InputNameUI.h"

#include "core/GameManager.h"
#include "core/text/LgManager.h"
#include "names/NameCleaning.h"
#include "platform/scene/InputField.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/TaskManager.h"
#include "ui/FuncUI.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void InputNameUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    destext = ui::Need(r, "plane/des");
    costzstext = ui::Need(r, "plane/cost");
    if (Node* f = ui::Need(r, "plane/input")) inputfield = f->GetComponent<platform::scene::InputField>();
    r->SetHandler("BtnClickEvent", [this](int t) { BtnClickEvent(t); });
    r->SetHandler("RandomName", [this](int) { RandomName(); });
  }
  Hide();
  ui::SetText(titletext, LgManager::GetLgById(41));
  ui::SetText(destext, LgManager::GetLgById(42));
}

void InputNameUI::Show(const std::string& inputstr, bool iscost) {
  oldinputstr = inputstr;
  newnamestr.clear();
  clickEvent = nullptr;
  if (inputfield) inputfield->SetText(inputstr);
  iscostzs = iscost;
  if (costzstext) {
    costzstext->SetActive(iscost);
    if (iscost) ui::SetText(costzstext, LgManager::GetCostZhuanShiLg(CostZhuanShi()));
  }
  Show();
}

void InputNameUI::Show() { ShowPanel(); }

void InputNameUI::Hide() {
  HidePanel();
  // Dropping the handler also releases whatever it captured, so a closed box cannot call back into
  // its last user.
  clickEvent = nullptr;
}

std::string InputNameUI::FieldText() const { return inputfield ? inputfield->GetText() : std::string(); }

void InputNameUI::BtnClickEvent(int nType) {
  ui::PlaySound(SoundType::SoundType_btn);
  if (nType == 1) {
    Hide();
    return;
  }
  const std::string typed = FieldText();
  // Confirming an empty field does nothing and leaves the box open.
  if (nType == 0 && typed.empty()) return;
  newnamestr = GetNewStr(typed);
  // Both sides cleaned: a name that was stored cleaned and is confirmed again unchanged is
  // the same name, and costs nothing.
  if (newnamestr != GetNewStr(oldinputstr)) {
    CompanyManager* c = ui::Company();
    if (c) {
      // Payment comes before the handler: if it does not go through, the box stays open and the
      // name is not passed on.
      if (!panels::ShowStatus(actions::PayRename(*c, iscostzs))) return;
    } else if (iscostzs) {
      // With no company nobody can be charged, so only a free rename may go on.
      return;
    }
    FinishEditName(0);
  } else {
    FinishEditName(1);
  }
}

void InputNameUI::FinishEditName(int type) {
  // The handler may open the box again: keep it alive for the call.
  InputInfoBoxDelegate handler = clickEvent;
  // A box without a handler closes as well; a result other than 0 keeps it open.
  if (!handler || handler(type, FieldText()) == 0) Hide();
}

void InputNameUI::RandomName() {
  ui::PlaySound(SoundType::SoundType_btn);
  // Only fills the field; payment and storing wait until the player confirms.
  if (inputfield) inputfield->SetText(LgManager::RandomSimsLgById());
}

std::string InputNameUI::GetNewStr(std::string_view inputStr) { return names::CleanName(inputStr); }

std::string InputNameUI::DelSpecialStr(std::string_view str) { return names::ReplaceMarkupChars(str); }
