#include "core/TurnBased.h"

#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PanelIncludes.h"
#include "core/TimeCdManager.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"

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
      if (GameManager::Instance->logui) GameManager::Instance->logui->Show(LgManager::GetLgById(52), LogType::LogType_error);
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
  GameManager* gm = GameManager::Instance;
  if (!gm) return false;
  // The order in which the panels are asked.
  return gm->popboxui->IsShowIng() || gm->popboxui2->IsShowIng() || gm->peoplelistui->IsShowIng() ||
         gm->setui->IsShowIng() || gm->chengjiuui->IsShowIng() || gm->inputnameui->IsShowIng() ||
         gm->morelistUI->IsShowIng() || gm->taskui->IsShowIng() || gm->gupiaoui->IsShowIng() ||
         gm->saiziui->IsShowIng() || gm->popnumboxui->IsShowIng() || gm->linechatui->IsShowIng() ||
         gm->commonstrlistui->IsShowIng() || gm->otherGameui->IsShowIng() || gm->stafflistui->IsShowIng() ||
         gm->addzcui->IsShowIng() || gm->jiasuset->IsShowIng() || gm->deplistui->IsShowIng() ||
         gm->pingjiui->IsShowIng() || gm->roomitemslistui->IsShowIng() || gm->settlementlistui->IsShowIng() ||
         gm->selttelmentboxui->IsShowIng() || gm->zhuanshiui->IsShowIng() || gm->yulelistui->IsShowIng() ||
         gm->jiuhuiui->IsShowIng() || gm->daikuanui->IsShowIng() || gm->fendianlistui->IsShowIng() ||
         gm->otherproductlistui->IsShowIng() || gm->cailistui->IsShowIng() || gm->caidanlistui->IsShowIng();
}

bool TurnBased::GameEventUpdate(float dt) {
  if (IsHoldingPanelShowing()) return true;
  GameDataManager* gdm = GameManager::GetGameDataManager();
  return gdm ? gdm->GameEventM()->UpdateEvent(dt) : false;
}
