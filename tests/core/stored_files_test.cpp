// Refused and left-over files on a real data folder: a refused slot takes its report file
// aside, a whole write twin is loaded instead of a refused file, kept-aside names never
// collide and at most ten remain per file whatever the clock did, start-up removes the
// temporary files of killed saves and takes a whole twin as the newest save, a corrupt record
// file is kept aside, links planted in the folder are neither written nor read through, and a
// process killed at any file step of a save or a refusal loses neither the newest whole save
// nor a report line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ChengJiuManager.h"
#include "core/GameDataManager.h"
#include "core/RecordManager.h"
#include "core/StoredFile.h"
#include "core/StrHadle.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/TempFolder.h"

namespace storage = platform::storage;
using platform::sys::LogCapture;

namespace {

std::string Read(const std::string& path) { return storage::ReadText(path).value_or("<missing>"); }

// The kept-aside copies of `name` (without .xml) in the data folder, oldest first by name.
std::vector<std::string> Aside(const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& f : storage::ListFiles(storage::DataFolder()))
    if (f.rfind(name + ".refused", 0) == 0) out.push_back(f);
  return out;
}

class StoredFiles : public GameDataTest {
 protected:
  std::string Dir() const { return storage::DataFolder(); }
  // Slot 0 with money and a report line, saved with its report file.
  void SaveSlot(int64_t money) {
    game.Data().CompanyM()->SetMoney(money);
    game.Data().RecordM()->AddRecord("line of money " + std::to_string(money), 0);
    ASSERT_TRUE(game.Data().SaveAllData(0));
  }
  void Corrupt(const std::string& path) {
    std::string t = Read(path);
    t.replace(t.find("money=\""), 7, "money=\"9");
    ASSERT_TRUE(storage::WriteText(path, t));
  }
};

TEST_F(StoredFiles, ARefusedSlotTakesItsReportFileAsideAndTheNewGameKeepsOffIt) {
  SaveSlot(1234);
  const std::string report = Read(Dir() + "/mavelo_resport_0.xml");
  ASSERT_NE(report.find("line of money 1234"), std::string::npos);
  Corrupt(Dir() + "/mavelo_0.xml");

  LogCapture log;
  EXPECT_EQ(game.Data().OpenFile(0), -2);
  const std::vector<std::string> reports = Aside("mavelo_resport_0");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + reports[0]), report);
  EXPECT_TRUE(log.Contains("report file " + Dir() + "/mavelo_resport_0.xml moved aside to"));
  ASSERT_EQ(Aside("mavelo_0").size(), 1u);

  // The new game's first save writes a fresh report file; the kept one is untouched.
  game.Data().NewGame();
  game.Data().RecordM()->recordStrList.clear();
  ASSERT_TRUE(game.Data().SaveAllData(0));
  EXPECT_EQ(Read(Dir() + "/" + reports[0]), report);
  EXPECT_EQ(Read(Dir() + "/mavelo_resport_0.xml").find("line of money 1234"), std::string::npos);
}

TEST_F(StoredFiles, AWholeTwinIsLoadedWhenTheSlotFileIsRefused) {
  SaveSlot(1111);
  const std::string twin = Read(Dir() + "/mavelo_0.xml");
  SaveSlot(2222);
  // A save that was cut short after writing the twin left it next to a file edited since.
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_temp_0.xml", twin));
  Corrupt(Dir() + "/mavelo_0.xml");
  const std::string refused = Read(Dir() + "/mavelo_0.xml");

  game.Data().CompanyM()->SetMoney(5);
  LogCapture log;
  EXPECT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 1111);
  EXPECT_TRUE(log.Contains("slot 0: loading its write twin instead of the refused file"));
  EXPECT_FALSE(storage::Exists(Dir() + "/mavelo_temp_0.xml"));
  EXPECT_EQ(Read(Dir() + "/mavelo_0.xml"), twin);
  const std::vector<std::string> kept = Aside("mavelo_0");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + kept[0]), refused);
  // The twin is the same game: its report lines stay in place.
  EXPECT_TRUE(Aside("mavelo_resport_0").empty());
  EXPECT_TRUE(storage::Exists(Dir() + "/mavelo_resport_0.xml"));

  // A broken twin is no rescue: the slot is refused as before.
  Corrupt(Dir() + "/mavelo_0.xml");
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_temp_0.xml", "<zorvik half"));
  EXPECT_EQ(game.Data().OpenFile(0), -2);
}

TEST_F(StoredFiles, KeptCopiesNeverCollideAndTenRemain) {
  // Copies under an older naming scheme, among them the last numbered name.
  for (const char* legacy : {"/mavelo_0.refused.xml", "/mavelo_0.refused-1.xml", "/mavelo_0.refused-999.xml"})
    ASSERT_TRUE(storage::WriteText(Dir() + legacy, legacy));
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_1.refused.xml", "another slot"));
  std::vector<std::string> refusedTexts;
  for (int i = 0; i < 12; ++i) {
    // Two refusals in one second, then one a second later, and so on.
    if (i % 2 == 0) game.Clock().SetUtcNow(game.Clock().UtcNow().AddSeconds(1));
    SaveSlot(1000 + i);
    Corrupt(Dir() + "/mavelo_0.xml");
    refusedTexts.push_back(Read(Dir() + "/mavelo_0.xml"));
    LogCapture log;
    ASSERT_EQ(game.Data().OpenFile(0), -2);
    if (i == 7) {
      EXPECT_TRUE(log.Contains("removed the oldest kept-aside copy " + Dir() + "/mavelo_0.refused.xml"));
    }
  }
  const std::vector<std::string> kept = Aside("mavelo_0");
  ASSERT_EQ(kept.size(), 10u);
  // The ten newest refusals remain, each byte for byte; the older-scheme copies went first.
  for (const std::string& name : kept) EXPECT_EQ(name.find("refused-999"), std::string::npos) << name;
  for (size_t i = 2; i < refusedTexts.size(); ++i) {
    bool found = false;
    for (const std::string& name : kept) found = found || Read(Dir() + "/" + name) == refusedTexts[i];
    EXPECT_TRUE(found) << "refusal " << i;
  }
  EXPECT_EQ(Read(Dir() + "/mavelo_1.refused.xml"), "another slot");
}

