/*
 * Lists the side businesses and lets the player unlock them, raise their level or pay diamonds to
 * finish a running timer. UpdateInfo rebuilds items_ and the two header lines, and
 * OnUpdateCellInfo draws each cell in one of four forms: level-up running, ready to level up,
 * being built, or locked. DateCellClick passes the tap to an action on the company and redraws the
 * list only if the action succeeds.
 */
#include "ui/OtherProductList.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void OtherProductList::Init() {
  InitFrame({.probe = "list", .list = "list", .money = "plane/money", .count = "plane/totalnum"});
}

void OtherProductList::UpdateInfo() {
  ProduceManager* p = panels::Produce();
  // Without a produce manager the earlier list and texts stay as they were.
  if (!p) return;
  CellItemList list;
  int32_t n = p->GetOtherProduceList(list);
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(moneytext, panels::MoneyLine());
  // Reads items_ after the swap, so the total belongs to the new list: with n 2 and six items the
  // line ends in 2/6.
  ui::SetText(totalnumtext,
              FormatText("{0}   {1}", FormatText(LgManager::GetLgById(353), p->GetOtherProductAddRate()),
                         LgManager::GetKeyValue(LgManager::GetLgById(354),
                                                FormatText("{0}/{1}", n, static_cast<int32_t>(items_.size())))));
}

UpLvlState OtherProductList::GetUpLvlBtnState(const OtherProductInfo& info) const {
  CompanyManager* c = ui::Company();
  // With no company the level-up counts as unaffordable.
  if (!c) return UpLvlState::money_notenough;
  return actions::BusinessUpLvlState(*c, info);
}

