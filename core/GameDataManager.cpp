#include "core/GameDataManager.h"

#include <chrono>
#include <optional>

#include "core/AdsManager.h"
#include "core/ChengJiuManager.h"
#include "core/FileCellInfo.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "core/StoredFile.h"
#include "core/StrHadle.h"
#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "core/common/CommonStruct.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleManager.h"
#include "staff/ZhaoPingManager.h"

using platform::sys::Log;
using platform::sys::LogError;

namespace {

// A number of the slot file's header: a decimal 32-bit integer filling the whole text, no blanks, at
// most 12 characters.
std::optional<int32_t> HeaderNumber(const std::string& s) {
  if (s.size() > 12) return std::nullopt;
  return ParseInt32(s, IntBlanks::kRefused);
}

constexpr const char* kAnotherGame = "another game's file";

// What the slot loader makes of a slot file's text.
struct SlotCheck {
  StoredFile::Checked tail;
  // The header's numbers, when they are numbers.
  std::optional<int32_t> day;
  std::optional<int32_t> seed;
  // Why the file is refused; empty when it loads.
  std::string refusal;
};

SlotCheck CheckSlot(std::string&& text) {
  SlotCheck s;
  s.tail = StoredFile::CheckWithTail(std::move(text), "zorvik");
  if (!s.tail.ok) {
    s.refusal = s.tail.reason;
    return s;
  }
  s.day = HeaderNumber(s.tail.root.AttributeOr("day", ""));
  s.seed = HeaderNumber(s.tail.root.AttributeOr("gameinitseed", ""));
  if (!s.day || !s.seed) {
    s.refusal = "day or gameinitseed is not a decimal number";
  } else if (*s.day != 1) {
    s.refusal = "day is not 1";
  } else if (auto name = s.tail.root.Attribute("gamename"); name && *name != GameDataManager::GetGameName()) {
    s.refusal = kAnotherGame;
  }
  return s;
}

// Times one step of a load for its diagnostic line. The clock is read and the line built only
// when plain lines are logged at all.
class StepTimer {
 public:
  StepTimer() : on_(platform::sys::LogWanted(platform::sys::LogLevel::Info)) { Restart(); }
  void Restart() {
    if (on_) start_ = std::chrono::steady_clock::now();
  }
  // Logs `what` followed by the milliseconds since the last start.
  void Log(const char* what) const {
    if (!on_) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    platform::sys::Log(what + std::to_string(ms.count()));
  }

 private:
  bool on_;
  std::chrono::steady_clock::time_point start_{};
};

}  // namespace

GameDataManager::GameDataManager()
    : peopleM(std::make_unique<PeopleManager>()),
      timecdM(std::make_unique<TimeCdManager>()),
      recordM(std::make_unique<RecordManager>()),
      gameEventM(std::make_unique<GameEventManager>()),
      chengjiuM(std::make_unique<ChengJiuManager>()),
      houseM(std::make_unique<HouseManager>()),
      zhaopinM(std::make_unique<ZhaoPingManager>()),
      companyM(std::make_unique<CompanyManager>()) {}

GameDataManager::~GameDataManager() = default;

void GameDataManager::Init() {
  if (!leftoversRemoved_) {
    leftoversRemoved_ = true;
    RemoveLeftovers();
  }
  gameday.SetValue(1);
  peopleM->Init();
  timecdM->Init();
  chengjiuM->Init();
  houseM->Init();
  zhaopinM->Init();
  companyM->Init();
}

