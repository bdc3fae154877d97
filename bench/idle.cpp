// The idle main screen of a full slot at 1080 x 1920 through the software backend, 600 frames
// (ten seconds at 60 a second) with the pulses running and with nothing on screen moving.
// Each frame of the game is followed by the baseline, one full-screen opaque copy on its own
// software surface, so both are measured in the same run, interleaved:
//   cpu_ratio     CPU of a game frame / CPU of the full-screen copy
//   pixel_ratio   pixels drawn per game frame / pixels of the full screen
//   cpu_percent   the game's CPU over the ten seconds as a share of one core (every frame run,
//                 as if the loop never slept)
//   presented     frames of the 600 that drew anything
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <ctime>

#include "bench/MainScreen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"

namespace {

using platform::render::SoftwareRenderer;

constexpr int kW = 1080, kH = 1920, kFrames = 600;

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

void IdleMainScreen(benchmark::State& state, bool still) {
  auto game = benchsupport::FullSlotMainScreen();
  kvtest::Harness& h = *game->h;
  SoftwareRenderer r(kW, kH);
  h.drawTarget = &r;
  if (still) h.Tweens().KillAll();
  h.Scene().MarkDirty();
  h.Frames(30);  // the first frame draws everything; stretched pieces settle
  FullCopy copy;
  copy.Draw();
  double gameCpu = 0, copyCpu = 0, pixels = 0;
  int64_t presented = 0, frames = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      const int64_t before = r.FramesDrawn();
      const double t0 = ThreadCpu();
      h.Frames(1);
      const double t1 = ThreadCpu();
      copy.Draw();
      const double t2 = ThreadCpu();
      gameCpu += t1 - t0;
      copyCpu += t2 - t1;
      if (r.FramesDrawn() != before) {
        ++presented;
        pixels += h.Scene().LastDrawnPixels();
      }
      ++frames;
    }
  }
  h.drawTarget = nullptr;
  state.counters["cpu_ratio"] = gameCpu / copyCpu;
  state.counters["pixel_ratio"] = pixels / static_cast<double>(frames) / (static_cast<double>(kW) * kH);
  state.counters["cpu_percent"] = 100.0 * gameCpu / (static_cast<double>(frames) / 60.0);
  state.counters["presented"] = static_cast<double>(presented) * kFrames / static_cast<double>(frames);
  state.counters["copy_us"] = 1e6 * copyCpu / static_cast<double>(frames);
  state.counters["frame_us"] = 1e6 * gameCpu / static_cast<double>(frames);
}

void BM_IdleMainScreen_Pulsing(benchmark::State& state) { IdleMainScreen(state, false); }
void BM_IdleMainScreen_Still(benchmark::State& state) { IdleMainScreen(state, true); }
BENCHMARK(BM_IdleMainScreen_Pulsing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleMainScreen_Still)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
