// The report file of a slot and the app-wide record file.
#include <gtest/gtest.h>

#include "core/ChengJiuManager.h"
#include "core/GameDataManager.h"
#include "core/RecordManager.h"
#include "core/StrHadle.h"
#include "core/common/CommonData.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "tests/support/GameDataFixture.h"

namespace storage = platform::storage;

namespace {
// A file that cannot be read gives a marker text, so a comparison fails with a readable message
// instead of using an empty optional.
std::string ReadFile(const std::string& path) { return storage::ReadText(path).value_or("<missing>"); }
std::string Qq() { return CommonData::GetQQString(); }
class RecordFileTest : public GameDataTest {};
}  // namespace

TEST_F(RecordFileTest, EmptyReportFileText) {
  // The argument is the slot number and becomes part of the file name. An empty list still writes
  // its opening and closing tags and the tail.
  ASSERT_TRUE(game.Data().RecordM()->Save(0));
  EXPECT_EQ(ReadFile(storage::DataFolder() + "/mavelo_resport_0.xml"),
            "<zorvik 官方QQ群=\"" + Qq() +
                "\" 郑重声明=\"为了避免文件失效，请勿随意修改\">\n<recordlist>\n</recordlist>\n<tail/>\n</zorvik>");
}

TEST_F(RecordFileTest, ReportLinesAreEscapedAndReadBackAppended) {
  RecordManager& r = *game.Data().RecordM();
  // Holds the five characters that are special in XML. Each is replaced by a dash rather than an
  // entity, so reading the file back gives the dashes, not the original text.
  r.AddRecord("a'b\"c&d<e>f", 0);
  // Adds an entry of style 1, which the file stores in the attribute t.
  r.AddTimeReport(3);
  ASSERT_TRUE(r.Save(1));
  EXPECT_NE(ReadFile(storage::DataFolder() + "/mavelo_resport_1.xml")
                .find("\n<r t=\"0\" s=\"a-b-c-d-e-f\"/>\n<r t=\"1\" s=\"♢  山城老火锅\"/>\n</recordlist>"),
            std::string::npos);
  r.Reset();
  // This entry shows that Open() appends: it stays at index 0 and the two entries from the file
  // follow at 1 and 2.
  r.AddRecord("kept", 0);
  r.Open(1);
  ASSERT_EQ(r.RecordSize(), 3);
  EXPECT_EQ(r.GetRecordStr()[1].showtext, "a-b-c-d-e-f");
  EXPECT_EQ(r.GetRecordStr()[2].style, 1);
  r.Open(7);  // no file: nothing changes
  EXPECT_EQ(r.RecordSize(), 3);
}

TEST_F(RecordFileTest, BadReportFilesLeaveTheListAlone) {
  RecordManager& r = *game.Data().RecordM();
  const std::string path = storage::DataFolder() + "/mavelo_resport_2.xml";
  // The three texts are no XML at all, a root without a list, and a list whose first entry has a
  // style that is not a number.
  for (const char* text : {"not xml at all", "<zorvik/>",
                           "<zorvik><recordlist><r t=\"x\" s=\"bad\"/><r t=\"2\" s=\"ok\"/></recordlist></zorvik>"}) {
    ASSERT_TRUE(storage::WriteText(path, text));
    // The list is emptied before each text, so what is checked after the loop comes from the third
    // one: its bad entry is skipped and the good one is kept.
    r.Reset();
    r.Open(2);
  }
  ASSERT_EQ(r.RecordSize(), 1);
  EXPECT_EQ(r.GetRecordStr()[0].showtext, "ok");
}

TEST(RecordList, DropsTheFirstFiftyAboveFiveHundred) {
  RecordManager r;
  // The size is tested before adding. The 501 entries made here exceed 500, so the next call drops
  // 50 and adds one: 501 - 50 + 1 = 452, and the front is now "50".
  for (int i = 0; i < 501; ++i) r.AddRecord(std::to_string(i), 0);
  r.AddRecord("new", 0);
  EXPECT_EQ(r.RecordSize(), 452);
  EXPECT_EQ(r.GetRecordStr().front().showtext, "50");
  RecordManager s;
  // Exactly 500 entries are not above the limit, so the next one is simply added and the list
  // reaches 501.
  for (int i = 0; i < 500; ++i) s.AddRecord("x", 0);
  s.AddRecord("y", 0);
  EXPECT_EQ(s.RecordSize(), 501);
}

