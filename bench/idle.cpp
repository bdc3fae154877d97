// The idle main screen of a full slot at 1080 x 1920 through the software backend, 600 frames
// (ten seconds at 60 a second) with the pulses running and with nothing on screen moving.
// Each frame of the game is followed by the baseline, one full-screen opaque copy on its own
// software surface, so both are measured in the same run, interleaved:
//   cpu_ratio     CPU of a game frame / CPU of the full-screen copy
//   pixel_ratio   pixels drawn per game frame / pixels of the full screen
//   cpu_percent   the game's CPU over the ten seconds as a share of one core (every frame run,
//                 as if the loop never slept)
//   presented     frames of the 600 that drew anything
// (kept_per_s, of the loops: areas a second drawn from pixels kept of an earlier frame; kept_kb
// the bytes of those pixels kept at the end)
// The _Loop runs model the desktop loop instead: ten seconds run by the main loop on a fake
// clock through the game's own scene loop (platform::app::SceneLoop), idling while nothing asks
// for the next frame and stepping the pulses twenty times a second, as the game's window does;
// cpu_percent is then the share of one core the game needs there. They
// follow twenty untimed seconds, in which the pictures first seen are decoded.
// _StillLoop kills the tweens, but the busy tables still change on screen every tick (step rings,
// step seconds, the queue gauge, the double-speed clock). _CoveredLoop opens the dishes panel
// over the busy screen: the tables keep ticking underneath, and nothing visible changes.
// _NewGameLoop is a new game's main screen instead (no guest yet, no double speed): nearly
// everything it redraws is the pulse of the double-speed button. _NewGameRedrawnLoop is the same
// with the renderer keeping no drawn areas (each step drawn layer by layer), to compare.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "benchsupport/MainScreen.h"
#include "platform/app/App.h"
#include "platform/app/SceneLoop.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/tween/Tween.h"

namespace {

using platform::render::SoftwareRenderer;

constexpr int kW = 1080, kH = 1920, kFrames = 600;
constexpr double kWarmUpSeconds = 20.0;

double ThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// One opaque full-screen copy per call: the cheapest way to put a whole frame on the output.
struct FullCopy {
  SoftwareRenderer r{kW, kH};
  const platform::render::Sprite* sprite = nullptr;
  FullCopy() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 90, 255);
    platform::res::RegisterSprite("bench/fullscreen", s, 0, 0, 0, 0);
    sprite = r.GetSprite("bench/fullscreen");
  }
  void Draw() {
    r.BeginFrame({0, 0, 0, 255});
    r.DrawSprite(*sprite, {0, 0, kW, kH}, {0, 0, kW, kH}, {255, 255, 255, 255});
    r.EndFrame();
  }
};

// The main screen drawn once whole on a software surface of its own, beside the baseline.
enum class Shown { Pulsing, Still, Covered, NewGame, NewGameRedrawn };

std::unique_ptr<uitest::Game> MainScreenFor(Shown shown) {
  if (shown != Shown::NewGame && shown != Shown::NewGameRedrawn) return benchsupport::FullSlotMainScreen();
  auto g = std::make_unique<uitest::Game>(platform::sys::SystemLanguage::ChineseSimplified, true);
  g->StartSlot(0);
  return g;
}

struct IdleScreen {
  std::unique_ptr<uitest::Game> game;
  SoftwareRenderer r{kW, kH};
  FullCopy copy;
  explicit IdleScreen(Shown shown) : game(MainScreenFor(shown)) {
    kvtest::Harness& h = *game->h;
    h.drawTarget = &r;
    if (shown == Shown::NewGameRedrawn) r.Kept().SetBudget(0);
    if (shown == Shown::Still) h.Tweens().KillAll();
    if (shown == Shown::Covered && !h.Tap("FuncUI//caipin")) std::abort();
    h.Scene().MarkDirty();
    h.Frames(30);  // the first frame draws everything; stretched pieces settle
    copy.Draw();
  }
  ~IdleScreen() { game->h->drawTarget = nullptr; }
};

