/*
 * Checks integer and string settings held in memory or kept in an XML file. The file tests share a
 * fixture that gives each test a path in its own temporary folder. They open a further FilePrefs
 * on the same path to see what reached the disk, since the first object also holds its values in
 * memory. Where the lines logged while loading matter, the LogCapture is made before the
 * FilePrefs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "tests/platform/svc_fixtures.h"

using namespace platform::prefs;
namespace st = platform::storage;
using platform::sys::LogCapture;

namespace {
class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.ok());
    dir_ = tmp_.Path();
    path_ = dir_ + "/" + kPrefsFileName;
  }
  svc_test::TempDir tmp_{"kv_prefs"};
  std::string dir_, path_;
};
}  // namespace

TEST(PrefsMemory, DefaultsKindsAndOrder) {
  MemoryPrefs p;
  EXPECT_EQ(p.GetInt("bgmset", 1), 1);
  EXPECT_EQ(p.GetString("SavedAfterDayTime", "11/30/2018 00:00:00 AM"), "11/30/2018 00:00:00 AM");
  EXPECT_FALSE(p.HasKey("bgmset"));
  p.SetInt("bgmset", 0);
  p.SetString("gamelgset", "cn");
  p.SetInt("btnset", 1);
  EXPECT_EQ(p.GetInt("bgmset", 1), 0);
  // The other kind answers the default.
  EXPECT_EQ(p.GetInt("gamelgset", 7), 7);
  // The default comes back although the key exists, because a lookup matches the kind as well as
  // the key.
  EXPECT_EQ(p.GetString("bgmset", "d"), "d");
  // A key may change kind; it keeps its place.
  p.SetString("bgmset", "x");
  ASSERT_EQ(p.Entries().size(), 3u);
  EXPECT_EQ(p.Entries()[0].key, "bgmset");
  EXPECT_EQ(p.Entries()[1].key, "gamelgset");
  EXPECT_EQ(p.Entries()[2].key, "btnset");
  // Setting the same value again is no change.
  const int changes = p.ChangeCount();
  p.SetInt("btnset", 1);
  p.SetString("gamelgset", "cn");
  EXPECT_EQ(p.ChangeCount(), changes);
  p.DeleteKey("gamelgset");
  EXPECT_FALSE(p.HasKey("gamelgset"));
  p.DeleteKey("never-set");
  // Only the delete of an existing key counted; the two repeated values and the delete of an
  // unknown key added nothing.
  EXPECT_EQ(p.ChangeCount(), changes + 1);
}

TEST_F(PrefsFile, ValuesOutliveTheObjectAndEveryChangeIsWritten) {
  {
    LogCapture log;
    FilePrefs p(path_);
    // Opening alone creates no file; the first change does.
    EXPECT_FALSE(st::Exists(path_));
    // A missing file is the normal first start: a plain line, not an error.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::sys::LogLevel::Info);
    EXPECT_TRUE(log.Contains("using defaults"));
    p.SetInt("bgmset", 0);
    EXPECT_TRUE(st::Exists(path_));
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // and so cannot simply be negated as one.
    p.SetInt("xieyiset", -2147483647 - 1);
    p.SetString("name", "老板 \"A&B\" <1>\n\ttab ' end ");
    p.SetString("empty", "");
    EXPECT_TRUE(p.LastWriteOk());
  }
  FilePrefs again(path_);
  EXPECT_EQ(again.GetInt("bgmset", 1), 0);
  EXPECT_EQ(again.GetInt("xieyiset", 0), -2147483647 - 1);
  EXPECT_EQ(again.GetString("name"), "老板 \"A&B\" <1>\n\ttab ' end ");
  EXPECT_TRUE(again.HasKey("empty"));
  // A stored empty string is a value of its own and must not fall back to the default "d".
  EXPECT_EQ(again.GetString("empty", "d"), "");
  again.DeleteKey("bgmset");
  FilePrefs third(path_);
  EXPECT_FALSE(third.HasKey("bgmset"));
  // Four keys were stored and one deleted, and the delete reached the disk without any explicit
  // save.
  EXPECT_EQ(third.Entries().size(), 3u);
}

TEST_F(PrefsFile, CorruptFilesGiveDefaultsAndADiagnostic) {
  struct Case {
    const char* text;
    const char* logPart;
    int bgmset;  // what GetInt("bgmset", 1) answers afterwards
  };
  // A broken document loses all its entries, while a bad entry loses only itself. With a key given
  // twice the last one wins, so 0 followed by -3 answers -3. A null logPart means that no log line
  // is checked.
  const Case cases[] = {
      {"not xml at all", "corrupt", 1},
      {"<prefs><int key=\"bgmset\" value=\"0\"/>", "corrupt", 1},  // cut short
      {"<other><int key=\"bgmset\" value=\"0\"/></other>", "corrupt", 1},
      {"", "corrupt", 1},
      {"\xff\xfe garbage", "corrupt", 1},
      // Bad entries are skipped one by one; good ones survive.
      {"<prefs><int key=\"bgmset\" value=\"abc\"/><int key=\"btnset\" value=\"0\"/></prefs>", "not a 32-bit", 1},
      {"<prefs><int key=\"bgmset\" value=\"99999999999\"/></prefs>", "not a 32-bit", 1},
      {"<prefs><int key=\"bgmset\" value=\"0 \"/></prefs>", "not a 32-bit", 1},
      {"<prefs><int key=\"bgmset\"/></prefs>", "without key or value", 1},
      {"<prefs><float key=\"bgmset\" value=\"0\"/></prefs>", "unknown kind", 1},
      {"<prefs><int key=\"bgmset\" value=\"0\"/><int key=\"bgmset\" value=\"-3\"/></prefs>", nullptr, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Replaces the sound file that the previous case left behind, so each case starts from its own
    // text.
    ASSERT_TRUE(st::WriteText(path_, c.text));
    LogCapture log;
    FilePrefs p(path_);
    EXPECT_EQ(p.GetInt("bgmset", 1), c.bgmset);
    if (c.logPart) {
      EXPECT_TRUE(log.Contains(c.logPart));
    }
    if (std::string(c.text).find("btnset") != std::string::npos) {
      EXPECT_EQ(p.GetInt("btnset", 1), 0);
    }
    // The next change writes a sound file again.
    p.SetInt("fresh", 5);
    EXPECT_EQ(FilePrefs(path_).GetInt("fresh"), 5);
  }
}

TEST_F(PrefsFile, ACorruptFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
  const std::string corrupt = "<prefs><int key=\"bgmset\" value=\"0\"/>";  // cut short
  ASSERT_TRUE(st::WriteText(path_, corrupt));
  LogCapture log;
  FilePrefs p(path_);
  EXPECT_EQ(p.GetInt("bgmset", 1), 1);
  EXPECT_TRUE(log.Contains("moved aside to"));
  // This equals the default asked for above, but the key is not stored, so it still counts as a
  // change and writes the file.
  p.SetInt("bgmset", 1);
  const std::string folder = path_.substr(0, path_.rfind('/'));
  const std::string name = path_.substr(path_.rfind('/') + 1);
  std::vector<std::string> aside;
  for (const std::string& f : st::ListFiles(folder))
    if (f.find(".refused-") != std::string::npos) aside.push_back(f);
  // Exactly one copy: the write that followed must not set aside another.
  ASSERT_EQ(aside.size(), 1u);
  // The copy keeps the file's name without its last four characters; what follows ".refused-" is
  // left open here.
  EXPECT_EQ(aside[0].rfind(name.substr(0, name.size() - 4) + ".refused-", 0), 0u) << aside[0];
  EXPECT_EQ(st::ReadText(folder + "/" + aside[0]).value_or(""), corrupt);
  // The default 7 differs from the stored 1, so a 1 can only come from the file.
  EXPECT_EQ(FilePrefs(path_).GetInt("bgmset", 7), 1);
}

TEST_F(PrefsFile, AFailedWriteKeepsTheValuesAndTheOldFile) {
  FilePrefs p(path_);
  p.SetInt("bgmset", 1);
  LogCapture log;
  // The number picks the step of the replace that fails, not how many replaces fail, so the later
  // write goes through.
  st::FailNextReplacesForTest(4);
  p.SetInt("bgmset", 0);
  EXPECT_FALSE(p.LastWriteOk());
  EXPECT_TRUE(log.Contains("kept in memory"));
  EXPECT_EQ(p.GetInt("bgmset", 1), 0);
  EXPECT_EQ(FilePrefs(path_).GetInt("bgmset", 9), 1);  // the old file is intact
  p.SetInt("btnset", 0);                               // the next change writes both
  EXPECT_TRUE(p.LastWriteOk());
  FilePrefs after(path_);
  EXPECT_EQ(after.GetInt("bgmset", 1), 0);
  EXPECT_EQ(after.GetInt("btnset", 1), 0);
}

TEST(PrefsInUse, CanBeReplaced) {
  MemoryPrefs mine;
  // The object is local to this test, so it has to be taken out of use again before the test
  // returns.
  SetPrefs(&mine);
  GetPrefs().SetInt("k", 3);
  EXPECT_EQ(mine.GetInt("k"), 3);
  SetPrefs(nullptr);
  EXPECT_NE(&GetPrefs(), static_cast<Prefs*>(&mine));
}
