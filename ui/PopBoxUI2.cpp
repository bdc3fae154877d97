/*
 * Fills the choice box from a copy of the caller's PopBoxInfo2 and passes the pressed index to its
 * handler. Init notes where the layout puts a label, and Show uses that place for buttons with a
 * second line and the centre for the rest. The close control goes through BtnClickEvent as well,
 * so one rule decides when the box hides.
 */
#include "ui/PopBoxUI2.h"

#include "core/text/LgManager.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void PopBoxUI2::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    for (int i = 0; i < PopBoxInfo2::btnSize; ++i) funcBtn[i] = ui::Need(r, "plane/sellist/" + std::to_string(i));
    // Read once, before Show moves the label. The place of button 0 serves all three buttons, so
    // their labels have to be laid out alike.
    if (Node* label = funcBtn[0] ? funcBtn[0]->Find("Text") : nullptr) {
      labelAnchorMin = label->AnchorMin();
      labelAnchorMax = label->AnchorMax();
      labelPivot = label->Pivot();
      labelPos = label->AnchoredPosition();
    }
    r->SetHandler("BtnClickEvent", [this](int i) { BtnClickEvent(i); });
    r->SetHandler("CancelClick", [this](int) { CancelClick(); });
  }
  Hide();
}

void PopBoxUI2::Show(const PopBoxInfo2& info) {
  popBoxInfo = info;
  if (popBoxInfo.title.empty()) popBoxInfo.title = LgManager::GetLgById(2);
  ui::SetText(titletext, popBoxInfo.title);
  for (int i = 0; i < PopBoxInfo2::btnSize; ++i) {
    Node* b = funcBtn[i];
    if (!b) continue;
    if (popBoxInfo.btnTitle[i].empty()) {
      b->SetActive(false);
    } else {
      b->SetActive(true);
      ui::SetText(b, "Text", popBoxInfo.btnTitle[i]);
      ui::SetText(b, "tips", popBoxInfo.btnDes[i]);
      // The label over its second line, or alone in the button's middle.
      const bool second = !popBoxInfo.btnDes[i].empty();
      if (Node* tips = b->Find("tips")) tips->SetActive(second);
      if (Node* label = b->Find("Text")) {
        // Set in both cases, because the previous box may have left this label in the other place.
        label->SetAnchors(second ? labelAnchorMin : platform::scene::Vec2{0.5f, 0.5f},
                          second ? labelAnchorMax : platform::scene::Vec2{0.5f, 0.5f});
        label->SetPivot(second ? labelPivot : platform::scene::Vec2{0.5f, 0.5f});
        label->SetAnchoredPosition(second ? labelPos : platform::scene::Vec2{0, 0});
      }
    }
  }
  Show();
}

void PopBoxUI2::Show() { ShowPanel(); }
void PopBoxUI2::BtnClickEvent(int nType) {
  ui::PlaySound(SoundType::SoundType_btn);
  // Copied because the handler may call Show and replace the stored one while it runs. It can
  // receive -1, so it must not use the number as an array index unchecked.
  PopBoxDelegate handler = popBoxInfo.onClickEvent;
  if (!handler || handler(nType) == 0) Hide();
}
