#include "core/TurnBased.h"

#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/TimeCdManager.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"
#include "ui/PanelKit.h"

using platform::sys::Log;

void TurnBased::Update() {
  if (!IsEffective()) return;
  if (GameDataManager* gdm = GameManager::GetGameDataManager()) gdm->TimecdM()->UpdateTime();
}

bool TurnBased::IsEffective() const { return GameManager::Instance && GameManager::Instance->IsBeginGame; }

void TurnBased::OnApplicationPause(bool pause) {
  if (!IsEffective()) return;
  if (pause) {
    ispause = true;
    lastExitTime = GameManager::CurrentTime();
    Log("暂停");
    pauseSaveFailed = !GameManager::Instance->SaveGame();
  } else {
    Log("运行");
    if (pauseSaveFailed) {
      pauseSaveFailed = false;
      panels::Toast(LgManager::GetLgById(52), LogType::LogType_error);
    }
    if (ispause) {
      if (GameDataManager* gdm = GameManager::GetGameDataManager())
        gdm->TimecdM()->HandleOffLineTimeEvent(GameManager::CurrentTime(), lastExitTime, false);
    }
    ispause = false;
  }
}

void TurnBased::OnApplicationQuit() {
  if (!IsEffective()) return;
  GameManager::Instance->SaveGame();
  Log("游戏退出了！！");
}

bool TurnBased::IsHoldingPanelShowing() {
  return GameManager::Instance && GameManager::Instance->IsQueueHoldingPanelShowing();
}

bool TurnBased::GameEventUpdate(float dt) {
  if (IsHoldingPanelShowing()) return true;
  GameDataManager* gdm = GameManager::GetGameDataManager();
  return gdm ? gdm->GameEventM()->UpdateEvent(dt) : false;
}
