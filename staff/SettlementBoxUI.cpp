/*
 * Shows the month's bill and settles it, by button or by a countdown of one-second steps. Show
 * fills in the amounts and starts the countdown if auto-pay is on; both ways of paying end in
 * PayEvent, which closes the box on success and reveals two further options on failure. At most
 * one scheduled step is pending, held in countdown_, and each button handler that pays, changes
 * auto-pay or opens another panel cancels it first.
 */
#include "staff/SettlementBoxUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanUI.h"
#include "staff/SettlementListUI.h"
#include "staff/StaffActions.h"
#include "staff/StaffUiText.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
platform::scene::Toggle* Tog(Node* n) { return n ? n->GetComponent<platform::scene::Toggle>() : nullptr; }
int32_t GameDay() {
  GameDataManager* d = ui::Data();
  return d ? d->GameDay() : 1;
}
// The countdown line: the whole seconds left before the bill pays itself.
constexpr const char* kCountdown = "{0}秒后自动支付账单";
}  // namespace

// The pending step captures `this`, so it has to be cancelled before the object goes away, or it
// would run on a destroyed box.
SettlementBoxUI::~SettlementBoxUI() {
  if (countdown_ != 0)
    if (platform::app::Scheduler* s = GameManager::GetScheduler()) s->Cancel(countdown_);
}

void SettlementBoxUI::Init() {
  Node* r = Root();
  if (r && r->Find("Panel")) {
    des0 = ui::Need(r, "Panel/des0");
    des1 = ui::Need(r, "Panel/des1");
    des2 = ui::Need(r, "Panel/des2");
    autopaytipstext = ui::Need(r, "Panel/autopaytips");
    autopaytog = ui::Need(r, "Panel/autopaytog");
    pochannode = ui::Need(r, "Panel/pochan");
    daikuannode = ui::Need(r, "Panel/daikuan");
    r->SetHandler("AutoPayClick", [this](int) { AutoPayClick(); });
    r->SetHandler("PayClick", [this](int) { PayClick(); });
    r->SetHandler("DaiKuanClick", [this](int) { DaiKuanClick(); });
    r->SetHandler("DetailClick", [this](int) { DetailClick(); });
    r->SetHandler("PoChanCLick", [this](int) { PoChanCLick(); });
  }
  Hide();
  if (auto* t = Tog(autopaytog)) t->SetIsOnWithoutNotify(false);
}

bool SettlementBoxUI::ToggleOn() const {
  auto* t = Tog(autopaytog);
  return t && t->IsOn();
}

// Leaves onFinishevent alone, whereas Hide clears it, so a caller has to set its callback after
// the last Hide. The two options shown by a failed payment are hidden again for the new bill.
void SettlementBoxUI::Show() {
  StopAutoPay();
  const bool autoPay = MusicManager::Instance && MusicManager::Instance->GetAutoPayState();
  if (auto* t = Tog(autopaytog)) t->SetIsOnWithoutNotify(autoPay);
  if (pochannode) pochannode->SetActive(false);
  if (daikuannode) daikuannode->SetActive(false);
  ShowPanel();
  UpdateInfo();
  if (ToggleOn()) CheckAutoPay();
}

void SettlementBoxUI::Hide() {
  StopAutoPay();
  onFinishevent = nullptr;
  HidePanel();
}

