/*
 * Shows one row per department kind and turns clicks on a row into boxes whose answers run the
 * staff actions. UpdateInfo fetches the rows from the department registry and keeps them in
 * items_; OnUpdateCellInfo draws each one in its locked or unlocked form. DateCellClick puts the
 * clicked row into selDateInfo and opens a box. The upgrade and unlock callbacks read selDateInfo
 * later, so the click has to come first. A successful upgrade or unlock refreshes the list at
 * once, while a recruitment does so when its closing box is answered.
 */
#include "staff/DepListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "sim/CompanyManager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/StaffActions.h"
#include "staff/StaffListUI.h"
#include "staff/StaffUiText.h"
#include "staff/ZhaoPingManager.h"
#include "ui/LogUI.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/PopBoxUI2.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
DepartmentManager* Deps() {
  CompanyManager* c = ui::Company();
  return c ? c->DepartmentM() : nullptr;
}
void Toast(const std::string& s) { panels::Toast(s, LogType::LogType_good); }
// The company's star rank for comparison with a row's unlocklvl; without a company it is 0, the
// lowest need in the catalogue.
int32_t StarRank() {
  CompanyManager* c = ui::Company();
  return c ? static_cast<int32_t>(c->starrank.GetShowValue()) : 0;
}
}  // namespace

void DepListUI::Init() {
  FramePaths frame = StaffFrame();
  frame.des.clear();  // the department list has no description line
  InitFrame(frame);
  ui::SetText(titletext, StaffUiText(179));
}

void DepListUI::UpdateInfo(bool b) {
  CompanyManager* c = ui::Company();
  DepartmentManager* deps = Deps();
  if (!c || !deps) return;
  CellItemList list;
  // With false the list also holds the locked kinds, as new objects that the registry does not
  // keep. Storing the list in items_ is what keeps those rows alive after this call.
  deps->GetDepList(list, false);
  items_ = std::move(list);
  if (dateScroList) dateScroList->UpdateShow(items_, b);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(totalnumtext, FormatText("{0}：{1}", StaffUiText(181), deps->GetTotalStaffNum()));
}

void DepListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
  auto* d = dynamic_cast<DepartmentInfo*>(dataInfo);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!d || !n) return;
  // A locked row fills only its unlock part and returns, since level, staff and wages mean nothing
  // yet.
  if (!d->IsUnLock) {
    ui::SetActive(n, "unlock", true);
    ui::SetText(n, "unlock/unlockbtn/text", FormatText(StaffUiText(193), d->GetName()));
    DepConfigInfo row = DepartmentManager::GetDepTempInfo(d->DepType);
    // Below the needed rank the button names that rank, otherwise the price. For baoan (rank 2,
    // cost 800000) rank 1 shows the rank text and rank 2 the price.
    if (StarRank() < row.unlocklvl)
      ui::SetText(n, "unlock/unlockbtn/num", FormatText(StaffUiText(250), LgManager::GetStarRank(row.unlocklvl)));
    else
      ui::SetText(n, "unlock/unlockbtn/num", LgManager::GetKeyValue(44, CommonData::MoneySplit(row.unlockcost)));
    return;
  }
  // Has to be switched off explicitly, because the same cell may have drawn this department while
  // it was still locked.
  ui::SetActive(n, "unlock", false);
  ui::SetText(n, "text1", d->GetName());
  ui::SetText(n, "text2",
              FormatText("{0}\n{1}\n{2}\n{3}", LgManager::GetKeyValue(184, d->GetLevel()),
                         LgManager::GetKeyValue(181, d->GetStaffCount()), LgManager::GetKeyValue(187, d->GetTiredStr()),
                         LgManager::GetKeyValue(188, CommonData::MoneySplit(d->GetTotalWages()))));
  ui::SetText(n, "des", DepartmentManager::GetDepDes(d->DepType));
  const int64_t t = d->uplvltime.GetShowValue();
  if (Node* b = ui::Need(n, "peixun")) {
    // Training is open only when no upgrade runs. With one day left the button is still blocked
    // and the count still shown.
    if (auto* btn = b->GetComponent<platform::scene::Button>()) btn->SetInteractable(t < 1);
    ui::SetText(b, "num", t < 1 ? std::string() : FormatText(StaffUiText(117), t));
  }
  ui::SetText(n, "zhaoping/num", "");
}

