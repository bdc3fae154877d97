// The scene root's static registry: the instance, its components, the scheduler and the device
// facts. Kept apart from the scene root itself so that data-side code and tests can use the
// registry without the panels.
#include "core/GameManager.h"

GameManager* GameManager::Instance = nullptr;

namespace {
NetWorkTime* g_net = nullptr;
TurnBased* g_turn = nullptr;
GameDataManager* g_data = nullptr;
platform::app::Scheduler* g_scheduler = nullptr;
}  // namespace

GameDataManager* GameManager::GetGameDataManager() { return g_data; }
NetWorkTime* GameManager::GetNetWorkTime() { return g_net; }
TurnBased* GameManager::GetTurnBased() { return g_turn; }
void GameManager::SetComponents(NetWorkTime* net, TurnBased* turn, GameDataManager* data) {
  g_net = net;
  g_turn = turn;
  g_data = data;
}
platform::app::Scheduler* GameManager::GetScheduler() { return g_scheduler; }
void GameManager::SetScheduler(platform::app::Scheduler* scheduler) { g_scheduler = scheduler; }

DeviceInfo& GameManager::Device() {
  static DeviceInfo info;
  return info;
}
