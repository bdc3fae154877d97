/*
 * Shows a message box filled from its own copy of the caller's PopBoxInfo. Show(info) sets the
 * texts and buttons, makes the panel visible, sizes the box with FitToContent and only then calls
 * ChangeDesPos, which places the description in the height that sizing gave. A press goes to the
 * stored handler, whose answer decides whether the box hides. Refresh and UpdateDes replace text
 * in place and do not size the box again.
 */
#include "ui/PopBoxUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "platform/scene/GridLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Text.h"
#include "platform/scene/VerticalLayout.h"
#include "sim/CompanyManager.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void PopBoxUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    versionText = ui::Need(r, "plane/version");
    moneytext = ui::Need(r, "plane/money");
    scrollRect = ui::Need(r, "plane/des");
    destext = ui::Need(r, "plane/des/Viewport/Content/destext");
    if (Node* content = ui::Need(r, "plane/des/Viewport/Content"))
      desvlayoutgroup = content->GetComponent<platform::scene::VerticalLayout>();
    if (Node* list = ui::Need(r, "plane/btnlist")) btngrid = list->GetComponent<platform::scene::GridLayout>();
    for (int i = 0; i < PopBoxInfo::btnSize; ++i) {
      funcBtn[i] = ui::Need(r, "plane/btnlist/" + std::to_string(i));
      // The picture is recorded before any Show can replace it with the red one; without this
      // record it could not be put back.
      if (auto* img = funcBtn[i] ? funcBtn[i]->GetComponent<platform::scene::Image>() : nullptr)
        btnSprite[i] = img->SpritePath();
    }
    r->SetHandler("BtnClickEvent", [this](int i) { BtnClickEvent(i); });
  }
  Hide();
}

namespace {
constexpr const char* kDestructiveSprite = "ui/btn_red";
}  // namespace

void PopBoxUI::Show(const PopBoxInfo& info) {
  ui::SetText(versionText, CommonData::GetGameVersion());
  popBoxInfo = info;
  // The default title goes into the copy, so the caller's info stays unchanged.
  if (popBoxInfo.title.empty()) popBoxInfo.title = LgManager::GetLgById(2);
  ui::SetText(titletext, popBoxInfo.title);
  UpdateDes(info.des);
  int shown = 0;
  for (int i = 0; i < PopBoxInfo::btnSize; ++i) {
    Node* b = funcBtn[i];
    if (!b) continue;
    const std::string& label = popBoxInfo.btnTitle[i];
    // An empty label hides its button without renumbering the others: with labels at 0 and 3 only,
    // button 3 is still button 3.
    if (label.empty()) {
      b->SetActive(false);
    } else {
      b->SetActive(true);
      ui::SetText(b, "Text", label);
      // The sprite is set on each Show because the previous box may have left this button red. A
      // button with no recorded picture keeps what it has.
      if (auto* img = b->GetComponent<platform::scene::Image>(); img && !btnSprite[i].empty())
        img->SetSprite(i == popBoxInfo.destructiveBtn ? std::string(kDestructiveSprite) : btnSprite[i]);
      ++shown;
    }
  }
  if (btngrid) {
    platform::scene::Vec2 cell = btngrid->CellSize();
    // Five or more buttons get narrower cells. This has to precede FitToContent, which asks the
    // grid for its columns.
    cell.x = shown <= 4 ? 950.0f : 490.0f;
    btngrid->SetCellSize(cell);
  }
  ui::SetText(moneytext, MoneyText());
  Show();
  FitToContent(shown);
  ChangeDesPos();
}

namespace {
// The box's own layout: title band above the description, buttons from the bottom, the money
// and version line below them.
constexpr float kAboveDescription = 150.0f;
constexpr float kBelowDescription = 40.0f;
constexpr float kBelowButtons = 104.0f;
constexpr float kMinDescription = 160.0f;
constexpr float kMaxDescription = 760.0f;
}  // namespace

