// Slot files: exact container text, save -> load round trip of every section, the tamper
// table, the write twin after a crash, failed writes, slot entries, deletion and the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/FileCellInfo.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/StrHadle.h"
#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleManager.h"
#include "tests/support/GameDataFill.h"
#include "tests/support/GameDataFixture.h"

namespace storage = platform::storage;

namespace {

// A file that cannot be read compares as a visible placeholder, so the expectation that follows
// fails with a message instead of the test stopping on an empty optional.
std::string ReadFile(const std::string& path) { return storage::ReadText(path).value_or("<missing>"); }

// The text with its tail recomputed for the (edited) body, as a careful editor would.
std::string WithFreshTail(const std::string& text) {
  // The cut of 58 is the fixed length of the file's end: 13 characters up to the opening quote of
  // the digest, 32 digest digits, 3 to close the element, then 10 for the newline and the closing
  // root tag. The format test below pins the same number, so change both together.
  std::string body = text.substr(0, text.size() - 58);
  return body + "<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>\n</zorvik>";
}

// Replaces the first match only and returns the text unchanged when there is none. The header
// comes first in the file, so an edit of its day attribute cannot land in a later section.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  size_t p = s.find(from);
  if (p != std::string::npos) s.replace(p, from.size(), to);
  return s;
}

class SlotFileTest : public GameDataTest {};

}  // namespace

// The expected text is built from the managers' own Save results, so this checks the header, the
// section order, the line breaks and the digest, not what a section contains.
TEST_F(SlotFileTest, FileTextIsHeaderSectionsInOrderAndDigestTail) {
  GameDataManager& d = game.Data();
  d.gameinitseed = 4242;
  ASSERT_TRUE(d.SaveFile(3));
  std::string text = ReadFile(storage::DataFolder() + "/mavelo_3.xml");

  std::string header = "<zorvik 官方QQ群=\"" + CommonData::GetQQString() +
                       "\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"Android v0.4\" day=\"1\" "
                       "gameinitseed=\"4242\" gamename=\"mavelo\" >\n";
  // The event queue and the recruiting service store nothing, so they leave no line.
  std::string body = header + d.PeopleM()->Save() + "\n" + d.TimecdM()->Save(GameManager::CurrentTime()) + "\n" +
                     d.HouseM()->Save() + "\n" + d.CompanyM()->Save() + "\n";
  // The digest covers the header and the sections, including the newline after the last section,
  // but nothing of the tail itself. The two spaces after the element name belong to the format and
  // count towards its length.
  std::string tail = "<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>";
  EXPECT_EQ(text, body + tail + "\n</zorvik>");
  EXPECT_EQ(tail.size() + std::string("\n</zorvik>").size(), 58u);
  EXPECT_FALSE(storage::Exists(storage::DataFolder() + "/mavelo_temp_3.xml"));
}

// The whole state is compared through the text a save would write, taken before the save and again
// after the load.
TEST_F(SlotFileTest, SaveThenLoadRestoresEverySection) {
  GameDataManager& d = game.Data();
  FillEverySection(d);
  d.gameinitseed = 777;
  const std::string saved = d.SaveFileText();
  ASSERT_TRUE(d.SaveFile(2));

  // Another game is played in memory, then slot 2 is loaded over it.
  d.NewGame();
  d.PeopleM()->Reset();
  d.HouseM()->Reset();
  d.CompanyM()->SetMoney(5);
  d.TimecdM()->cdlist.clear();
  // Without this difference the comparison after the load would pass even if OpenFile restored
  // nothing.
  ASSERT_NE(d.SaveFileText(), saved);

  ASSERT_EQ(d.OpenFile(2), 0);
  EXPECT_EQ(d.CurFileIndex, 2);
  EXPECT_EQ(d.SaveFileText(), saved);
  // The values are also read straight from the managers, since two equal save texts could both
  // lack the same field.
  EXPECT_EQ(d.CompanyM()->GetMoney(), 123456789);
  EXPECT_EQ(d.CompanyM()->GetStarRank(), 12);
  EXPECT_FLOAT_EQ(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_ads), 3600.0f);
  EXPECT_EQ(d.PeopleM()->peopleList.Count(), 30);
  EXPECT_EQ(d.GetGameInitSeed(), 777);
}