void GameDataManager::RemoveLeftovers() {
  // A save killed half-way leaves a temporary file of a twin, an unfinished write twin next to
  // the whole old file (removed: nothing would ever read them), or a whole twin or temporary
  // file that missed only its rename (the newest save: it takes the file's place). Something
  // that is not a plain file at any of these names would stop every save of it: it goes aside.
  const std::string& folder = platform::storage::DataFolder();
  if (folder.empty()) return;
  std::vector<platform::storage::TemporaryFile> temporaries = platform::storage::TemporaryFiles(folder);
  auto settle = [&temporaries](const std::string& path, const std::string& twin, StoredFile::WholeTest whole) {
    StoredFile::ClearTheWay(path);
    StoredFile::ClearTheWay(twin);
    std::vector<std::string> ofTwin;
    std::erase_if(temporaries, [&](const platform::storage::TemporaryFile& t) {
      if (t.path != twin) return false;
      ofTwin.push_back(t.temporary);
      return true;
    });
    StoredFile::SettleTemporaryFiles(ofTwin, twin, whole);
    StoredFile::SettleTwin(path, twin, whole);
  };
  for (int32_t i = 0; i < CommonData::GetFileCount(); ++i) {
    settle(GetFilePath(i), GetFilePath_Beifen(i), IsWholeSlot);
    settle(GetResportPath(i), GetResportPath_beifen(i), RecordManager::IsWholeReport);
  }
  settle(GetAchievePath(), GetAchievePath_beiFen(), ChengJiuManager::IsWholeRecord);
  // The settings file settles its own (it is read before this runs); what is left is of names
  // the game no longer writes.
  const std::string settings = folder + "/" + platform::prefs::kPrefsFileName;
  platform::prefs::SettleTemporaryFiles(settings);
  for (const platform::storage::TemporaryFile& t : temporaries) {
    if (t.path == settings) continue;
    if (const std::optional<std::string> why = platform::storage::InTheWay(t.temporary)) {
      // A folder, say, that no removal takes away: out of the way, or it stands there at every start.
      const std::optional<std::string> aside = platform::storage::KeepAside(t.temporary, 10, t.path);
      LogError(t.temporary + " " + *why + "; " +
               (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
    } else if (platform::storage::Delete(t.temporary)) {
      Log("removed " + t.temporary + ", left by a save that did not finish");
    }
  }
}

bool GameDataManager::IsWholeSlot(std::string&& text) { return CheckSlot(std::move(text)).refusal.empty(); }

void GameDataManager::NewGame() {
  Init();
  gameEventM->RemoveAllEvent();
  ResetGameInitSeed();
}

void GameDataManager::ResetGameInitSeed() {
  CommonData::ResetRandSeed();
  platform::sys::Random& rnd = platform::sys::EngineRandom();
  int32_t s = gameinitseed;
  if (s != 0) {
    // Both draws include their upper end, 9,999,999, like every other "a to b" draw.
    int32_t r = rnd.Range(99, 10000000);
    // Unsigned 32-bit sums: a large seed wraps around instead of overflowing.
    uint32_t v = static_cast<uint32_t>(r) + static_cast<uint32_t>(s / 2) + static_cast<uint32_t>(s / 135) +
                 static_cast<uint32_t>(s / 717) + static_cast<uint32_t>(s % 11);
    gameinitseed = static_cast<int32_t>(v);
  } else {
    gameinitseed = rnd.Range(88, 10000000);
  }
}

int32_t GameDataManager::GetGameInitSeed() {
  if (gameinitseed == 0) ResetGameInitSeed();
  return gameinitseed;
}

int32_t GameDataManager::GameDay() const { return static_cast<int32_t>(gameday.GetShowValue()); }

void GameDataManager::AddGameDay() { gameday.AddValue(1); }

TimeInfo GameDataManager::GetTimeInfo() const { return CommonData::GetTimeInfo(GameDay()); }

void GameDataManager::DailySettlement(float updatetime, float realtime) {
  companyM->DailySettlement(updatetime, realtime);
  if (!gameEventM->IsHaveGameEvent(GameEventType::event_updateStar))
    gameEventM->AddGameEvent(std::make_shared<GameUpgradeTips>(0.1f));
}

// ---- Paths

std::string GameDataManager::HandlePath(const std::string& filename) {
  return platform::storage::DataFolder() + filename;
}
std::string GameDataManager::GetGameName() { return AdsManager::english_gamename; }
std::string GameDataManager::GetFilePath(int32_t index) {
  return HandlePath("/" + GetGameName() + "_" + std::to_string(index) + ".xml");
}
std::string GameDataManager::GetFilePath_Beifen(int32_t index) {
  return HandlePath("/" + GetGameName() + "_temp_" + std::to_string(index) + ".xml");
}
std::string GameDataManager::GetResportPath(int32_t index) {
  return HandlePath("/" + GetGameName() + "_resport_" + std::to_string(index) + ".xml");
}
std::string GameDataManager::GetResportPath_beifen(int32_t index) {
  return HandlePath("/" + GetGameName() + "_resport_temp_" + std::to_string(index) + ".xml");
}
std::string GameDataManager::GetAchievePath() { return HandlePath("/" + GetGameName() + "_achieve.xml"); }
std::string GameDataManager::GetAchievePath_beiFen() { return HandlePath("/" + GetGameName() + "_achieve_temp.xml"); }

// ---- Writing

std::string GameDataManager::SaveFileHeader() {
  return "<zorvik 官方QQ群=\"" + CommonData::GetQQString() +
         "\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"" + CommonData::GetGameVersion() + "\" day=\"" +
         std::to_string(GameDay()) + "\" gameinitseed=\"" + std::to_string(GetGameInitSeed()) + "\" gamename=\"" +
         GetGameName() + "\" >";
}

std::string GameDataManager::SaveFileText() {
  std::string s = SaveFileHeader();
  s += '\n';
  auto section = [&s](const std::string& text) {
    if (text.empty()) return;
    s += text;
    s += '\n';
  };
  section(peopleM->Save());
  section(timecdM->Save(GameManager::CurrentTime()));
  section(gameEventM->Save());
  section(houseM->Save());
  section(zhaopinM->Save());
  section(companyM->Save());
  std::string digest = StrHadle::GetMD5Hash(s);
  s += "<tail  time=\"" + digest + "\"/>";
  s += "\n</zorvik>";
  return s;
}

bool GameDataManager::SaveFile(int32_t index) {
  return StoredFile::WriteWithTwin(GetFilePath(index), GetFilePath_Beifen(index), SaveFileText());
}

bool GameDataManager::SaveAllData(int32_t index) {
  bool ok = SaveFile(index);
  if (!ok) LogError("slot " + std::to_string(index) + " could not be saved; the old slot file is kept");
  if (!recordM->Save(index)) LogError("report file of slot " + std::to_string(index) + " could not be saved");
  chengjiuM->Save();
  return ok;
}

// ---- Reading

int32_t GameDataManager::OpenFile(int32_t index) {
  CurFileIndex = index;
  std::string path = GetFilePath(index);
  StepTimer timer;
  // Read first: the write twin and the file's presence are looked at only when that fails.
  std::optional<std::string> text = platform::storage::ReadStoredText(path);
  if (!text && StoredFile::RecoverFromTwin(path, GetFilePath_Beifen(index), IsWholeSlot))
    text = platform::storage::ReadStoredText(path);
  if (!text && !platform::storage::Occupied(path)) {
    Log("未监测到存档 开启新游戏");
    return -1;
  }
  timer.Log(" 读取存档文本时间 =");

  // Everything is checked before any manager is touched, so a refused file leaves no trace in
  // the game that starts instead.
  auto refuse = [&](const std::string& why) { return RefuseSlot(index, why); };
  if (!text) return refuse("unreadable");

  timer.Restart();
  // The test start-up's settling asks of a write twin too (IsWholeSlot).
  SlotCheck s = CheckSlot(std::move(*text));
  timer.Log(" 计算文本md5时间 =");
  const StoredFile::Checked& c = s.tail;
  if (!c.ok) {
    if (c.digestMismatch) Log("游戏存档被修改过");
    return refuse(s.refusal);
  }
  Log("游戏存档合法");
  if (s.day && s.seed) {
    gameday.SetValue(*s.day);
    gameinitseed = *s.seed;
  }
  if (!s.refusal.empty()) {
    if (s.refusal == kAnotherGame) Log("not same gamename:error");
    return refuse(s.refusal);
  }
  Log(c.root.Attribute("gamename") ? "same gamename:ok" : "未找到gamename");

  loadcheck::FirstOnly once("zorvik");
  for (const XmlElement child : c.root.ChildElements()) {
    const std::string_view name = child.NameView();
    if (name != "tail" && name != "gameeventmanager" && !once.First(name)) continue;
    if (name == "peoplemanager") {
      peopleM->Open(child);
    } else if (name == "timecdmanager") {
      timecdM->Open(child);
    } else if (name == "gameeventmanager") {
      // the event queue is never stored
    } else if (name == "housemanager") {
      houseM->Open(child);
    } else if (name == "zhaopingmanager") {
      zhaopinM->Open(child);
    } else if (name == "companymanager") {
      companyM->Open(child);
    } else {
      Log("other node :" + std::string(name));
    }
  }
  DropUnknownStaff();
  recordM->Open(index);
  timecdM->LoadFinishCallBack(GameManager::CurrentTime(), companyM->GetStarRank());
  return 0;
}

int32_t GameDataManager::RefuseSlot(int32_t index, const std::string& why) {
  const std::string path = GetFilePath(index);
  // The report lines belong to the refused game: they go aside with it instead of being
  // replaced by the new game's first save. They go first: a kill after either move leaves a
  // state in which nothing is lost (the slot is refused again at the next start), whereas with
  // the slot gone first the next start would play a new game over the report file.
  const std::string report = GetResportPath(index);
  auto keepReportAside = [&report] {
    if (!platform::storage::Occupied(report)) return;
    std::optional<std::string> reportAside = StoredFile::MoveAside(report);
    LogError("report file " + report + " " +
             (reportAside ? "moved aside to " + *reportAside : std::string("could not be moved aside")));
  };
  // A whole write twin is the same game a save later or earlier: it is loaded instead, with the
  // report lines left in place.
  const std::string twin = GetFilePath_Beifen(index);
  const bool twinWhole = StoredFile::TwinIsWhole(twin, IsWholeSlot);
  if (!twinWhole) keepReportAside();
  std::optional<std::string> aside = StoredFile::MoveAside(path);
  LogError("slot file " + path + " refused (" + why + "); " +
           (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
  if (twinWhole) {
    if (aside && StoredFile::RecoverFromTwin(path, twin, IsWholeSlot)) {
      Log("slot " + std::to_string(index) + ": loading its write twin instead of the refused file");
      return OpenFile(index);
    }
    keepReportAside();
  }
  LogError("a new game starts in slot " + std::to_string(index));
  return -2;
}

void GameDataManager::DropUnknownStaff() {
  DepartmentManager* deps = companyM->DepartmentM();
  if (!deps) return;
  const auto known = [this](int32_t id) { return peopleM->GetPeopleInfo(id) != nullptr; };
  for (auto& [type, dep] : deps->depList) {
    if (dep) dep->DropUnknownStaff(known);
  }
}

void GameDataManager::OpenAllFileHeader(std::vector<std::shared_ptr<CellDataInfo>>& datelist, int32_t unlockindex) {
  for (int32_t i = 0; i <= unlockindex; ++i) {
    auto cell = std::make_shared<FileCellInfo>();
    cell->isUnLock = true;
    cell->IndexNum = i;
    std::string path = GetFilePath(i);
    StoredFile::RecoverFromTwin(path, GetFilePath_Beifen(i), IsWholeSlot);
    std::optional<platform::sys::DateTime> t = platform::storage::LastWriteTimeLocal(path);
    if (t) {
      cell->isNull = false;
      cell->filetimeDate = *t;
      cell->filetime = t->ToGeneralString();
    } else {
      cell->isNull = true;
    }
    datelist.push_back(std::move(cell));
  }
}

void GameDataManager::DelFilebyIndex(int32_t index) {
  // The twins go too, or a deleted slot would come back from its twin.
  for (const std::string& p :
       {GetFilePath(index), GetFilePath_Beifen(index), GetResportPath(index), GetResportPath_beifen(index)}) {
    if (platform::storage::Exists(p)) platform::storage::Delete(p);
  }
}
