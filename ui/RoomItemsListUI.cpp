#include "ui/RoomItemsListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "sim/RoomItemInfo.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
// The highest level of a room item.
constexpr int32_t kMaxLevel = 1000;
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
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, isreset);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(mydtext, LgManager::GetKeyValue(LgManager::GetLgById(154), CommonData::SplitNum(p->GetSheShiScore())));
}

UpLvlState RoomItemsListUI::GetUpLvlBtnState(const RoomItemInfo& info) const {
  CompanyManager* c = ui::Company();
  int32_t rank = c ? c->GetStarRank() : 0;
  int32_t lvl = info.GetLevel();
  return panels::UpLvlRule(lvl, kMaxLevel, ProduceManager::GetZhuangXiuLvlLimit(rank),
                           c ? c->GetMoney() : 0, ProduceManager::GetUpLvlZhuangXiuCost(info.ProductItemType, lvl));
}

void RoomItemsListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* it = dynamic_cast<RoomItemInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!it || !n || !c) return;
  const int32_t lvl = it->GetLevel();
  if (!shown_.Changed(cell, {static_cast<int>(it->ProductItemType), lvl, c->GetStarRank(), c->GetMoney()})) return;
  ui::SetPicture(n, "icon", it->GetIcon());
  ui::SetText(n, "text1", it->GetName());
  ui::SetText(n, "text2",
              panels::NextValueText(LgManager::GetLgById(154),
                                    CommonData::SplitNum(ProduceManager::GetZhuangXiuScore(it->ProductItemType, lvl)),
                                    CommonData::SplitNum(ProduceManager::GetZhuangXiuScore(it->ProductItemType, lvl + 1))));
  ui::SetText(n, "lvl", LgManager::GetKeyValue(LgManager::GetLgById(184), LgManager::GetLvlStr(lvl)));
  panels::DrawUpLvlButton(n, "uplvl", GetUpLvlBtnState(*it),
                          ProduceManager::GetUpLvlZhuangXiuCost(it->ProductItemType, lvl), c->GetStarRank());
}

void RoomItemsListUI::DateCellClick(CellDataInfo* item, int type) {
  std::shared_ptr<RoomItemInfo> keep = FindItem(item);
  if (!keep) return;
  selDateInfo = keep;
  CompanyManager* c = ui::Company();
  ProduceManager* p = panels::Produce();
  if (!c || !p || type != kUpLvlClick) return;
  // The button may still be drawn from before the level or the rank changed: the caps are
  // tested again on the level the item has now, which also prices the upgrade.
  RoomItemInfo now = *keep;
  now.level.SetValue(p->GetZhuangXiuLvl(keep->ProductItemType));
  const UpLvlState state = GetUpLvlBtnState(now);
  if (state == UpLvlState::lvl_limit || state == UpLvlState::full_lvl) return;
  if (!c->DeductMoney(ProduceManager::GetUpLvlZhuangXiuCost(now.ProductItemType, now.GetLevel()), true)) return;
  panels::Toast(FormatText(LgManager::GetLgById(223), keep->GetName()), LogType::LogType_good);
  p->UpLvlZhuangXiu(keep->ProductItemType);
  UpdateInfo(false);
}

void RoomItemsListUI::YiJianUpLvlClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  CompanyManager* c = ui::Company();
  ProduceManager* p = panels::Produce();
  if (!c || !p) return;
  CellItemList list;
  p->GetZhuanXiuList(list);
  for (auto& i : list) {
    auto* it = dynamic_cast<RoomItemInfo*>(i.get());
    if (!it || GetUpLvlBtnState(*it) != UpLvlState::canuplvl) continue;
    if (c->DeductMoney(ProduceManager::GetUpLvlZhuangXiuCost(it->ProductItemType, it->GetLevel()), false))
      p->UpLvlZhuangXiu(it->ProductItemType);
  }
  UpdateInfo(false);
}

void RoomItemsListUI::BackClick() { BackToMain(); }
