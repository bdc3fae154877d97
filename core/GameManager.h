#pragma once
// Root of the single scene: owns the core components and every panel, runs start-up.
#include <cstdint>
#include <memory>
#include <string>

class GameDataManager;
class NetWorkTime;
class TurnBased;

class GameManager {
 public:
  // The one instance, set at creation.
  static GameManager* Instance;

  // The components of the scene-root object (the static properties GameManager::NetWorkTime,
  // GameManager::TurnBased and GameManager::GameDataManager).
  static GameDataManager* GetGameDataManager();
  static NetWorkTime* GetNetWorkTime();
  static TurnBased* GetTurnBased();

  bool IsBeginGame = false;
};
