/*
 * Runs the share market panel: it binds the headings and two lists, fills their cells, remembers
 * the clicked share and feeds its price into the number box. The market and own-share handlers
 * pass a buy or sell tag to one shared method for cells and one for clicks. Init has to run first,
 * because it binds the nodes and lists. A click stores the share as the current one, and the buy
 * text is computed from it afterwards.
 */
#include "staff/GuPiaoUI.h"

#include "core/AdsManager.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/LineChatUI.h"
#include "staff/StaffUiText.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/PopNumBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void GuPiaoUI::Init() {
  Node* r = Root();
  // Without the "Panel" node nothing is bound and the pointers stay null; hiding and the heading
  // calls below run either way.
  if (r && r->Find("Panel")) {
    titletext = ui::Need(r, "Panel/title");
    shichangtext = ui::Need(r, "Panel/shichangtext");
    owntext = ui::Need(r, "Panel/owntext");
    qushitext = ui::Need(r, "Panel/qushi/qushitext");
    // The callbacks capture this panel, so it must outlive the lists and handlers that hold them.
    shichangList = panels::BindNeededList(
        r, "Panel/shichanglist", [this](ScroViewCell* c, CellDataInfo* i) { OnUpdateShiChangGuPiaoCellInfo(c, i); },
        [this](CellDataInfo* i, int t) { ShiChangGuPiaoClick(i, t); });
    ownList = panels::BindNeededList(
        r, "Panel/ownlist", [this](ScroViewCell* c, CellDataInfo* i) { OnUpdateOwnGuPiaoCellInfo(c, i); },
        [this](CellDataInfo* i, int t) { OwnGuPiaoClick(i, t); });
    r->SetHandler("BackClick", [this](int) { BackClick(); });
    r->SetHandler("LineUIClick", [this](int) { LineUIClick(); });
  }
  Hide();
  ui::SetText(titletext, StaffUiText(579));
  ui::SetText(shichangtext, StaffUiText(580));
  ui::SetText(owntext, StaffUiText(581));
  ui::SetText(qushitext, StaffUiText(582));
}

void GuPiaoUI::Show() { ShowPanel(); }

void GuPiaoUI::OnUpdateShiChangGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  OnUpdateGuPiaoCellInfo(cell, item, GuPiaoOpeType::GuPiaoOpeType_buy);
}

void GuPiaoUI::OnUpdateOwnGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  OnUpdateGuPiaoCellInfo(cell, item, GuPiaoOpeType::GuPiaoOpeType_sell);
}

void GuPiaoUI::OnUpdateGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item, GuPiaoOpeType) {
  // The cast gives null both for a null item and for an item of another kind, so one test covers
  // both.
  auto* g = dynamic_cast<GuPiaoCellInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  // A cell is only filled with a share.
  if (!g || !n) return;
  ui::SetText(n, "name", g->GetName());
  ui::Need(n, "price");
  ui::Need(n, "num");
  ui::Need(n, "shuju");
  ui::SetActive(n, "bishi", false);
  ui::SetText(n, "bishi/text", StaffUiText(1522));
}

std::shared_ptr<GuPiaoCellInfo> GuPiaoUI::Find(CellDataInfo* item) const {
  // The list hands over a raw pointer; matching its address in the item lists recovers the shared
  // pointer that keeps the share alive.
  for (const CellItemList* l : {&shichangItems, &ownItems})
    for (const auto& i : *l)
      if (i.get() == item) return std::dynamic_pointer_cast<GuPiaoCellInfo>(i);
  return nullptr;
}

void GuPiaoUI::ShiChangGuPiaoClick(CellDataInfo* item, int type) {
  GuPiaoClick(item, type, GuPiaoOpeType::GuPiaoOpeType_buy);
}

void GuPiaoUI::OwnGuPiaoClick(CellDataInfo* item, int type) {
  GuPiaoClick(item, type, GuPiaoOpeType::GuPiaoOpeType_sell);
}

void GuPiaoUI::GuPiaoClick(CellDataInfo* item, int, GuPiaoOpeType) {
  // Assigned even when nothing is found, so an earlier choice does not linger after a click on an
  // unknown item.
  curgupiaocellinfo = Find(item);
  if (curgupiaocellinfo && GameManager::Instance) (void)GameManager::Instance->IsCanClick(true);
}

std::string GuPiaoUI::GetBuyDesString(int64_t& num) {
  // -1 means that no number was given yet. It is replaced before the total is formed: at a price
  // of 20 the text then shows 10,000.
  if (num == -1) num = 500;
  // Without a clicked share the description is the text alone.
  const int64_t price = curgupiaocellinfo ? curgupiaocellinfo->GetCurSellPrice() : 0;
  // Multiplied as unsigned because signed overflow is undefined in C++; a product too large wraps
  // instead.
  const int64_t total = static_cast<int64_t>(static_cast<uint64_t>(num) * static_cast<uint64_t>(price));
  const std::string name = curgupiaocellinfo ? curgupiaocellinfo->GetName() : std::string();
  return FormatText(StaffUiText(412), name, CommonData::MoneySplit(std::to_string(total), 14), GetMaxCanBuyNum());
}

int GuPiaoUI::BuySliderBoxClick(int64_t num) {
  // num is this method's own copy, so a -1 replaced inside GetBuyDesString does not reach the
  // caller.
  if (GameManager::Instance && GameManager::Instance->popnumboxui)
    GameManager::Instance->popnumboxui->UpdateDes(GetBuyDesString(num));
  return 0;
}

int GuPiaoUI::SellSliderBoxClick(int64_t num) {
  if (GameManager::Instance && GameManager::Instance->popnumboxui)
    GameManager::Instance->popnumboxui->UpdateDes(GetSellDesString(num));
  return 0;
}

void GuPiaoUI::BackClick() { BackToMain(); }

void GuPiaoUI::LineUI(const std::shared_ptr<CellItemList>& showlist) {
  if (GameManager::Instance && GameManager::Instance->linechatui) GameManager::Instance->linechatui->Show(showlist);
}

int GuPiaoUI::AddGPNumCallBack(int type) {
  switch (type) {
    case 0: {
      PalyAdsInfo info;
      info.asdState = AdsState::AdsState_loadOk;
      // The callback may run after this method has returned, so the panel must still exist when
      // the ad reports back.
      info.palyAdsCallBack = [this](const PalyAdsInfo& i) { PlayAds_End(i); };
      info.isPlayOk = false;
      if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
      // Returns at once without the ad's outcome, which reaches PlayAds_End later.
      return 1;
    }
    // The result is 1 only if the charge reports success; without a game manager it is 0.
    case 1: return (GameManager::Instance && GameManager::Instance->CostMoneyAndTili(1111, 0, false)) ? 1 : 0;
    case 2: return 0;
    default: return 1;
  }
}

void GuPiaoUI::PlayAds_End(const PalyAdsInfo& info) {
  // Any other ad state leaves the box open.
  if (info.asdState == AdsState::AdsState_playOk) panels::HideBox();
}