// An absent slot gives -1, unlike a refused file, which gives -2. The index still moves to the
// requested slot, here 9, although nothing was loaded.
TEST_F(SlotFileTest, MissingSlotIsMinusOne) {
  platform::sys::LogCapture log;
  EXPECT_EQ(game.Data().OpenFile(9), -1);
  EXPECT_EQ(game.Data().CurFileIndex, 9);
  EXPECT_TRUE(log.Contains("未监测到存档 开启新游戏"));
}

// One row of the table: edit turns the text of a good save into the text to load, and result is
// what OpenFile must return, 0 for loaded or -2 for refused. The edits are plain function
// pointers, so their lambdas cannot capture anything.
struct TamperCase {
  const char* name;
  std::string (*edit)(const std::string& good);
  int result;
  const char* logLine;  // a line that must be written ("" for none)
  const char* noLine;   // a line that must not be written ("" for none)
};

class SlotTamperTest : public ::testing::TestWithParam<TamperCase> {};

TEST_P(SlotTamperTest, RefusedFilesAreMovedAsideAndNothingOfThemIsApplied) {
  const TamperCase& tc = GetParam();
  // The fixture is built in the body because this class derives from the parameter base and not
  // from GameDataTest.
  GameDataFixture game;
  GameDataManager& d = game.Data();
  d.CompanyM()->SetMoney(123456789);
  ASSERT_TRUE(d.SaveFile(0));
  const std::string path = storage::DataFolder() + "/mavelo_0.xml";
  const std::string edited = tc.edit(ReadFile(path));
  ASSERT_TRUE(storage::WriteText(path, edited));

  // The file holds 123456789 and memory now holds 555, so the money read after OpenFile tells
  // whether the file was applied.
  d.CompanyM()->SetMoney(555);  // the game in memory before the load
  platform::sys::LogCapture log;
  EXPECT_EQ(d.OpenFile(0), tc.result) << tc.name;
  if (*tc.logLine) {
    EXPECT_TRUE(log.Contains(tc.logLine)) << tc.name;
  }
  if (*tc.noLine) {
    EXPECT_FALSE(log.Contains(tc.noLine)) << tc.name;
  }
  if (tc.result == 0) {
    EXPECT_EQ(d.CompanyM()->GetMoney(), 123456789);
    return;
  }
  // Nothing of the refused file reached the managers, and the file is kept under its own name.
  EXPECT_EQ(d.CompanyM()->GetMoney(), 555) << tc.name;
  EXPECT_FALSE(storage::Exists(path)) << tc.name;
  // The expected name is rebuilt from the clock to the second, so it matches only while the clock
  // still shows the second at which OpenFile moved the file.
  const std::string aside = storage::DataFolder() + "/mavelo_0.refused-" +
                            platform::sys::GetClock().UtcNow().Format("yyyyMMdd-HHmmss") + ".xml";
  EXPECT_EQ(ReadFile(aside), edited) << tc.name;
  EXPECT_TRUE(log.Contains(aside)) << tc.name;
  // The slot then starts as a new game and its next save writes a good file again.
  d.NewGame();
  ASSERT_TRUE(d.SaveFile(0));
  EXPECT_EQ(d.OpenFile(0), 0) << tc.name;
}