TEST(StoredFilesStartUp, WhatKilledSavesLeftIsRemoved) {
  std::string slot, report;
  {
    GameDataFixture first;
    ASSERT_TRUE(first.Data().SaveAllData(3));
    slot = Read(storage::DataFolder() + "/mavelo_3.xml");
    report = Read(storage::DataFolder() + "/mavelo_resport_3.xml");
  }
  GameDataFixture game(false);
  const std::string dir = storage::DataFolder();
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_3.xml", slot));
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_resport_3.xml", report));
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_4.xml", slot));
  // Temporary files, and write twins cut short next to their whole files.
  const std::string leftovers[] = {"/mavelo_temp_0.xml.tmp-4242", "/mavelo_achieve_temp.xml.tmp-7",
                                   "/settings.xml.tmp-12", "/mavelo_temp_3.xml", "/mavelo_resport_temp_3.xml"};
  for (const std::string& f : leftovers) ASSERT_TRUE(storage::WriteText(dir + f, slot.substr(0, 200)));
  // Kept: other files. A broken twin without its file goes aside, bytes kept, out of the way.
  const std::string kept[] = {"/notes.tmp-x", "/.tmp-5"};
  for (const std::string& f : kept) ASSERT_TRUE(storage::WriteText(dir + f, "mine"));
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_temp_1.xml", "mine"));
  // A whole twin beside its file missed only its rename: it is the newest save.
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_4.xml", "older slot 4"));
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_temp_4.xml", slot));
  LogCapture log;
  game.Data().Init();
  for (const std::string& f : leftovers) EXPECT_FALSE(storage::Exists(dir + f)) << f;
  for (const std::string& f : kept) EXPECT_TRUE(storage::Exists(dir + f)) << f;
  EXPECT_FALSE(storage::Exists(dir + "/mavelo_temp_1.xml"));
  ASSERT_EQ(Aside("mavelo_temp_1").size(), 1u);
  EXPECT_EQ(Read(dir + "/" + Aside("mavelo_temp_1")[0]), "mine");
  EXPECT_EQ(Read(dir + "/mavelo_3.xml"), slot);
  EXPECT_EQ(Read(dir + "/mavelo_resport_3.xml"), report);
  EXPECT_FALSE(storage::Exists(dir + "/mavelo_temp_4.xml"));
  EXPECT_EQ(Read(dir + "/mavelo_4.xml"), slot);
  const std::vector<std::string> older = Aside("mavelo_4");
  ASSERT_EQ(older.size(), 1u);
  EXPECT_EQ(Read(dir + "/" + older[0]), "older slot 4");
  EXPECT_TRUE(log.Contains("took " + dir + "/mavelo_temp_4.xml as " + dir + "/mavelo_4.xml"));
  EXPECT_TRUE(log.Contains("removed " + dir + "/mavelo_temp_0.xml.tmp-4242"));
  EXPECT_TRUE(log.Contains("removed " + dir + "/mavelo_temp_3.xml, the unfinished write twin of"));
}

TEST_F(StoredFiles, ACorruptRecordOrReportFileIsKeptAside) {
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_achieve.xml", "<zorvik unlockindex=\"3\">cut"));
  EXPECT_EQ(game.Data().ChengJiuM()->Open(), -2);
  ASSERT_EQ(Aside("mavelo_achieve").size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + Aside("mavelo_achieve")[0]), "<zorvik unlockindex=\"3\">cut");
  game.Data().ChengJiuM()->Save();
  EXPECT_EQ(Read(Dir() + "/" + Aside("mavelo_achieve")[0]), "<zorvik unlockindex=\"3\">cut");

  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_resport_2.xml", "<zorvik><recordlist><r t=\"1\""));
  game.Data().RecordM()->Open(2);
  ASSERT_EQ(Aside("mavelo_resport_2").size(), 1u);
  EXPECT_FALSE(storage::Exists(Dir() + "/mavelo_resport_2.xml"));
}

TEST_F(StoredFiles, AReportWithBytesAfterItsEndIsKeptAside) {
  SaveSlot(1234);
  const std::string report = Read(Dir() + "/mavelo_resport_0.xml");
  for (const std::string& after : {std::string("\0\0", 2), std::string("\n"), std::string("<more/>")}) {
    SCOPED_TRACE(::testing::PrintToString(after));
    ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_resport_0.xml", report + after));
    game.Data().RecordM()->recordStrList.clear();
    LogCapture log;
    game.Data().RecordM()->Open(0);
    EXPECT_TRUE(game.Data().RecordM()->recordStrList.empty());
    EXPECT_TRUE(log.Contains("mavelo_resport_0.xml is not readable (bytes after its end)"));
    EXPECT_FALSE(storage::Exists(Dir() + "/mavelo_resport_0.xml"));
  }
  const std::vector<std::string> kept = Aside("mavelo_resport_0");
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const std::string& name) {
    return Read(Dir() + "/" + name) == report + std::string("\0\0", 2);
  }));
  // The file as the game writes it reads as before.
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_resport_0.xml", report));
  game.Data().RecordM()->Open(0);
  ASSERT_EQ(game.Data().RecordM()->recordStrList.size(), 1u);
}

TEST_F(StoredFiles, AClockOnceSetForwardNeverMakesTheNewestRefusalThePrunedOne) {
  const platform::sys::DateTime now = game.Clock().UtcNow();
  auto refuse = [&](int64_t money) {
    SaveSlot(money);
    Corrupt(Dir() + "/mavelo_0.xml");
    const std::string text = Read(Dir() + "/mavelo_0.xml");
    EXPECT_EQ(game.Data().OpenFile(0), -2);
    return text;
  };
  // The player once set the clock forward by a year, then back.
  game.Clock().SetUtcNow(now.AddSeconds(365 * 86400));
  const std::string future = refuse(500);
  game.Clock().SetUtcNow(now);
  std::vector<std::string> later;
  for (int i = 0; i < 10; ++i) {
    game.Clock().SetUtcNow(game.Clock().UtcNow().AddSeconds(i % 2));
    later.push_back(refuse(600 + i));
  }
  // The ten refusals after the one of the future stamp are the ten kept.
  std::vector<std::string> keptTexts;
  for (const std::string& name : Aside("mavelo_0")) keptTexts.push_back(Read(Dir() + "/" + name));
  ASSERT_EQ(keptTexts.size(), 10u);
  for (size_t i = 0; i < later.size(); ++i)
    EXPECT_NE(std::find(keptTexts.begin(), keptTexts.end(), later[i]), keptTexts.end()) << "refusal " << i;
  EXPECT_EQ(std::find(keptTexts.begin(), keptTexts.end(), future), keptTexts.end());
  // The next one goes on from the order on disk too.
  const std::string last = refuse(700);
  keptTexts.clear();
  for (const std::string& name : Aside("mavelo_0")) keptTexts.push_back(Read(Dir() + "/" + name));
  EXPECT_NE(std::find(keptTexts.begin(), keptTexts.end(), last), keptTexts.end());
  EXPECT_EQ(std::find(keptTexts.begin(), keptTexts.end(), later[0]), keptTexts.end());
}

