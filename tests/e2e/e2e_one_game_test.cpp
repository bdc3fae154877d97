// Two starts of the real game on one data folder: the second finds the folder in use, says so
// and quits without touching a file; once the first is killed (no clean-up), the next start
// runs normally.
#include <fcntl.h>
#include <grp.h>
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

#include "core/BuildSettings.h"
#include "core/text/LgManager.h"
#include "platform/app/NoticeWindow.h"
#include "platform/text/TtfFont.h"
#include "tests/support/TempFolder.h"

#ifdef KV_HAVE_X11
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/XWindows.h"
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The user a player's game runs as when the tests run as root (whom no file mode stops).
constexpr uid_t kPlayer = 65534;

// How a game is started besides its folders.
struct Start {
  // An X display to open its window on ("" runs it on SDL's dummy video driver).
  std::string display;
  // Run as kPlayer when the tests run as root.
  bool asPlayer = false;
  // $PATH ("" keeps the tests' own).
  std::string path;
};

// The game as a player's account can run it: the build folder may lie where only root can reach
// (a checkout in a private folder), so the binary and its assets are copied once into a folder
// everyone can read.
std::string PlayerGameBinary() {
  static const kvtest::TempFolder folder("kv-player-game");
  static const bool copied = [] {
    const std::string& f = folder.Path();
    std::error_code ec;
    if (f.empty() || ::chmod(f.c_str(), 0755) != 0) return false;
    fs::copy(KV_GAME_BINARY, f + "/korsavin", ec);
    if (!ec) fs::copy(KV_GAME_ASSETS, f + "/assets", fs::copy_options::recursive, ec);
    if (ec) return false;
    for (const auto& e : fs::recursive_directory_iterator(f)) ::chmod(e.path().c_str(), e.is_directory() ? 0755 : 0644);
    return ::chmod((f + "/korsavin").c_str(), 0755) == 0;
  }();
  return copied ? folder.Path() + "/korsavin" : std::string(KV_GAME_BINARY);
}

class GameProcess {
 public:
  // Starts the game with its data in `data`, its cache in `cache` and its standard error in
  // `log`.
  GameProcess(const std::string& data, const std::string& cache, const std::string& log, bool quitAfterFirstFrame,
              const Start& start = {})
      : log_(log) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + data, "XDG_CACHE_HOME=" + cache, "SDL_AUDIODRIVER=dummy"};
    if (start.display.empty()) {
      env.emplace_back("SDL_VIDEODRIVER=dummy");
    } else {
      env.push_back("DISPLAY=" + start.display);
    }
    const bool drop = start.asPlayer && ::geteuid() == 0;
    if (drop) {
      env.push_back("HOME=" + cache);
    } else if (const char* home = std::getenv("HOME")) {
      env.push_back(std::string("HOME=") + home);
    }
    if (!start.path.empty()) {
      env.push_back("PATH=" + start.path);
    } else if (const char* path = std::getenv("PATH")) {
      env.push_back(std::string("PATH=") + path);
    }
    if (quitAfterFirstFrame) env.emplace_back("KORSAVIN_QUIT_AFTER_FIRST_FRAME=1");
    const std::string binary = drop ? PlayerGameBinary() : std::string(KV_GAME_BINARY);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int null = ::open("/dev/null", O_WRONLY);
      if (fd < 0 || null < 0 || ::dup2(fd, 2) < 0 || ::dup2(null, 1) < 0) ::_exit(120);
      if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0)) ::_exit(122);
      std::vector<char*> cenv;
      for (std::string& e : env) cenv.push_back(e.data());
      cenv.push_back(nullptr);
      char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
      ::execve(binary.c_str(), argv, cenv.data());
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
        exited_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exited_;
      }
    }
    return -1;
  }
  // The exit status when it has ended by now, or -1 while it runs.
  int ExitedNow() {
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) return pid_ == 0 ? exited_ : -1;
    pid_ = 0;
    exited_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exited_;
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
  int exited_ = -1;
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

// Hands a folder and everything in it to the player the game runs as (when the tests run as root).
void GiveToPlayer(const std::string& folder) {
  if (::geteuid() != 0) return;
  for (const auto& e : fs::recursive_directory_iterator(folder)) ::lchown(e.path().c_str(), kPlayer, kPlayer);
  ::lchown(folder.c_str(), kPlayer, kPlayer);
}