// Edits that keep the old tail must be caught by the digest. Edits passed through WithFreshTail
// have a matching digest and so reach the later checks on day and game name; for the two day rows
// the digest message must be absent, which shows that another check refused them. A wrong game
// name is refused, while a missing one is only logged and the file loads.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotTamperTest,
    ::testing::Values(
        TamperCase{"one digit changed", [](const std::string& s) { return Replace(s, "123456789", "123456780"); }, -2,
                   "游戏存档被修改过", ""},
        TamperCase{"upper-case digest",
                   [](const std::string& s) {
                     std::string upper = s;
                     // The search runs from the end to find the digest in the tail; adding 6 skips
                     // the attribute name, the equals sign and the quote. The value stays the same
                     // in upper case, so the refusal shows that letter case matters in the
                     // comparison.
                     size_t p = upper.rfind("time=\"") + 6;
                     for (size_t i = p; i < p + 32; ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
                     return upper;
                   },
                   -2, "游戏存档被修改过", ""},
        TamperCase{"day 2 with a fresh digest",
                   [](const std::string& s) { return WithFreshTail(Replace(s, "day=\"1\"", "day=\"2\"")); }, -2, "",
                   "游戏存档被修改过"},
        TamperCase{"day not a number",
                   [](const std::string& s) { return WithFreshTail(Replace(s, "day=\"1\"", "day=\"one\"")); }, -2, "",
                   "游戏存档被修改过"},
        TamperCase{
            "other game name",
            [](const std::string& s) { return WithFreshTail(Replace(s, "gamename=\"mavelo\"", "gamename=\"other\"")); },
            -2, "not same gamename:error", ""},
        TamperCase{"no game name loads",
                   [](const std::string& s) { return WithFreshTail(Replace(s, "gamename=\"mavelo\" ", "")); }, 0,
                   "未找到gamename", ""},
        TamperCase{"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }, -2, "", ""},
        TamperCase{"shorter than the tail", [](const std::string&) { return std::string("<zorvik/>"); }, -2, "", ""},
        TamperCase{"not XML", [](const std::string&) { return std::string(100, 'x'); }, -2, "", ""},
        TamperCase{"no tail attribute", [](const std::string& s) { return Replace(s, "<tail  time=", "<tail  tame="); },
                   -2, "", ""}),
    [](const ::testing::TestParamInfo<TamperCase>& p) {
      // GoogleTest allows only letters, digits and underscores in these names, and they must be
      // unique. For example, "upper-case digest" becomes "upper_case_digest", so two rows must not
      // differ in punctuation alone.
      std::string n = p.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A save writes the twin first and then puts it in place of the slot file. The test recreates the
// disk as a crash would leave it at different points and checks what the next load finds.
TEST_F(SlotFileTest, CrashBetweenTwinStepsNeverLosesTheSlot) {
  GameDataManager& d = game.Data();
  const std::string file = storage::DataFolder() + "/mavelo_1.xml";
  const std::string twin = storage::DataFolder() + "/mavelo_temp_1.xml";
  d.CompanyM()->SetMoney(1111);
  ASSERT_TRUE(d.SaveFile(1));
  const std::string good = ReadFile(file);

  // Killed after the twin was written and before it replaced the file: only the twin is left.
  ASSERT_TRUE(storage::Move(file, twin));
  std::vector<std::shared_ptr<CellDataInfo>> entries;
  // The last argument is the highest slot index, so 1 gives entries for slots 0 and 1. The slot
  // list must already count a slot that exists only as its twin.
  d.OpenAllFileHeader(entries, 1);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(static_cast<FileCellInfo&>(*entries[1]).isNull);
  d.CompanyM()->SetMoney(5);
  EXPECT_EQ(d.OpenFile(1), 0);
  EXPECT_EQ(d.CompanyM()->GetMoney(), 1111);
  // Loading from the twin also finishes the interrupted save: the slot file is back with the same
  // text and the twin is gone.
  EXPECT_EQ(ReadFile(file), good);
  EXPECT_FALSE(storage::Exists(twin));

  // Killed while writing the twin: the old file is whole and is the one read.
  ASSERT_TRUE(storage::WriteText(twin, "<zorvik half written"));
  EXPECT_EQ(d.OpenFile(1), 0);

  // A broken twin alone is no slot.
  ASSERT_TRUE(storage::Delete(file));
  EXPECT_EQ(d.OpenFile(1), -1);
}

// Memory holds 2000 while the file holds 1000, so a write that slipped through would change the
// text. The failure is set up anew before each call, so that SaveFile and SaveAllData both meet it
// at every step from 1 to 4.
TEST_F(SlotFileTest, FailedWriteKeepsTheOldFile) {
  GameDataManager& d = game.Data();
  const std::string file = storage::DataFolder() + "/mavelo_0.xml";
  d.CompanyM()->SetMoney(1000);
  ASSERT_TRUE(d.SaveFile(0));
  const std::string old = ReadFile(file);
  d.CompanyM()->SetMoney(2000);
  for (int step : {1, 2, 3, 4}) {
    storage::FailNextReplacesForTest(step);
    EXPECT_FALSE(d.SaveFile(0)) << "step " << step;
    EXPECT_EQ(ReadFile(file), old) << "step " << step;
    storage::FailNextReplacesForTest(step);
    EXPECT_FALSE(d.SaveAllData(0)) << "step " << step;
    EXPECT_EQ(ReadFile(file), old) << "step " << step;
  }
}

TEST_F(SlotFileTest, SlotEntriesListEveryOpenSlot) {
  GameDataManager& d = game.Data();
  ASSERT_TRUE(d.SaveFile(1));
  std::vector<std::shared_ptr<CellDataInfo>> entries;
  d.OpenAllFileHeader(entries, 2);
  ASSERT_EQ(entries.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    auto& e = static_cast<FileCellInfo&>(*entries[static_cast<size_t>(i)]);
    EXPECT_EQ(e.IndexNum, i);
    EXPECT_TRUE(e.isUnLock);
    // Only slot 1 was saved, so entries 0 and 2 must be marked empty, yet all three are unlocked.
    EXPECT_EQ(e.isNull, i != 1);
  }
  auto& saved = static_cast<FileCellInfo&>(*entries[1]);
  EXPECT_EQ(saved.filetime, saved.filetimeDate.ToGeneralString());
  EXPECT_GT(saved.filetimeDate.Year(), 2000);

  entries.clear();
  // With -1 as the highest index no slot is open, so the list stays empty.
  d.OpenAllFileHeader(entries, -1);
  EXPECT_TRUE(entries.empty());
}

TEST_F(SlotFileTest, DeletingASlotRemovesItsFilesAndTwins) {
  GameDataManager& d = game.Data();
  const std::string dir = storage::DataFolder();
  ASSERT_TRUE(d.SaveAllData(4));
  // A successful save leaves no twin behind, so the twins are planted by hand to show that
  // deletion removes them too. Slot 5 is the neighbour that must survive.
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_temp_4.xml", "x"));
  ASSERT_TRUE(storage::WriteText(dir + "/mavelo_resport_temp_4.xml", "x"));
  ASSERT_TRUE(d.SaveFile(5));
  d.DelFilebyIndex(4);
  for (const char* name :
       {"/mavelo_4.xml", "/mavelo_resport_4.xml", "/mavelo_temp_4.xml", "/mavelo_resport_temp_4.xml"})
    EXPECT_FALSE(storage::Exists(dir + name)) << name;
  EXPECT_TRUE(storage::Exists(dir + "/mavelo_5.xml"));
  EXPECT_EQ(d.OpenFile(4), -1);
}

TEST_F(SlotFileTest, SeedFormula) {
  platform::sys::ScriptedRandom rnd;
  // The engine's random source is global and now points at a local object, so it has to be reset
  // before this test returns.
  platform::sys::SetEngineRandom(&rnd);
  GameDataManager& d = game.Data();
  d.gameinitseed = 1000;
  rnd.PushInt(5000);
  d.ResetGameInitSeed();
  // With an old seed of 1000 the new seed is the draw plus 518, here 5518. With an old seed of 0
  // the draw is used as it is, and GetGameInitSeed makes that draw itself.
  EXPECT_EQ(d.gameinitseed, 5000 + 518);
  d.gameinitseed = 0;
  rnd.PushInt(12345);
  EXPECT_EQ(d.GetGameInitSeed(), 12345);
  // Both draws run from their lower end to 9,999,999 inclusive.
  const struct {
    int32_t seed, scripted, expected;
  } ends[] = {
      {0, INT32_MIN, 88}, {0, INT32_MAX, 9999999}, {1000, INT32_MIN, 99 + 518}, {1000, INT32_MAX, 9999999 + 518}};
  // The extreme scripted values come back limited to the range of the draw, which exposes its
  // ends. From seed 0 the lowest result is 88; from seed 1000 it is 99 + 518 = 617 and the highest
  // is 10,000,517.
  for (const auto& e : ends) {
    d.gameinitseed = e.seed;
    rnd.PushInt(e.scripted);
    d.ResetGameInitSeed();
    EXPECT_EQ(d.gameinitseed, e.expected) << e.seed << " " << e.scripted;
  }
  platform::sys::SetEngineRandom(nullptr);
}

// A manager constructed alone is still at day 0, while the fixture's game is already on day 1 of
// year 1.
TEST_F(SlotFileTest, DayCounterAndCalendar) {
  GameDataManager fresh;
  EXPECT_EQ(fresh.GameDay(), 0);
  EXPECT_EQ(game.Data().GameDay(), 1);
  EXPECT_EQ(game.Data().GetTimeInfo().year, 1);
}
