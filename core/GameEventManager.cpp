/*
 * Keeps the pop-up events in a list and steps them in order until one shows its box, dropping
 * finished events before and after the pass.
 */
#include "core/GameEventManager.h"

#include <algorithm>

bool GameEvent::Step(float dt) {
  delayTime -= dt;
  // The small margin absorbs float rounding. A delay of 0.5 stepped by 0.25 is due on the second
  // step, and an event still queued after that runs Update on every further step.
  if (delayTime <= 0.0001f) return Update();
  return false;
}

void GameEventManager::AddGameEvent(std::shared_ptr<GameEvent> gameevent) {
  if (gameevent) gameEventList.push_back(std::move(gameevent));
}

void GameEventManager::RemoveGameEvent(const std::shared_ptr<GameEvent>& gameevent) {
  auto it = std::find(gameEventList.begin(), gameEventList.end(), gameevent);
  if (it != gameEventList.end()) gameEventList.erase(it);
}

void GameEventManager::RemoveAllEvent() { gameEventList.clear(); }

bool GameEventManager::IsHaveGameEvent(GameEventType type) const {
  for (const auto& e : gameEventList)
    if (e->EventType() == type && !e->IsDone()) return true;
  return false;
}

void GameEventManager::RmoveDoneEvent() {
  // Walking backwards, an erase shifts only entries already visited.
  for (size_t i = gameEventList.size(); i-- > 0;)
    if (gameEventList[i]->IsDone()) gameEventList.erase(gameEventList.begin() + static_cast<std::ptrdiff_t>(i));
}

bool GameEventManager::UpdateEvent(float dt) {
  RmoveDoneEvent();
  // The length is read again at each position: an event's step may queue or finish events.
  for (size_t i = 0; i < gameEventList.size(); ++i) {
    std::shared_ptr<GameEvent> e = gameEventList[i];  // keeps the event alive during its step
    if (e->IsDone()) continue;
    // Later events are not stepped in this pass, so their delays stand still.
    if (e->Step(dt)) {
      RmoveDoneEvent();
      return true;
    }
  }
  RmoveDoneEvent();
  return false;
}
