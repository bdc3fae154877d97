/*
 * Lists the branch stores, starts building them and finishes a building at once for diamonds.
 * UpdateInfo rebuilds the cells and the header, and OnUpdateCellInfo draws each store in one of
 * its states. A build takes two steps: DateCellClick stores the choice in selDateInfo and opens a
 * box, then BoxCallBack builds that store.
 */
#include "ui/FenDianListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/FenDianCellInfo.h"
#include "sim/FenDianManager.h"
#include "sim/PlayerActions.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
FenDianManager* Stores() {
  CompanyManager* c = ui::Company();
  return c ? c->FenDianM() : nullptr;
}
}  // namespace

void FenDianListUI::Init() {
  InitFrame({.probe = "list", .list = "list", .money = "plane/money", .count = "plane/totalnum"});
}

void FenDianListUI::UpdateInfo() {
  FenDianManager* f = Stores();
  if (!f) return;
  CellItemList list;
  int32_t n = f->GetFenDianList(list);
  // After the swap the local list owns the old cells and keeps them alive until the function
  // returns, by which time the widget has been given the new ones.
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(totalnumtext,
              FormatText("{0}  {1}",
                         LgManager::GetKeyValue(LgManager::GetLgById(328), FormatText("+{0}%", f->GetTotalAddLiRun())),
                         LgManager::GetKeyValue(LgManager::GetLgById(332),
                                                FormatText("{0}/{1}", n, static_cast<int32_t>(items_.size())))));
}

void FenDianListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* s = dynamic_cast<FenDianCellInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!s || !n || !c) return;
  const int64_t days = s->ExpendTime();
  const int64_t price = s->GetCost();
  ui::SetText(n, "text1", s->GetName());
  ui::SetPicture(n, "icon", ui::FenDianPicture(s->FenDianType));
  ui::SetText(n, "text2", LgManager::GetKeyValue(LgManager::GetLgById(328), FormatText("+{0}%", s->GetAddRate())));
  ui::SetText(n, "expend/num", "");
  // Each branch sets all four nodes (had, ing, expend, like), so nothing remains from the state
  // the cell showed before.
  if (s->IsOpen) {
    ui::SetActive(n, "had", true);
    ui::SetActive(n, "ing", false);
    ui::SetActive(n, "expend", false);
    ui::SetActive(n, "like", false);
    return;
  }
  ui::SetActive(n, "had", false);
  // The tests run from the hardest condition down: rank, days left to build, reputation, money.
  // With rank 5 needed and 4 reached, the cell names rank 5 and says nothing of the price.
  if (c->GetStarRank() < s->UnLockLvl()) {
    ui::SetActive(n, "ing", false);
    ui::SetActive(n, "expend", true);
    panels::SetInteractable(n, "expend", false);
    ui::SetActive(n, "like", false);
    ui::SetText(n, "expend/num", FormatText(LgManager::GetLgById(250), LgManager::GetStarRank(s->UnLockLvl())));
  } else if (days >= 1) {
    ui::SetActive(n, "ing", true);
    ui::SetText(n, "ing/time", FormatText(LgManager::GetLgById(117), days));
    ui::SetActive(n, "expend", false);
    ui::SetActive(n, "like", true);
    // The diamond price follows from the days still left, not from the full building time.
    ui::SetText(n, "like/num",
                LgManager::GetKeyValue(LgManager::GetLgById(43),
                                       CommonData::SplitStr(std::to_string(FenDianManager::GetZSCost(days)))));
  } else {
    // Too little reputation hides the price behind the reputation needed; too little money still
    // shows the price, with the button disabled.
    if (c->GetSW() < s->GetNeddSW()) {
      ui::SetText(n, "expend/num", FormatText(LgManager::GetLgById(330), s->GetNeddSW()));
      panels::SetInteractable(n, "expend", false);
    } else {
      ui::SetText(n, "expend/num", LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(price)));
      panels::SetInteractable(n, "expend", c->GetMoney() >= price);
    }
    ui::SetActive(n, "ing", false);
    ui::SetActive(n, "expend", true);
    ui::SetActive(n, "like", false);
  }
}

void FenDianListUI::DateCellClick(CellDataInfo* item, int type) {
  std::shared_ptr<FenDianCellInfo> keep = FindItem(item);
  if (!keep) return;
  selDateInfo = keep;
  CompanyManager* c = ui::Company();
  FenDianManager* f = Stores();
  if (!c || !f) return;
  if (type == 2) {
    // Only a store being built has days to pay for.
    if (!panels::ShowStatus(actions::FinishFenDianNow(*c, *keep))) return;
    UpdateInfo();
  } else if (type == 1) {
    // Tested before the box opens, so the player is not asked to confirm a store that would be
    // refused.
    if (!panels::ShowStatus(actions::CanBuildFenDian(*c, *keep))) return;
    PopBoxInfo info("");
    info.des = FormatText(LgManager::GetLgById(331), keep->GetName(), CommonData::MoneySplit(keep->GetCost()),
                          keep->TotalNeedTime());
    info.btnTitle[0] = LgManager::GetLgById(0);
    info.btnTitle[1] = LgManager::GetLgById(1);
    info.onClickEvent = [this](int t) { return BoxCallBack(t); };
    panels::ShowBox(info);
  }
}

int FenDianListUI::BoxCallBack(int type) {
  // Only button 0 confirms; any other answer leaves the store untouched.
  if (type != 0) return 0;
  CompanyManager* c = ui::Company();
  FenDianManager* f = Stores();
  if (!c || !f || !selDateInfo) return 0;
  // The action's own status decides here, since money may have changed while the box was open. A
  // refusal returns 1 for missing money alone and 0 for any other reason.
  const ActionStatus status = actions::BuildFenDian(*c, *selDateInfo);
  if (!panels::ShowStatus(status)) return status == ActionStatus::not_enough_money ? 1 : 0;
  UpdateInfo();
  return 0;
}

int FenDianListUI::FinishReadyLvyouCallBack(int) {
  UpdateInfo();
  return 0;
}

void FenDianListUI::BackClick() { BackToMain(); }
