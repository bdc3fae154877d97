#pragma once
// Owner of the game's data managers and of the save slots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/TempData.h"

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
  // The day counter: 0 after construction, 1 after Init; nothing advances it.
  TempData gameday;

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
  // The game seed written to the slot header; 0 until set.
  int32_t gameinitseed = 0;

  void Init();
  void NewGame();
  void ResetGameInitSeed();
  int32_t GetGameInitSeed();
  int32_t GameDay() const;
  void AddGameDay();
  TimeInfo GetTimeInfo() const;
  void DailySettlement(float updatetime, float realtime);

  // Paths of the stored files in the private data folder.
  static std::string HandlePath(const std::string& filename);
  static std::string GetGameName();
  static std::string GetFilePath(int32_t index);
  static std::string GetFilePath_Beifen(int32_t index);
  static std::string GetResportPath(int32_t index);
  static std::string GetResportPath_beifen(int32_t index);
  static std::string GetAchievePath();
  static std::string GetAchievePath_beiFen();

  // Slot file, report file, record file. False when the slot file could not be written (the
  // old files stay as they were).
  bool SaveAllData(int32_t index);
  // Writes the slot file; false when it could not be written (the old file stays).
  bool SaveFile(int32_t index);
  // The slot file's text (header, sections, tail).
  std::string SaveFileText();
  std::string SaveFileHeader();
  // True when the slot loader takes `text` as a slot file (a valid tail, a header of this game
  // with day 1): the test of a whole slot file, for start-up's settling too.
  static bool IsWholeSlot(std::string&& text);
  // Reads slot `index`: 0 loaded, -1 no file, -2 refused.
  int32_t OpenFile(int32_t index);
  // Appends one slot entry (a FileCellInfo) per slot 0..unlockindex.
  void OpenAllFileHeader(std::vector<std::shared_ptr<CellDataInfo>>& datelist, int32_t unlockindex);
  void DelFilebyIndex(int32_t index);
  void DelFile() { DelFilebyIndex(CurFileIndex); }

 private:
  // Moves a refused slot file aside; loads its whole write twin when there is one (the
  // result of that load), otherwise moves the report file aside too and answers -2.
  int32_t RefuseSlot(int32_t index, const std::string& why);
  // Start-up: settles what killed saves left in the data folder (temporary files and write
  // twins: whole ones taken as the newest save, broken ones removed or kept aside) and moves
  // aside anything at a stored name that no save could get past.
  void RemoveLeftovers();
  // After a load: department staff lists keep only ids of stored persons, each once.
  void DropUnknownStaff();
  bool leftoversRemoved_ = false;
};
