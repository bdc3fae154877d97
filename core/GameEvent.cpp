/*
 * Runs three pop-up events that offer the player money: a star-rank rise, offline income and a
 * rating request. Update checks whether the offer applies, then either stops the event or fills a
 * PopBoxInfo and shows it through CoreHooks. The click comes back to BoxClick, which pays into the
 * CompanyManager and marks the event done, so a repeated click pays nothing. The offline event's
 * ad branch stays open until the ad callback pays.
 */
#include "core/GameEvent.h"

#include "core/AdsManager.h"
#include "core/CoreHooks.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/PingJiTerms.h"

namespace {
CompanyManager* Company() {
  GameDataManager* gdm = GameManager::GetGameDataManager();
  return gdm ? gdm->CompanyM() : nullptr;
}

void UpdateScreens() {
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
}  // namespace

// ---- GameUpgradeTips

bool GameUpgradeTips::Update() {
  CompanyManager* company = Company();
  if (!company) {
    Stop();
    return false;
  }
  int32_t rank = company->GetStarRank();
  // At the top rank there is no rank + 1 to look up terms or bonuses for, so the event ends here.
  if (rank >= CommonData::GetMaxStarRank()) {
    Stop();
    return false;
  }
  std::vector<PingJiTerms> terms;
  PingJiTermRules::GetPingJiTermsList(rank + 1, terms);
  // Starting from true, an empty term list counts as met; after the first unmet term the && skips
  // the remaining checks.
  bool met = true;
  for (const auto& t : terms) met = met && PingJiTermRules::IsFinishPingJiTerms(t);
  if (!met) {
    Stop();
    return false;
  }
  PingJiLimitInfo bonus = CommonData::InitLvlExtenInfo(rank + 1);
  // The reward is a percentage of the current balance: with 50000 money and a moneyaddrate of 5 it
  // is 50000 * 0.01 * 5 = 2500. A result below 1 is raised to 1.
  float reward = static_cast<float>(company->GetMoney()) * 0.01f * static_cast<float>(bonus.moneyaddrate);
  int64_t r = TruncToInt64(reward);
  if (r <= 1) r = 1;
  // BoxClick pays this stored amount, so money earned or spent while the box is open does not
  // change the offer.
  addmoney.SetValue(r);

  PopBoxInfo info("");
  info.btnTitle[0] = LgManager::GetLgById(0);
  std::string a =
      FormatText(LgManager::GetLgById(240), LgManager::GetStarRank(rank + 1), LiteralInRichText(company->GetName()));
  std::string b = FormatText(LgManager::GetLgById(415), bonus.laikesudu, bonus.waitnum, bonus.offlinetime,
                             bonus.incomeaddrate, bonus.moneyaddrate);
  std::string c = FormatText("<color=red>{0}</color>", CommonData::MoneySplit(r));
  info.des = FormatText("{0}{1}({2})", a, b, c);
  info.onClickEvent = BoxClickHandler<GameUpgradeTips>();
  CoreHooks::ShowBox(info);
  return true;
}

int GameUpgradeTips::BoxClick(int) {
  if (IsDone()) return 0;
  if (CompanyManager* company = Company()) {
    company->AddMoney(addmoney.GetShowValue());
    company->UpStarRank();
  }
  Stop();
  UpdateScreens();
  return 0;
}

// ---- OffLineProfit

bool OffLineProfit::Update() {
  CompanyManager* company = Company();
  if (!company || !company->IsHaveOffLineProfit()) {
    Stop();
    return false;
  }
  int32_t m = company->GetOffLineTime();
  int32_t cap = company->CurTempOffLineTimeMax;
  int64_t p = company->GetOffLineProfit();
  PopBoxInfo info("");
  // Below the cap the text gives both the time away and the cap; from the cap on it gives the cap
  // alone, so 90 against a cap of 60 reads as 60.
  if (m < cap) {
    info.des = FormatText(LgManager::GetLgById(233), m, CommonData::MoneySplit(p), cap);
  } else {
    info.des = FormatText(LgManager::GetLgById(234), cap, CommonData::MoneySplit(p));
  }
  info.btnTitle[0] = LgManager::GetLgById(292);
  info.btnTitle[1] = LgManager::GetLgById(0);
  info.onClickEvent = BoxClickHandler<OffLineProfit>();
  CoreHooks::ShowBox(info);
  return true;
}

void OffLineProfit::Pay(int64_t times) {
  CompanyManager* company = Company();
  if (IsDone() || !company) return;
  // The event is done before anything else runs, so a second button or a late ad callback
  // finds it done and pays nothing.
  Stop();
  company->AddMoney(company->GetOffLineProfit() * times);
  company->ResetOffLineInfo();
}

int OffLineProfit::BoxClick(int type) {
  if (IsDone()) return 0;
  if (type == 1) {
    Pay(1);
    return 0;
  }
  if (type == 0) {
    PalyAdsInfo req;
    req.asdState = AdsState::AdsState_loadOk;
    // A weak pointer keeps a pending ad request from holding the event alive; if the event is gone
    // when the ad ends, the callback does nothing.
    std::weak_ptr<GameEvent> self = weak_from_this();
    req.palyAdsCallBack = [self](const PalyAdsInfo& info) {
      if (auto e = std::static_pointer_cast<OffLineProfit>(self.lock())) e->PlayAdsCallBack(info);
    };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
    // The event is not stopped here: PlayAdsCallBack still has to find it open to pay.
    return 1;
  }
  return 1;
}

void OffLineProfit::PlayAdsCallBack(const PalyAdsInfo& info) {
  // Without the IsDone test, a late callback would pay nothing but still hide whatever box is
  // showing by then.
  if (info.asdState != AdsState::AdsState_playOk || IsDone()) return;
  Pay(2);
  CoreHooks::HideBox();
  UpdateScreens();
}

// ---- HaoPingEvent

int64_t HaoPingEvent::GetMoney() const {
  CompanyManager* company = Company();
  int32_t rank = company ? company->GetStarRank() : 0;
  int32_t n = rank + 1;
  // Grows with the square of the next rank: rank 2 gives 3 * 3 * 10000 = 90000, and no company
  // counts as rank 0, giving 10000.
  return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(n) * static_cast<uint32_t>(n) * 10000u));
}

bool HaoPingEvent::Update() {
  if (MusicManager::Instance && MusicManager::Instance->GetAddScoreState()) {
    Stop();
    return false;
  }
  PopBoxInfo info("");
  info.des = LgManager::GetLgById(307);
  info.btnTitle[0] = FormatText(LgManager::GetLgById(309), CommonData::MoneySplit(GetMoney()));
  info.btnTitle[1] = LgManager::GetLgById(308);
  info.onClickEvent = BoxClickHandler<HaoPingEvent>();
  CoreHooks::ShowBox(info);
  return true;
}

int HaoPingEvent::BoxClick(int type) {
  if (IsDone()) return 0;
  // Only this answer sets the stored flag that makes Update stop later requests; another answer
  // just ends this event.
  if (type == 0) {
    int64_t r = GetMoney();
    if (MusicManager::Instance) MusicManager::Instance->SetAddScoreState(true);
    if (CompanyManager* company = Company()) company->AddMoney(r);
    UpdateScreens();
    CoreHooks::HaoPingEvent2();
    CoreHooks::ShowLog(
        FormatText("{0}：+{1}", DataEnum::GetZiChanType(ZiChanType::money), CommonData::SplitStr(std::to_string(r))),
        LogType::LogType_good);
  }
  Stop();
  return 0;
}
