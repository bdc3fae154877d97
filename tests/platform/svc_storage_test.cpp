#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "tests/platform/svc_fixtures.h"

namespace st = platform::storage;
using platform::sys::LogCapture;
using svc_test::ScopedEnv;

namespace {
class StorageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.ok());
    dir_ = tmp_.Path();
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  int FileCount() const {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  svc_test::TempDir tmp_{"kv_storage"};
  std::string dir_;
};

mode_t ModeOf(const std::string& path) {
  struct stat s {};
  stat(path.c_str(), &s);
  return s.st_mode & 0777;
}
}  // namespace

TEST(StorageFolder, DefaultsFollowXdgDataHomeAndXdgCacheHome) {
  ScopedEnv home("HOME", "/home/player");
  struct Case {
    const char* what;
    const char* variable;
    std::string (*folder)(std::string_view);
    const char* set;  // nullptr: unset
    const char* expected;
  } cases[] = {
      {"data, set", "XDG_DATA_HOME", st::DefaultDataFolder, "/data/xdg/", "/data/xdg/mavelo"},
      {"data, unset", "XDG_DATA_HOME", st::DefaultDataFolder, nullptr, "/home/player/.local/share/mavelo"},
      // A relative value is invalid by the XDG rules: ignored.
      {"data, relative", "XDG_DATA_HOME", st::DefaultDataFolder, "relative/path", "/home/player/.local/share/mavelo"},
      {"cache, set", "XDG_CACHE_HOME", st::DefaultCacheFolder, "/var/cache/me", "/var/cache/me/mavelo"},
      {"cache, unset", "XDG_CACHE_HOME", st::DefaultCacheFolder, nullptr, "/home/player/.cache/mavelo"},
      {"cache, relative", "XDG_CACHE_HOME", st::DefaultCacheFolder, "cache", "/home/player/.cache/mavelo"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg(c.variable, c.set);
    EXPECT_EQ(c.folder("mavelo"), c.expected) << c.what;
  }
}

TEST_F(StorageFile, DataFolderIsCreatedOwnerOnly) {
  const std::string folder = Path("a/b/mavelo");
  EXPECT_TRUE(st::SetDataFolder(folder + "/"));
  EXPECT_EQ(st::DataFolder(), folder);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(Path("a")), 0700u);
  // A file in the way is reported, not a crash.
  ASSERT_TRUE(st::WriteText(Path("file"), "x"));
  LogCapture log;
  EXPECT_FALSE(st::SetDataFolder(Path("file/sub")));
  EXPECT_TRUE(log.Contains("not a folder"));
}

TEST_F(StorageFile, WholeFileOperations) {
  const std::string a = Path("mavelo_0.xml");
  const std::string b = Path("mavelo_temp_0.xml");
  EXPECT_FALSE(st::Exists(a));
  EXPECT_FALSE(st::ReadText(a).has_value());
  EXPECT_FALSE(st::LastWriteTimeLocal(a).has_value());

  const std::string text = std::string("<zorvik day=\"1\">\n中文 text\0with nul</zorvik>", 46);
  ASSERT_EQ(text[28], '\0');
  ASSERT_TRUE(st::WriteText(b, text));
  EXPECT_EQ(ModeOf(b), 0600u);
  EXPECT_EQ(st::ReadText(b), text);
  ASSERT_TRUE(st::WriteText(b, "shorter"));
  EXPECT_EQ(st::ReadText(b), "shorter");  // replaced whole, not overwritten in place

  EXPECT_TRUE(st::Move(b, a));
  EXPECT_FALSE(st::Exists(b));
  EXPECT_EQ(st::ReadText(a), "shorter");

  ASSERT_TRUE(st::WriteText(b, "newer"));
  EXPECT_TRUE(st::Move(b, a));  // moving over an existing file replaces it
  EXPECT_EQ(st::ReadText(a), "newer");

  const auto written = st::LastWriteTimeUtc(a);
  ASSERT_TRUE(written);
  EXPECT_NEAR(written->ToUnixSeconds(), static_cast<double>(time(nullptr)), 5.0);
  EXPECT_EQ(st::LastWriteTimeLocal(a), written->SystemUtcToLocal());

  EXPECT_TRUE(st::Delete(a));
  EXPECT_FALSE(st::Exists(a));
  EXPECT_TRUE(st::Delete(a));  // already gone
  EXPECT_EQ(FileCount(), 0);
  EXPECT_TRUE(st::WriteText(Path("empty"), ""));
  EXPECT_EQ(st::ReadText(Path("empty")), "");
}

