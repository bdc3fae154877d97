// One 0.1 s tick of the running game on the main screen with all 21 tables busy: the cool-downs,
// the simulation step, the refresh of the header and the table grid it triggers and the layout
// pass that refresh needs before the next frame. Beside it, the simulation step alone. The
// figures: the tick's ratio to the step, and the tick as a fraction of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/Paired.h"
#include "benchsupport/GameDataFill.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/TimeCdManager.h"
#include "core/common/DataEnum.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "support/Harness.h"
#include "ui/LoadUI.h"
#include "ui/ProduceListUI.h"

namespace {

constexpr double kFrameUs = 1e6 / 60.0;

struct MainScreen {
  MainScreen() {
    platform::sys::SetLogSink([](platform::sys::LogLevel, std::string_view) {});
    kvtest::HarnessOptions o;
    o.onFailure = [](const std::string& m) { std::fprintf(stderr, "bench_tick: %s\n", m.c_str()); };
    h = std::make_unique<kvtest::Harness>(kvtest::GameSceneBuilder(), o);
    platform::prefs::GetPrefs().SetInt("xieyiset", 1);
    h->Frames(3);
    h->AnswerHttp("Fri, 18 Dec 2026 05:00:00 GMT");
    h->Frames(210);
    // The first slot of the list: a new game.
    GameManager* gm = GameManager::Instance;
    auto* list = h->Find("LoadUI/list")->GetComponent<ScroViewList>();
    for (ScroViewCell* c : list->CellList())
      if (c->isUse && c->CellData() == gm->loadui->Entries().front().get()) {
        h->Tap(c->GetNode()->PathFromRoot().substr(std::string("Canvas/").size()));
        break;
      }
    h->Tap("PopBoxUI/plane/btnlist/0");
    h->Frames(2);
    data = GameManager::GetGameDataManager();
    FillEverySection(*data, 40, 10);
    MakeEveryTableBusy();
    gm->UpdateInfo();
    h->Frames(2);
  }

  // Every table built and serving a guest group, so every grid cell shows a running service.
  void MakeEveryTableBusy() {
    ProduceManager* pm = data->CompanyM()->ProduceM();
    for (auto& [type, cell] : pm->producelist) {
      if (!cell) continue;
      cell->FinishExpend();
      if (cell->HuoguoState == HuoGuoState::Null) cell->RandomKeRen();
    }
  }

  // What the main loop runs for one tick, and the layout the refresh leaves for the next frame.
  void Tick() {
    h->Clock().Advance(0.1);
    GameManager::GetTurnBased()->RunDue();
    h->Scene().RebuildLayoutIfDirty();
  }
  void Step() { data->DailySettlement(0.1f, 0.1f); }

  std::unique_ptr<kvtest::Harness> h;
  GameDataManager* data = nullptr;
};

MainScreen& Screen() {
  static MainScreen s;
  return s;
}

void BM_TickWithRefreshVsSimulationStep(benchmark::State& state) {
  MainScreen& s = Screen();
  int ticks = 0;
  const double tickUs = bench::RunPaired(
      state,
      [&] {
        s.Tick();
        // Guests pay and leave; keep every table busy so each tick refreshes 21 running cells.
        if (++ticks % 50 == 0) s.MakeEveryTableBusy();
      },
      [&] { s.Step(); });
  state.counters["frame_pct"] = 100.0 * tickUs / kFrameUs;
}
BENCHMARK(BM_TickWithRefreshVsSimulationStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
