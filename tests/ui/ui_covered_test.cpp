// The main screen under an opaque panel, drawn by the software renderer as in the game's window:
// what the panel hides wholly is not refreshed by the ticks, and once the panel closes every
// figure, clock and ring of the main screen and its table grid stands exactly where a screen
// that was never covered shows it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/CommonData.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "platform/sys/Random.h"
#include "sim/ProduceCellInfo.h"
#include "tests/support/GameDataFill.h"
#include "tests/ui/ui_fixture.h"
#include "ui/PanelKit.h"

namespace {

using platform::scene::Node;

// Every text, every picture's fill and every widget's place below the main screen and the table
// grid, by path (only what is active).
struct Seen {
  std::map<std::string, std::string> texts;
  std::map<std::string, float> fills;
  std::map<std::string, std::pair<float, float>> places;
};

void Collect(const Node* n, Seen& out) {
  if (!n->ActiveSelf()) return;
  if (auto* t = n->GetComponent<platform::scene::Text>()) out.texts[n->PathFromRoot()] = t->GetText();
  if (auto* i = n->GetComponent<platform::scene::Image>()) out.fills[n->PathFromRoot()] = i->FillAmount();
  out.places[n->PathFromRoot()] = {n->AnchoredPosition().x, n->AnchoredPosition().y};
  for (std::size_t c = 0; c < n->ChildCount(); ++c) Collect(n->Child(c), out);
}

// The paths where two sets differ, with both values.
std::vector<std::string> Differences(const Seen& a, const Seen& b) {
  std::vector<std::string> out;
  auto compare = [&out](const auto& x, const auto& y) {
    for (const auto& [path, v] : x) {
      auto it = y.find(path);
      if (it == y.end() || !(it->second == v)) out.push_back(path + ": " + ::testing::PrintToString(v));
    }
    for (const auto& [path, v] : y)
      if (!x.contains(path)) out.push_back(path + ": missing, " + ::testing::PrintToString(v));
  };
  compare(a.texts, b.texts);
  compare(a.fills, b.fills);
  compare(a.places, b.places);
  return out;
}

Seen MainScreenFigures(uitest::Game& g) {
  Seen s;
  Collect(g.h->Find("FuncUI"), s);
  Collect(g.h->Find("ProduceListUI"), s);
  return s;
}

// A full slot with every table serving guests and double speed running, the same draws every run.
class CoveredMainScreen : public ::testing::Test {
 protected:
  // `buildingSeconds`: the third table is still being built for that long (the grid lists no
  // table after it until the build ends).
  void Start(bool drawnInSoftware, float buildingSeconds = 0.0f) {
    platform::sys::SetEngineRandom(&random_);
    g_ = std::make_unique<uitest::Game>(platform::sys::SystemLanguage::ChineseSimplified, true);
    if (drawnInSoftware) g_->h->drawTarget = &renderer_;
    g_->StartSlot(0);
    FillEverySection(g_->data(), 4, 2);
    for (int i = 0; i < EnumInt(ProductType::type_count); ++i)
      if (auto* cell = g_->produce().GetProduceInfo(static_cast<ProductType>(i))) {
        cell->FinishExpend();
        if (i == 2 && buildingSeconds > 0.0f)
          cell->expendtime.SetValue(buildingSeconds);
        else
          cell->RandomKeRen();
      }
    g_->company().AddJiaSuTime(3600);
    g_->h->Advance(2.0);
  }
  void TearDown() override {
    if (g_) g_->h->drawTarget = nullptr;
    g_.reset();
    platform::sys::SetEngineRandom(nullptr);
  }
  // Opens the dishes panel over the busy screen, waits `seconds` and goes back.
  Seen CoverFor(double seconds) {
    EXPECT_TRUE(g_->h->Tap("FuncUI//caipin"));
    g_->h->Advance(seconds, 0.05f);
    EXPECT_TRUE(g_->h->Tap("CaiListUI//back"));
    g_->h->Frames(1);
    return MainScreenFigures(*g_);
  }
  platform::sys::SeededRandom random_{20261218};
  platform::render::SoftwareRenderer renderer_{1080, 1920};
  std::unique_ptr<uitest::Game> g_;
};

TEST_F(CoveredMainScreen, TicksLeaveWhatThePanelHidesAsItWas) {
  Start(true);
  ASSERT_TRUE(g_->h->Tap("FuncUI//caipin"));
  g_->h->Advance(1.0, 0.05f);
  const Seen under = MainScreenFigures(*g_);
  const std::string money = panels::MoneyLine();
  g_->company().AddMoney(1000);
  g_->h->Advance(5.3, 0.05f);
  // Double speed ran five seconds on and the money rose, the tables' steps went on: no text of
  // the header, the queue line, the tap buttons or the grid was set. The panel's frame is
  // narrower than the header and the grid's scroll view, whose edges show around it.
  EXPECT_NE(g_->h->TextOf("FuncUI//jiasubtn/time"), CommonData::TimeToStr(g_->company().GetJiaSuTime()));
  EXPECT_NE(money, panels::MoneyLine());
  const Seen later = MainScreenFigures(*g_);
  EXPECT_EQ(Differences(Seen{later.texts, {}, {}}, Seen{under.texts, {}, {}}), std::vector<std::string>{});
  // The rings of the running steps turned all the same.
  int turned = 0;
  for (const auto& [path, fill] : later.fills)
    if (path.ends_with("/des/ing") && under.fills.at(path) != fill) ++turned;
  EXPECT_GE(turned, 3);
  // The panel's own money line is refreshed with every tick.
  EXPECT_EQ(g_->h->TextOf("CaiListUI//money"), panels::MoneyLine());
}

TEST_F(CoveredMainScreen, UncoveredAfterAMinuteEveryFigureIsWhereAnUncoveredScreenHasIt) {
  struct Case {
    const char* name;
    float buildingSeconds;
  };
  const Case cases[] = {
      {"every table serving", 0.0f},
      {"a build ends under the panel and the grid lists the tables after it", 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(true, c.buildingSeconds);
    const Seen covered = CoverFor(60.0);
    TearDown();
    // The same play drawn by the null renderer, which knows no opaque pictures: nothing is ever
    // hidden there, so every tick refreshed everything.
    Start(false, c.buildingSeconds);
    const Seen plain = CoverFor(60.0);
    TearDown();
    ASSERT_GT(plain.texts.size(), 50u);
    EXPECT_EQ(Differences(covered, plain), std::vector<std::string>{});
  }
}

}  // namespace