TEST_F(StorageFile, FailuresAreReportedAndLogged) {
  LogCapture log;
  EXPECT_FALSE(st::Move(Path("missing"), Path("other")));
  EXPECT_FALSE(st::WriteText(Path("no/such/folder/file"), "x"));
  EXPECT_TRUE(log.Contains("temporary file"));
  // A folder is not a file.
  std::filesystem::create_directory(Path("dir"));
  EXPECT_FALSE(st::Exists(Path("dir")));
  EXPECT_FALSE(st::ReadText(Path("dir")).has_value());
  EXPECT_EQ(st::ReadText(Path("dir/none")), std::nullopt);
}

TEST_F(StorageFile, ReplaceThroughTwinWritesOnceAndKeepsTheOldFileOnFailure) {
  const std::string target = Path("mavelo_0.xml"), twin = Path("mavelo_temp_0.xml");
  ASSERT_TRUE(st::ReplaceThroughTwin(target, twin, "old contents"));
  EXPECT_EQ(st::ReadText(target), "old contents");
  EXPECT_FALSE(st::Exists(twin));
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    LogCapture log;
    st::FailNextReplacesForTest(step);
    EXPECT_FALSE(st::ReplaceThroughTwin(target, twin, "new contents"));
    EXPECT_EQ(st::ReadText(target), "old contents");
    // A twin cut off while written is removed; a whole one that could not be moved stays.
    EXPECT_EQ(st::Exists(twin), step == 4);
    EXPECT_FALSE(log.Lines().empty());
  }
  EXPECT_TRUE(st::ReplaceThroughTwin(target, twin, "new contents"));
  EXPECT_EQ(st::ReadText(target), "new contents");
  EXPECT_FALSE(st::Exists(twin));

  // With the file missing, the twin may be the only copy: a failed write leaves it whole.
  ASSERT_TRUE(st::Delete(target));
  ASSERT_TRUE(st::AtomicReplace(twin, "only copy"));
  LogCapture log;
  st::FailNextReplacesForTest(2);
  EXPECT_FALSE(st::ReplaceThroughTwin(target, twin, "newer"));
  EXPECT_EQ(st::ReadText(twin), "only copy");
  EXPECT_TRUE(st::ReplaceThroughTwin(target, twin, "newer"));
  EXPECT_EQ(st::ReadText(target), "newer");
  EXPECT_FALSE(st::Exists(twin));
}

TEST_F(StorageFile, ReadTextReadsEveryByteWhateverTheSize) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{200001}}) {
    SCOPED_TRACE(size);
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(st::WriteText(Path("f.txt"), text));
    EXPECT_EQ(st::ReadText(Path("f.txt")), text);
  }
}

