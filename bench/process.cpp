// The release game as a player runs it, beside bare SDL processes. Each benchmark starts a
// virtual X display of its own (Xvfb, 1080 x 1920, so every window opens at 972 x 1728), starts
// the game binary in it with SDL's dummy audio driver and the music on, and drives it through
// its own window to the main screen of a full slot (every section filled, all 21 tables open)
// prepared in a fresh $XDG_DATA_HOME, busy (every table seated, double speed and the tenfold tap
// running) or plain (none of them): the clicks go in through xdotool, and each screen is
// recognised by the colours of the widget about to be tapped, taken from the same screens drawn
// by the software renderer in the headless harness. The time pages are reached through a proxy
// that refuses every connection, so the load screen takes the same road on every machine: three
// failures answered by the retry box, then the device clock.
//
// Beside the game, each in a display of its own (bench/bare/, SDL2, SDL2_ttf, SDL2_mixer and
// libpng only):
//   the bare process  (BareWindow.cpp) opens a window of the same size and the same font,
//                     presents once and waits for events;
//   the floor         (Floor.cpp) does the game's visible work as a careful bare program would,
//                     with the same music: on the idle main screen it redraws the rectangles the
//                     game's window updated in its latest measured window (the X server's damage
//                     reports), at the same moments, each with what the game shows there (the
//                     screen under it, the progress rings turning, the labels whose numbers
//                     change, found on the main screen drawn by the headless harness); covered,
//                     it wakes ten times a second;
//   the first screen  (FirstScreen.cpp) shows the game's first screen (its background, from raw
//                     pixels kept before or decoded from the PNG, and its texts) and exits.
// Every figure is measured over windows of the game and its baselines taken in turn (the order
// rotated each time) and reported as the median:
//   BM_Process_IdleMainScreen     cpu_pct: CPU of all the game's threads, % of one core, on the
//                                 idle main screen; bare_cpu_pct, floor_cpu_pct the same for the
//                                 bare process and the floor; floor_ratio: the game / the floor;
//                                 frames_per_s, mpixels_per_s: updates the X server received
//                                 (damage reports less than 4 ms apart are one frame);
//                                 floor_frames_per_s the floor's
//   BM_Process_CoveredMainScreen  the same with the dishes panel open over the tables
//   BM_Process_Tapping            cpu_pct, bare_cpu_pct and the updates while the tap-for-money
//                                 button is tapped 5 times a second (busy slot)
//   BM_Process_Memory             rss_ratio: resident memory on the main screen (5 s after it
//                                 shows) with the pixel cache of an earlier start / the bare
//                                 process; first_rss_ratio the same after a first start (an
//                                 empty cache)
//   BM_Process_StartToFirstFrame  warm_ratio, cold_ratio: exec until the first frame is shown
//                                 (the game quits then), with the pixel cache of earlier starts /
//                                 with an empty cache, against the bare process's start to exit;
//                                 warm_floor_ratio, cold_floor_ratio: the same against the first
//                                 screen's floor, from raw pixels / decoding the PNG
// The slot is prepared by this program run again with $KV_BENCH_CHILD set (see
// RunChildIfAsked). The game is the one built beside it (RelWithDebInfo, as the release build),
// or the program $KV_BENCH_GAME names (another build, to compare two versions in turn);
// KV_BARE_BINARY, KV_FLOOR_BINARY and KV_FIRST_BINARY are the baselines.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "benchsupport/CStrings.h"
#include "benchsupport/FullSlot.h"
#include "benchsupport/TempFolder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "tests/support/XWindows.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr const char* kGameTitle = "Korsavin";
constexpr const char* kBareTitle = "bare";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

platform::render::WindowSize WindowSizeOnTheScreen() {
  return platform::render::FitPortraitWindow(kScreenWidth, kScreenHeight);
}

// ---- children ----

