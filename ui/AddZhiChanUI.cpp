/*
 * Offers one rewarded video per asset and pays out when the video has been played through. Show
 * fixes the money amount for this opening and starts a one-second routine that redraws the offers
 * through UpdateInfo. A press passes the cap and cool-down test in BtnClickEvent, is remembered in
 * curclickzctype and starts the video; AddZC_PlayAdsCallBack later pays that asset, sets its
 * cool-down and closes the panel. The routine's handle sits in refresh_, where 0 means none is
 * running.
 */
#include "ui/AddZhiChanUI.h"

#include <algorithm>

#include "core/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
TimeCdManager* Cds() {
  GameDataManager* d = ui::Data();
  return d ? d->TimecdM() : nullptr;
}
// Maps an asset to its cool-down kind and length. On false neither output is written, so callers
// must test the result before reading kind, which they leave uninitialised.
bool CdOf(ZiChanType type, TimeCDType& kind, float& seconds) {
  switch (type) {
    case ZiChanType::money: kind = TimeCDType::money_ads; break;
    case ZiChanType::sw: kind = TimeCDType::shengwang_ads; break;
    case ZiChanType::zs: kind = TimeCDType::zhuanshi_ads; break;
    default: return false;
  }
  seconds = static_cast<float>(CommonData::GetAdsWaitSeconds(kind));
  return true;
}
}  // namespace

// The routine captures this, so it must be cancelled before the panel goes away.
AddZhiChanUI::~AddZhiChanUI() { StopUpdateInfoByTime(); }

void AddZhiChanUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    versionText = ui::Need(r, "plane/version");
    for (int i = 0; i < zichannum; ++i)
      funcBtn[static_cast<std::size_t>(i)] = ui::Need(r, FormatText("plane/sellist/{0}", i));
    r->SetHandler("BtnClickEvent", [this](int t) { BtnClickEvent(t); });
    r->SetHandler("CloseClick", [this](int) { CloseClick(); });
  }
  Hide();
}

void AddZhiChanUI::Show() {
  CompanyManager* c = ui::Company();
  ProduceManager* p = panels::Produce();
  const int64_t rank = c ? c->GetStarRank() : 0;
  const int64_t income = p ? p->ReallySecondIncome() : 0;
  // (2r + 5) minutes of income, cut down to a multiple of 50r + 50, at least 1,000; wrapping
  // 64-bit arithmetic keeps an absurd income from being undefined.
  const uint64_t k = static_cast<uint64_t>(50 * rank + 50);
  const int64_t minutes =
      static_cast<int64_t>(static_cast<uint64_t>(2 * rank + 5) * static_cast<uint64_t>(income) * 60u);
  // Dividing and multiplying back drops the remainder. At rank 3 with an income of 1,234 a second,
  // k is 200 and minutes is 11 * 1,234 * 60 = 814,440, which becomes 814,400. With no income m is
  // 0 and the floor of 1,000 applies.
  int64_t m = static_cast<int64_t>(static_cast<uint64_t>(minutes / static_cast<int64_t>(k)) * k);
  addmoney.SetValue(m > 1000 ? m : 1000);
  ui::SetText(versionText, CommonData::GetGameVersion());
  ui::SetText(titletext, LgManager::GetLgById(47));
  UpdateInfo();
  ShowPanel();
  // Showing an open panel again would otherwise overwrite refresh_ and leave the earlier routine
  // running with no handle to cancel it.
  StopUpdateInfoByTime();
  StartUpdateInfoByTime();
}

void AddZhiChanUI::Hide() {
  HidePanel();
  StopUpdateInfoByTime();
}

void AddZhiChanUI::StartUpdateInfoByTime() {
  UpdateInfo();
  if (platform::app::Scheduler* s = GameManager::GetScheduler()) refresh_ = s->Every(1.0, [this] { UpdateInfo(); });
}

void AddZhiChanUI::StopUpdateInfoByTime() {
  if (refresh_ == 0) return;
  if (platform::app::Scheduler* s = GameManager::GetScheduler()) s->Cancel(refresh_);
  refresh_ = 0;
}