TEST_F(StorageFile, AtomicReplaceKeepsTheOldFileWhenAnyStepFails) {
  const std::string target = Path("mavelo_achieve.xml");
  ASSERT_TRUE(st::AtomicReplace(target, "old contents"));
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    LogCapture log;
    st::FailNextReplacesForTest(step);
    EXPECT_FALSE(st::AtomicReplace(target, "new contents"));
    EXPECT_EQ(st::ReadText(target), "old contents");
    EXPECT_EQ(FileCount(), 1) << "the temporary file is left behind";
    EXPECT_FALSE(log.Lines().empty());
  }
  // Renaming over a folder fails for real too.
  LogCapture log;
  std::filesystem::create_directory(Path("taken"));
  EXPECT_FALSE(st::AtomicReplace(Path("taken"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken")));
  // The injected failures are used up.
  EXPECT_TRUE(st::AtomicReplace(target, "new contents"));
  EXPECT_EQ(st::ReadText(target), "new contents");
}

// Regular files and links to them are listed, sorted by name; folders and dangling links are not.
TEST_F(StorageFile, ListFilesNamesTheRegularFilesAndLinksToThem) {
  ASSERT_TRUE(st::WriteText(Path("b.xml"), "b"));
  ASSERT_TRUE(st::WriteText(Path("a.xml"), "a"));
  ASSERT_EQ(::mkdir(Path("folder").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(Path("a.xml").c_str(), Path("link.xml").c_str()), 0);
  ASSERT_EQ(::symlink(Path("gone.xml").c_str(), Path("dangling.xml").c_str()), 0);
  EXPECT_EQ(st::ListFiles(dir_), (std::vector<std::string>{"a.xml", "b.xml", "link.xml"}));
  EXPECT_TRUE(st::ListFiles(Path("missing")).empty());
}

TEST_F(StorageFile, AStoredFileIsReadUpToTheBoundAndRefusedUnreadPastIt) {
  const std::string atBound(static_cast<size_t>(st::kMostStoredBytes), 'x');
  ASSERT_TRUE(st::WriteText(Path("at.xml"), atBound));
  EXPECT_EQ(st::ReadStoredText(Path("at.xml")), atBound);
  ASSERT_TRUE(st::WriteText(Path("past.xml"), atBound + "y"));
  LogCapture log;
  EXPECT_EQ(st::ReadStoredText(Path("past.xml")), std::nullopt);
  EXPECT_TRUE(
      log.Contains(Path("past.xml") + " holds 16777217 bytes, more than the 16777216 of any file the game writes"));
  EXPECT_EQ(st::InTheWay(Path("past.xml")), "holds 16777217 bytes, more than the 16777216 of any file the game writes");
  EXPECT_EQ(st::InTheWay(Path("at.xml")), std::nullopt);
  // Resources outside the data folder are not bounded.
  EXPECT_EQ(st::ReadText(Path("past.xml"))->size(), atBound.size() + 1);
}

TEST_F(StorageFile, TheFolderLockTakesItsNameBackFromAFolderAndHoldsItAgainstAnotherProcess) {
  const std::string before = st::DataFolder();
  ASSERT_TRUE(st::SetDataFolder(dir_));
  ASSERT_TRUE(st::CreateFolder(Path(st::kLockFileName)));
  LogCapture log;
  EXPECT_EQ(st::LockDataFolder(), st::FolderLock::kLocked);
  EXPECT_TRUE(log.Contains(Path(st::kLockFileName) + " is not a plain file; moved aside to"));
  struct stat s {};
  ASSERT_EQ(lstat(Path(st::kLockFileName).c_str(), &s), 0);
  EXPECT_TRUE(S_ISREG(s.st_mode));
  // Another process opening the file finds it taken.
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(Path(st::kLockFileName).c_str(), O_RDWR | O_CLOEXEC);
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  st::SetDataFolder(before);
}

// The folder lock as a player's process takes it in `folder` (as an unprivileged user when the
// tests run as root, whom no file mode stops): the answer, then the lines it wrote.
std::string LockAsPlayer(const std::string& folder) {
  int told[2];
  if (pipe(told) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(told[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    std::string lines;
    platform::sys::SetLogSink(
        [&lines](platform::sys::LogLevel, std::string_view line) { lines += std::string(line) + "\n"; });
    st::ReleaseDataFolderLockForTest();
    st::SetDataFolder(folder);
    const std::string out = std::to_string(static_cast<int>(st::LockDataFolder())) + " " + lines;
    _exit(write(told[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 3);
  }
  close(told[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = read(told[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(told[0]);
  waitpid(pid, nullptr, 0);
  return got;
}

// A folder the player cannot write holds its lock when the lock file is there (a lock needs only
// a read), and is used without a lock, saying why, only when it is not.
TEST_F(StorageFile, AReadOnlyFolderIsLockedThroughTheLockFileItHolds) {
  const std::string with = Path("with"), without = Path("without");
  ASSERT_TRUE(st::CreateFolder(with));
  ASSERT_TRUE(st::CreateFolder(without));
  const std::string lock = with + "/" + st::kLockFileName;
  ASSERT_TRUE(st::WriteText(lock, ""));
  ASSERT_EQ(chmod(lock.c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);  // the player passes through the tests' folder
  for (const std::string& f : {with, without}) {
    if (geteuid() == 0) {
      ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
      if (f == with) {
        ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
      }
    }
    ASSERT_EQ(chmod(f.c_str(), 0500), 0);
  }
  EXPECT_EQ(LockAsPlayer(with), "0 ");  // kLocked, without a line
  const std::string none = LockAsPlayer(without);
  EXPECT_EQ(none.substr(0, 2), "2 ") << none;  // kFailed
  EXPECT_NE(none.find("cannot open the lock file " + without + "/" + st::kLockFileName +
                      ": Permission denied; the folder is used without a lock"),
            std::string::npos)
      << none;
  for (const std::string& f : {with, without, dir_}) chmod(f.c_str(), 0700);
}

// A move aside that fails (another start moved the entry first, or the disk answered an error) is
// followed by another look at the name, not by a game run without the lock.
TEST_F(StorageFile, TheFolderLockLooksAgainAfterAMoveAsideFails) {
  const std::string before = st::DataFolder();
  ASSERT_TRUE(st::SetDataFolder(dir_));
  st::ReleaseDataFolderLockForTest();
  ASSERT_TRUE(st::CreateFolder(Path(st::kLockFileName)));
  st::FailNextReplacesForTest(5, 1);
  LogCapture log;
  EXPECT_EQ(st::LockDataFolder(), st::FolderLock::kLocked);
  EXPECT_TRUE(log.Contains(Path(st::kLockFileName) + " is not a plain file; it could not be moved aside"));
  EXPECT_TRUE(log.Contains(Path(st::kLockFileName) + " is not a plain file; moved aside to"));
  EXPECT_FALSE(log.Contains("without a lock"));
  struct stat s {};
  ASSERT_EQ(lstat(Path(st::kLockFileName).c_str(), &s), 0);
  EXPECT_TRUE(S_ISREG(s.st_mode));
  st::ReleaseDataFolderLockForTest();
  st::SetDataFolder(before);
}

// Two starts at once while a folder or a pipe stands at the lock's name: whichever moves it aside
// takes the lock and the other finds the folder in use, round after round. Neither runs without
// the lock, nor beside the other on a second lock file.
TEST_F(StorageFile, TwoStartsAtOnceWithSomethingAtTheLockNameTakeTheFolderOneAtATime) {
  struct Case {
    const char* what;
    int (*plant)(const char* path);
  };
  const Case cases[] = {
      {"a folder", [](const char* p) { return mkdir(p, 0700); }},
      {"a pipe", [](const char* p) { return mkfifo(p, 0600); }},
  };
  constexpr int kRounds = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int wrong = 0;
    std::string answers;
    for (int round = 0; round < kRounds; ++round) {
      const std::string folder = Path(std::string(c.what == cases[0].what ? "f" : "p") + std::to_string(round));
      ASSERT_TRUE(st::CreateFolder(folder));
      ASSERT_EQ(c.plant((folder + "/" + st::kLockFileName).c_str()), 0);
      int go[2], told[2], done[2];
      ASSERT_EQ(pipe(go), 0);
      ASSERT_EQ(pipe(told), 0);
      ASSERT_EQ(pipe(done), 0);
      pid_t kids[2];
      for (pid_t& kid : kids) {
        kid = fork();
        if (kid == 0) {
          close(go[1]);
          close(told[0]);
          close(done[1]);
          platform::sys::SetLogSink({});
          st::ReleaseDataFolderLockForTest();
          st::SetDataFolder(folder);
          char b = 0;
          if (read(go[0], &b, 1) < 0) _exit(2);  // both wait here until the parent lets them go
          const char answer = static_cast<char>('0' + static_cast<int>(st::LockDataFolder()));
          if (write(told[1], &answer, 1) != 1) _exit(3);
          if (read(done[0], &b, 1) < 0) _exit(4);  // the lock is held until both answered
          _exit(0);
        }
        ASSERT_GT(kid, 0);
      }
      close(go[0]);
      close(told[1]);
      close(done[0]);
      close(go[1]);  // both go
      std::string got;
      char b = 0;
      while (got.size() < 2 && read(told[0], &b, 1) == 1) got += b;
      close(told[0]);
      close(done[1]);
      for (pid_t kid : kids) waitpid(kid, nullptr, 0);
      std::sort(got.begin(), got.end());
      // kLocked is '0', kInUse '1'.
      if (got != "01") ++wrong;
      answers += got + " ";
    }
    EXPECT_EQ(wrong, 0) << answers;
  }
}
