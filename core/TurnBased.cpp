/*
 * Runs the game's timed work from the app's frame, pause and quit events, which do nothing until a
 * game has begun. A frame first settles a waiting offline catch-up, then asks TimeCdManager for a
 * tick and passes it to the settlement, the pop-up queue and the screens. Coming back from the
 * background measures the time away and runs the same catch-up at once, without waiting for the
 * next frame.
 */
#include "core/TurnBased.h"

#include <string>

#include "core/CoreHooks.h"
#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/TimeCdManager.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"

using platform::sys::Log;

void TurnBased::Update() {
  if (!IsEffective()) return;
  RunDue();
}

// May still answer null when there is no scene root, so callers test the result.
TickScreens* TurnBased::Screens() const { return screens_ != nullptr ? screens_ : GameManager::Instance; }

void TurnBased::RunDue() {
  GameDataManager* gdm = GameManager::GetGameDataManager();
  if (!gdm) return;
  RunOffLineDue();
  const float realtime = gdm->TimecdM()->UpdateTime();
  if (realtime <= 0.0f) return;
  // The game step is always 0.1 s, whatever real time the tick carries.
  gdm->DailySettlement(0.1f, realtime);
  GameEventUpdate(0.1f);
  if (TickScreens* screens = Screens()) screens->RefreshShown();
}

void TurnBased::RunOffLineDue() {
  GameDataManager* gdm = GameManager::GetGameDataManager();
  if (!gdm) return;
  // Taking it empties it: when TryAddOffLineEvent refuses, this stretch brings no income later
  // either.
  const std::optional<TimeCdManager::OffLineDue> due = gdm->TimecdM()->TakeOffLineDue();
  if (!due) return;
  const int32_t t = due->seconds;
  if (due->afterLoad) gdm->DailySettlement(0.0f, static_cast<float>(t));
  if (GameManager::TryAddOffLineEvent()) {
    CompanyManager* company = gdm->CompanyM();
    company->CurTempOffLineTimeMax = due->capMinutes;
    const int64_t profit = company->HandleOffLineProfitEvent(static_cast<float>(t));
    company->SetOfflineTime(t / 60);
    company->SetOfflineProfit(profit);
    Log("离线数据： time=" + std::to_string(t / 60) + "分钟 ;money = " + std::to_string(profit) + " ");
  }
  if (due->afterLoad)
    if (TickScreens* screens = Screens()) screens->RefreshShown();
}

bool TurnBased::IsEffective() const { return GameManager::Instance && GameManager::Instance->IsBeginGame; }

void TurnBased::OnApplicationPause(bool pause) {
  if (!IsEffective()) return;
  if (pause) {
    ispause = true;
    // Noted before saving, so the time the save takes counts as time away.
    lastExitTime = GameManager::CurrentTime();
    Log("暂停");
    pauseSaveFailed = !GameManager::Instance->SaveGame();
  } else {
    Log("运行");
    if (pauseSaveFailed) {
      pauseSaveFailed = false;
      CoreHooks::ShowLog(LgManager::GetLgById(52), LogType::LogType_error);
    }
    // Coming back without a noted pause must not measure from an old lastExitTime.
    if (ispause) {
      if (GameDataManager* gdm = GameManager::GetGameDataManager()) {
        gdm->TimecdM()->HandleOffLineTimeEvent(GameManager::CurrentTime(), lastExitTime, false,
                                               gdm->CompanyM()->GetStarRank());
        RunOffLineDue();
      }
    }
    ispause = false;
  }
}

void TurnBased::OnApplicationQuit() {
  if (!IsEffective()) return;
  GameManager::Instance->SaveGame();
  Log("游戏退出了！！");
}

bool TurnBased::IsHoldingPanelShowing() const {
  const TickScreens* screens = Screens();
  return screens != nullptr && screens->HoldsEventQueue();
}

bool TurnBased::GameEventUpdate(float dt) {
  // Answering true here means held, so a caller cannot tell it from a queue step that answered
  // true.
  if (IsHoldingPanelShowing()) return true;
  GameDataManager* gdm = GameManager::GetGameDataManager();
  return gdm ? gdm->GameEventM()->UpdateEvent(dt) : false;
}