// The child's exit status when this program is started as a child, or -1. Run from main, once
// every static object of the game is constructed.
int RunChildIfAsked() {
  const char* child = std::getenv("KV_BENCH_CHILD");
  if (child == nullptr) return -1;
  const std::string mode = child;
  if (mode == "prepare") {
    const char* folder = std::getenv("KV_BENCH_FOLDER");
    const char* slot = std::getenv("KV_BENCH_SLOT");
    const bool busy = slot == nullptr || std::string(slot) != "plain";
    const platform::render::WindowSize size = WindowSizeOnTheScreen();
    return folder != nullptr && benchsupport::PrepareFullSlotRoad(folder, size.width, size.height, busy, std::cout) ? 0
                                                                                                                    : 1;
  }
  return 2;
}

// ---- processes ----

struct Child {
  pid_t pid = 0;
  int out = -1;  // its standard output, when kept
  int in = -1;   // its standard input, when kept
};

// `keepInput`: the child reads what is written to Child::in (otherwise it shares ours).
Child Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, bool keepOutput,
            bool quiet = true, bool keepInput = false) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : extraEnv)
      if (entry.compare(0, entry.find('=') + 1, x, 0, x.find('=') + 1) == 0) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  for (const auto& e : extraEnv) env.push_back(e);
  std::vector<char*> cargv = benchsupport::CStrings(argv), cenv = benchsupport::CStrings(env);
  int pipefd[2] = {-1, -1}, inputfd[2] = {-1, -1};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (keepInput && pipe2(inputfd, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&fa, inputfd[0], 0);
  if (keepOutput && pipe(pipefd) == 0) {
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&fa, pipefd[0]);
  } else if (quiet) {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  }
  if (quiet) posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  Child c;
  const int rc = posix_spawnp(&c.pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&fa);
  if (pipefd[1] >= 0) close(pipefd[1]);
  if (inputfd[0] >= 0) close(inputfd[0]);
  if (rc != 0) {
    c.pid = 0;
    if (pipefd[0] >= 0) close(pipefd[0]);
    if (inputfd[1] >= 0) close(inputfd[1]);
    return c;
  }
  c.out = pipefd[0];
  c.in = inputfd[1];
  return c;
}

// Writes all of `text`; false when the reader is gone.
bool WriteAll(int fd, const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

// Waits for the child; true when it exited with status 0.
bool Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string ReadAll(int fd) {
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fd);
  return out;
}

// Nanoseconds on a CPU of every thread of the process so far.
double CpuSeconds(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator(dir, ec)) {
    std::ifstream in(task.path() / "schedstat");
    double ns = 0;
    if (in >> ns) total += ns;
  }
  return total * 1e-9;
}

long ResidentKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

std::string Self() { return fs::read_symlink("/proc/self/exe").string(); }

