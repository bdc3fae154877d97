/*
 * Lists the dishes of one kind in one of two list widgets and turns taps into unlocks and
 * upgrades. Show(kind) chooses the widget and the cell style, UpdateInfo fills items_ or brings
 * its levels up to date, and OnUpdateCellInfo draws a single cell, skipping it when nothing it
 * shows has changed. DateCellClick and YiJianUpLvlClick leave the rules to the actions and then
 * call UpdateInfo(false), so the new levels are read back from the ProduceManager rather than
 * computed here.
 */
#include "ui/CaiListUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PanelIncludes.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CaiInfo.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void CaiListUI::Init() {
  FramePaths frame = UpgradeFrame();
  // The dish panel has two lists, one shown at a time.
  frame.probe = "cailist";
  // No list name is handed to FindFrame; the two lists are bound by the BindCells calls below.
  frame.list.clear();
  if (Node* r = FindFrame(frame)) {
    caidateScroList = BindCells(r, "cailist", false);
    guodidateScroList = BindCells(r, "guodilist", false);
    r->SetHandler("YiJianUpLvlClick", [this](int) { YiJianUpLvlClick(); });
  }
  // Matches the initial curbigType (guodi) and its description cells, so the three fields agree
  // before a kind is ever chosen.
  curshowdatelist = guodidateScroList;
  Hide();
}

void CaiListUI::Show(CaiBigType caiBigType) {
  curbigType = caiBigType;
  // Both lists are switched off first, so changing the kind cannot leave the previous one visible
  // beneath the new one.
  if (caidateScroList) caidateScroList->GetNode()->SetActive(false);
  if (guodidateScroList) guodidateScroList->GetNode()->SetActive(false);
  if (curbigType == CaiBigType::guodi || curbigType == CaiBigType::zhanliao) {
    curshowdatelist = guodidateScroList;
    curcellshowtype = CellShowType::type_des;
  } else {
    curshowdatelist = caidateScroList;
    curcellshowtype = CellShowType::type_icon;
  }
  if (curshowdatelist) curshowdatelist->GetNode()->SetActive(true);
  Show();
}

void CaiListUI::UpdateInfo(bool isreset) {
  ProduceManager* p = panels::Produce();
  if (!p) return;
  // Showing the panel, or another kind, lists the dishes anew; a refresh of the kind listed (the
  // tick's) sets the levels of the dishes where they stand. The list widget holds the items by
  // reference: a new list replaces the old one only once it is complete.
  if (isreset || listedType_ != curbigType || items_.empty()) {
    CellItemList list;
    p->GetCaiInfoList(list, curbigType, false);
    items_.swap(list);
    listedType_ = curbigType;
  } else {
    for (const auto& item : items_) {
      auto* dish = static_cast<CaiInfo*>(item.get());
      const int32_t lvl = p->GetCaiLvl(dish->CaiType);
      dish->SetLevel(lvl);
      // Level 0 means locked, so the flag is derived from the level and the two cannot drift
      // apart.
      dish->IsUnLock = lvl > 0;
    }
  }
  // Counted after either branch, so the header is right for a fresh list and a refreshed one: 3
  // unlocked dishes out of 8 read 3/8.
  const auto n = static_cast<int32_t>(std::count_if(
      items_.begin(), items_.end(), [](const auto& i) { return static_cast<const CaiInfo*>(i.get())->IsUnLock; }));
  if (curshowdatelist) curshowdatelist->UpdateShow(items_, isreset);
  ui::SetText(titletext, ProduceManager::GetCaiBigTypeName(curbigType));
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(mydtext,
              FormatText("{0}  {1}",
                         LgManager::GetKeyValue(LgManager::GetLgById(354),
                                                FormatText("{0}/{1}", n, static_cast<int32_t>(items_.size()))),
                         LgManager::GetKeyValue(LgManager::GetLgById(155), CommonData::SplitNum(p->GetMeiShiScore()))));
}

UpLvlState CaiListUI::GetUpLvlBtnState(const CaiInfo& info) const {
  CompanyManager* c = ui::Company();
  if (!c) return UpLvlState::money_notenough;
  return actions::CaiUpLvlState(*c, info.CaiType, info.GetLevel());
}

void CaiListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* dish = dynamic_cast<CaiInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!dish || !n || !c) return;
  const int32_t rank = c->GetStarRank();
  const int32_t lvl = dish->GetLevel();
  // The money shows only through what it pays for: the unlock, or the next level.
  const int64_t unlockCost = dish->IsUnLock ? 0 : ProduceManager::GetCaiUnLockCost(dish->CaiType);
  const UpLvlState upLvl = dish->IsUnLock ? GetUpLvlBtnState(*dish) : UpLvlState::money_notenough;
  // One flag serves both states: an unlocked dish must be able to rise, a locked one needs money
  // for its unlock, where exactly the price is enough.
  const bool afford = dish->IsUnLock ? upLvl == UpLvlState::canuplvl : c->GetMoney() >= unlockCost;
  // The tuple must hold whatever the drawing below depends on; a value left out would stay stale
  // on screen. Money itself is not in it: with an unlock price of 500, going from 200 to 400
  // redraws nothing, while reaching 500 flips afford and redraws the cell.
  if (!shown_.Changed(cell, {static_cast<int>(dish->CaiType), dish->IsUnLock, lvl, rank, static_cast<int>(upLvl),
                             afford, static_cast<int>(curcellshowtype)}))
    return;
  ui::SetPicture(n, "icon", ui::CaiPicture(dish->CaiType));  // under the overlay while locked
  if (!dish->IsUnLock) {
    ui::SetActive(n, "unlocknode", true);
    ui::SetText(n, "unlocknode/unlockbtn/text", FormatText(LgManager::GetLgById(352), dish->GetName()));
    const int32_t need = ProduceManager::GetCaiConfigInfo(dish->CaiType).unlocklvl;
    // The rank condition comes before the price: at rank 3 with 4 needed, the cell names rank 4
    // and the button stays disabled however much money there is.
    if (rank < need) {
      ui::SetText(n, "unlocknode/unlockbtn/limit", FormatText(LgManager::GetLgById(250), LgManager::GetStarRank(need)));
      panels::SetInteractable(n, "unlocknode/unlockbtn", false);
    } else {
      ui::SetText(n, "unlocknode/unlockbtn/limit", panels::CostText(unlockCost, afford));
      panels::SetInteractable(n, "unlocknode/unlockbtn", afford);
    }
    // The texts below are left as they were, since the overlay is up; they are filled in once the
    // dish is unlocked, which changes the tuple.
    return;
  }
  ui::SetActive(n, "unlocknode", false);
  ui::SetText(n, "text1", dish->GetName());
  if (curcellshowtype == CellShowType::type_des) ui::SetText(n, "des", dish->GetDes());
  // Pairs the value now with the one after the upgrade: at level 3 the prices of levels 3 and 4.
  // The score below works the same way.
  const std::string profit = panels::NextValueText(
      LgManager::GetLgById(328), CommonData::MoneySplit(ProduceManager::GetCaiPrice(dish->CaiType, lvl)),
      CommonData::MoneySplit(ProduceManager::GetCaiPrice(dish->CaiType, lvl + 1)));
  const std::string score = panels::NextValueText(
      LgManager::GetLgById(155), CommonData::SplitNum(ProduceManager::GetCaiScore(dish->CaiType, lvl)),
      CommonData::SplitNum(ProduceManager::GetCaiScore(dish->CaiType, lvl + 1)));
  ui::SetText(n, "text2", FormatText("{0}\n{1}", profit, score));
  ui::SetText(n, "lvl", LgManager::GetKeyValue(LgManager::GetLgById(184), LgManager::GetLvlStr(lvl)));
  panels::DrawUpLvlButton(n, "uplvl", upLvl, ProduceManager::GetUpLvlCaiCost(dish->CaiType, lvl), rank);
}

void CaiListUI::DateCellClick(CellDataInfo* item, int type) {
  // The shared pointer keeps the dish alive through the action and the redraw, which may replace
  // items_.
  std::shared_ptr<CaiInfo> keep = FindItem(item);
  if (!keep) return;
  selDateInfo = keep;
  CompanyManager* c = ui::Company();
  if (!c || !panels::Produce()) return;
  // The cell may still be drawn from before the level, the rank or the money changed: the
  // actions test everything again on the item as it is now.
  ActionStatus status;
  // The tap type must fit the lock state: 11 unlocks a locked dish, 1 raises an unlocked one. Any
  // other pairing, such as 1 on a locked dish, is dropped without a message.
  if (type == 11 && !keep->IsUnLock)
    status = actions::UnlockCai(*c, keep->CaiType);
  else if (type == 1 && keep->IsUnLock)
    status = actions::UpgradeCai(*c, keep->CaiType);
  else
    return;
  if (!panels::ShowStatus(status)) return;
  panels::Toast(FormatText(LgManager::GetLgById(223), keep->GetName()), LogType::LogType_good);
  UpdateInfo(false);
}

void CaiListUI::YiJianUpLvlClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  CompanyManager* c = ui::Company();
  if (!c || !panels::Produce()) return;
  // Covers only the kind on show. The result is not tested; the redraw shows whatever levels were
  // gained.
  actions::UpgradeAllCai(*c, curbigType);
  UpdateInfo(false);
}

void CaiListUI::BackClick() { BackToMain(); }
