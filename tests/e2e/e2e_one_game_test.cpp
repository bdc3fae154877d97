// Two starts of the real game on one data folder: the second finds the folder in use, says so
// and quits without touching a file; once the first is killed (no clean-up), the next start
// runs normally.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameProcess {
 public:
  // Starts the game with its data in `data`, its cache in `cache` and its standard error in
  // `log`.
  GameProcess(const std::string& data, const std::string& cache, const std::string& log, bool quitAfterFirstFrame)
      : log_(log) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + data, "XDG_CACHE_HOME=" + cache, "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy"};
    if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
    if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
    if (quitAfterFirstFrame) env.emplace_back("KORSAVIN_QUIT_AFTER_FIRST_FRAME=1");
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int null = ::open("/dev/null", O_WRONLY);
      if (fd < 0 || null < 0 || ::dup2(fd, 2) < 0 || ::dup2(null, 1) < 0) ::_exit(120);
      std::vector<char*> cenv;
      for (std::string& e : env) cenv.push_back(e.data());
      cenv.push_back(nullptr);
      char* argv[] = {const_cast<char*>(KV_GAME_BINARY), nullptr};
      ::execve(KV_GAME_BINARY, argv, cenv.data());
      ::_exit(121);
    }
  }
  ~GameProcess() { Kill(); }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  std::string Log() const { return ReadAll(log_); }
  // True once its standard error holds `part` (waits up to `seconds`).
  bool WaitForLine(const std::string& part, int seconds) const {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(50)))
      if (Log().find(part) != std::string::npos) return true;
    return false;
  }
  // The exit status once it ended by itself within `seconds`, or -1.
  int WaitForExit(int seconds) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }
  // Holds it where it is (it keeps the folder), so that nothing it does changes the folder.
  void Stop() {
    ::kill(pid_, SIGSTOP);
    int status = 0;
    ::waitpid(pid_, &status, WUNTRACED);
  }
  // Ends it at once, as a crash would: nothing is saved or closed by the game.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  std::string log_;
  pid_t pid_ = 0;
};

// Every entry under `folder` with its kind, size, time of last change and bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    std::string& v = out[e.path().string()];
    v = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
        std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_nsec);
    if (S_ISREG(st.st_mode)) v += " " + ReadAll(e.path().string());
  }
  return out;
}

TEST(OneGamePerFolder, ASecondStartSaysTheFolderIsInUseAndTouchesNothing) {
  kvtest::TempFolder data("kv-one-game"), cache("kv-one-game-cache"), logs("kv-one-game-logs");
  ASSERT_TRUE(data.ok() && cache.ok() && logs.ok());
  GameProcess first(data.Path(), cache.Path(), logs.Path() + "/first.txt", false);
  ASSERT_TRUE(first.Started());
  // The settings are read once the folder is taken.
  ASSERT_TRUE(first.WaitForLine("settings: no file at", 60)) << first.Log();
  first.Stop();
  const std::map<std::string, std::string> before = Snapshot(data.Path());

  GameProcess second(data.Path(), cache.Path(), logs.Path() + "/second.txt", false);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(60), 1) << second.Log();
  EXPECT_NE(second.Log().find("/mavelo is in use by another running game; this start quits without touching it."),
            std::string::npos)
      << second.Log();
  EXPECT_EQ(second.Log().find("settings:"), std::string::npos) << second.Log();
  EXPECT_EQ(Snapshot(data.Path()), before);

  // A crash never leaves the folder taken: the kernel drops the lock with the process.
  first.Kill();
  GameProcess third(data.Path(), cache.Path(), logs.Path() + "/third.txt", true);
  ASSERT_TRUE(third.Started());
  EXPECT_EQ(third.WaitForExit(120), 0) << third.Log();
  EXPECT_EQ(third.Log().find("in use"), std::string::npos) << third.Log();
}

}  // namespace
