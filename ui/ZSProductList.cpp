/*
 * Lists items priced in diamonds and sells one after a confirmation box. UpdateInfo rebuilds
 * items_ and the header, and the scroll list has OnUpdateCellInfo fill the placed cells. A tap
 * goes to DateCellClick, which stores the item in selDateInfo and opens the box; the box's answer
 * comes to BuyZSBoxCallBack, which buys the stored item and redraws.
 */
#include "ui/ZSProductList.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "sim/ZSProductcellinfo.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void ZSProductList::Init() {
  InitFrame({.probe = "list", .list = "list", .money = "plane/money", .count = "plane/totalnum"});
}

void ZSProductList::UpdateInfo() {
  ProduceManager* p = panels::Produce();
  CompanyManager* c = ui::Company();
  if (!p || !c) return;
  CellItemList list;
  p->GetZSProduceList(list);
  // UpdateShow keeps a reference to the list it is given, so it gets the member, not the local
  // that ends with this call.
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(moneytext, LgManager::GetKeyValue(DataEnum::GetZiChanType(ZiChanType::zs),
                                                CommonData::SplitStr(std::to_string(c->GetZhuanShi()))));
  ui::SetText(totalnumtext, FormatText(LgManager::GetLgById(353), p->GetZSProductAddRate()));
}

std::string ZSProductList::GetIncomeStr(const ZSProductcellinfo& info) const {
  const ZSProductConfiginfo row = info.GetConfiginfo();
  // Tested before istempeffect, so type_0 keeps its two-line text whatever that flag says.
  if (info.ZSProductType == ZSProductType::type_0)
    return FormatText("{0}\n{1}", LgManager::GetLgById(173), FormatText(LgManager::GetLgById(353), row.addrate));
  if (row.istempeffect)
    return LgManager::GetKeyValue(LgManager::GetLgById(348), FormatText(LgManager::GetLgById(356), row.addrate));
  return FormatText(LgManager::GetLgById(353), row.addrate);
}

void ZSProductList::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* zs = dynamic_cast<ZSProductcellinfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!zs || !n || !c) return;
  const ZSProductConfiginfo row = zs->GetConfiginfo();
  ui::SetText(n, "text1", zs->GetName());
  ui::SetPicture(n, "icon", ui::ZSProductPicture(zs->ZSProductType));
  ui::SetText(n, "text2", GetIncomeStr(*zs));
  // An item with a temporary effect never counts as owned and so keeps its buy button. Just one of
  // "ing" and "buy" is shown, which also resets a reused cell.
  const bool owned = zs->IsUnLock && !row.istempeffect;
  ui::SetActive(n, "ing", owned);
  ui::SetActive(n, "buy", !owned);
  if (!owned) {
    ui::SetText(n, "buy/num", LgManager::GetZSCostStr(static_cast<int32_t>(row.unlockzs)));
    // The exact price is enough: at a price of 50, 50 diamonds enable the button and 49 do not.
    panels::SetInteractable(n, "buy", c->GetZhuanShi() >= row.unlockzs);
  }
}

void ZSProductList::DateCellClick(CellDataInfo* item, int type) {
  // A refresh may replace items_ while the box is open; the shared pointer stored in selDateInfo
  // keeps the tapped item alive for the callback.
  std::shared_ptr<ZSProductcellinfo> keep = FindCell<ZSProductcellinfo>(items_, item);
  if (!keep) return;
  selDateInfo = keep;
  if (type != 1 || keep->IsUnLock) return;
  const ZSProductConfiginfo row = keep->GetConfiginfo();
  PopBoxInfo info("");
  info.des = FormatText(LgManager::GetLgById(357), row.unlockzs, keep->GetName(), GetIncomeStr(*keep));
  info.btnTitle[0] = LgManager::GetLgById(0);
  info.btnTitle[1] = LgManager::GetLgById(1);
  // The handler holds a plain `this`, so the panel must still exist when the box is answered.
  info.onClickEvent = [this](int t) { return BuyZSBoxCallBack(t); };
  panels::ShowBox(info);
}

// Only answer 0 buys. The result is 1 just when the purchase fails for lack of diamonds; success,
// other answers and other failures give 0.
int ZSProductList::BuyZSBoxCallBack(int type) {
  if (type != 0) return 0;
  CompanyManager* c = ui::Company();
  ProduceManager* p = panels::Produce();
  if (!c || !p || !selDateInfo) return 0;
  const ZSProductConfiginfo row = selDateInfo->GetConfiginfo();
  // Handed to BuyZSProduct to fill; only the toast for a temporary effect shows it.
  int64_t money = 0;
  const ActionStatus status = actions::BuyZSProduct(*c, selDateInfo, &money);
  if (!panels::ShowStatus(status)) return status == ActionStatus::not_enough_diamonds ? 1 : 0;
  if (selDateInfo->ZSProductType == ZSProductType::type_0) {
    panels::Toast(LgManager::GetLgById(172), LogType::LogType_good);
  } else if (row.istempeffect) {
    panels::Toast(FormatText(LgManager::GetLgById(310), CommonData::MoneySplit(money)), LogType::LogType_good);
  } else {
    panels::Toast(GetIncomeStr(*selDateInfo), LogType::LogType_good);
  }
  // Spending diamonds can change which other items are affordable, so the whole list is redrawn,
  // not just the bought cell.
  UpdateInfo();
  return 0;
}

void ZSProductList::BackClick() { BackToMain(); }