// ---- Links and other entries planted in the data folder

bool IsPlainFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 0777;
}

class PlantedLinks : public StoredFiles {
 protected:
  void SetUp() override {
    ASSERT_TRUE(outsideFolder_.ok());
    outside_ = outsideFolder_.Path() + "/outside.txt";
    ASSERT_TRUE(storage::WriteText(outside_, "the player's own file"));
  }
  void Plant(const std::string& name) {
    ASSERT_EQ(::symlink(outside_.c_str(), (Dir() + "/" + name).c_str()), 0) << name;
  }
  kvtest::TempFolder outsideFolder_{"kv-outside"};
  std::string outside_;
};

TEST_F(PlantedLinks, EveryWriteCreatesAFreshOwnerOnlyFileAndLeavesTheLinkTargetAlone) {
  const std::string settings = Dir() + "/" + platform::prefs::kPrefsFileName;
  struct Case {
    std::string planted;  // the name a link is planted at
    std::string written;  // the file the write leaves in place
    std::function<void()> write;
  } cases[] = {
      {"mavelo_temp_0.xml", "mavelo_0.xml", [&] { ASSERT_TRUE(game.Data().SaveAllData(0)); }},
      {"mavelo_resport_temp_0.xml", "mavelo_resport_0.xml", [&] { ASSERT_TRUE(game.Data().SaveAllData(0)); }},
      {"mavelo_achieve_temp.xml", "mavelo_achieve.xml", [&] { ASSERT_TRUE(game.Data().SaveAllData(0)); }},
      {"mavelo_0.xml", "mavelo_0.xml", [&] { ASSERT_TRUE(game.Data().SaveAllData(0)); }},
      {std::string(platform::prefs::kPrefsFileName) + ".tmp-" + std::to_string(::getpid()),
       platform::prefs::kPrefsFileName,
       [&] {
         platform::prefs::FilePrefs prefs(settings);
         prefs.SetInt("bgmset", 1);
         ASSERT_TRUE(prefs.LastWriteOk());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    SaveSlot(100);  // the files there before
    ASSERT_TRUE(storage::WriteText(settings, "<prefs>\n</prefs>\n"));
    ASSERT_TRUE(storage::Delete(Dir() + "/" + c.planted));
    Plant(c.planted);
    c.write();
    EXPECT_EQ(Read(outside_), "the player's own file");
    EXPECT_TRUE(IsPlainFile(Dir() + "/" + c.written));
    EXPECT_EQ(ModeOf(Dir() + "/" + c.written), 0600u);
    EXPECT_FALSE(storage::Exists(Dir() + "/" + c.planted) && !IsPlainFile(Dir() + "/" + c.planted));
  }
  EXPECT_EQ(game.Data().OpenFile(0), 0);
}

TEST_F(PlantedLinks, AStoredFileThatIsALinkIsRefusedNotReadThrough) {
  // Each link leads to a whole file of another game.
  SaveSlot(4242);
  game.Data().ChengJiuM()->UnlockIndex = 3;
  game.Data().ChengJiuM()->Save();
  const std::string settings = Dir() + "/" + platform::prefs::kPrefsFileName;
  GameDataManager& d = game.Data();
  struct Case {
    std::string name;
    std::string whole;
    std::function<bool()> readThrough;  // true when the file behind the link was used
  } cases[] = {
      {"mavelo_0.xml", Read(Dir() + "/mavelo_0.xml"),
       [&] { return d.OpenFile(0) != -2 || d.CompanyM()->GetMoney() != 5; }},
      {"mavelo_resport_1.xml", Read(Dir() + "/mavelo_resport_0.xml"),
       [&] {
         d.RecordM()->Open(1);
         return !d.RecordM()->recordStrList.empty();
       }},
      {"mavelo_achieve.xml", Read(Dir() + "/mavelo_achieve.xml"),
       [&] { return d.ChengJiuM()->Open() != -2 || d.ChengJiuM()->UnlockIndex != 0; }},
      {platform::prefs::kPrefsFileName, "<prefs>\n<int key=\"bgmset\" value=\"0\"/>\n</prefs>\n",
       [&] { return platform::prefs::FilePrefs(settings).GetInt("bgmset", 7) != 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.NewGame();
    d.CompanyM()->SetMoney(5);
    d.RecordM()->recordStrList.clear();
    d.ChengJiuM()->UnlockIndex = 0;
    ASSERT_TRUE(storage::WriteText(outside_, c.whole));
    ASSERT_TRUE(storage::Delete(Dir() + "/" + c.name));
    Plant(c.name);
    LogCapture log;
    EXPECT_FALSE(c.readThrough());
    EXPECT_TRUE(log.Contains(Dir() + "/" + c.name + " is a link; it is not followed"));
    EXPECT_EQ(Read(outside_), c.whole);
  }
  // The refused slot link went aside as a link; the next save writes a file of its own.
  ASSERT_EQ(Aside("mavelo_0").size(), 1u);
  d.NewGame();
  ASSERT_TRUE(d.SaveAllData(0));
  EXPECT_TRUE(IsPlainFile(Dir() + "/mavelo_0.xml"));
  platform::prefs::FilePrefs prefs(settings);
  prefs.SetInt("btnset", 1);
  EXPECT_TRUE(IsPlainFile(settings));
  EXPECT_EQ(Read(outside_), cases[3].whole);
}

TEST_F(StoredFiles, APipeAtTheSlotNameIsRefusedWithoutWaitingOnIt) {
  ASSERT_EQ(::mkfifo((Dir() + "/mavelo_0.xml").c_str(), 0600), 0);
  LogCapture log;
  ::alarm(30);  // a read that waits on the pipe ends the test run instead of hanging it
  EXPECT_EQ(game.Data().OpenFile(0), -2);
  ::alarm(0);
  EXPECT_TRUE(log.Contains(Dir() + "/mavelo_0.xml is not a plain file"));
  EXPECT_TRUE(log.Contains("mavelo_0.xml refused (unreadable); moved aside to"));
  EXPECT_FALSE(storage::Exists(Dir() + "/mavelo_0.xml"));
  game.Data().NewGame();
  ASSERT_TRUE(game.Data().SaveAllData(0));
  EXPECT_EQ(game.Data().OpenFile(0), 0);
}

// ---- Something in the way of a kept-aside name, of a stored name; files too large to read

TEST_F(StoredFiles, AFolderAtTheStampedNameIsPassedOverAndTheRefusedBytesAreKept) {
  SaveSlot(1234);
  Corrupt(Dir() + "/mavelo_0.xml");
  const std::string refused = Read(Dir() + "/mavelo_0.xml");
  const std::string stamp = game.Clock().UtcNow().Format("yyyyMMdd-HHmmss");
  ASSERT_TRUE(storage::CreateFolder(Dir() + "/mavelo_0.refused-" + stamp + ".xml"));

  LogCapture log;
  EXPECT_EQ(game.Data().OpenFile(0), -2);
  EXPECT_TRUE(log.Contains("moved aside to " + Dir() + "/mavelo_0.refused-" + stamp + "-2.xml"));
  game.Data().NewGame();
  ASSERT_TRUE(game.Data().SaveAllData(0));
  EXPECT_EQ(Read(Dir() + "/mavelo_0.refused-" + stamp + "-2.xml"), refused);
  EXPECT_NE(Read(Dir() + "/mavelo_0.xml"), refused);
}

TEST_F(StoredFiles, ARefusedFileThatCannotBeMovedIsNeverWrittenOver) {
  SaveSlot(1234);
  Corrupt(Dir() + "/mavelo_0.xml");
  const std::string refused = Read(Dir() + "/mavelo_0.xml");
  const std::string report = Read(Dir() + "/mavelo_resport_0.xml");
  ASSERT_TRUE(storage::WriteText(Dir() + "/mavelo_achieve.xml", "<zorvik cut"));
  const std::string settings = Dir() + "/" + platform::prefs::kPrefsFileName;
  ASSERT_TRUE(storage::WriteText(settings, "<prefs"));
  storage::FailNextReplacesForTest(5, 1000);  // every move fails
  platform::prefs::FilePrefs prefs(settings);
  prefs.SetInt("bgmset", 1);
  EXPECT_FALSE(prefs.LastWriteOk());
  EXPECT_EQ(Read(settings), "<prefs");
  {
    LogCapture log;
    EXPECT_EQ(game.Data().OpenFile(0), -2);
    EXPECT_TRUE(log.Contains("mavelo_0.xml refused (digest does not match); it could not be moved aside"));
    EXPECT_EQ(game.Data().ChengJiuM()->Open(), -2);
    game.Data().NewGame();
    game.Data().RecordM()->recordStrList.clear();
    EXPECT_FALSE(game.Data().SaveAllData(0));
    EXPECT_TRUE(log.Contains("slot 0 could not be saved; the old slot file is kept"));
    EXPECT_TRUE(log.Contains("report file of slot 0 could not be saved"));
  }
  EXPECT_EQ(Read(Dir() + "/mavelo_0.xml"), refused);
  EXPECT_EQ(Read(Dir() + "/mavelo_resport_0.xml"), report);
  EXPECT_EQ(Read(Dir() + "/mavelo_achieve.xml"), "<zorvik cut");
  EXPECT_TRUE(Aside("mavelo_0").empty());

  // Once the files can be moved, the next save moves them aside first.
  storage::FailNextReplacesForTest(5, 0);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  ASSERT_EQ(Aside("mavelo_0").size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + Aside("mavelo_0")[0]), refused);
  ASSERT_EQ(Aside("mavelo_resport_0").size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + Aside("mavelo_resport_0")[0]), report);
  ASSERT_EQ(Aside("mavelo_achieve").size(), 1u);
  EXPECT_EQ(game.Data().OpenFile(0), 0);
  prefs.SetInt("bgmset", 2);
  EXPECT_TRUE(prefs.LastWriteOk());
  ASSERT_EQ(Aside("settings").size(), 1u);
  EXPECT_EQ(Read(Dir() + "/" + Aside("settings")[0]), "<prefs");
  EXPECT_EQ(platform::prefs::FilePrefs(settings).GetInt("bgmset"), 2);
}

bool AnythingAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Makes something that is not a plain file at `path`: a folder, a pipe or a socket.
void PlantEntry(const std::string& kind, const std::string& path) {
  if (kind == "folder") {
    ASSERT_TRUE(storage::CreateFolder(path + "/inside"));
  } else if (kind == "pipe") {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  } else {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::copy(path.begin(), path.end(), addr.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << path;
    ::close(fd);
  }
}

TEST(StoredFilesStartUp, AnEntryThatIsNotAPlainFileAtAStoredNameIsMovedAsideAndSavingWorks) {
  const std::string names[] = {
      "mavelo_0.xml",       "mavelo_temp_0.xml",       "mavelo_resport_0.xml",         "mavelo_resport_temp_0.xml",
      "mavelo_achieve.xml", "mavelo_achieve_temp.xml", platform::prefs::kPrefsFileName};
  for (const char* kind : {"folder", "pipe", "socket"}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(kind) + " at " + name);
      GameDataFixture game(false);
      const std::string dir = storage::DataFolder();
      PlantEntry(kind, dir + "/" + name);
      LogCapture log;
      ::alarm(30);  // a read that waits on a pipe ends the run instead of hanging it
      platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
      game.Data().Init();
      ::alarm(0);
      EXPECT_FALSE(AnythingAt(dir + "/" + name));
      EXPECT_TRUE(log.Contains("moved aside to " + dir + "/" + name.substr(0, name.size() - 4) + ".refused-"));
      game.Data().CompanyM()->SetMoney(77);
      ASSERT_TRUE(game.Data().SaveAllData(0));
      game.Data().ChengJiuM()->Save();
      EXPECT_TRUE(game.Data().ChengJiuM()->LastSaveOk());
      prefs.SetInt("bgmset", 1);
      EXPECT_TRUE(prefs.LastWriteOk());
      game.Restart();
      ASSERT_EQ(game.Data().OpenFile(0), 0);
      EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 77);
    }
  }
}

