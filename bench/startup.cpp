// Start-up and memory of the game beside a bare SDL process that opens a window, opens the same
// font and presents once. Each iteration starts the bare process and the game in turn (the same
// video driver for both, $SDL_VIDEODRIVER or "dummy"), so both are measured in the same run:
//   BM_StartToFirstFrame   wall_ratio, cpu_ratio: the game from exec until it has shown its
//                          first frame and quit / the bare process from exec to exit, for
//                          starts after the first; first_wall_ratio: the first start in a
//                          fresh home (nothing kept from an earlier run)
//   BM_MainScreenMemory    rss_ratio: resident memory of a process on the main screen of a full
//                          slot, drawn at the window's size / the bare process after presenting
// The children are this program run again with $KV_BENCH_CHILD set (see RunChildIfAsked).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchsupport/CStrings.h"
#include "benchsupport/MainScreen.h"
#include "benchsupport/TempFolder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/text/TtfFont.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

const char* FontFile() {
  const char* env = std::getenv("KORSAVIN_FONT");
  return env != nullptr && *env != '\0' ? env : platform::text::kDefaultFontFile;
}

// The size the game's window opens at on this display.
platform::render::WindowSize GameWindowSize() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  return platform::render::FitPortraitWindow(usable.w, usable.h);
}

// A window of the game's size with the software renderer, the font opened, one frame presented.
int BareWindow() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const platform::render::WindowSize size = GameWindowSize();
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w != nullptr ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (r == nullptr || TTF_Init() != 0) return 1;
  TTF_Font* font = TTF_OpenFont(FontFile(), 32);
  if (font == nullptr) return 1;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  std::printf("%ld\n", ResidentKb());
  std::fflush(stdout);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

// The game on the main screen of a full slot, drawn once by a software renderer of the
// window's size (as the game's window draws it).
int MainScreen() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  const platform::render::WindowSize size = GameWindowSize();
  auto game = benchsupport::FullSlotMainScreen();
  platform::render::SoftwareRenderer r(size.width, size.height);
  game->h->Scene().SetScreenSize(size.width, size.height);
  game->h->drawTarget = &r;
  game->h->Frames(5);
  std::printf("%ld\n", ResidentKb());
  game->h->drawTarget = nullptr;
  std::fflush(stdout);
  std::_Exit(0);  // the figure is taken; tearing the game down is not part of it
}

// Runs before main when this program is started as a child.
int RunChildIfAsked() {
  const char* child = std::getenv("KV_BENCH_CHILD");
  if (child == nullptr) return 0;
  const std::string mode = child;
  if (mode == "bare") std::_Exit(BareWindow());
  if (mode == "main") std::_Exit(MainScreen());
  std::_Exit(2);
}
const int kChild = RunChildIfAsked();

struct Run {
  double wall = 0, cpu = 0;
  std::string out;
  bool ok = false;
};

// Starts `argv` with extra environment entries, waits for it; its standard output is kept.
Run Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) env.emplace_back("SDL_VIDEODRIVER=dummy");
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  for (const auto& e : extraEnv) env.push_back(e);
  std::vector<char*> cargv = benchsupport::CStrings(argv), cenv = benchsupport::CStrings(env);
  int pipefd[2];
  Run run;
  if (pipe(pipefd) != 0) return run;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
  posix_spawn_file_actions_addclose(&fa, pipefd[0]);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&fa);
  close(pipefd[1]);
  if (rc != 0) {
    close(pipefd[0]);
    return run;
  }
  char buf[256];
  for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<size_t>(n));
  close(pipefd[0]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  run.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
            static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

std::string Self() { return fs::read_symlink("/proc/self/exe").string(); }

// A fresh home for the children: their settings, data and caches never touch the user's own.
std::vector<std::string> HomeEnv(const std::string& home) {
  return {"HOME=" + home, "XDG_DATA_HOME=" + home, "XDG_CACHE_HOME=" + home + "/.cache"};
}

void BM_StartToFirstFrame(benchmark::State& state) {
  const benchsupport::TempFolder home("korsavin-bench-home");
  std::vector<std::string> gameEnv = HomeEnv(home.Path());
  gameEnv.emplace_back("KORSAVIN_QUIT_AFTER_FIRST_FRAME=1");
  // The first start in a fresh home also decodes the backgrounds and keeps their pixels for
  // later starts: timed on its own (first_*), the timed iterations are the starts after it.
  {
    const Run bare = Start({Self()}, {"KV_BENCH_CHILD=bare"});
    const Run game = Start({KV_GAME_BINARY}, gameEnv);
    if (!bare.ok || !game.ok) {
      state.SkipWithError("a child process failed");
      return;
    }
    state.counters["first_wall_ratio"] = game.wall / bare.wall;
    state.counters["first_game_ms"] = 1e3 * game.wall;
  }
  double gameWall = 0, gameCpu = 0, bareWall = 0, bareCpu = 0;
  for (auto _ : state) {
    const Run bare = Start({Self()}, {"KV_BENCH_CHILD=bare"});
    const Run game = Start({KV_GAME_BINARY}, gameEnv);
    if (!bare.ok || !game.ok) {
      state.SkipWithError("a child process failed");
      return;
    }
    bareWall += bare.wall;
    bareCpu += bare.cpu;
    gameWall += game.wall;
    gameCpu += game.cpu;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["wall_ratio"] = gameWall / bareWall;
  state.counters["cpu_ratio"] = gameCpu / bareCpu;
  state.counters["game_ms"] = 1e3 * gameWall / n;
  state.counters["bare_ms"] = 1e3 * bareWall / n;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_MainScreenMemory(benchmark::State& state) {
  const benchsupport::TempFolder home("korsavin-bench-home");
  double gameKb = 0, bareKb = 0;
  for (auto _ : state) {
    const Run bare = Start({Self()}, {"KV_BENCH_CHILD=bare"});
    std::vector<std::string> env = HomeEnv(home.Path());
    env.emplace_back("KV_BENCH_CHILD=main");
    const Run game = Start({Self()}, env);
    if (!bare.ok || !game.ok) {
      state.SkipWithError("a child process failed");
      return;
    }
    bareKb += std::atof(bare.out.c_str());
    gameKb += std::atof(game.out.c_str());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rss_ratio"] = gameKb / bareKb;
  state.counters["game_mb"] = gameKb / n / 1024.0;
  state.counters["bare_mb"] = bareKb / n / 1024.0;
}
BENCHMARK(BM_MainScreenMemory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