// Fills in the amounts for display only: PayEvent has the bill worked out anew and does not charge
// needpaymoney.
void SettlementBoxUI::UpdateInfo() {
  ui::SetText(des0, StaffUiText(231));
  CompanyManager* c = ui::Company();
  if (!c) return;
  const staffactions::SettlementBill b = staffactions::SettlementBillOn(*c, GameDay());
  ui::SetText(des1,
              FormatText("{0}\n{1}\n{2}\n{3}\n{4}\n{5}", CommonData::MoneySplit(0), CommonData::MoneySplit(b.upkeep),
                         CommonData::MoneySplit(b.wages), CommonData::MoneySplit(0), CommonData::MoneySplit(b.income),
                         CommonData::MoneySplit(b.instalments)));
  const int64_t bill = b.Total();
  needpaymoney.SetValue(bill);
  // Subtracts as unsigned so that extreme values wrap instead of overflowing. An income of 5,000
  // against a bill of 3,500 gives 1,500, and a larger bill gives a negative net.
  const int64_t net = static_cast<int64_t>(static_cast<uint64_t>(b.income) - static_cast<uint64_t>(bill));
  ui::SetText(des2, FormatText(StaffUiText(232), CommonData::MoneySplit(net), CommonData::MoneySplit(bill)));
}

void SettlementBoxUI::CheckAutoPay() {
  StopAutoPay();
  CountdownStep(waitsecond);
}

// With waitsecond at 3, the steps show 3, 2 and 1 a second apart, and the step with 0 pays.
// Without a scheduler the text stays at the first number and no payment follows.
void SettlementBoxUI::CountdownStep(int i) {
  platform::app::Scheduler* s = GameManager::GetScheduler();
  if (i > 0) {
    ui::SetText(autopaytipstext, FormatText(kCountdown, i));
    if (!s) return;
    countdown_ = s->After(1.0, [this, i] {
      // This task has already fired, so its handle is dropped before the next step stores a new
      // one.
      countdown_ = 0;
      CountdownStep(i - 1);
    });
    return;
  }
  countdown_ = 0;
  // Checked again at the moment of payment, so that no money is taken for a hidden box or with
  // auto-pay switched off.
  if (!IsShowIng() || !ToggleOn()) {
    ui::SetText(autopaytipstext, "");
    return;
  }
  if (!PayEvent()) ui::SetText(autopaytipstext, StaffUiText(234));
}

void SettlementBoxUI::StopAutoPay() {
  ui::SetText(autopaytipstext, "");
  if (countdown_ != 0) {
    if (platform::app::Scheduler* s = GameManager::GetScheduler()) s->Cancel(countdown_);
    countdown_ = 0;
  }
}

// Returns true only when the bill was paid. The order matters: the callback runs before Hide,
// because Hide clears it.
bool SettlementBoxUI::PayEvent() {
  CompanyManager* c = ui::Company();
  if (!c) return false;
  if (!panels::ShowStatus(staffactions::PaySettlement(*c, GameDay()))) {
    if (pochannode) pochannode->SetActive(true);
    if (daikuannode) daikuannode->SetActive(true);
    return false;
  }
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
  if (onFinishevent) {
    // Calls a copy, because a callback that hides the box would otherwise destroy the function
    // object while it is running.
    SettlementFinishDel cb = onFinishevent;
    cb(0);
  }
  Hide();
  return true;
}

// Switching auto-pay on here starts no countdown for the open box; that happens in the next Show.
void SettlementBoxUI::AutoPayClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  // The toggle turns itself over when tapped; the stored setting follows its new state.
  if (MusicManager::Instance) MusicManager::Instance->SetAutoPayState(ToggleOn());
  StopAutoPay();
}

void SettlementBoxUI::PayClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  StopAutoPay();
  PayEvent();
}

// The countdown is stopped so the bill cannot pay itself while the player arranges a loan, and
// nothing here resumes it afterwards.
void SettlementBoxUI::DaiKuanClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  StopAutoPay();
  if (GameManager::Instance && GameManager::Instance->daikuanui) GameManager::Instance->daikuanui->Show();
}

void SettlementBoxUI::DetailClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  StopAutoPay();
  if (GameManager::Instance && GameManager::Instance->settlementlistui) GameManager::Instance->settlementlistui->Show();
}

void SettlementBoxUI::PoChanCLick() {
  ui::PlaySound(SoundType::SoundType_btn);
  CommonData::QuitGame();
}
