/*
 * Shows what the company has and what a party costs at its current star rank, and holds that party
 * on request. JuBanJiuHui only opens a confirm box; the box calls JuBanXunWenBoxCallBack, which
 * asks staffactions to hold the party and then redraws the panel through UpdateInfo. The row is
 * looked up afresh from the company each time, so the button and the box follow a change of rank.
 */
#include "staff/JiuHuiUI.h"

#include <cmath>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "sim/CompanyManager.h"
#include "staff/StaffActions.h"
#include "staff/StaffUiText.h"
#include "ui/LogUI.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

JiuHuiConfig JiuHuiUI::GetJiuHuiConfig(int32_t r) { return JiuHuiConfig::OfStarRank(r); }

JiuHuiConfig JiuHuiUI::GetJiuHuiInfo() const {
  CompanyManager* c = ui::Company();
  return GetJiuHuiConfig(c ? c->GetStarRank() : 0);
}

// Counts started blocks of 30 days, with a floor of 1: 30 gives 1, 31 gives 2, and 0 or less gives
// 1.
int32_t JiuHuiUI::GetZhuanShiByDay(int32_t day) {
  int32_t v = TruncToInt32(std::ceil(static_cast<float>(day) / 30.0f));
  return v <= 0 ? 1 : v;
}

void JiuHuiUI::Init() {
  Node* r = Root();
  if (r && r->Find("Panel")) {
    jiuhuibtn = ui::Need(r, "Panel/jiuhuibtn");
    likefinishbtn = ui::Need(r, "Panel/likefinishbtn");
    moneytext = ui::Need(r, "Panel/moneytext");
    swtext = ui::Need(r, "Panel/swtext");
    zhuanshitext = ui::Need(r, "Panel/zhuanshitext");
    r->SetHandler("JuBanJiuHui", [this](int) { JuBanJiuHui(); });
    r->SetHandler("LiKeFinish", [this](int) { LiKeFinish(); });
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  Hide();
}

void JiuHuiUI::UpdateInfo() {
  CompanyManager* c = ui::Company();
  if (!c) return;
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(swtext,
              LgManager::GetKeyValue(
                  DataEnum::GetZiChanType(ZiChanType::sw),
                  FormatText("{0}/{1}", CommonData::SplitStr(std::to_string(c->GetSW())),
                             CommonData::SplitStr(std::to_string(CommonData::GetSWLvlLimit(c->GetStarRank()))))));
  ui::SetText(zhuanshitext, LgManager::GetKeyValue(DataEnum::GetZiChanType(ZiChanType::zs),
                                                   CommonData::SplitStr(std::to_string(c->GetZhuanShi()))));
  JiuHuiConfig row = GetJiuHuiInfo();
  if (jiuhuibtn) {
    if (auto* b = jiuhuibtn->GetComponent<platform::scene::Button>()) b->SetInteractable(true);
    ui::SetText(jiuhuibtn, "text", StaffUiText(299));
    ui::SetText(jiuhuibtn, "num", LgManager::GetKeyValue(44, CommonData::MoneySplit(row.cost)));
  }
  if (likefinishbtn) likefinishbtn->SetActive(false);
}

void JiuHuiUI::JuBanJiuHui() {
  ui::PlaySound(SoundType::SoundType_btn);
  JiuHuiConfig row = GetJiuHuiInfo();
  PopBoxInfo info("");
  info.des = FormatText(StaffUiText(302), row.addsw, CommonData::MoneySplit(row.cost), row.time);
  info.btnTitle[0] = StaffUiText(0);
  info.btnTitle[1] = StaffUiText(1);
  // The callback holds a bare this, so the panel has to outlive the open box.
  info.onClickEvent = [this](int b) { return JuBanXunWenBoxCallBack(b); };
  panels::ShowBox(info);
}

int JiuHuiUI::JuBanXunWenBoxCallBack(int type) {
  // Only the value 0 goes on to the party; any other returns before the company is looked up.
  if (type != 0) return 0;
  CompanyManager* c = ui::Company();
  if (!c) return 0;
  // HoldParty is given the company, not the row quoted in the box. On failure the method returns 1
  // with the panel not redrawn; success redraws it and returns 0.
  if (!panels::ShowStatus(staffactions::HoldParty(*c))) return 1;
  UpdateInfo();
  panels::Toast(StaffUiText(303), LogType::LogType_good);
  return 0;
}

void JiuHuiUI::LiKeFinish() {
  ui::PlaySound(SoundType::SoundType_btn);
  UpdateInfo();
}

void JiuHuiUI::BackClick() { BackToMain(); }
