/*
 * Takes the player through consent and then hands control to the game manager. Show is the entry:
 * a system language other than cn goes straight to init_finish, while cn stops at the question
 * unless the stored flag already records consent. Agreeing stores the flag and passes through
 * init_fcm to init_finish, which hides the panel and reports to the game manager. The states call
 * each other directly, so only the question waits for a click.
 */
#include "ui/InitSDKUI.h"

#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "platform/app/Scheduler.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Button.h"
#include "platform/scene/Toggle.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Log.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void InitSDKUI::Init() {
  if (Node* r = Root(); r && r->Find("yonghuxieyinode")) {
    yonghuxieyinode = ui::Need(r, "yonghuxieyinode");
    if (Node* t = ui::Need(r, "yonghuxieyinode/plane/agreetog")) agreetog = t->GetComponent<platform::scene::Toggle>();
    if (Node* b = ui::Need(r, "yonghuxieyinode/plane/agreebtn")) agreebtn = b->GetComponent<platform::scene::Button>();
    r->SetHandler("AgreeCLick", [this](int) { AgreeCLick(); });
    r->SetHandler("XieYiBoxClick", [this](int t) { XieYiBoxClick(t); });
    r->SetHandler("YinSiZhengCeClick", [this](int) { YinSiZhengCeClick(); });
    r->SetHandler("YongHuXieyiClick", [this](int) { YongHuXieyiClick(); });
  }
  Hide();
}

void InitSDKUI::Show() {
  ShowPanel();
  // Hidden first, so the question does not appear on the paths that need no answer.
  if (yonghuxieyinode) yonghuxieyinode->SetActive(false);
  if (IsChinese()) {
    YinSiXunWen();
  } else {
    SetInitState(InitSdkState::init_finish);
  }
}

void InitSDKUI::AgreeCLick() {
  if (agreebtn && agreetog) agreebtn->SetInteractable(agreetog->IsOn());
}

void InitSDKUI::XieYiBoxClick(int type) {
  if (type != 0) {
    CommonData::QuitGame();
    return;
  }
  // Stored before moving on, so that the next start finds the consent and passes over the
  // question.
  SetXieYiState(true);
  SetInitState(InitSdkState::init_fcm);
}

void InitSDKUI::YinSiZhengCeClick() { platform::sys::GetAppServices().OpenUrl(BuildSettings::kPrivacyPolicyUrl); }
void InitSDKUI::YongHuXieyiClick() { platform::sys::GetAppServices().OpenUrl(BuildSettings::kUserAgreementUrl); }

bool InitSDKUI::IsNeedYunWenXieXi() const {
  if (!GetXieYiState()) return true;
  platform::sys::Log("已经同意了协议");
  return false;
}

// A key that was never written reads as 0, which means no consent yet.
bool InitSDKUI::GetXieYiState() { return platform::prefs::GetPrefs().GetInt(GetXieYiKey(), 0) != 0; }
void InitSDKUI::SetXieYiState(bool b) { platform::prefs::GetPrefs().SetInt(GetXieYiKey(), b ? 1 : 0); }

bool InitSDKUI::IsChinese() { return GameManager::Device().systemLanguage == LgType::cn; }

void InitSDKUI::SetInitState(InitSdkState s) {
  switch (s) {
    case InitSdkState::yinsi_xunwen:
      if (yonghuxieyinode) yonghuxieyinode->SetActive(true);
      // Set without notifying, so the change handler does not run; the button is therefore
      // disabled separately on the next line.
      if (agreetog) agreetog->SetIsOnWithoutNotify(false);
      if (agreebtn) agreebtn->SetInteractable(false);
      break;
    case InitSdkState::init_fcm:
      if (yonghuxieyinode) yonghuxieyinode->SetActive(false);
      InitFCM();
      break;
    case InitSdkState::init_finish:
      Hide();
      if (GameManager::Instance) GameManager::Instance->FinishInitSdkEvent();
      break;
  }
}

void InitSDKUI::YinSiXunWen() {
  platform::sys::Log("隐私询问");
  if (IsNeedYunWenXieXi()) {
    SetInitState(InitSdkState::yinsi_xunwen);
  } else {
    // Consent given earlier skips the init_fcm state, whose only extra work is to hide a question
    // that was not shown.
    InitFCM();
  }
}

void InitSDKUI::InitFCM() {
  platform::sys::Log("初始化防沉迷");
  SetInitState(InitSdkState::init_finish);
}

int InitSDKUI::AntiAddictionBoxCallback(int type) {
  // 1 continues and 0 quits; other values do nothing.
  if (type == 1) InitFCM();
  if (type == 0) CommonData::QuitGame();
  return 0;
}

void InitSDKUI::AntiAddictionCallBack(int code, const std::string&) {
  // Captures the code by value because the log may run on the next frame, after this call has
  // returned.
  auto log = [code] { platform::sys::Log("实名认证回调 ： code = " + std::to_string(code)); };
  if (platform::app::Scheduler* s = GameManager::GetScheduler()) {
    s->NextFrame(log);
  } else {
    log();
  }
}
