/*
 * Drives a house panel with a market tab and an own-houses tab, which can be opened for one
 * person. Showing it for a person stores that person and then takes the plain Show path, which
 * restores the last chosen tab before the panel appears. Hiding drops the person again, so the
 * person must be passed anew at each opening.
 */
#include "staff/HouseListUI.h"

#include <string>

#include "core/GameManager.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "staff/HouseInfo.h"
#include "staff/PeopleInfo.h"
#include "staff/StaffUiText.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void HouseListUI::Init() {
  if (Node* r = FindFrame({.probe = "Panel", .title = "Panel/title"})) {
    selltext = ui::Need(r, "Panel/market/selltext");
    owntext = ui::Need(r, "Panel/myhouse/owntext");
    marketNode = ui::Need(r, "Panel/market");
    myhousenode = ui::Need(r, "Panel/myhouse");
    nosellhouse = ui::Need(r, "Panel/market/nosellhouse");
    nobuyhouse = ui::Need(r, "Panel/myhouse/nobuyhouse");
    // The position in the array is both the number in the node name and the HouseNodeType value,
    // so the three must stay in step.
    for (std::size_t i = 0; i < functogarr.size(); ++i) {
      Node* t = ui::Need(r, "Panel/funcnode/Panel_" + std::to_string(i) + "/Toggle");
      functogarr[i] = t ? t->GetComponent<platform::scene::Toggle>() : nullptr;
      if (functogarr[i]) functogarr[i]->SetIsOnWithoutNotify(false);
    }
    marketdateScroList = BindCells(marketNode, "list", true);
    owndateScroList = BindCells(myhousenode, "list", true);
    r->SetHandler("FuncNodeClick", [this](int i) { FuncNodeClick(i); });
  }
  // Runs even when the frame was not found.
  Hide();
  ui::SetText(titletext, StaffUiText(542));
  ui::SetText(selltext, StaffUiText(540));
  ui::SetText(owntext, StaffUiText(541));
  ui::SetText(nosellhouse, StaffUiText(741));
  ui::SetText(nobuyhouse, StaffUiText(740));
}

void HouseListUI::Show(std::shared_ptr<PeopleInfo> peo) {
  // Stored before Show, so the person is already set while the panel is being prepared.
  targetpeo = std::move(peo);
  Show();
}

void HouseListUI::Show() {
  // curindex survives hiding, which is why the panel reopens on the tab last used.
  SetHouseTypeFun(curindex);
  ShowPanel();
}

void HouseListUI::Hide() {
  HidePanel();
  targetpeo = nullptr;
}

void HouseListUI::FuncNodeClick(int index) {
  ui::PlaySound(SoundType::SoundType_btn);
  // Checked before the cast, as only 0 and 1 name a tab; the click sound has played by then.
  if (index < 0 || index > 1) return;
  SetHouseTypeFun(static_cast<HouseNodeType>(index));
}

void HouseListUI::SetHouseTypeFun(HouseNodeType index) {
  curindex = index;
  for (std::size_t i = 0; i < functogarr.size(); ++i) {
    auto* t = functogarr[i];
    // A toggle missing from the layout is null and is passed over, so the other one still updates.
    if (!t) continue;
    const bool on = static_cast<int>(i) == static_cast<int>(curindex);
    // Sets the state without raising the toggle's change callback, as this is a display update and
    // not a click.
    t->SetIsOnWithoutNotify(on);
    // The chosen tab's label turns white and the other teal; colour channels run from 0 to 1,
    // hence the division by 255.
    if (Node* label = ui::Need(t->GetNode(), "Label"))
      if (auto* text = ui::TextAt(label))
        text->SetColor(on ? platform::scene::Color{1.0f, 1.0f, 1.0f, 1.0f}
                          : platform::scene::Color{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1.0f});
  }
}

void HouseListUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
  // Called after Hide, so the person is already released when the refresh runs.
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