void DepListUI::DateCellClick(CellDataInfo* dateInfo, int type) {
  std::shared_ptr<DepartmentInfo> d = FindItem(dateInfo);
  // Assigned before the null test, so a click on an unknown item also clears the previous
  // selection. The shared pointer keeps the department alive for a callback even if the list is
  // rebuilt meanwhile.
  selDateInfo = d;
  if (!d) return;
  if (type == 1) {
    if (staffactions::CanUpgradeDepartment(*d) == ActionStatus::done) {
      int64_t cost = 0;
      int32_t days = 0;
      // Only a quote for the box text; the upgrade itself is run by UpgradeBoxCallBack.
      DepartmentManager::UpgradeCost(*d, cost, days);
      PopBoxInfo info("");
      info.des = FormatText(StaffUiText(206), d->GetName(), days, CommonData::MoneySplit(cost));
      info.btnTitle[0] = StaffUiText(0);
      info.btnTitle[1] = StaffUiText(1);
      info.onClickEvent = [this](int b) { return UpgradeBoxCallBack(b); };
      panels::ShowBox(info);
    } else {
      Toast(StaffUiText(209));
    }
  } else if (type == 2) {
    PopBoxInfo2 info(FormatText("{0}-{1}", d->GetName(), StaffUiText(60)));
    // Button positions 0..2 are the recruiting kinds themselves, and ZhaoPinBoxXunWenClick casts
    // the pressed position straight back, so the order must not change.
    for (int i = 0; i < 3; ++i)
      info.btnTitle[static_cast<std::size_t>(i)] = ZhaoPingManager::GetZhaoPinName(static_cast<ZhaoPinType>(i));
    info.onClickEvent = [this](int b) { return ZhaoPinBoxXunWenClick(b); };
    if (GameManager::Instance && GameManager::Instance->popboxui2) GameManager::Instance->popboxui2->Show(info);
  } else if (type == 3) {
    if (GameManager::Instance && GameManager::Instance->stafflistui) GameManager::Instance->stafflistui->Show(d);
  } else if (type == 10) {
    DepConfigInfo row = DepartmentManager::GetDepTempInfo(d->DepType);
    // Only a rank that is too low is refused here. For other refusals, such as missing money, the
    // box still opens and UnLockBoxCallBack reports them.
    if (ui::Company() && staffactions::CanUnlockDepartment(*ui::Company(), *d) != ActionStatus::rank_too_low) {
      PopBoxInfo info("");
      info.des = FormatText(StaffUiText(208), d->GetName(), CommonData::MoneySplit(row.unlockcost));
      info.btnTitle[0] = StaffUiText(0);
      info.btnTitle[1] = StaffUiText(1);
      info.onClickEvent = [this](int b) { return UnLockBoxCallBack(b); };
      panels::ShowBox(info);
    } else {
      Toast(FormatText(StaffUiText(250), LgManager::GetStarRank(row.unlocklvl)));
    }
  }
}

// Button 1 declines. The result is 1 only when the money did not suffice, and 0 in the other
// cases.
int DepListUI::UpgradeBoxCallBack(int type) {
  if (type == 1) return 0;
  CompanyManager* c = ui::Company();
  if (!selDateInfo || !c) return 0;
  const ActionStatus status = staffactions::UpgradeDepartment(*c, *selDateInfo);
  if (!panels::ShowStatus(status)) return status == ActionStatus::not_enough_money ? 1 : 0;
  Toast(StaffUiText(207));
  UpdateInfo(false);
  return 0;
}

int DepListUI::UnLockBoxCallBack(int type) {
  if (type == 1) return 0;
  CompanyManager* c = ui::Company();
  DepartmentManager* deps = Deps();
  if (!c || !deps || !selDateInfo) return 0;
  const ActionStatus status = staffactions::UnlockDepartment(*c, selDateInfo);
  if (!panels::ShowStatus(status)) return status == ActionStatus::not_enough_money ? 1 : 0;
  Toast(FormatText(StaffUiText(193), selDateInfo->GetName()));
  UpdateInfo(false);
  return 0;
}

int DepListUI::ZhaoPinBoxXunWenClick(int type) {
  // Guards the cast below: only 0, 1 and 2 were offered as kinds.
  if (type < 0 || type > 2) return 0;
  CompanyManager* c = ui::Company();
  if (!c) return 0;
  if (!panels::ShowStatus(staffactions::Recruit(*c, static_cast<ZhaoPinType>(type)))) return 1;
  PopBoxInfo info("");
  info.des = StaffUiText(78);
  info.btnTitle[0] = StaffUiText(0);
  info.onClickEvent = [this](int b) { return ZPFinishEvent(b); };
  panels::ShowBox(info);
  return 0;
}

int DepListUI::ZPFinishEvent(int) {
  UpdateInfo(false);
  return 0;
}

void DepListUI::BackClick() { BackToMain(); }