TEST_F(RecordFileTest, RecordFileTextAndRoundTrip) {
  ChengJiuManager& c = *game.Data().ChengJiuM();
  c.UnlockIndex = 3;
  c.Save();
  // The hash in the tail covers this whole text, including the space before the bracket and the
  // blank line, so changing a single character here changes the expected hash.
  const std::string head =
      "<zorvik 官方QQ群=\"" + Qq() + "\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" unlockindex=\"3\" >\n\n";
  EXPECT_EQ(ReadFile(storage::DataFolder() + "/mavelo_achieve.xml"),
            head + "<tail  time=\"" + StrHadle::GetMD5Hash(head) + "\"/>\n</zorvik>");
  // Cleared so that the 3 checked below can come from nowhere but the file.
  c.UnlockIndex = 0;
  platform::sys::LogCapture log;
  EXPECT_EQ(c.Open(), 0);
  EXPECT_EQ(c.UnlockIndex, 3);
  EXPECT_TRUE(log.Contains("成就合法"));
  EXPECT_TRUE(log.Contains("other node :tail"));
}

TEST_F(RecordFileTest, MissingOrRefusedRecordFileKeepsSlotsThatHaveFiles) {
  ChengJiuManager& c = *game.Data().ChengJiuM();
  {
    platform::sys::LogCapture log;
    // No record file exists yet, which is reported as -1, as opposed to -2 for a file that is
    // refused.
    EXPECT_EQ(c.Open(), -1);
    EXPECT_TRUE(log.Contains("未监测到成就数据"));
    EXPECT_EQ(c.UnlockIndex, 0);
  }
  c.UnlockIndex = 3;
  c.Save();
  const std::string path = storage::DataFolder() + "/mavelo_achieve.xml";
  std::string text = ReadFile(path);
  // The 15 is the length of unlockindex="3". The hash in the tail is left as it was, so it no
  // longer fits the text and Open() must refuse the file.
  text.replace(text.find("unlockindex=\"3\""), 15, "unlockindex=\"9\"");
  ASSERT_TRUE(storage::WriteText(path, text));
  {
    c.UnlockIndex = 0;
    platform::sys::LogCapture log;
    EXPECT_EQ(c.Open(), -2);
    EXPECT_TRUE(log.Contains("成就被修改过"));
    EXPECT_EQ(c.UnlockIndex, 0);  // no slot beyond 0 has a file yet
  }
  // The refused file is kept aside byte for byte, so the defaults' next save replaces nothing.
  EXPECT_FALSE(storage::Exists(path));
  std::vector<std::string> aside;
  // The rest of the name after this prefix is left open, so the folder is searched instead of
  // asking for one fixed name.
  for (const std::string& name : storage::ListFiles(storage::DataFolder()))
    if (name.rfind("mavelo_achieve.refused-", 0) == 0) aside.push_back(name);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(storage::DataFolder() + "/" + aside[0]), text);
  // Slot 2 holds a game: a refused (or lost) record file must not hide it.
  ASSERT_TRUE(storage::WriteText(path, text));
  // Creates a real save file for slot 2, from which Open() can tell that the slot is in use.
  ASSERT_TRUE(game.Data().SaveFile(2));
  c.UnlockIndex = 0;
  EXPECT_EQ(c.Open(), -2);
  EXPECT_EQ(c.UnlockIndex, 2);
  c.UnlockIndex = 0;
  // The refused file was moved away by the call before, so this time it is simply missing; slot 2
  // must still be found.
  EXPECT_EQ(c.Open(), -1);
  EXPECT_EQ(c.UnlockIndex, 2);
}

TEST_F(RecordFileTest, RecordFileTwinAndBadNumbers) {
  ChengJiuManager& c = *game.Data().ChengJiuM();
  const std::string dir = storage::DataFolder();
  c.UnlockIndex = 4;
  c.Save();
  // Leaves the twin as the sole copy, and Open() must load from it as if the main file were there.
  ASSERT_TRUE(storage::Move(dir + "/mavelo_achieve.xml", dir + "/mavelo_achieve_temp.xml"));
  c.UnlockIndex = 0;
  EXPECT_EQ(c.Open(), 0);
  EXPECT_EQ(c.UnlockIndex, 4);

  // A negative number, a non-number and an empty value. The hash is computed for each text, so the
  // file itself is accepted with 0 and just the number is ignored.
  for (const char* bad : {"-1", "x", ""}) {
    std::string head = "<zorvik unlockindex=\"" + std::string(bad) + "\" >\n\n";
    ASSERT_TRUE(storage::WriteText(dir + "/mavelo_achieve.xml",
                                   head + "<tail  time=\"" + StrHadle::GetMD5Hash(head) + "\"/>\n</zorvik>"));
    // Starts at 1 rather than 0, so that a value left alone can be told from one reset to 0.
    c.UnlockIndex = 1;
    EXPECT_EQ(c.Open(), 0) << bad;
    EXPECT_EQ(c.UnlockIndex, 1) << bad;
  }
}
