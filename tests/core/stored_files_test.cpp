// Refused and left-over files on a real data folder: a refused slot takes its report file
// aside, a whole write twin is loaded instead of a refused file, kept-aside names never
// collide and at most ten remain per file, start-up removes the temporary files of killed
// saves, a corrupt record file is kept aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChengJiuManager.h"
#include "core/GameDataManager.h"
#include "core/RecordManager.h"
#include "core/StrHadle.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "tests/support/GameDataFixture.h"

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
  // Kept: other files, a twin without its file (maybe the only copy), a whole twin.
  const std::string kept[] = {"/notes.tmp-x", "/.tmp-5", "/mavelo_temp_1.xml", "/mavelo_temp_4.xml"};
  for (const std::string& f : kept) ASSERT_TRUE(storage::WriteText(dir + f, f == "/mavelo_temp_4.xml" ? slot : "mine"));
  LogCapture log;
  game.Data().Init();
  for (const std::string& f : leftovers) EXPECT_FALSE(storage::Exists(dir + f)) << f;
  for (const std::string& f : kept) EXPECT_TRUE(storage::Exists(dir + f)) << f;
  EXPECT_EQ(Read(dir + "/mavelo_3.xml"), slot);
  EXPECT_EQ(Read(dir + "/mavelo_resport_3.xml"), report);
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

}  // namespace
