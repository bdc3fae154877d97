// Frame cost with the software renderer at 1080 x 1920: a list screen of 21 cells and 60 texts,
// and the CPU time of an idle minute of the main loop.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "platform/app/App.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/sys/Clock.h"

namespace {

using namespace platform;
using scene::Image;
using scene::Node;

scene::Text* AddText(Node* parent, const char* name, const std::string& text, float size, scene::Vec2 pos,
                     scene::Vec2 box) {
  Node* n = parent->CreateChild(name);
  n->SetAnchoredPosition(pos);
  n->SetSizeDelta(box);
  auto* t = n->AddComponent<scene::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor({0.2f, 0.2f, 0.2f, 1});
  return t;
}

// A list panel like the dish list: background, header with 3 texts, a masked viewport with 21
// cells (tile, name, two-line description with a coloured run, an upgrade button with a cost on
// 14 of them) and a footer: 3 + 21 x 2 + 14 + 1 = 60 texts.
struct ListScreen {
  scene::Scene scene{1080, 1920};
  scene::Text* money = nullptr;
  int texts = 0;

  ListScreen() {
    Node* root = scene.Root();
    Node* bg = root->CreateChild("bg");
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetSprite("bg/bg001");
    Node* panel = root->CreateChild("panel");
    panel->SetSizeDelta({1000, 1800});
    auto* pi = panel->AddComponent<Image>();
    pi->SetSprite("ui/panel");
    pi->SetType(Image::Type::Sliced);
    AddText(panel, "title", "菜品", 56, {0, 840}, {600, 80});
    money = AddText(panel, "moneytext", "资金: ¥1,234,567", 36, {-250, 770}, {450, 50});
    AddText(panel, "mydtext", "已解锁: 5/63  美食评分: 1,024", 36, {230, 770}, {500, 50});
    texts = 3;
    Node* viewport = panel->CreateChild("viewport");
    viewport->SetSizeDelta({960, 1500});
    viewport->AddComponent<scene::RectMask>();
    for (int i = 0; i < 21; ++i) {
      Node* cell = viewport->CreateChild(std::to_string(i));
      cell->SetAnchors({0.5f, 1}, {0.5f, 1});
      cell->SetAnchoredPosition({0, -80.0f - 170.0f * i});
      cell->SetSizeDelta({940, 160});
      auto* ci = cell->AddComponent<Image>();
      ci->SetSprite("ui/cell");
      ci->SetType(Image::Type::Sliced);
      Node* icon = cell->CreateChild("icon");
      icon->SetAnchoredPosition({-380, 0});
      icon->SetSizeDelta({140, 140});
      icon->AddComponent<Image>()->SetSprite("cai/cai/tudou");
      AddText(cell, "text1", "土豆 " + std::to_string(i + 1), 40, {-80, 40}, {420, 56});
      AddText(cell, "text2", "利润：8 → <color=green>9</color>\n美食评分：2 → <color=green>3</color>", 30, {-80, -30},
              {420, 90});
      texts += 2;
      Node* button = cell->CreateChild("uplvl");
      button->SetAnchoredPosition({330, 0});
      button->SetSizeDelta({220, 100});
      auto* bi = button->AddComponent<Image>();
      bi->SetSprite("ui/btn_green");
      bi->SetType(Image::Type::Sliced);
      button->AddComponent<scene::Button>();
      if (i < 14) {
        AddText(button, "num", "花费: ¥" + std::to_string(100 * (i + 1)), 30, {0, 0}, {200, 60});
        ++texts;
      }
    }
    AddText(panel, "hint", "点击升级", 30, {0, -860}, {400, 50});
    texts += 1;
  }
};

// One full redraw of the list screen (text textures cached, as in steady use).
void BM_ListFrame_21Cells_60Texts(benchmark::State& state) {
  ListScreen screen;
  render::SoftwareRenderer r(1080, 1920);
  screen.scene.Draw(r);  // warm the sprite and text caches
  for (auto _ : state) {
    screen.scene.MarkDirty();
    screen.scene.Draw(r);
  }
  state.counters["texts"] = screen.texts;
}
BENCHMARK(BM_ListFrame_21Cells_60Texts)->Unit(benchmark::kMillisecond);

// The same frame with one text changed per frame (the money line during play).
void BM_ListFrame_MoneyTextChanges(benchmark::State& state) {
  ListScreen screen;
  render::SoftwareRenderer r(1080, 1920);
  screen.scene.Draw(r);
  int64_t money = 1000;
  for (auto _ : state) {
    screen.money->SetText("资金: ¥" + std::to_string(money++));
    screen.scene.Draw(r);
  }
}
BENCHMARK(BM_ListFrame_MoneyTextChanges)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// A minute of the main loop on an idle list screen: 3600 frames at 60 a second, drawing only
// when something changed (nothing does). Time runs on a fake clock, so one iteration takes
// only the CPU time the loop needs; "cpu_percent" is that time as a share of one core over
// the minute.
void BM_IdleMinuteOfTheLoop(benchmark::State& state) {
  ListScreen screen;
  render::SoftwareRenderer r(1080, 1920);
  sys::FakeClock clock;
  app::ScriptedEventSource events;
  app::App loop(clock, events);
  int draws = 0;
  loop.AddFrameHook(app::FramePhase::Layout, [&](double) { screen.scene.RebuildLayoutIfDirty(); });
  loop.AddFrameHook(app::FramePhase::Draw, [&](double) {
    if (screen.scene.NeedsRedraw()) {
      screen.scene.Draw(r);
      ++draws;
    }
  });
  loop.RunFrame();  // first frame draws the screen
  double cpu = 0;
  for (auto _ : state) {
    const double start = ProcessCpuSeconds();
    for (int f = 0; f < 3600; ++f) {
      clock.Advance(1.0 / 60.0);
      loop.RunFrame();
    }
    cpu += ProcessCpuSeconds() - start;
  }
  state.counters["cpu_percent"] = 100.0 * cpu / (60.0 * static_cast<double>(state.iterations()));
  state.counters["redraws"] = draws;
}
BENCHMARK(BM_IdleMinuteOfTheLoop)->Unit(benchmark::kMillisecond);

}  // namespace