TEST(StoredFilesStartUp, AFileLargerThanAnyTheGameWritesIsKeptAsideUnread) {
  const std::string names[] = {
      "mavelo_0.xml",       "mavelo_temp_0.xml",       "mavelo_resport_0.xml",         "mavelo_resport_temp_0.xml",
      "mavelo_achieve.xml", "mavelo_achieve_temp.xml", platform::prefs::kPrefsFileName};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    GameDataFixture game(false);
    const std::string dir = storage::DataFolder();
    // 64 GB with no block written: reading it whole would take 64 GB of memory.
    const int fd = ::open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{64} << 30), 0);
    ::close(fd);
    LogCapture log;
    platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
    game.Data().Init();
    game.Data().ChengJiuM()->Open();
    EXPECT_NE(game.Data().OpenFile(0), 0);
    EXPECT_TRUE(log.Contains(dir + "/" + name + " holds 68719476736 bytes, more than the 16777216"));
    EXPECT_FALSE(AnythingAt(dir + "/" + name));
    const std::vector<std::string> kept = Aside(name.substr(0, name.size() - 4));
    ASSERT_EQ(kept.size(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/" + kept[0]).c_str(), &st), 0);
    EXPECT_EQ(st.st_size, off_t{64} << 30);
    game.Data().NewGame();
    ASSERT_TRUE(game.Data().SaveAllData(0));
    prefs.SetInt("bgmset", 1);
    EXPECT_TRUE(prefs.LastWriteOk());
  }
}

