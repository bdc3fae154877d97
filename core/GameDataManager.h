#pragma once
// Owner of the game's data managers and of the save slots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PeopleManager;
class TimeCdManager;
class RecordManager;
class GameEventManager;
class ChengJiuManager;
class HouseManager;
class ZhaoPingManager;
class CompanyManager;
class CellDataInfo;
struct TimeInfo;

class GameDataManager {
 public:
  GameDataManager();
  ~GameDataManager();
  GameDataManager(const GameDataManager&) = delete;
  GameDataManager& operator=(const GameDataManager&) = delete;

  // Managers, created once by the constructor in this order and kept for the app's lifetime.
  std::unique_ptr<PeopleManager> peopleM;
  std::unique_ptr<TimeCdManager> timecdM;
  std::unique_ptr<RecordManager> recordM;
  std::unique_ptr<GameEventManager> gameEventM;
  std::unique_ptr<ChengJiuManager> chengjiuM;
  std::unique_ptr<HouseManager> houseM;
  std::unique_ptr<ZhaoPingManager> zhaopinM;
  std::unique_ptr<CompanyManager> companyM;

  PeopleManager* PeopleM() const { return peopleM.get(); }
  TimeCdManager* TimecdM() const { return timecdM.get(); }
  RecordManager* RecordM() const { return recordM.get(); }
  GameEventManager* GameEventM() const { return gameEventM.get(); }
  ChengJiuManager* ChengJiuM() const { return chengjiuM.get(); }
  HouseManager* HouseM() const { return houseM.get(); }
  ZhaoPingManager* ZhaopinM() const { return zhaopinM.get(); }
  CompanyManager* CompanyM() const { return companyM.get(); }

  // The open slot (0 to 14).
  int32_t CurFileIndex = 0;

  void Init();
  void NewGame();
  void ResetGameInitSeed();
  int32_t GetGameInitSeed();
  int32_t GameDay() const;
  void AddGameDay();
  TimeInfo GetTimeInfo() const;
  void DailySettlement(float updatetime, float realtime);
};
