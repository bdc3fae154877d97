/*
 * Keeps the chosen number in popBoxInfo and mirrors it in the slider and the text field. A slider
 * move stores the number, rewrites the field and tells the caller through onNumClickEvent. A typed
 * number is first brought within the bounds and set on the slider, then takes the same path
 * through OnSliderValueChange. The buttons go to onClickEvent, which decides whether the box
 * hides.
 */
#include "ui/PopNumBoxUI.h"

#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Slider.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void PopNumBoxUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    mintext = ui::Need(r, "plane/min");
    maxtext = ui::Need(r, "plane/max");
    destext = ui::Need(r, "plane/des");
    for (int i = 0; i < PoNumBoxInfo::btnSize; ++i) funcBtn[i] = ui::Need(r, "plane/btnlist/" + std::to_string(i));
    if (Node* n = ui::Need(r, "plane/input")) inputfield = n->GetComponent<platform::scene::InputField>();
    if (Node* n = ui::Need(r, "plane/slider")) numslider = n->GetComponent<platform::scene::Slider>();
    r->SetHandler("BtnClickEvent", [this](int i) { BtnClickEvent(i); });
    r->SetHandler("OnSliderValueChange", platform::scene::Handler([this](const platform::scene::UiEvent& e) {
                    OnSliderValueChange(e.value);
                  }));
    r->SetHandler("EndInputNumEvent", [this](int) { EndInputNumEvent(); });
  }
  Hide();
}

void PopNumBoxUI::Show(const PoNumBoxInfo& info) {
  popBoxInfo = info;
  if (popBoxInfo.title.empty()) popBoxInfo.title = LgManager::GetLgById(2);
  ui::SetText(titletext, popBoxInfo.title);
  UpdateDes(info.des);
  for (int i = 0; i < PoNumBoxInfo::btnSize; ++i) {
    Node* b = funcBtn[i];
    if (!b) continue;
    b->SetActive(!popBoxInfo.btnTitle[i].empty());
    if (!popBoxInfo.btnTitle[i].empty()) ui::SetText(b, "Text", popBoxInfo.btnTitle[i]);
  }
  if (numslider) {
    // Setting the range may move the old value: that is no change of the player's.
    filling_ = true;
    numslider->SetMinValue(static_cast<float>(popBoxInfo.GetMinNum()));
    numslider->SetMaxValue(static_cast<float>(popBoxInfo.GetMaxNum()));
    // Set after the bounds, since a slider holds its value within the range it has at that time;
    // the old range could otherwise cut the new number.
    numslider->SetValueWithoutNotify(static_cast<float>(popBoxInfo.GetCurNum()));
    filling_ = false;
    ui::SetText(mintext, FormatText("({0})", FloatText(numslider->MinValue())));
    ui::SetText(maxtext, FormatText("({0})", FloatText(numslider->MaxValue())));
  }
  UpdateNum();
  Show();
}

void PopNumBoxUI::Show() { ShowPanel(); }
void PopNumBoxUI::OnSliderValueChange(float value) {
  // While Show sets the range, a change reported by the slider would overwrite the caller's
  // starting number and run onNumClickEvent.
  if (filling_) return;
  popBoxInfo.SetCurNum(TruncToInt64(value));
  UpdateNum();
  // Called after the number is stored and the field is rewritten, so a handler that reads
  // GetCurNum sees the new number. Its return value is not used.
  if (popBoxInfo.onNumClickEvent) popBoxInfo.onNumClickEvent(popBoxInfo.GetCurNum());
}

void PopNumBoxUI::EndInputNumEvent() {
  if (!inputfield) return;
  std::optional<int64_t> typed = ParseInt64(inputfield->GetText());
  int64_t v = typed ? *typed : popBoxInfo.GetCurNum();
  // Negative input becomes 0 before the bounds apply: with bounds -10 to 50, typing -5 gives 0.
  // With bounds 10 to 50, typing 80 gives 50 and typing 3 gives 10. The minimum is applied last,
  // so it wins if the bounds cross.
  if (v < 0) v = 0;
  if (v > popBoxInfo.GetMaxNum()) v = popBoxInfo.GetMaxNum();
  if (v < popBoxInfo.GetMinNum()) v = popBoxInfo.GetMinNum();
  inputfield->SetText(std::to_string(v));
  float sv = static_cast<float>(v);
  if (numslider) {
    numslider->SetValueWithoutNotify(sv);
    // Reads back what the slider really holds, so the stored number agrees with the handle even if
    // the slider adjusted it.
    sv = numslider->Value();
  }
  // The slider was set without notifying, so this direct call is what stores the number and
  // informs the caller.
  OnSliderValueChange(sv);
}

void PopNumBoxUI::UpdateNum() {
  if (inputfield) inputfield->SetText(std::to_string(popBoxInfo.GetCurNum()));
}

void PopNumBoxUI::UpdateDes(const std::string& strDes) {
  popBoxInfo.des = strDes;
  ui::SetText(destext, strDes);
}

// Ignores its argument and draws the stored description again; UpdateDes is the one that changes
// it.
void PopNumBoxUI::UpdateDesText(const std::string&) { ui::SetText(destext, popBoxInfo.des); }

void PopNumBoxUI::BtnClickEvent(int nType) {
  ui::PlaySound(SoundType::SoundType_btn);
  // Copied first, as the handler may show this box again and so replace popBoxInfo during the
  // call.
  PopBoxDelegate handler = popBoxInfo.onClickEvent;
  if (!handler || handler(nType) == 0) Hide();
}