TEST_F(StoredFiles, KeptCopiesWithLongCountersArePrunedAndFollowedInOrder) {
  // Copies whose counters have more digits than any 64-bit number, under both schemes.
  const std::string stamp = game.Clock().UtcNow().AddSeconds(3600).Format("yyyyMMdd-HHmmss");
  std::vector<std::string> planted = {"mavelo_0.refused-12345678901.xml",
                                      "mavelo_0.refused-123456789012345678901234.xml"};
  for (int i = 0; i < 9; ++i) planted.push_back("mavelo_0.refused-" + stamp + "-" + std::string(12 + i, '9') + ".xml");
  for (const std::string& name : planted) ASSERT_TRUE(storage::WriteText(Dir() + "/" + name, name));
  SaveSlot(1234);
  Corrupt(Dir() + "/mavelo_0.xml");
  const std::string refused = Read(Dir() + "/mavelo_0.xml");
  LogCapture log;
  EXPECT_EQ(game.Data().OpenFile(0), -2);
  // The newest copy is the stamp of the future with the counter after the longest one.
  const std::string newest = "mavelo_0.refused-" + stamp + "-1" + std::string(20, '0') + ".xml";
  EXPECT_EQ(Read(Dir() + "/" + newest), refused);
  // Ten remain: the two of the older scheme, the oldest, went.
  const std::vector<std::string> kept = Aside("mavelo_0");
  EXPECT_EQ(kept.size(), 10u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(storage::Exists(Dir() + "/" + planted[i])) << planted[i];
    EXPECT_TRUE(log.Contains("removed the oldest kept-aside copy " + Dir() + "/" + planted[i]));
  }
  for (size_t i = 2; i < planted.size(); ++i) EXPECT_TRUE(storage::Exists(Dir() + "/" + planted[i])) << planted[i];
}

// ---- A process killed at every file step

// The files of the data folder by name.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  for (const std::string& name : storage::ListFiles(storage::DataFolder()))
    files[name] = Read(storage::DataFolder() + "/" + name);
  return files;
}

void Restore(const std::map<std::string, std::string>& files) {
  for (const std::string& name : storage::ListFiles(storage::DataFolder()))
    ASSERT_TRUE(storage::Delete(storage::DataFolder() + "/" + name));
  for (const auto& [name, text] : files) ASSERT_TRUE(storage::WriteText(storage::DataFolder() + "/" + name, text));
}

// Runs `work` in a child process that ends at once, as a kill would (no clean-up, nothing
// flushed beyond what the steps did), just before file step `stopAt` (1 = the first). With
// `stopAt` 0 the child runs `work` to its end. Answers the steps the child began, as
// "<step> <path>".
std::vector<std::string> RunKilledAt(int stopAt, const std::function<void()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    int steps = 0;
    storage::SetFileStepHookForTest([&](std::string_view step, const std::string& path) {
      if (++steps == stopAt) ::_exit(0);
      const std::string line = std::string(step) + " " + path + "\n";
      if (::write(fds[1], line.data(), line.size()) < 0) ::_exit(2);
    });
    work();
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child of step " << stopAt;
  std::vector<std::string> steps;
  for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1)
    steps.push_back(out.substr(at, nl - at));
  return steps;
}

// Every report line in the data folder: the report file's and its kept-aside copies'.
std::string AllReportText() {
  std::string all;
  for (const std::string& name : storage::ListFiles(storage::DataFolder()))
    if (name.rfind("mavelo_resport_0", 0) == 0) all += Read(storage::DataFolder() + "/" + name);
  return all;
}

// The trace of a child killed before step `stop` of `steps` (one past the last: after them).
std::string KilledBefore(size_t stop, const std::vector<std::string>& steps) {
  return "killed before step " + std::to_string(stop) +
         (stop <= steps.size() ? ": " + steps[stop - 1] : std::string(": after the last step"));
}

size_t IndexOf(const std::vector<std::string>& steps, const std::string& step) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i] == step) return i;
  ADD_FAILURE() << "no step " << step;
  return steps.size();
}

TEST(StoredFilesKilled, TheNextStartLoadsTheNewestWholeSaveAfterAKillAtAnyStepOfASave) {
  GameDataFixture game;
  const std::string dir = storage::DataFolder();
  game.Data().CompanyM()->SetMoney(1111);
  game.Data().RecordM()->AddRecord("line of the older save", 0);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  const std::map<std::string, std::string> older = Snapshot();
  // In memory: the game a day later, with one more report line.
  auto playOn = [&] {
    game.Restart();
    ASSERT_EQ(game.Data().OpenFile(0), 0);
    game.Data().CompanyM()->SetMoney(2222);
    game.Data().RecordM()->AddRecord("line of the newer save", 0);
    game.Data().ChengJiuM()->UnlockIndex = 2;
  };
  auto save = [&] { game.Data().SaveAllData(0); };

  playOn();
  const std::vector<std::string> steps = RunKilledAt(0, save);
  ASSERT_GE(steps.size(), 21u);
  // The newer text is whole on disk once its twin is written.
  const size_t slotWritten = IndexOf(steps, "write " + dir + "/mavelo_temp_0.xml") + 1;
  const size_t reportWritten = IndexOf(steps, "write " + dir + "/mavelo_resport_temp_0.xml") + 1;
  const size_t recordWritten = IndexOf(steps, "write " + dir + "/mavelo_achieve_temp.xml") + 1;
  for (size_t stop = 1; stop <= steps.size() + 1; ++stop) {
    SCOPED_TRACE(KilledBefore(stop, steps));
    Restore(older);
    playOn();
    RunKilledAt(static_cast<int>(stop), save);

    game.Restart();
    ASSERT_EQ(game.Data().OpenFile(0), 0);
    EXPECT_EQ(game.Data().CompanyM()->GetMoney(), stop > slotWritten ? 2222 : 1111);
    std::vector<std::string> lines;
    for (const auto& r : game.Data().RecordM()->GetRecordStr()) lines.push_back(r.showtext);
    std::vector<std::string> expected = {"line of the older save"};
    if (stop > reportWritten) expected.push_back("line of the newer save");
    EXPECT_EQ(lines, expected);
    game.Data().ChengJiuM()->Open();
    EXPECT_EQ(game.Data().ChengJiuM()->UnlockIndex, stop > recordWritten ? 2 : 0);
    for (const std::string& name : storage::ListFiles(dir)) EXPECT_EQ(name.find("temp"), std::string::npos) << name;
  }
}