void IdleMainScreen(benchmark::State& state, Shown shown) {
  IdleScreen screen(shown);
  kvtest::Harness& h = *screen.game->h;
  SoftwareRenderer& r = screen.r;
  FullCopy& copy = screen.copy;
  double gameCpu = 0, copyCpu = 0, pixels = 0;
  int64_t presented = 0, frames = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      const int64_t before = r.FrameCount();
      const double t0 = ThreadCpu();
      h.Frames(1);
      const double t1 = ThreadCpu();
      copy.Draw();
      const double t2 = ThreadCpu();
      gameCpu += t1 - t0;
      copyCpu += t2 - t1;
      if (r.FrameCount() != before) {
        ++presented;
        pixels += h.Scene().LastDrawnPixels();
      }
      ++frames;
    }
  }
  state.counters["cpu_ratio"] = gameCpu / copyCpu;
  state.counters["pixel_ratio"] = pixels / static_cast<double>(frames) / (static_cast<double>(kW) * kH);
  state.counters["cpu_percent"] = 100.0 * gameCpu / (static_cast<double>(frames) / 60.0);
  state.counters["presented"] = static_cast<double>(presented) * kFrames / static_cast<double>(frames);
  state.counters["copy_us"] = 1e6 * copyCpu / static_cast<double>(frames);
  state.counters["frame_us"] = 1e6 * gameCpu / static_cast<double>(frames);
}

void IdleLoop(benchmark::State& state, Shown shown) {
  IdleScreen screen(shown);
  kvtest::Harness& h = *screen.game->h;
  SoftwareRenderer& r = screen.r;
  FullCopy& copy = screen.copy;
  // The harness runs the scene through the game's own scene loop (hooks, activity and wake
  // checks); its sleeps move the fake clock. The pulses step as in the game's window.
  platform::app::App& app = h.App();
  h.Tweens().SetAmbientFrameRate(platform::app::SceneLoop::kAmbientFrameRate);
  double cpu = 0, copyCpu = 0;
  int64_t frames = 0, presented = 0, fromKept = 0;
  for (auto _ : state) {
    // The first seconds decode the pictures of the guests and dishes that come on screen for the
    // first time (pictures are read at first use), which a screen left open pays once: the ten
    // timed seconds follow them.
    int64_t frames0 = 0, drawn0 = 0, kept0 = 0;
    double start = 0, end = 0;
    app.GetScheduler().After(kWarmUpSeconds, [&] {
      frames0 = app.FrameCount();
      drawn0 = r.FrameCount();
      kept0 = r.Kept().Hits();
      start = ThreadCpu();
    });
    app.GetScheduler().After(kWarmUpSeconds + 10.0, [&] {
      end = ThreadCpu();
      frames += app.FrameCount() - frames0;
      presented += r.FrameCount() - drawn0;
      fromKept += r.Kept().Hits() - kept0;
      app.RequestQuit();
    });
    app.Run();
    cpu += end - start;
    const double c0 = ThreadCpu();
    for (int i = 0; i < 60; ++i) copy.Draw();
    copyCpu += (ThreadCpu() - c0) / 60.0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_percent"] = 100.0 * cpu / (10.0 * n);
  // CPU of a second of the game / one full-screen copy.
  state.counters["cpu_ratio"] = (cpu / (10.0 * n)) / (copyCpu / n);
  state.counters["frames_per_s"] = static_cast<double>(frames) / (10.0 * n);
  state.counters["presented_per_s"] = static_cast<double>(presented) / (10.0 * n);
  state.counters["kept_per_s"] = static_cast<double>(fromKept) / (10.0 * n);
  state.counters["kept_kb"] = static_cast<double>(r.Kept().Bytes()) / 1024.0;
}

void BM_IdleMainScreen_Pulsing(benchmark::State& state) { IdleMainScreen(state, Shown::Pulsing); }
void BM_IdleMainScreen_PulsingLoop(benchmark::State& state) { IdleLoop(state, Shown::Pulsing); }
void BM_IdleMainScreen_StillLoop(benchmark::State& state) { IdleLoop(state, Shown::Still); }
void BM_IdleMainScreen_CoveredLoop(benchmark::State& state) { IdleLoop(state, Shown::Covered); }
void BM_IdleMainScreen_NewGameLoop(benchmark::State& state) { IdleLoop(state, Shown::NewGame); }
void BM_IdleMainScreen_NewGameRedrawnLoop(benchmark::State& state) { IdleLoop(state, Shown::NewGameRedrawn); }
// The loop quits at the end of its ten seconds: one run each.
BENCHMARK(BM_IdleMainScreen_PulsingLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMainScreen_StillLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMainScreen_CoveredLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMainScreen_NewGameLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMainScreen_NewGameRedrawnLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_IdleMainScreen_Still(benchmark::State& state) { IdleMainScreen(state, Shown::Still); }
BENCHMARK(BM_IdleMainScreen_Pulsing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleMainScreen_Still)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
