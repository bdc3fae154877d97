/*
 * Lists the room items with their levels and upgrades them singly or all at once. UpdateInfo
 * fetches the items, hands them to the scroll list and writes the money and score lines;
 * OnUpdateCellInfo fills a cell when something it shows has changed. Both upgrade paths leave the
 * rules and the payment to the actions and then call UpdateInfo, which brings levels, score and
 * money up to date together.
 */
#include "ui/RoomItemsListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "sim/RoomItemInfo.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
// The click code of a cell's upgrade button.
constexpr int kUpLvlClick = 1;
}  // namespace

void RoomItemsListUI::Init() {
  if (Node* r = FindFrame(UpgradeFrame())) {
    ui::SetText(tipstext, LgManager::GetLgById(252));
    r->SetHandler("YiJianUpLvlClick", [this](int) { YiJianUpLvlClick(); });
  }
  Hide();
}

void RoomItemsListUI::UpdateInfo(bool isreset) {
  ProduceManager* p = panels::Produce();
  if (!p) return;
  CellItemList list;
  p->GetZhuanXiuList(list);
  // The scroll list refers to items_ itself, so the new items go into the same member.
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, isreset);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(mydtext, LgManager::GetKeyValue(LgManager::GetLgById(154), CommonData::SplitNum(p->GetSheShiScore())));
}

UpLvlState RoomItemsListUI::GetUpLvlBtnState(const RoomItemInfo& info) const {
  CompanyManager* c = ui::Company();
  // With no company there is nothing to pay from, so the button is reported as short of money.
  if (!c) return UpLvlState::money_notenough;
  return actions::RoomItemUpLvlState(*c, info.ProductItemType, info.GetLevel());
}

void RoomItemsListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* it = dynamic_cast<RoomItemInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!it || !n || !c) return;
  const int32_t lvl = it->GetLevel();
  // The money shows only through the upgrade button's state.
  const UpLvlState upLvl = GetUpLvlBtnState(*it);
  // The scores, the name and the cost follow from the item and its level, so these need no place
  // in the key. Money rising from 100 to 200 refills nothing unless it changes the button's state.
  if (!shown_.Changed(cell, {static_cast<int>(it->ProductItemType), lvl, c->GetStarRank(), static_cast<int>(upLvl)}))
    return;
  ui::SetPicture(n, "icon", it->GetIcon());
  ui::SetText(n, "text1", it->GetName());
  // The text pairs the score at this level with the next: an item at level 4 shows the values for
  // 4 and 5.
  ui::SetText(
      n, "text2",
      panels::NextValueText(LgManager::GetLgById(154),
                            CommonData::SplitNum(ProduceManager::GetZhuangXiuScore(it->ProductItemType, lvl)),
                            CommonData::SplitNum(ProduceManager::GetZhuangXiuScore(it->ProductItemType, lvl + 1))));
  ui::SetText(n, "lvl", LgManager::GetKeyValue(LgManager::GetLgById(184), LgManager::GetLvlStr(lvl)));
  panels::DrawUpLvlButton(n, "uplvl", upLvl, ProduceManager::GetUpLvlZhuangXiuCost(it->ProductItemType, lvl),
                          c->GetStarRank());
}

void RoomItemsListUI::DateCellClick(CellDataInfo* item, int type) {
  std::shared_ptr<RoomItemInfo> keep = FindItem(item);
  if (!keep) return;
  // A click of another type still selects the item, as this comes before the type is tested.
  selDateInfo = keep;
  CompanyManager* c = ui::Company();
  if (!c || type != kUpLvlClick) return;
  // The button may still be drawn from before the level or the rank changed: the action tests
  // the caps again on the level the item has now, which also prices the upgrade.
  if (!panels::ShowStatus(actions::UpgradeRoomItem(*c, keep->ProductItemType))) return;
  panels::Toast(FormatText(LgManager::GetLgById(223), keep->GetName()), LogType::LogType_good);
  UpdateInfo(false);
}

void RoomItemsListUI::YiJianUpLvlClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  CompanyManager* c = ui::Company();
  if (!c || !panels::Produce()) return;
  // No status is tested here: the list is redrawn whether or not something was upgraded.
  actions::UpgradeAllRoomItems(*c);
  UpdateInfo(false);
}

void RoomItemsListUI::BackClick() { BackToMain(); }