// A lock is taken by reading: a lock file the player cannot write holds as any, and a plain lock
// file is never moved, however large (the game that holds it would run beside a second one).
TEST(OneGamePerFolder, ALockFileThePlayerCannotWriteHoldsAndIsNeverMovedWhateverItsSize) {
  struct Case {
    const char* what;
    size_t bytes;
  };
  for (const Case& c : {Case{"empty", 0}, Case{"over 16 MiB", size_t{17} << 20}}) {
    SCOPED_TRACE(c.what);
    kvtest::TempFolder data("kv-one-game"), cache("kv-one-game-cache"), logs("kv-one-game-logs");
    ASSERT_TRUE(data.ok() && cache.ok() && logs.ok());
    const std::string lock = data.Path() + "/mavelo/in-use.lock";
    ASSERT_TRUE(fs::create_directory(data.Path() + "/mavelo"));
    std::ofstream(lock, std::ios::binary) << std::string(c.bytes, 'x');
    ASSERT_EQ(::chmod(lock.c_str(), 0444), 0);
    GiveToPlayer(data.Path());
    GiveToPlayer(cache.Path());
    struct stat before {};
    ASSERT_EQ(::lstat(lock.c_str(), &before), 0);

    Start player;
    player.asPlayer = true;
    GameProcess first(data.Path(), cache.Path(), logs.Path() + "/first.txt", false, player);
    ASSERT_TRUE(first.WaitForLine("settings: no file at", 60)) << first.Log();
    first.Stop();
    EXPECT_EQ(first.Log().find("without a lock"), std::string::npos) << first.Log();
    EXPECT_EQ(first.Log().find("moved aside"), std::string::npos) << first.Log();
    const std::map<std::string, std::string> held = Snapshot(data.Path());

    GameProcess second(data.Path(), cache.Path(), logs.Path() + "/second.txt", false, player);
    EXPECT_EQ(second.WaitForExit(60), 1) << second.Log();
    EXPECT_NE(second.Log().find("is in use by another running game"), std::string::npos) << second.Log();
    EXPECT_EQ(Snapshot(data.Path()), held);
    struct stat after {};
    ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
  }
}

// Two starts at once while a folder or a pipe stands at the lock's name: one game runs, the
// other says the folder is in use and quits, round after round.
TEST(OneGamePerFolder, TwoStartsAtOnceWithSomethingAtTheLockNameRunOneGame) {
  struct Case {
    const char* what;
    int (*plant)(const char* path);
  };
  const Case cases[] = {
      {"a folder", [](const char* p) { return ::mkdir(p, 0700); }},
      {"a pipe", [](const char* p) { return ::mkfifo(p, 0600); }},
  };
  constexpr int kRounds = 6;
  for (const Case& c : cases) {
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      kvtest::TempFolder data("kv-one-game"), cache("kv-one-game-cache"), logs("kv-one-game-logs");
      ASSERT_TRUE(data.ok() && cache.ok() && logs.ok());
      ASSERT_TRUE(fs::create_directory(data.Path() + "/mavelo"));
      ASSERT_EQ(c.plant((data.Path() + "/mavelo/in-use.lock").c_str()), 0);
      GameProcess a(data.Path(), cache.Path(), logs.Path() + "/a.txt", false);
      GameProcess b(data.Path(), cache.Path(), logs.Path() + "/b.txt", false);
      // Each runs (its settings read) or ends; seen for both, or a minute gone.
      int ran = 0, inUse = 0;
      for (GameProcess* g : {&a, &b}) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
          if (g->Log().find("settings:") != std::string::npos) {
            ++ran;
            break;
          }
          if (const int status = g->ExitedNow(); status >= 0) {
            inUse += status == 1 && g->Log().find("is in use by another running game") != std::string::npos;
            break;
          }
        }
      }
      EXPECT_EQ(ran, 1) << a.Log() << "\n----\n" << b.Log();
      EXPECT_EQ(inUse, 1) << a.Log() << "\n----\n" << b.Log();
    }
  }
}

#ifdef KV_HAVE_X11
// A virtual X display of its own (Xvfb), with no desktop, no window manager and no zenity.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Xvfb writes the display number it chose to the descriptor given.
      ::dup2(fds[1], 9);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", "9", "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
      ::_exit(121);
    }
    ::close(fds[1]);
    std::string number;
    char ch = 0;
    while (pid_ > 0 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    ::close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    dpy_ = XOpenDisplay(name_.c_str());
  }
  ~VirtualDisplay() {
    if (dpy_ != nullptr) XCloseDisplay(dpy_);
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return dpy_ != nullptr; }
  const std::string& Name() const { return name_; }

  // The shown top-level window of this title, waited for up to `seconds`; 0 when none.
  Window Find(const std::string& title, int seconds) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
      const Window found = kvtest::ShownWindowTitled(dpy_, title);
      if (found != 0) return found;
    }
    return 0;
  }

  // What the window shows, as 0xRRGGBB rows; empty when it cannot be read.
  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };
  Picture Read(Window w) {
    Picture p;
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy_, w, &a) == 0) return p;
    XImage* img =
        XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (img == nullptr) return p;
    p.width = a.width;
    p.height = a.height;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) p.pixels.push_back(static_cast<uint32_t>(XGetPixel(img, x, y) & 0xffffff));
    XDestroyImage(img);
    return p;
  }

  // Runs xdotool on this display with `args`; true when it did what was asked.
  bool Xdotool(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("DISPLAY", name_.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>("xdotool")};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execvp("xdotool", argv.data());
      ::_exit(121);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = 0;
  std::string name_;
  Display* dpy_ = nullptr;
};