TEST(StoredFilesKilled, AKillAtAnyStepOfARefusalLosesNoReportLine) {
  GameDataFixture game;
  game.Data().CompanyM()->SetMoney(1234);
  game.Data().RecordM()->AddRecord("line of the refused game", 0);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  {
    std::string slot = Read(storage::DataFolder() + "/mavelo_0.xml");
    slot.replace(slot.find("money=\""), 7, "money=\"9");
    ASSERT_TRUE(storage::WriteText(storage::DataFolder() + "/mavelo_0.xml", slot));
  }
  const std::map<std::string, std::string> before = Snapshot();
  // What the load screen does with a slot: load it, or start a new game that is then saved.
  auto playSlot = [&] {
    if (game.Data().OpenFile(0) != 0) game.Data().NewGame();
    game.Data().SaveAllData(0);
  };

  game.Restart();
  const std::vector<std::string> steps = RunKilledAt(0, playSlot);
  ASSERT_GE(steps.size(), 4u);
  for (size_t stop = 1; stop <= steps.size(); ++stop) {
    SCOPED_TRACE("killed before step " + std::to_string(stop) + ": " + steps[stop - 1]);
    Restore(before);
    game.Restart();
    RunKilledAt(static_cast<int>(stop), playSlot);

    game.Restart();
    playSlot();
    EXPECT_NE(AllReportText().find("line of the refused game"), std::string::npos);
  }
}

size_t IndexStartingWith(const std::vector<std::string>& steps, const std::string& prefix) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].rfind(prefix, 0) == 0) return i;
  ADD_FAILURE() << "no step starting with " << prefix;
  return steps.size();
}

TEST(StoredFilesKilled, AFirstSaveBesideABrokenTwinIsLoadedOnceItWasWholeOnDisk) {
  GameDataFixture game;
  const std::string dir = storage::DataFolder();
  // What a kill in the first save of a new game leaves: half a twin, no slot file yet. The
  // game running now saw it too late for its start (it was left there while it ran).
  const std::map<std::string, std::string> broken = {{"mavelo_temp_0.xml", "<zorvik day=\"1\" half"}};
  auto firstSave = [&] {
    game.Data().NewGame();
    game.Data().CompanyM()->SetMoney(3333);
    game.Data().SaveAllData(0);
  };

  Restore(broken);
  const std::vector<std::string> steps = RunKilledAt(0, firstSave);
  // The new text is written beside the broken twin, then renamed over it and into place.
  const size_t slotWritten = IndexStartingWith(steps, "write " + dir + "/mavelo_temp_0.xml.tmp-") + 1;
  ASSERT_LT(slotWritten, steps.size());
  for (size_t stop = 1; stop <= steps.size() + 1; ++stop) {
    SCOPED_TRACE(KilledBefore(stop, steps));
    game.Restart();
    Restore(broken);
    RunKilledAt(static_cast<int>(stop), firstSave);

    game.Restart();
    if (stop > slotWritten) {
      ASSERT_EQ(game.Data().OpenFile(0), 0);
      EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 3333);
    } else {
      EXPECT_NE(game.Data().OpenFile(0), 0);
    }
    // Nothing of a killed save stays in the way of the next one.
    for (const std::string& name : storage::ListFiles(dir)) {
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
      EXPECT_NE(name, "mavelo_temp_0.xml");
    }
    game.Data().NewGame();
    EXPECT_TRUE(game.Data().SaveAllData(0));
  }
}

