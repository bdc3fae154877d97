#pragma once
// The pop-up event queue, stepped in queue order; never stored in the slot file.
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "platform/xml/Xml.h"

class GameEventManager {
 public:
  virtual ~GameEventManager() = default;
  virtual void Init() {}
  virtual std::string FileKey() const { return "gameeventmanager"; }
  virtual std::string Save() const { return ""; }
  virtual void Open(const platform::xml::Element&) {}

  void AddGameEvent(std::shared_ptr<GameEvent> gameevent);
  void RemoveGameEvent(const std::shared_ptr<GameEvent>& gameevent);
  void RemoveAllEvent();
  int GetGameEventListSize() const { return static_cast<int>(gameEventList.size()); }
  // True if a queued event of that type is not done.
  bool IsHaveGameEvent(GameEventType type) const;
  // One step of the queue; true when an event showed its box.
  bool UpdateEvent(float dt);
  void RmoveDoneEvent();

  const std::vector<std::shared_ptr<GameEvent>>& Events() const { return gameEventList; }

 private:
  std::vector<std::shared_ptr<GameEvent>> gameEventList;
};