std::string GameBinary() {
  const char* other = std::getenv("KV_BENCH_GAME");
  return other != nullptr && *other != '\0' ? other : KV_GAME_BINARY;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// ---- the virtual display ----

// What one update of a window drew: its moment (seconds from the start of the recording) and
// the rectangles the X server reported (damage reports less than 4 ms apart are one frame).
struct DamageFrame {
  double at = 0;
  std::vector<XRectangle> rects;
};

// The frames as the floor program replays them (bench/bare/Floor.cpp): one line each, then "go".
std::string ReplayScript(const std::vector<DamageFrame>& frames) {
  std::ostringstream out;
  for (const DamageFrame& f : frames) {
    out << "frame " << f.at << " " << f.rects.size();
    for (const XRectangle& r : f.rects) out << " " << r.x << " " << r.y << " " << r.width << " " << r.height;
    out << "\n";
  }
  out << "go\n";
  return out.str();
}

class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    // Xvfb writes the display number it chose to the descriptor given.
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 9);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argv = {"Xvfb", "-displayfd", "9", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> cargv = benchsupport::CStrings(argv);
    const int rc = posix_spawnp(&pid_, "Xvfb", &fa, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) {
      pid_ = 0;
      close(fds[0]);
      return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char ch = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    dpy_ = XOpenDisplay(name_.c_str());
    int error = 0;
    if (dpy_ != nullptr && !XDamageQueryExtension(dpy_, &damageEvent_, &error)) damageEvent_ = -1;
  }
  ~VirtualDisplay() {
    if (dpy_ != nullptr) XCloseDisplay(dpy_);
    Stop(pid_);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return dpy_ != nullptr && damageEvent_ >= 0; }
  const std::string& Name() const { return name_; }
  Display* Dpy() const { return dpy_; }

  // The top-level window with this title, waited for up to `timeout` seconds; 0 when none.
  Window FindWindow(const std::string& title, double timeout) {
    const auto end = Clock::now() + std::chrono::duration<double>(timeout);
    while (Clock::now() < end) {
      const Window found = kvtest::ShownWindowTitled(dpy_, title);
      if (found != 0) {
        window_ = found;
        return found;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  // The colour (0xRRGGBB) of window pixels; empty when the window cannot be read.
  std::vector<unsigned long> Pixels(const std::vector<std::pair<int, int>>& points) {
    std::vector<unsigned long> out;
    XWindowAttributes a;
    if (window_ == 0 || XGetWindowAttributes(dpy_, window_, &a) == 0) return out;
    XImage* img = XGetImage(dpy_, window_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
    if (img == nullptr) return out;
    for (auto [x, y] : points)
      out.push_back(x >= 0 && y >= 0 && x < a.width && y < a.height ? XGetPixel(img, x, y) & 0xffffff : 0);
    XDestroyImage(img);
    return out;
  }

  // Clicks at a window point through xdotool, as a mouse would.
  bool Click(int x, int y) {
    Child c = Spawn({"xdotool", "mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y),
                     "click", "1"},
                    {"DISPLAY=" + name_}, false);
    return c.pid > 0 && Wait(c.pid);
  }

  // Frames and pixels the window received from now on, for `seconds`; with `record`, the frames
  // themselves (their moments from now and their rectangles) are kept in it.
  struct Updates {
    double frames = 0, pixels = 0;
  };
  Updates CountUpdates(double seconds, std::vector<DamageFrame>* record = nullptr) {
    Updates u;
    if (record != nullptr) record->clear();
    const Damage damage = XDamageCreate(dpy_, window_, XDamageReportRawRectangles);
    // A new damage object first reports the whole window: that report is not an update.
    XSync(dpy_, False);
    while (XPending(dpy_) > 0) {
      XEvent e;
      XNextEvent(dpy_, &e);
    }
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    Clock::time_point last{};
    const int fd = ConnectionNumber(dpy_);
    while (Clock::now() < end) {
      while (XPending(dpy_) > 0) {
        XEvent e;
        XNextEvent(dpy_, &e);
        if (e.type != damageEvent_ + XDamageNotify) continue;
        const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
        u.pixels += static_cast<double>(d->area.width) * static_cast<double>(d->area.height);
        const auto now = Clock::now();
        const bool newFrame = now - last > std::chrono::milliseconds(4);
        if (newFrame) u.frames += 1;
        last = now;
        if (record != nullptr) {
          if (newFrame || record->empty()) record->push_back({Seconds(now - start), {}});
          record->back().rects.push_back(d->area);
        }
      }
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 5);
    }
    XDamageDestroy(dpy_, damage);
    XSync(dpy_, True);
    return u;
  }

 private:
  pid_t pid_ = 0;
  std::string name_;
  Display* dpy_ = nullptr;
  int damageEvent_ = -1;
  Window window_ = 0;
};

// ---- the road to the main screen ----

// One screen of the road: the point to tap and the colours that show it is up.
struct Stage {
  std::string name;
  int tapX = 0, tapY = 0;
  std::vector<std::pair<int, int>> points;
  std::vector<unsigned long> colours;
};

std::vector<Stage> ParseStages(const std::string& text) {
  std::vector<Stage> stages;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word != "stage") continue;
    Stage s;
    std::size_t n = 0;
    in >> s.name >> s.tapX >> s.tapY >> n;
    for (std::size_t i = 0; i < n; ++i) {
      int x = 0, y = 0;
      unsigned long c = 0;
      in >> x >> y >> std::hex >> c >> std::dec;
      s.points.emplace_back(x, y);
      s.colours.push_back(c);
    }
    stages.push_back(std::move(s));
  }
  return stages;
}

const Stage* FindStage(const std::vector<Stage>& stages, const std::string& name) {
  for (const auto& s : stages)
    if (s.name == name) return &s;
  return nullptr;
}

// Most of the stage's colours are on the window (text and moving sprites may differ a little).
bool Shows(VirtualDisplay& x, const Stage& s) {
  const std::vector<unsigned long> seen = x.Pixels(s.points);
  if (seen.size() != s.colours.size() || seen.empty()) return false;
  std::size_t same = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
      d += std::abs(static_cast<int>((seen[i] >> shift) & 0xff) - static_cast<int>((s.colours[i] >> shift) & 0xff));
    if (d <= 36) ++same;
  }
  return same * 4 >= seen.size() * 3;
}