TEST(StoredFilesKilled, TheNextStartReadsTheNewestWholeSettingsAfterAKillAtAnyStepOfAChange) {
  GameDataFixture game;
  const std::string settings = storage::DataFolder() + "/" + platform::prefs::kPrefsFileName;
  const std::map<std::string, std::string> older = {
      {platform::prefs::kPrefsFileName, "<prefs>\n<int key=\"bgmset\" value=\"0\"/>\n</prefs>\n"}};
  auto change = [&] {
    platform::prefs::FilePrefs prefs(settings);
    prefs.SetInt("bgmset", 1);
  };
  Restore(older);
  const std::vector<std::string> steps = RunKilledAt(0, change);
  const size_t written = IndexStartingWith(steps, "write " + settings + ".tmp-") + 1;
  ASSERT_LT(written, steps.size());
  for (size_t stop = 1; stop <= steps.size() + 1; ++stop) {
    SCOPED_TRACE(KilledBefore(stop, steps));
    Restore(older);
    RunKilledAt(static_cast<int>(stop), change);
    platform::prefs::FilePrefs next(settings);
    EXPECT_EQ(next.GetInt("bgmset", 7), stop > written ? 1 : 0);
    for (const std::string& name : storage::ListFiles(storage::DataFolder()))
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

// ---- Copies start-up finds: taken only when whole to their loader, and never older over newer

// One kind of stored file: its name, the left-over copy of a change cut off before its rename,
// and the game's own ways to change it and to read it back.
struct StoredKind {
  std::string file;
  std::string leftover;
  std::function<void(GameDataFixture&, platform::prefs::FilePrefs&, int)> save;
  std::function<int(GameDataFixture&)> load;  // -1 when nothing was loaded
};

std::vector<StoredKind> StoredKinds() {
  const std::string settingsName = platform::prefs::kPrefsFileName;
  auto settings = [] { return storage::DataFolder() + "/" + platform::prefs::kPrefsFileName; };
  return {
      {"mavelo_0.xml", "mavelo_temp_0.xml.tmp-4242",
       [](GameDataFixture& g, platform::prefs::FilePrefs&, int v) {
         g.Data().CompanyM()->SetMoney(v);
         g.Data().SaveAllData(0);
       },
       [](GameDataFixture& g) {
         return g.Data().OpenFile(0) == 0 ? static_cast<int>(g.Data().CompanyM()->GetMoney()) : -1;
       }},
      {"mavelo_resport_0.xml", "mavelo_resport_temp_0.xml.tmp-4242",
       [](GameDataFixture& g, platform::prefs::FilePrefs&, int v) {
         g.Data().RecordM()->recordStrList = {{std::to_string(v), 0}};
         g.Data().SaveAllData(0);
       },
       [](GameDataFixture& g) {
         g.Data().RecordM()->recordStrList.clear();
         g.Data().RecordM()->Open(0);
         const auto& lines = g.Data().RecordM()->GetRecordStr();
         return lines.size() == 1 ? std::stoi(lines[0].showtext) : -1;
       }},
      {"mavelo_achieve.xml", "mavelo_achieve_temp.xml.tmp-4242",
       [](GameDataFixture& g, platform::prefs::FilePrefs&, int v) {
         g.Data().ChengJiuM()->UnlockIndex = v;
         g.Data().ChengJiuM()->Save();
       },
       [](GameDataFixture& g) {
         g.Data().ChengJiuM()->UnlockIndex = 0;
         return g.Data().ChengJiuM()->Open() == 0 ? g.Data().ChengJiuM()->UnlockIndex : -1;
       }},
      {settingsName, settingsName + ".tmp-4242",
       [](GameDataFixture&, platform::prefs::FilePrefs& prefs, int v) { prefs.SetInt("bgmset", v); },
       [settings](GameDataFixture&) { return platform::prefs::FilePrefs(settings()).GetInt("bgmset", -1); }},
  };
}

// The data folder as a start finds it: `kind`'s file saved with `older`, and its left-over
// copy holding the newer save `newer`, whole.
struct LeftoverFolder {
  std::map<std::string, std::string> files;
  std::string olderText;
  std::string newerText;
};

LeftoverFolder MakeLeftoverFolder(GameDataFixture& game, const StoredKind& kind, int older, int newer) {
  const std::string dir = storage::DataFolder();
  platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
  LeftoverFolder f;
  kind.save(game, prefs, newer);
  f.newerText = Read(dir + "/" + kind.file);
  kind.save(game, prefs, older);
  f.olderText = Read(dir + "/" + kind.file);
  f.files = Snapshot();
  f.files[kind.leftover] = f.newerText;
  return f;
}

// True when a kept-aside copy in the data folder holds `text`.
// Restarts the game with the first move of `path` answering EIO (the moves behind it too).
void RestartWithTheFirstMoveOfFailing(GameDataFixture& game, const std::string& path) {
  bool failing = true;
  storage::SetFileStepHookForTest([&](std::string_view step, const std::string& p) {
    if (step == "move" && p == path && std::exchange(failing, false)) storage::FailNextReplacesForTest(5, 1);
  });
  game.Restart();
  storage::SetFileStepHookForTest({});
}

bool KeptAside(const std::string& text) {
  for (const auto& [name, bytes] : Snapshot())
    if (name.find(".refused") != std::string::npos && bytes == text) return true;
  return false;
}

TEST(StoredFilesStartUp, AWholeCopyTakenAtStartKeepsTheFileItReplacesAside) {
  for (const StoredKind& kind : StoredKinds()) {
    SCOPED_TRACE(kind.leftover);
    GameDataFixture game;
    const LeftoverFolder folder = MakeLeftoverFolder(game, kind, 1, 3);
    Restore(folder.files);
    platform::prefs::FilePrefs prefs(storage::DataFolder() + "/" + platform::prefs::kPrefsFileName);
    game.Restart();
    EXPECT_EQ(kind.load(game), 3);
    EXPECT_TRUE(KeptAside(folder.olderText));
    EXPECT_FALSE(AnythingAt(storage::DataFolder() + "/" + kind.leftover));
  }
}

TEST(StoredFilesStartUp, ACopyWhoseMoveFailedAtStartIsKeptAsideBeforeTheNextSaveOfItsFile) {
  for (const StoredKind& kind : StoredKinds()) {
    for (const bool failsAtTheSaveToo : {false, true}) {
      SCOPED_TRACE(kind.leftover + (failsAtTheSaveToo ? ", moves failing at the save too" : ""));
      GameDataFixture game;
      const std::string dir = storage::DataFolder();
      const std::string leftover = dir + "/" + kind.leftover;
      const LeftoverFolder folder = MakeLeftoverFolder(game, kind, 1, 2);
      Restore(folder.files);

      // A start at which the copy's rename answers EIO once (or every time, until the save).
      bool failing = true;
      storage::SetFileStepHookForTest([&](std::string_view step, const std::string& path) {
        if (step == "move" && path == leftover && failing) {
          storage::FailNextReplacesForTest(5, 1);
          failing = failsAtTheSaveToo;
        }
      });
      platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
      game.Restart();
      EXPECT_TRUE(AnythingAt(leftover));
      EXPECT_EQ(kind.load(game), 1);

      // The game plays on and saves.
      {
        LogCapture log;
        if (failsAtTheSaveToo) {
          // Not saved while the copy stands: the next start would take it over the save.
          kind.save(game, prefs, 3);
          EXPECT_EQ(Read(dir + "/" + kind.file), folder.olderText);
          EXPECT_TRUE(log.Contains("a copy of it that start-up could not settle, could not be moved aside"));
          failing = false;
        }
        kind.save(game, prefs, 4);
        EXPECT_TRUE(log.Contains(leftover + ", a copy of"));
      }
      storage::SetFileStepHookForTest({});
      storage::FailNextReplacesForTest(5, 0);
      EXPECT_FALSE(AnythingAt(leftover));
      EXPECT_TRUE(KeptAside(folder.newerText));

      // A normal start loads what the game saved.
      platform::prefs::FilePrefs next(dir + "/" + platform::prefs::kPrefsFileName);
      game.Restart();
      EXPECT_EQ(kind.load(game), 4);
      EXPECT_TRUE(KeptAside(folder.newerText));
    }
  }
}

TEST(StoredFilesStartUp, ATwinMovedAsideForACopyThatCannotFollowIsPutBackAndLoaded) {
  // A first save through the twin, cut off before its copy's rename: the twin, whole, is the
  // only slot file, and its copy is newer.
  GameDataFixture game;
  const std::string dir = storage::DataFolder();
  const std::string copy = dir + "/mavelo_temp_0.xml.tmp-4242";
  game.Data().CompanyM()->SetMoney(2);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  const std::string newer = Read(dir + "/mavelo_0.xml");
  game.Data().CompanyM()->SetMoney(1);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  std::map<std::string, std::string> files = Snapshot();
  files["mavelo_temp_0.xml"] = files["mavelo_0.xml"];
  files.erase("mavelo_0.xml");
  files["mavelo_temp_0.xml.tmp-4242"] = newer;
  Restore(files);

  RestartWithTheFirstMoveOfFailing(game, copy);
  // The older game is played rather than a new one; the copy goes aside at its first save.
  ASSERT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 1);
  game.Data().CompanyM()->SetMoney(4);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  EXPECT_TRUE(KeptAside(newer));
  game.Restart();
  ASSERT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 4);
}