void OtherProductList::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* op = dynamic_cast<OtherProductInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!op || !n || !c) return;
  const int64_t zs = c->GetZhuanShi();
  // The money and the diamonds show only through what they pay for: finishing a running build or
  // level-up now, the next level, the unlock.
  const int32_t running = op->IsCanUse() ? op->GetUpLvlTime() : op->IsUnLock ? op->GetExpendTime() : 0;
  // Reduces the balances to the one answer the cell depends on, so that ordinary income does not
  // cause a redraw. If finishing costs 5 diamonds, going from 7 to 9 leaves this at 1, while
  // dropping to 4 makes it 0 and the cell is drawn again.
  const int pays = running > 0      ? static_cast<int>(zs >= ProduceManager::GetZSByTime(running))
                   : op->IsCanUse() ? static_cast<int>(GetUpLvlBtnState(*op))
                                    : static_cast<int>(c->GetMoney() >= op->GetConfiginfo().unlockmoney);
  // Each changing value that the drawing below uses must be represented in this key. One left out
  // would leave the cell showing its old state until something else changed. The remaining times
  // are included, so a countdown redraws as it runs.
  if (!shown_.Changed(cell, {static_cast<int>(op->OtherProductType), op->IsCanUse(), op->IsUnLock, op->GetLevel(),
                             op->GetUpLvlTime(), op->IsUnLock ? op->GetExpendTime() : 0, c->GetStarRank(), pays}))
    return;
  ui::SetPicture(n, "icon", op->GetIcon());
  if (op->IsCanUse()) {
    ui::SetActive(n, "unlocknode", false);
    ui::SetText(n, "text1", op->GetName());
    const int32_t lvl = op->GetLevel();
    // Compares the present rate with that of the next level: a business at level 3 shows the rates
    // for 3 and 4.
    ui::SetText(n, "text2",
                FormatText("{0}\n{1}", LgManager::GetKeyValue(LgManager::GetLgById(90), FormatText("Lv.{0}", lvl)),
                           FormatText("{0}：+{1}% → <color=green>{2}%</color>", LgManager::GetLgById(363),
                                      ProduceManager::GetOtherProductAddRate(op->OtherProductType, lvl),
                                      ProduceManager::GetOtherProductAddRate(op->OtherProductType, lvl + 1))));
    const int32_t s = op->GetUpLvlTime();
    // The timer with its diamond button and the level-up button exclude each other. Both branches
    // set all three parts, because the cell may last have been drawn in the other form.
    if (s > 0) {
      ui::SetActive(n, "ing", true);
      ui::SetText(n, "ing/time", CommonData::TimeToStr(s));
      ui::SetActive(n, "like", true);
      const int32_t d = ProduceManager::GetZSByTime(s);
      ui::SetText(n, "like/num", LgManager::GetZSCostStr(d));
      panels::SetInteractable(n, "like", zs >= d);
      ui::SetActive(n, "uplvl", false);
    } else {
      ui::SetActive(n, "ing", false);
      ui::SetActive(n, "like", false);
      panels::DrawUpLvlButton(n, "uplvl", GetUpLvlBtnState(*op), op->GetUpLvlCost(), c->GetStarRank());
    }
    return;
  }
  ui::SetActive(n, "unlocknode", true);
  const int32_t s = op->IsUnLock ? op->GetExpendTime() : 0;
  // Unlocked but not yet usable, with time left, means the business is still being built. The
  // unlock button gives way to the countdown and the diamond price for finishing now.
  if (op->IsUnLock && s > 0) {
    ui::SetActive(n, "unlocknode/unlockbtn", false);
    ui::SetActive(n, "unlocknode/ing", true);
    ui::SetText(n, "unlocknode/ing/time", FormatText("{0}\n{1}", op->GetName(), CommonData::TimeToStr(s)));
    ui::SetActive(n, "unlocknode/like", true);
    const int32_t d = ProduceManager::GetZSByTime(s);
    ui::SetText(n, "unlocknode/like/num", LgManager::GetZSCostStr(d));
    panels::SetInteractable(n, "unlocknode/like", zs >= d);
    return;
  }
  ui::SetActive(n, "unlocknode/unlockbtn", true);
  ui::SetActive(n, "unlocknode/ing", false);
  ui::SetActive(n, "unlocknode/like", false);
  ui::SetText(n, "unlocknode/unlockbtn/text", FormatText(LgManager::GetLgById(352), op->GetName()));
  const OtherProductConfiginfo row = op->GetConfiginfo();
  // Rank is tested before money. At rank 2 with unlocklvl 3 the button is off and names the
  // required rank, however much money there is; at rank 3 the line shows the cost instead, and
  // money alone decides.
  if (c->GetStarRank() < row.unlocklvl) {
    ui::SetText(n, "unlocknode/unlockbtn/limit",
                FormatText(LgManager::GetLgById(250), LgManager::GetStarRank(row.unlocklvl)));
    panels::SetInteractable(n, "unlocknode/unlockbtn", false);
  } else {
    const bool afford = c->GetMoney() >= row.unlockmoney;
    ui::SetText(n, "unlocknode/unlockbtn/limit", panels::CostText(row.unlockmoney, afford));
    panels::SetInteractable(n, "unlocknode/unlockbtn", afford);
  }
}

void OtherProductList::DateCellClick(CellDataInfo* item, int type) {
  std::shared_ptr<OtherProductInfo> keep = FindItem(item);
  if (!keep) return;
  // Set before the action runs, so the selection changes even when the action is refused.
  selDateInfo = keep;
  CompanyManager* c = ui::Company();
  ProduceManager* p = panels::Produce();
  if (!c || !p) return;
  ActionStatus status;
  // Types 1 and 2 start and finish a level-up, 11 and 12 start and finish a build. Any other type
  // ends here with the selection changed and nothing else.
  switch (type) {
    case 1: status = actions::UpgradeBusiness(*c, *keep); break;
    case 2: status = actions::FinishBusinessUpgrade(*c, *keep); break;
    case 11: status = actions::UnlockBusiness(*c, keep); break;
    case 12: status = actions::FinishBusinessBuild(*c, *keep); break;
    default: return;
  }
  // A status that does not pass ends the tap here, without the toast or the redraw.
  if (!panels::ShowStatus(status)) return;
  if (type == 11) panels::Toast(FormatText(LgManager::GetLgById(335), keep->GetName()), LogType::LogType_good);
  UpdateInfo();
}

void OtherProductList::BackClick() { BackToMain(); }