bool WaitFor(VirtualDisplay& x, const Stage& s, double timeout) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout);
  while (Clock::now() < end) {
    if (Shows(x, s)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The slot the game plays: busy (every table seated, double speed and the tenfold tap running)
// or plain (the same full slot with none of them).
enum class Slot { Busy, Plain };

// A fresh home with a full slot, the consent given and the music on.
struct Home {
  benchsupport::TempFolder folder{"korsavin-process-home"};
  std::vector<Stage> stages;
  std::string figures;  // the main screen's moving figures, "figure ..." lines for the floor
  bool ok = false;
  explicit Home(Slot slot) {
    if (!folder.ok()) return;
    // A second attempt, when the first fails, says why on stderr.
    for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
      Child prep = Spawn({Self()},
                         {"KV_BENCH_CHILD=prepare", "KV_BENCH_FOLDER=" + folder.Path() + "/mavelo",
                          std::string("KV_BENCH_SLOT=") + (slot == Slot::Plain ? "plain" : "busy"),
                          "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                         true, attempt == 0);
      if (prep.pid <= 0) return;
      const std::string said = ReadAll(prep.out);
      stages = ParseStages(said);
      figures.clear();
      std::istringstream lines(said);
      for (std::string line; std::getline(lines, line);)
        if (line.rfind("figure ", 0) == 0) figures += line + "\n";
      ok = Wait(prep.pid);
      for (const char* name : {"retry", "slots", "confirm", "main", "dishes", "covered"})
        if (FindStage(stages, name) == nullptr) ok = false;
    }
  }
  // The main screen as drawn, kept raw for the floor.
  std::string FloorPixels() const { return folder.Path() + "/mavelo/" + benchsupport::kFloorPixelsFile; }
  std::vector<std::string> Env(const std::string& display, const std::string& cache) const {
    return {"DISPLAY=" + display, "HOME=" + folder.Path(), "XDG_DATA_HOME=" + folder.Path(), "XDG_CACHE_HOME=" + cache,
            "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
            // The time pages are never reached: every connection is refused at once.
            "https_proxy=http://127.0.0.1:9", "HTTPS_PROXY=http://127.0.0.1:9", "no_proxy=", "NO_PROXY="};
  }
};

// The game running in its own display on the main screen of the home's slot.
struct RunningGame {
  VirtualDisplay x;
  pid_t pid = 0;
  std::string error;
  RunningGame(const Home& home, const std::string& cache) {
    if (!x.ok()) {
      error = "no virtual display (Xvfb with the DAMAGE extension)";
      return;
    }
    pid = Spawn({GameBinary()}, home.Env(x.Name(), cache), false).pid;
    if (pid <= 0 || x.FindWindow(kGameTitle, 30) == 0) {
      error = "the game's window did not open";
      return;
    }
    const Stage* retry = FindStage(home.stages, "retry");
    const Stage* slots = FindStage(home.stages, "slots");
    const Stage* confirm = FindStage(home.stages, "confirm");
    const Stage* main = FindStage(home.stages, "main");
    // The retry box comes up to three times, then the slot list.
    const auto end = Clock::now() + std::chrono::seconds(60);
    bool listed = false;
    while (!listed && Clock::now() < end) {
      if (Shows(x, *slots)) {
        listed = true;
      } else if (Shows(x, *retry)) {
        x.Click(retry->tapX, retry->tapY);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    if (!listed) {
      error = "the slot list did not show";
      return;
    }
    x.Click(slots->tapX, slots->tapY);
    if (!WaitFor(x, *confirm, 20)) {
      error = "the load box did not show";
      return;
    }
    x.Click(confirm->tapX, confirm->tapY);
    if (!WaitFor(x, *main, 30)) {
      error = "the main screen did not show";
      return;
    }
  }
  ~RunningGame() { Stop(pid); }
  bool ok() const { return error.empty(); }
};

// A program measured beside the game, in a display of its own: the bare window or a floor.
struct RunningBaseline {
  VirtualDisplay x;
  Child child;
  bool ok = false;
  RunningBaseline(const std::string& binary, const std::string& title, std::vector<std::string> env,
                  bool takesInput = false) {
    if (!x.ok()) return;
    env.push_back("DISPLAY=" + x.Name());
    env.emplace_back("SDL_VIDEODRIVER=x11");
    child = Spawn({binary}, env, false, true, takesInput);
    ok = child.pid > 0 && x.FindWindow(title, 30) != 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // its first frame is shown
  }
  ~RunningBaseline() {
    if (child.in >= 0) close(child.in);
    Stop(child.pid);
  }
  RunningBaseline(const RunningBaseline&) = delete;
  RunningBaseline& operator=(const RunningBaseline&) = delete;
  pid_t Pid() const { return child.pid; }
};

struct RunningBare : RunningBaseline {
  RunningBare() : RunningBaseline(KV_BARE_BINARY, kBareTitle, {}) {}
};

// The floor of the main screen (bench/bare/Floor.cpp) playing the game's music: it replays the
// frames it is sent, drawing the main screen's figures in them, and wakes `wakesPerSecond` times
// a second besides.
struct RunningFloor : RunningBaseline {
  RunningFloor(const Home& home, int wakesPerSecond)
      : RunningBaseline(
            KV_FLOOR_BINARY, "floor",
            {"SDL_AUDIODRIVER=dummy", "KV_FLOOR_MUSIC=" + platform::res::ClipFile("sound/bgm_1"),
             "KV_FLOOR_WAKES=" + std::to_string(wakesPerSecond), "KV_FLOOR_BACKGROUND=" + home.FloorPixels()},
            true) {
    if (ok) WriteAll(child.in, home.figures);
  }
};

// What the benchmark does to the game during each measured window.
enum class Activity { Idle, Tapping };

// CPU % of a core over one measured window of `work` (seconds of the wall clock).
template <class Work>
double CpuPercentOver(pid_t pid, Work&& work) {
  const double c0 = CpuSeconds(pid);
  const auto t0 = Clock::now();
  work();
  return 100.0 * (CpuSeconds(pid) - c0) / Seconds(Clock::now() - t0);
}

// CPU % of a core of the game, its floor (when given) and the bare process over windows taken in
// turn (the order rotated every time), and the game's updates in its windows. With `replay`, the
// floor redraws in each of its windows what the game updated in its latest one, at the same
// moments.
void MeasureAlternating(benchmark::State& state, RunningGame& game, RunningBare& bare, RunningFloor* floor, bool replay,
                        Activity activity, const Stage* tapTarget) {
  constexpr double kWindow = 4.0;
  std::vector<double> gameCpu, bareCpu, floorCpu, floorRatio, frames, pixels, floorFrames;
  std::vector<DamageFrame> latest;
  // A floor measured before the game's first window replays this one.
  if (floor != nullptr && replay) game.x.CountUpdates(kWindow, &latest);
  auto measureGame = [&] {
    VirtualDisplay::Updates u;
    const auto t0 = Clock::now();
    gameCpu.push_back(CpuPercentOver(game.pid, [&] {
      if (activity == Activity::Tapping) {
        // Five taps a second; the updates are counted between them.
        for (int i = 0; i < static_cast<int>(kWindow * 5); ++i) {
          game.x.Click(tapTarget->tapX, tapTarget->tapY);
          const VirtualDisplay::Updates part = game.x.CountUpdates(0.2);
          u.frames += part.frames;
          u.pixels += part.pixels;
        }
      } else {
        u = game.x.CountUpdates(kWindow, replay ? &latest : nullptr);
      }
    }));
    const double wall = Seconds(Clock::now() - t0);
    frames.push_back(u.frames / wall);
    pixels.push_back(u.pixels / wall * 1e-6);
  };
  auto measureFloor = [&] {
    VirtualDisplay::Updates u;
    floorCpu.push_back(CpuPercentOver(floor->Pid(), [&] {
      if (replay) WriteAll(floor->child.in, ReplayScript(latest));
      u = floor->x.CountUpdates(kWindow);
    }));
    floorFrames.push_back(u.frames / kWindow);
  };
  auto measureBare = [&] { bareCpu.push_back(CpuPercentOver(bare.Pid(), [&] { bare.x.CountUpdates(kWindow); })); };
  const int programs = floor != nullptr ? 3 : 2;
  int turn = 0;
  for (auto _ : state) {
    for (int i = 0; i < programs; ++i) {
      switch ((turn + i) % programs) {
        case 0: measureGame(); break;
        case 1: measureBare(); break;
        default: measureFloor(); break;
      }
    }
    ++turn;
    if (floor != nullptr && floorCpu.back() > 0) floorRatio.push_back(gameCpu.back() / floorCpu.back());
  }
  state.counters["cpu_pct"] = Median(gameCpu);
  state.counters["bare_cpu_pct"] = Median(bareCpu);
  state.counters["frames_per_s"] = Median(frames);
  state.counters["mpixels_per_s"] = Median(pixels);
  if (floor != nullptr) {
    state.counters["floor_cpu_pct"] = Median(floorCpu);
    state.counters["floor_ratio"] = Median(floorRatio);
    state.counters["floor_frames_per_s"] = Median(floorFrames);
  }
}

// The first seconds on the main screen decode the pictures of guests and dishes seen for the
// first time; the measured windows follow them.
constexpr double kSettle = 15.0;

// Whether the benchmark can go on; otherwise it is skipped with what went wrong.
bool Ready(benchmark::State& state, const Home& home) {
  if (!home.ok)
    state.SkipWithError("the slot could not be prepared (KV_BENCH_CHILD=prepare KV_BENCH_FOLDER=DIR shows why)");
  return home.ok;
}
bool Started(benchmark::State& state, const RunningBaseline& bare, const RunningGame& game,
             const RunningBaseline* floor = nullptr) {
  if (bare.ok && game.ok() && (floor == nullptr || floor->ok)) return true;
  state.SkipWithError(!bare.ok     ? "the bare process's window did not open"
                      : !game.ok() ? game.error.c_str()
                                   : "the floor's window did not open (or its music did not play)");
  return false;
}

// On the idle main screen the floor replays the game's updates; covered by the dishes panel it
// wakes ten times a second (the game's tick) and draws nothing.
void ProcessOnMainScreen(benchmark::State& state, Slot slot, bool covered, Activity activity) {
  const Home home(slot);
  if (!Ready(state, home)) return;
  const benchsupport::TempFolder cache("korsavin-process-cache");
  RunningBare bare;
  std::unique_ptr<RunningFloor> floor;
  if (activity == Activity::Idle) floor = std::make_unique<RunningFloor>(home, covered ? 10 : 0);
  RunningGame game(home, cache.Path());
  if (!Started(state, bare, game, floor.get())) return;
  if (covered) {
    const Stage* dishes = FindStage(home.stages, "dishes");
    const Stage* panel = FindStage(home.stages, "covered");
    game.x.Click(dishes->tapX, dishes->tapY);
    if (!WaitFor(game.x, *panel, 20)) {
      state.SkipWithError("the dishes panel did not open");
      return;
    }
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
  MeasureAlternating(state, game, bare, floor.get(), !covered, activity, FindStage(home.stages, "main"));
}

void BM_Process_IdleMainScreen(benchmark::State& state, Slot slot) {
  ProcessOnMainScreen(state, slot, false, Activity::Idle);
}
void BM_Process_CoveredMainScreen(benchmark::State& state, Slot slot) {
  ProcessOnMainScreen(state, slot, true, Activity::Idle);
}
void BM_Process_Tapping(benchmark::State& state) { ProcessOnMainScreen(state, Slot::Busy, false, Activity::Tapping); }
BENCHMARK_CAPTURE(BM_Process_IdleMainScreen, busy, Slot::Busy)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process_IdleMainScreen, plain, Slot::Plain)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Process_CoveredMainScreen, busy, Slot::Busy)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Process_CoveredMainScreen, plain, Slot::Plain)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_Process_Tapping)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

void BM_Process_Memory(benchmark::State& state, Slot slot) {
  const Home home(slot);
  if (!Ready(state, home)) return;
  // The pixel cache of an earlier start: one start to the main screen fills it.
  const benchsupport::TempFolder warmCache("korsavin-process-cache");
  {
    RunningGame filling(home, warmCache.Path());
    if (!filling.ok()) {
      state.SkipWithError(filling.error.c_str());
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  std::vector<double> warmRatios, firstRatios, warmMb, firstMb, bareMb;
  int turn = 0;
  for (auto _ : state) {
    RunningBare bare;
    double warm = 0, first = 0;
    // A start with the warm cache and a first start (an empty cache), the order turned each time.
    for (int i = 0; i < 2; ++i) {
      const bool isWarm = (turn + i) % 2 == 0;
      const benchsupport::TempFolder emptyCache("korsavin-process-cache");
      RunningGame game(home, isWarm ? warmCache.Path() : emptyCache.Path());
      if (!Started(state, bare, game)) return;
      std::this_thread::sleep_for(std::chrono::seconds(5));
      (isWarm ? warm : first) = static_cast<double>(ResidentKb(game.pid)) / 1024.0;
    }
    ++turn;
    const double b = static_cast<double>(ResidentKb(bare.Pid())) / 1024.0;
    warmMb.push_back(warm);
    firstMb.push_back(first);
    bareMb.push_back(b);
    if (b > 0) {
      warmRatios.push_back(warm / b);
      firstRatios.push_back(first / b);
    }
  }
  state.counters["rss_ratio"] = Median(warmRatios);
  state.counters["first_rss_ratio"] = Median(firstRatios);
  state.counters["game_mb"] = Median(warmMb);
  state.counters["first_game_mb"] = Median(firstMb);
  state.counters["bare_mb"] = Median(bareMb);
}
BENCHMARK_CAPTURE(BM_Process_Memory, busy, Slot::Busy)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process_Memory, plain, Slot::Plain)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

// Exec to exit of a process that quits once its first frame is shown.
double StartToExit(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const auto t0 = Clock::now();
  const Child c = Spawn(argv, env, false);
  if (c.pid <= 0 || !Wait(c.pid)) return -1;
  return Seconds(Clock::now() - t0);
}

// The load screen's full-screen background, which the first frame shows.
constexpr const char* kFirstBackground = "bg/bg002";

void BM_Process_StartToFirstFrame(benchmark::State& state) {
  const Home home(Slot::Busy);
  VirtualDisplay x;
  if (!home.ok || !x.ok()) {
    state.SkipWithError(home.ok ? "no virtual display" : "the slot could not be prepared");
    return;
  }
  const benchsupport::TempFolder warmCache("korsavin-process-cache");
  auto gameEnv = [&](const std::string& cache) {
    std::vector<std::string> env = home.Env(x.Name(), cache);
    env.emplace_back("KORSAVIN_QUIT_AFTER_FIRST_FRAME=1");
    return env;
  };
  const std::vector<std::string> bareEnv = {"DISPLAY=" + x.Name(), "SDL_VIDEODRIVER=x11", "KV_BARE_EXIT=1"};
  // The first-screen floor (bench/bare/FirstScreen.cpp): cold, it decodes the background's PNG;
  // warm, it reads back the pixels it kept of it before.
  const benchsupport::TempFolder floorFolder("korsavin-process-floor");
  const std::string png = platform::res::SpriteFile(kFirstBackground);
  const std::string pixels = floorFolder.Path() + "/background.px";
  const std::vector<std::string> floorCold = {"DISPLAY=" + x.Name(), "SDL_VIDEODRIVER=x11", "KV_FIRST_PNG=" + png};
  std::vector<std::string> floorWarm = floorCold;
  floorWarm.push_back("KV_FIRST_PIXELS=" + pixels);
  // Fills the warm caches.
  if (StartToExit({GameBinary()}, gameEnv(warmCache.Path())) < 0) {
    state.SkipWithError("the game did not start");
    return;
  }
  if (png.empty() || StartToExit({KV_FIRST_BINARY}, {"KV_FIRST_PNG=" + png, "KV_FIRST_KEEP=" + pixels}) < 0) {
    state.SkipWithError("the first-screen floor could not keep the background's pixels");
    return;
  }
  std::vector<double> warm, cold, warmFloor, coldFloor, bareMs, warmMs, coldMs, floorWarmMs, floorColdMs;
  int turn = 0;
  for (auto _ : state) {
    const benchsupport::TempFolder coldCache("korsavin-process-cache");
    double b = 0, w = 0, c = 0, fw = 0, fc = 0;
    // The five starts in a rotating order.
    constexpr int kStarts = 5;
    for (int i = 0; i < kStarts; ++i) {
      switch ((turn + i) % kStarts) {
        case 0: b = StartToExit({KV_BARE_BINARY}, bareEnv); break;
        case 1: w = StartToExit({GameBinary()}, gameEnv(warmCache.Path())); break;
        case 2: c = StartToExit({GameBinary()}, gameEnv(coldCache.Path())); break;
        case 3: fw = StartToExit({KV_FIRST_BINARY}, floorWarm); break;
        default: fc = StartToExit({KV_FIRST_BINARY}, floorCold); break;
      }
    }
    ++turn;
    if (b <= 0 || w <= 0 || c <= 0 || fw <= 0 || fc <= 0) {
      state.SkipWithError("a start failed");
      return;
    }
    warm.push_back(w / b);
    cold.push_back(c / b);
    warmFloor.push_back(w / fw);
    coldFloor.push_back(c / fc);
    bareMs.push_back(1e3 * b);
    warmMs.push_back(1e3 * w);
    coldMs.push_back(1e3 * c);
    floorWarmMs.push_back(1e3 * fw);
    floorColdMs.push_back(1e3 * fc);
  }
  state.counters["warm_ratio"] = Median(warm);
  state.counters["cold_ratio"] = Median(cold);
  state.counters["warm_floor_ratio"] = Median(warmFloor);
  state.counters["cold_floor_ratio"] = Median(coldFloor);
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["warm_ms"] = Median(warmMs);
  state.counters["cold_ms"] = Median(coldMs);
  state.counters["floor_warm_ms"] = Median(floorWarmMs);
  state.counters["floor_cold_ms"] = Median(floorColdMs);
}
BENCHMARK(BM_Process_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (const int child = RunChildIfAsked(); child >= 0) std::_Exit(child);
  // A floor that exits early must not end this program through its input pipe.
  signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