TEST(StoredFilesStartUp, AWholeTwinLeftBesideItsFileGoesAsideBeforeTheNextSave) {
  GameDataFixture game;
  const std::string dir = storage::DataFolder();
  const std::string slot = dir + "/mavelo_0.xml";
  game.Data().CompanyM()->SetMoney(2);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  const std::string twin = Read(slot);
  game.Data().CompanyM()->SetMoney(1);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  const std::string older = Read(slot);
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_temp_0.xml", twin));

  // The slot file cannot be moved aside at start: the twin stays beside it.
  RestartWithTheFirstMoveOfFailing(game, slot);
  ASSERT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 1);
  game.Data().CompanyM()->SetMoney(4);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  // Neither the file nor the twin is written over: both are kept.
  EXPECT_TRUE(KeptAside(twin));
  EXPECT_TRUE(KeptAside(older));
  game.Restart();
  ASSERT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 4);
}

// Signs a slot text again after an edit, as the game does.
std::string Signed(std::string text, const std::string& from, const std::string& to) {
  std::string body = text.substr(0, text.size() - StoredFile::kTailLength);
  body.replace(body.find(from), from.size(), to);
  return body + "<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>\n</zorvik>";
}

TEST(StoredFilesStartUp, ATwinItsLoaderWouldRefuseIsNeverTakenOverAGoodFile) {
  GameDataFixture game;
  const std::string dir = storage::DataFolder();
  game.Data().CompanyM()->SetMoney(5150);
  game.Data().RecordM()->AddRecord("line of the good report", 0);
  ASSERT_TRUE(game.Data().SaveAllData(0));
  const std::string slot = Read(dir + "/mavelo_0.xml");
  const std::string report = Read(dir + "/mavelo_resport_0.xml");
  ASSERT_EQ(Signed(slot, "money", "money"), slot);
  const std::map<std::string, std::string> good = Snapshot();
  const struct {
    std::string what;
    std::string twin;
    std::string text;
  } cases[] = {
      {"a newline after the end", "mavelo_resport_temp_0.xml", report + "\n"},
      {"an element after the end", "mavelo_resport_temp_0.xml", report + "<more/>"},
      {"day 2", "mavelo_temp_0.xml", Signed(slot, " day=\"1\"", " day=\"2\"")},
      {"another game", "mavelo_temp_0.xml", Signed(slot, "gamename=\"mavelo\"", "gamename=\"other\"")},
      {"a seed that is no number", "mavelo_temp_0.xml", Signed(slot, "gameinitseed=\"", "gameinitseed=\"x")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.twin + " with " + c.what);
    std::map<std::string, std::string> files = good;
    files[c.twin] = c.text;
    Restore(files);
    game.Restart();
    EXPECT_EQ(game.Data().OpenFile(0), 0);
    EXPECT_EQ(game.Data().CompanyM()->GetMoney(), 5150);
    std::vector<std::string> lines;
    for (const auto& r : game.Data().RecordM()->GetRecordStr()) lines.push_back(r.showtext);
    EXPECT_EQ(lines, std::vector<std::string>{"line of the good report"});
    EXPECT_EQ(Read(dir + "/mavelo_0.xml"), slot);
    EXPECT_EQ(Read(dir + "/mavelo_resport_0.xml"), report);
    EXPECT_FALSE(AnythingAt(dir + "/" + c.twin));
  }
}

TEST(StoredFilesStartUp, AnEntryThatIsNotAPlainFileAtATemporaryNameIsMovedAsideOnce) {
  // The temporary names of a twin, of the settings file and of a name the game no longer writes.
  const std::pair<std::string, std::string> names[] = {
      {"mavelo_temp_0.xml.tmp-77", "mavelo_temp_0"},
      {std::string(platform::prefs::kPrefsFileName) + ".tmp-78", "settings"},
      {"mavelo_0.xml.tmp-79", "mavelo_0"},
  };
  for (const char* kind : {"folder", "pipe"}) {
    for (const auto& [name, keptAs] : names) {
      SCOPED_TRACE(std::string(kind) + " at " + name);
      GameDataFixture game(false);
      const std::string dir = storage::DataFolder();
      PlantEntry(kind, dir + "/" + name);
      ::alarm(30);  // a read that waits on a pipe ends the run instead of hanging it
      {
        LogCapture log;
        platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
        game.Data().Init();
        EXPECT_TRUE(log.Contains("moved aside to " + dir + "/" + keptAs + ".refused-"));
      }
      EXPECT_FALSE(AnythingAt(dir + "/" + name));
      // Kept as it was: a folder with what is in it.
      const std::string stamp = game.Clock().UtcNow().Format("yyyyMMdd-HHmmss");
      const std::string aside = dir + "/" + keptAs + ".refused-" + stamp + ".xml";
      EXPECT_TRUE(std::string(kind) == "folder" ? AnythingAt(aside + "/inside") : AnythingAt(aside));
      // The next start finds nothing to say.
      LogCapture log;
      platform::prefs::FilePrefs prefs(dir + "/" + platform::prefs::kPrefsFileName);
      game.Restart();
      ::alarm(0);
      for (const auto& line : log.Lines()) EXPECT_NE(line.level, platform::sys::LogLevel::Error) << line.text;
      ASSERT_TRUE(game.Data().SaveAllData(0));
      prefs.SetInt("bgmset", 1);
      EXPECT_TRUE(prefs.LastWriteOk());
    }
  }
}

}  // namespace