// Writes a picture as a PNG (for looking at it).
void SavePicture(const VirtualDisplay::Picture& p, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return;
  for (int y = 0; y < p.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < p.width; ++x) row[x] = 0xFF000000u | p.At(x, y);
  }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

// A second start on a desktop without zenity (or any system message box) shows a window of the
// game's own with the text and an OK button, waits for the player, and quits at the button, Enter
// or Esc without touching a file.
TEST(OneGamePerFolder, ASecondStartOnADesktopShowsItsOwnWindowUntilThePlayerSaysOk) {
  VirtualDisplay x;
  if (!x.ok()) GTEST_SKIP() << "no virtual display (Xvfb)";
  kvtest::TempFolder data("kv-one-game"), cache("kv-one-game-cache"), logs("kv-one-game-logs");
  ASSERT_TRUE(data.ok() && cache.ok() && logs.ok());
  GameProcess first(data.Path(), cache.Path(), logs.Path() + "/first.txt", false);
  ASSERT_TRUE(first.WaitForLine("settings: no file at", 60)) << first.Log();
  first.Stop();
  const std::map<std::string, std::string> before = Snapshot(data.Path());
  // Where the game puts its button: the same notice laid out in the same font.
  const platform::app::Notice notice{BuildSettings::kTitle, "游戏已经在运行：同一个存档文件夹只能开一个游戏。",
                                     data.Path() + "/mavelo", LgManager::GetLgById(0)};
  const platform::app::NoticeLayout layout = platform::app::LayOutNotice(notice, *platform::text::DefaultFont());
  const int bx = static_cast<int>(layout.button.x + layout.button.w / 2);
  const int by = static_cast<int>(layout.button.y + layout.button.h / 2);
  // No program of the desktop's can be found: only the game's own window can show the text.
  Start onDisplay;
  onDisplay.display = x.Name();
  onDisplay.path = logs.Path() + "/no-programs";
  ASSERT_TRUE(fs::create_directory(onDisplay.path));

  struct Case {
    const char* what;
    std::vector<std::string> xdotool;  // {window} stands for the window's id
  };
  const Case cases[] = {
      {"Enter", {"windowfocus", "--sync", "{window}", "key", "Return"}},
      {"Esc", {"windowfocus", "--sync", "{window}", "key", "Escape"}},
      {"the button", {"mousemove", "--window", "{window}", std::to_string(bx), std::to_string(by), "click", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameProcess second(data.Path(), cache.Path(), logs.Path() + "/second.txt", false, onDisplay);
    const Window w = x.Find(BuildSettings::kTitle, 60);
    ASSERT_NE(w, 0u) << second.Log();
    // Drawn: the page, every line of text, the button with its label.
    VirtualDisplay::Picture shown;
    for (int tries = 0; tries < 100; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
      shown = x.Read(w);
      if (shown.width == layout.width && shown.height == layout.height && shown.At(bx, by) != 0) break;
    }
    ASSERT_EQ(shown.width, layout.width);
    ASSERT_EQ(shown.height, layout.height);
    if (const char* keep = std::getenv("KV_E2E_SHOT"); keep != nullptr && c.what == cases[0].what)
      SavePicture(shown, keep);
    EXPECT_EQ(shown.At(2, 2), 0xFAF6EEu);
    EXPECT_EQ(shown.At(static_cast<int>(layout.button.x) + 3, static_cast<int>(layout.button.y) + 3), 0xCC4630u);
    for (const auto& line : layout.lines) {
      int ink = 0;
      for (int y = static_cast<int>(line.y); y < static_cast<int>(line.y + line.size); ++y)
        for (int px = 0; px < shown.width; ++px) ink += (shown.At(px, y) >> 16) < 170;
      EXPECT_GT(ink, 20) << line.text;
    }
    int label = 0;
    for (int y = static_cast<int>(layout.button.y); y < static_cast<int>(layout.button.y + layout.button.h); ++y)
      for (int px = static_cast<int>(layout.button.x); px < static_cast<int>(layout.button.x + layout.button.w); ++px)
        label += shown.At(px, y) == 0xFFFFFFu;
    EXPECT_GT(label, 20);
    // It waits for the player.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(second.ExitedNow(), -1);
    std::vector<std::string> args = c.xdotool;
    for (std::string& a : args)
      if (a == "{window}") a = std::to_string(w);
    EXPECT_TRUE(x.Xdotool(args));
    EXPECT_EQ(second.WaitForExit(30), 1) << second.Log();
    EXPECT_NE(second.Log().find("is in use by another running game"), std::string::npos) << second.Log();
    EXPECT_EQ(Snapshot(data.Path()), before);
  }
}
#endif

}  // namespace