void AddZhiChanUI::UpdateInfo() {
  CompanyManager* c = ui::Company();
  const int32_t limit = CommonData::GetAddZCLimit();
  for (int i = 0; i < zichannum; ++i) {
    Node* b = funcBtn[static_cast<std::size_t>(i)];
    if (!b) continue;
    // The button index is the ZiChanType value, so funcBtn and the enum must keep the same order.
    const auto type = static_cast<ZiChanType>(i);
    ui::SetText(b, "Text",
                FormatText("{0}：x{1}", DataEnum::GetZiChanType(type),
                           CommonData::SplitStr(std::to_string(GetAddZCNum(type)))));
    const int32_t count = c ? c->GetZCAdsCount(type) : 0;
    const int d = GetZCCd(type);
    std::string state;
    // The daily cap is tested before the cool-down: an asset at its cap shows text 416 even while
    // seconds remain.
    if (count >= limit)
      state = LgManager::GetLgById(416);
    else if (d <= 0)
      state = LgManager::GetLgById(49);
    else
      state = FormatText(LgManager::GetLgById(48), d);
    ui::SetText(b, "tips", FormatText("{0} {1}", state, FormatText("({0}/{1})", count, limit)));
  }
}

void AddZhiChanUI::BtnClickEvent(int nType) {
  ui::PlaySound(SoundType::SoundType_btn);
  if (nType < 0) {
    Hide();
    return;
  }
  if (nType >= zichannum) return;
  const auto type = static_cast<ZiChanType>(nType);
  CompanyManager* c = ui::Company();
  const int d = GetZCCd(type);
  // Without a company only the cool-down decides, as there is no count to hold against the cap.
  const ActionStatus status =
      c ? actions::CanAdTopUp(*c, type, d) : (d >= 1 ? ActionStatus::not_now : ActionStatus::done);
  if (status == ActionStatus::at_cap) {
    panels::Toast(LgManager::GetLgById(416), LogType::LogType_error);
    return;
  }
  if (status == ActionStatus::not_now) {
    panels::Toast(FormatText(LgManager::GetLgById(48), d), LogType::LogType_error);
    return;
  }
  // The ad result does not name an asset, so the choice is kept here for the callback.
  curclickzctype = type;
  PalyAdsInfo info;
  info.asdState = AdsState::AdsState_loadOk;
  info.palyAdsCallBack = [this](const PalyAdsInfo& i) { AddZC_PlayAdsCallBack(i); };
  if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}

void AddZhiChanUI::AddZC_PlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState != AdsState::AdsState_playOk) return;
  const int64_t v = AddZC(curclickzctype);
  AddZCCD(curclickzctype);
  panels::Toast(
      FormatText("{0}：+{1}", DataEnum::GetZiChanType(curclickzctype), CommonData::SplitStr(std::to_string(v))),
      LogType::LogType_error);
  if (panels::GM()) panels::GM()->UpdateInfo();
  Hide();
}

int64_t AddZhiChanUI::GetAddZCNum(ZiChanType type) const {
  CompanyManager* c = ui::Company();
  const int32_t r = c ? c->GetStarRank() : 0;
  // A rank outside the table pays 1 of any asset, money included.
  if (r < 0 || r > CommonData::GetMaxStarRank()) return 1;
  switch (type) {
    case ZiChanType::money: return addmoney.GetShowValue();
    case ZiChanType::sw: return r / 2 + 2;
    // Integer halves: rank 5 gives 2 + 5 = 7 diamonds, and from rank 22 on the amount stays at 16.
    case ZiChanType::zs: return std::min(r / 2 + 5, 16);
  }
  return 1;
}

int64_t AddZhiChanUI::AddZC(ZiChanType type) {
  const int64_t v = GetAddZCNum(type);
  if (CompanyManager* c = ui::Company()) actions::AdTopUp(*c, type, v);
  return v;
}

void AddZhiChanUI::AddZCCD(ZiChanType type) {
  TimeCDType kind;
  float seconds = 0;
  if (!CdOf(type, kind, seconds)) return;
  if (TimeCdManager* cds = Cds()) cds->AddCd(kind, seconds);
}

int AddZhiChanUI::GetZCCd(ZiChanType type) const {
  TimeCDType kind;
  float seconds = 0;
  TimeCdManager* cds = Cds();
  // No manager, or an asset without a cool-down, reads as 0, which the offers show as ready.
  if (!cds || !CdOf(type, kind, seconds)) return 0;
  return TruncToInt32(cds->GetCd(kind));
}