// The box grows with its description (up to a height that leaves the rest of the screen
// visible; a longer text scrolls) and with its rows of buttons.
void PopBoxUI::FitToContent(int shownButtons) {
  Node* plane = scrollRect ? scrollRect->Parent() : nullptr;
  auto* text = destext ? destext->GetComponent<platform::scene::Text>() : nullptr;
  if (!plane || !text || !btngrid) return;
  // At least one column, so the division below cannot be by zero.
  const int columns = std::max(1, btngrid->Columns(shownButtons));
  // Rounds up: five buttons in two columns give (5 + 2 - 1) / 2 = 3 rows.
  const int rows = (shownButtons + columns - 1) / columns;
  // There is one gap fewer than there are rows; with no rows the height is 0, not a negative gap.
  const float buttons =
      rows > 0 ? static_cast<float>(rows) * btngrid->CellSize().y + static_cast<float>(rows - 1) * btngrid->spacing.y
               : 0.0f;
  // The text is measured at the width it is shown in. A height of 100 becomes 120 and is raised to
  // 160; a height of 900 is cut to 760 and the rest scrolls.
  const float des = std::clamp(text->PreferredHeight(scrollRect->Width()) + 20.0f, kMinDescription, kMaxDescription);
  scrollRect->SetHeight(des);
  btngrid->GetNode()->SetHeight(buttons);
  // With a short description and no buttons this is 150 + 160 + 40 + 0 + 104 = 454.
  plane->SetHeight(kAboveDescription + des + kBelowDescription + buttons + kBelowButtons);
}

void PopBoxUI::Show() { ShowPanel(); }

std::string PopBoxUI::MoneyText() {
  if (!GameManager::Instance || !GameManager::Instance->IsBeginGame || !ui::Company()) return {};
  return panels::MoneyLine();
}

void PopBoxUI::Refresh(bool) {
  if (IsShowIng()) ui::SetText(moneytext, MoneyText());
}
void PopBoxUI::UpdateDes(const std::string& strDes) {
  popBoxInfo.des = strDes;
  ui::SetText(destext, strDes);
}

void PopBoxUI::ChangeDesPos() {
  if (!destext || !scrollRect) return;
  auto* text = destext->GetComponent<platform::scene::Text>();
  Node* content = destext->Parent();
  if (!text || !content) return;
  platform::scene::ForceRebuildLayout(destext);
  const float Vw = scrollRect->Width();
  const float Vh = scrollRect->Height();
  const float T = text->PreferredHeight(Vw);
  const float k = 1.0f - 0.618f;
  if (T < Vh) {
    // A layout group positions its children itself, so it is turned off before the text is placed
    // by hand.
    if (desvlayoutgroup) desvlayoutgroup->SetEnabled(false);
    destext->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    destext->SetPivot({0.5f, 0.5f});
    destext->SetSizeDelta({Vw, T});
    // The pivot is the text's middle and y counts down from the top. With Vh = 400 and T = 100,
    // the free 300 leaves 114.6 above the text, so y is -(50 + 114.6) = -164.6.
    destext->SetAnchoredPosition({Vw * 0.5f, -(T * 0.5f + (Vh - T) * k)});
    // Content as tall as the view leaves nothing to scroll.
    content->SetHeight(Vh);
  } else {
    // A short text shown earlier may have switched the group off and moved the pivot to the
    // middle, so both are set back here.
    if (desvlayoutgroup) desvlayoutgroup->SetEnabled(true);
    destext->SetPivot({0.5f, 1.0f});
  }
  platform::scene::ForceRebuildLayout(content);
  if (auto* sr = scrollRect->GetComponent<platform::scene::ScrollRect>()) {
    // Ends any movement left from the previous text before jumping to the top, which is position
    // 1.
    sr->StopMovement();
    sr->SetVerticalNormalizedPosition(1.0f);
  }
}

void PopBoxUI::BtnClickEvent(int nType) {
  ui::PlaySound(SoundType::SoundType_btn);
  // Keep a copy: the handler may show another box, which replaces the stored info.
  PopBoxDelegate handler = popBoxInfo.onClickEvent;
  // A handler that shows this box again should return non-zero, since 0 would hide the new content
  // at once.
  if (!handler || handler(nType) == 0) Hide();
}
