/*
 * Shows every loan kind as a row and takes a loan after confirmation. UpdateInfo fetches the rows
 * from the manager, OnUpdateCellInfo draws each as running or on offer, and a tap goes through
 * DateCellClick to a box whose answer reaches BoxCallBack. The chosen item waits in selDateInfo in
 * between.
 */
#include "staff/DaiKuanUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanCellInfo.h"
#include "staff/DaiKuanmanager.h"
#include "staff/StaffUiText.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
DaiKuanmanager* Loans() {
  CompanyManager* c = ui::Company();
  return c ? c->DaiKuanM() : nullptr;
}
}  // namespace

void DaiKuanUI::Init() {
  InitFrame(StaffFrame());
  ui::SetText(titletext, StaffUiText(309));
  ui::SetText(xxdestext, StaffUiText(310));
}

void DaiKuanUI::UpdateInfo() {
  CompanyManager* c = ui::Company();
  DaiKuanmanager* loans = Loans();
  if (!c || !loans) return;
  CellItemList list;
  // Looking up the kinds also drops finished loans from the manager, so these come back as fresh
  // offers and are not counted as running.
  int32_t running = loans->GetDaiKuanList(list);
  items_ = std::move(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(totalnumtext, LgManager::GetKeyValue(
                                StaffUiText(312), FormatText("{0}/{1}", running, static_cast<int32_t>(items_.size()))));
}

void DaiKuanUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
  auto* t = dynamic_cast<DaiKuanCellInfo*>(dataInfo);
  Node* n = cell ? cell->GetNode() : nullptr;
  CompanyManager* c = ui::Company();
  if (!t || !n || !c) return;
  DaiKuanConfigInfo r = DaiKuanmanager::GetDaiKuanTempInfo(t->DaiKuanType);
  ui::SetText(n, "text1", LgManager::GetKeyValue(StaffUiText(304), CommonData::MoneySplit(r.edu)));
  ui::SetText(n, "text2",
              FormatText("{0}\n{1}", LgManager::GetKeyValue(StaffUiText(305), CommonData::MoneySplit(r.monthmoney)),
                         LgManager::GetKeyValue(StaffUiText(306), FormatText(StaffUiText(314), r.time))));
  const int32_t m = t->GetTime();
  // The running and offer branches each set both ing and btn, so a cell that changes state shows
  // no leftovers of the other.
  if (m >= 1) {
    ui::SetActive(n, "ing", true);
    ui::SetActive(n, "btn", false);
    ui::SetText(n, "ing/time", FormatText(StaffUiText(308), m));
    return;
  }
  // Emptied first, so the need appears just when it is not met: reputation 15 against 20 shows the
  // text and disables the button.
  ui::SetText(n, "btn/num", "");
  bool can = c->shengwang.GetShowValue() >= r.needsw;
  if (!can) ui::SetText(n, "btn/num", FormatText(StaffUiText(313), r.needsw));
  if (Node* b = ui::Need(n, "btn"))
    if (auto* btn = b->GetComponent<platform::scene::Button>()) btn->SetInteractable(can);
  ui::SetActive(n, "ing", false);
  ui::SetActive(n, "btn", true);
}

void DaiKuanUI::DateCellClick(CellDataInfo* dateInfo, int type) {
  std::shared_ptr<DaiKuanCellInfo> item = FindItem(dateInfo);
  // Shares ownership of the item, so it survives an UpdateInfo that replaces items_ while the box
  // is open.
  selDateInfo = item;
  if (type != 1 || !item) return;
  if (item->GetTime() > 0) return;
  CompanyManager* c = ui::Company();
  if (!c) return;
  DaiKuanConfigInfo r = DaiKuanmanager::GetDaiKuanTempInfo(item->DaiKuanType);
  if (c->shengwang.GetShowValue() < r.needsw) return;
  PopBoxInfo info("");
  info.des = FormatText(StaffUiText(311), CommonData::MoneySplit(r.edu), CommonData::MoneySplit(r.monthmoney), r.time);
  info.btnTitle[0] = StaffUiText(0);
  info.btnTitle[1] = StaffUiText(1);
  // The handler holds a bare pointer to this panel, which must therefore outlive the box.
  info.onClickEvent = [this](int b) { return BoxCallBack(b); };
  panels::ShowBox(info);
}

int DaiKuanUI::BoxCallBack(int type) {
  // Button 0 confirms; any other answer leaves loans and money as they are.
  if (type != 0) return 0;
  CompanyManager* c = ui::Company();
  DaiKuanmanager* loans = Loans();
  // The manager checks the reputation again and credits the money only when the loan was
  // really taken: the state may have changed while the box showed.
  if (c && loans) loans->ConfirmDaiKuan(selDateInfo, *c);
  // Runs after a refusal too, so the rows match the manager's state either way. After a success
  // the chosen item itself is the running loan.
  UpdateInfo();
  return 0;
}

int DaiKuanUI::FinishReadyLvyouCallBack(int) {
  UpdateInfo();
  return 0;
}

void DaiKuanUI::BackClick() { BackToMain(); }
