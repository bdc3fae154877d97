#include "ui/AddZhiChanUI.h"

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
}  // namespace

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
  if (c) actions::OfferAdTopUps(*c);
  addmoney.SetValue(c ? c->zcAdsMoneyOffer.GetShowValue() : 1000);
  ui::SetText(versionText, CommonData::GetGameVersion());
  ui::SetText(titletext, LgManager::GetLgById(47));
  UpdateInfo();
  ShowPanel();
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
    const auto type = static_cast<ZiChanType>(i);
    ui::SetText(b, "Text",
                FormatText("{0}：x{1}", DataEnum::GetZiChanType(type),
                           CommonData::SplitStr(std::to_string(GetAddZCNum(type)))));
    const int32_t count = c ? c->GetZCAdsCount(type) : 0;
    const int d = GetZCCd(type);
    std::string state;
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
  TimeCdManager* cds = Cds();
  if (c && cds && !ShowTopUpStatus(actions::CanAdTopUp(*c, *cds, type), type)) return;
  curclickzctype = type;
  PalyAdsInfo info;
  info.asdState = AdsState::AdsState_loadOk;
  info.palyAdsCallBack = [this](const PalyAdsInfo& i) { AddZC_PlayAdsCallBack(i); };
  if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}

bool AddZhiChanUI::ShowTopUpStatus(ActionStatus status, ZiChanType type) const {
  if (status == ActionStatus::at_cap)
    panels::Toast(LgManager::GetLgById(416), LogType::LogType_error);
  else if (status == ActionStatus::not_now)
    panels::Toast(FormatText(LgManager::GetLgById(48), GetZCCd(type)), LogType::LogType_error);
  return status == ActionStatus::done;
}

void AddZhiChanUI::AddZC_PlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState != AdsState::AdsState_playOk) return;
  const int64_t v = AddZC(curclickzctype);
  if (v <= 0) return;
  panels::Toast(
      FormatText("{0}：+{1}", DataEnum::GetZiChanType(curclickzctype), CommonData::SplitStr(std::to_string(v))),
      LogType::LogType_error);
  if (panels::GM()) panels::GM()->UpdateInfo();
  Hide();
}

int64_t AddZhiChanUI::GetAddZCNum(ZiChanType type) const {
  CompanyManager* c = ui::Company();
  return c ? actions::AdTopUpAmount(*c, type) : 1;
}

int64_t AddZhiChanUI::AddZC(ZiChanType type) {
  CompanyManager* c = ui::Company();
  TimeCdManager* cds = Cds();
  if (!c || !cds) return 0;
  int64_t v = 0;
  if (!ShowTopUpStatus(actions::AdTopUp(*c, *cds, type, &v), type)) return 0;
  return v;
}

void AddZhiChanUI::AddZCCD(ZiChanType type) {
  if (TimeCdManager* cds = Cds()) actions::StartAdTopUpCd(*cds, type);
}

int AddZhiChanUI::GetZCCd(ZiChanType type) const {
  TimeCdManager* cds = Cds();
  return cds ? actions::AdTopUpCdLeft(*cds, type) : 0;
}
