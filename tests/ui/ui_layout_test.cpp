// The layout check: at every stop of the tour through the game's panels, every visible text of
// the panels in front fits its rect with the real font's metrics, is tall enough and stands out
// from what is drawn behind it, and every tappable control is big enough to hit and overlaps
// no other one. A failure names the stop, the panel, the node and the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/scene/InputField.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "tests/ui/ui_tour.h"
#include "ui/PanelKit.h"
#include "ui/ScroViewList.h"

namespace {

using platform::scene::Color;
using platform::scene::Node;
using platform::scene::Rect;
using platform::scene::Text;

constexpr float kMinTextHeight = 30.0f;
constexpr float kMinValueHeight = 36.0f;
constexpr float kMinContrast = 4.5f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

std::string Fig(const Rect& r) {
  std::ostringstream s;
  s << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ")";
  return s.str();
}

bool IsAncestor(const Node* a, const Node* b) {
  for (const Node* n = b->Parent(); n; n = n->Parent())
    if (n == a) return true;
  return false;
}

// The clip that masks above `n` put on it (the whole canvas when none does).
Rect ClipOf(const Node* n, const Rect& canvas) {
  Rect clip = canvas;
  for (const Node* p = n->Parent(); p; p = p->Parent())
    if (auto* m = p->GetComponent<platform::scene::RectMask>(); m && m->Enabled())
      clip = Intersect(clip, p->WorldRect());
  return clip;
}

// A panel is hidden behind a later one that covers the whole canvas with an opaque enough
// picture (a box's dimming mask, a full-screen panel's background).
bool CoversCanvas(Node* panel, const Rect& canvas) {
  for (Node* n : {panel, panel->ChildCount() ? panel->Child(0) : nullptr}) {
    if (!n || !n->ActiveInHierarchy()) continue;
    auto* img = n->GetComponent<platform::scene::Image>();
    Rect r = n->WorldRect();
    if (img && img->Enabled() && img->Alpha() >= 0.5f && Area(Intersect(r, canvas)) >= 0.95f * Area(canvas))
      return true;
  }
  return false;
}

bool Tappable(const Node* n) {
  for (auto& c : n->Components()) {
    auto* r = dynamic_cast<const platform::scene::PointerReceiver*>(c.get());
    if (r && c->Enabled() && r->AcceptsPress() && !r->AcceptsDrag()) return true;
  }
  return false;
}

// Money, diamonds, costs and timers: one line holding a price or a clock.
bool IsMainValue(const Text& t, const std::string& plain) {
  static const std::regex clock("[0-9]:[0-9][0-9]");
  if (plain.find('\n') != std::string::npos || t.Layout().lines.size() > 1) return false;
  const std::string& name = t.GetNode()->Name();
  return plain.find("¥") != std::string::npos || std::regex_search(plain, clock) || name == "moneytext" ||
         name == "zhuanshitext";
}

class LayoutChecker {
 public:
  explicit LayoutChecker(uitest::Game& g) : g_(g) {}

  // Checks the screen as it is now; returns the problems found, one line each.
  std::vector<std::string> Check(const std::string& stop) {
    stop_ = stop;
    problems_.clear();
    auto& scene = g_.h->Scene();
    platform::render::SoftwareRenderer sw(scene.ScreenWidth(), scene.ScreenHeight());
    platform::render::SetCurrentRenderer(&sw);
    platform::text::SetCurrentMeasurer(&sw.Measurer());
    platform::scene::ForceRebuildLayout(scene.Root());
    canvas_ = scene.Root()->WorldRect();
    scale_ = static_cast<float>(scene.ScreenWidth()) / canvas_.width;
    screenH_ = scene.ScreenHeight();

    order_.clear();
    Number(scene.Root());
    std::vector<Node*> front = FrontPanels();
    // What lies behind the texts: the screen drawn with every text clear.
    std::vector<std::pair<Text*, Color>> colours;
    for (Text* t : scene.Root()->GetComponentsInChildren<Text>(false)) {
      colours.emplace_back(t, t->GetColor());
      Color c = t->GetColor();
      c.a = 0.0f;
      t->SetColor(c);
    }
    scene.Draw(sw);
    for (auto& [t, c] : colours) t->SetColor(c);

    std::vector<std::pair<Node*, Rect>> controls;
    for (Node* panel : front) {
      for (Text* t : panel->GetComponentsInChildren<Text>(false)) CheckText(panel, *t, sw);
      for (ScroViewCell* c : panel->GetComponentsInChildren<ScroViewCell>(false)) CheckCell(panel, c->GetNode());
      CollectControls(panel, panel, controls);
    }
    CheckControls(controls);

    platform::render::SetCurrentRenderer(&g_.h->Renderer());
    platform::text::SetCurrentMeasurer(&g_.h->Renderer().Measurer());
    platform::scene::ForceRebuildLayout(scene.Root());
    return problems_;
  }

 private:
  std::vector<Node*> FrontPanels() {
    std::vector<Node*> panels;
    Node* root = g_.h->Scene().Root();
    for (std::size_t i = root->ChildCount(); i-- > 0;) {
      Node* p = root->Child(i);
      if (!p->ActiveSelf()) continue;
      panels.push_back(p);
      if (CoversCanvas(p, canvas_)) break;
    }
    return panels;
  }

  // Whether an opaque picture drawn after `n` (a locked item's overlay) lies over the point.
  bool Covered(const Node* n, platform::scene::Vec2 p) {
    for (auto& [other, at] : order_) {
      if (at <= order_[n] || IsAncestor(n, other) || !other->ActiveInHierarchy()) continue;
      auto* img = other->GetComponent<platform::scene::Image>();
      if (!img || !img->Enabled() || (img->GetColor() * img->Tint()).a < 0.9f) continue;
      if (Intersect(other->WorldRect(), ClipOf(other, canvas_)).Contains(p)) return true;
    }
    return false;
  }

  void Number(Node* n) {
    order_[n] = static_cast<int>(order_.size());
    for (Node* c : n->Children()) Number(c);
  }

  void Report(Node* panel, const Node* n, const std::string& what) {
    const std::string prefix = "Canvas/";
    std::string path = n->PathFromRoot();
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    problems_.push_back(stop_ + ": panel " + panel->Name() + ", " + path + ": " + what);
  }

  // The mean colour of the background pixels inside a canvas rect.
  Color Behind(platform::render::SoftwareRenderer& sw, const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x * scale_)), x1 = static_cast<int>(std::ceil(r.xMax() * scale_));
    int y0 = static_cast<int>(std::floor(screenH_ - r.yMax() * scale_));
    int y1 = static_cast<int>(std::ceil(screenH_ - r.y * scale_));
    double sum[3] = {0, 0, 0};
    int n = 0;
    int step = std::max(1, (x1 - x0) * (y1 - y0) / 4000);
    int k = 0;
    for (int y = std::max(0, y0); y < std::min(y1, screenH_); ++y)
      for (int x = std::max(0, x0); x < x1; ++x) {
        if (k++ % step) continue;
        auto p = sw.PixelAt(x, y);
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
        ++n;
      }
    if (n == 0) return Color::White();
    return Color{static_cast<float>(sum[0] / n / 255.0), static_cast<float>(sum[1] / n / 255.0),
                 static_cast<float>(sum[2] / n / 255.0), 1.0f};
  }

  void CheckText(Node* panel, Text& t, platform::render::SoftwareRenderer& sw) {
    Node* n = t.GetNode();
    if (!t.Enabled() || !n->ActiveInHierarchy()) return;
    const std::string plain = t.PlainText();
    std::string quoted = plain.substr(0, 60);
    for (std::size_t at; (at = quoted.find('\n')) != std::string::npos;) quoted.replace(at, 1, " / ");
    if (plain.find_first_not_of(" \n") == std::string::npos) return;
    Color base = t.GetColor() * t.Tint();
    if (base.a < 0.05f) return;
    Rect r = n->WorldRect();
    Rect shown = Intersect(r, ClipOf(n, canvas_));
    if (Area(shown) <= 0.0f) return;  // scrolled out of its list
    if (Covered(n, shown.Center())) return;

    // The size at rest: a pulse or pop-in that shrinks the text for a moment does not count.
    float restY = 1.0f;
    for (const Node* p = n; p; p = p->Parent())
      if (!g_.h->Tweens().Animates(p)) restY *= p->LocalScale().y;
    const float height = t.FontSize() * restY;
    const float need = IsMainValue(t, plain) ? kMinValueHeight : kMinTextHeight;
    std::ostringstream fig;
    if (height + 0.01f < need) {
      fig << "text \"" << quoted << "\" is " << height << " high, needs " << need;
      Report(panel, n, fig.str());
      fig.str("");
    }

    platform::text::TextLayout lay = t.Layout();
    const float w = n->Size().x, h = n->Size().y;
    float widest = lay.Width();
    // Empty lines at the end draw nothing.
    std::size_t used = lay.lines.size();
    while (used > 0 && lay.lines[used - 1].Text().find_first_not_of(' ') == std::string::npos) --used;
    float tall = lay.lineHeight * static_cast<float>(used);
    // An input field clips and scrolls what is typed into it.
    const bool typed = n->Parent() && n->Parent()->GetComponent<platform::scene::InputField>() &&
                       n->Parent()->GetComponent<platform::scene::RectMask>();
    if (!typed && (widest > w + 1.0f || tall > h + 1.0f)) {
      fig << "text \"" << quoted << "\" needs " << widest << " x " << tall << " (" << used << " lines at "
          << t.FontSize() << "), rect " << w << " x " << h;
      Report(panel, n, fig.str());
      fig.str("");
    }

    CheckClockClear(panel, t, plain, inkBox(t, r, widest, tall));

    // Every run in the colour it is drawn in (a tagged warning, a price in red, the rest in the
    // widget's colour) against what lies behind that run.
    const platform::scene::Vec2 k = n->WorldScale();
    const Rect block = inkBox(t, r, widest, tall);
    const float ax = static_cast<float>(static_cast<int>(t.Alignment()) % 3) * 0.5f;
    for (std::size_t i = 0; i < used; ++i) {
      const platform::text::Line& line = lay.lines[i];
      const float top = block.yMax() - lay.lineHeight * k.y * static_cast<float>(i);
      const float left = r.x + (r.width - line.width * k.x) * ax;
      for (const platform::text::LineRun& run : line.runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        Rect at{left + run.x * k.x, top - lay.lineHeight * k.y, run.width * k.x, lay.lineHeight * k.y};
        Rect ink = Intersect(Intersect(at, r), shown);
        if (Area(ink) <= 0.0f) continue;
        const Color c = t.RunColor(run) * t.Tint();
        if (c.a < 0.05f) continue;
        const Color bg = Behind(sw, ink);
        const Color drawn{c.r * c.a + bg.r * (1 - c.a), c.g * c.a + bg.g * (1 - c.a), c.b * c.a + bg.b * (1 - c.a), 1};
        const float ratio = Contrast(drawn, bg);
        if (ratio + 1e-3f >= kMinContrast) continue;
        fig << "text \"" << quoted << "\"" << (run.color ? " run \"" + run.text + "\"" : std::string()) << " contrast "
            << ratio << " : 1 (text " << Hex(drawn) << " on " << Hex(bg) << "), needs " << kMinContrast;
        Report(panel, n, fig.str());
        fig.str("");
      }
    }
  }

  // What a list cell shows (badges, marks, pictures) stays on the card.
  void CheckCell(Node* panel, Node* cell) {
    if (!cell->ActiveInHierarchy()) return;
    const Rect card = cell->WorldRect();
    for (platform::scene::Graphic* g : cell->GetComponentsInChildren<platform::scene::Graphic>(false)) {
      Node* n = g->GetNode();
      if (n == cell || !g->Enabled() || !n->ActiveInHierarchy() || (g->GetColor() * g->Tint()).a < 0.05f) continue;
      if (auto* t = dynamic_cast<Text*>(g); t && t->PlainText().find_first_not_of(" \n") == std::string::npos) continue;
      const Rect r = n->WorldRect();
      if (r.x < card.x - 1 || r.y < card.y - 1 || r.xMax() > card.xMax() + 1 || r.yMax() > card.yMax() + 1)
        Report(panel, n, "sticks out of its card: " + Fig(r) + ", card " + Fig(card));
    }
  }

  // Where the lines of a text are drawn inside its rect.
  static Rect inkBox(const Text& t, const Rect& r, float widest, float tall) {
    const platform::scene::Vec2 k = t.GetNode()->WorldScale();
    Rect ink = r;
    ink.width = std::min(r.width, widest * k.x);
    ink.height = std::min(r.height, tall * k.y);
    const int a = static_cast<int>(t.Alignment());
    ink.x = r.x + (r.width - ink.width) * static_cast<float>(a % 3) * 0.5f;
    ink.y = r.yMax() - ink.height - (r.height - ink.height) * static_cast<float>(a / 3) * 0.5f;
    return ink;
  }

  // A clock never lies over a picture (an icon, a table): only over the plate it sits on.
  void CheckClockClear(Node* panel, const Text& t, const std::string& plain, const Rect& ink) {
    static const std::regex clock("[0-9]:[0-9][0-9]");
    if (!std::regex_search(plain, clock)) return;
    const Node* n = t.GetNode();
    for (auto& [other, at] : order_) {
      if (other == n || IsAncestor(other, n) || IsAncestor(n, other) || !other->ActiveInHierarchy()) continue;
      auto* img = other->GetComponent<platform::scene::Image>();
      if (!img || !img->Enabled() || img->SpritePath().empty() ||
          img->GetType() == platform::scene::Image::Type::Sliced || (img->GetColor() * img->Tint()).a < 0.05f)
        continue;
      const Rect pic = other->WorldRect();
      if (Area(pic) >= 0.5f * Area(canvas_)) continue;  // the screen's background
      Rect both = Intersect(Intersect(pic, ink), ClipOf(n, canvas_));
      if (Area(both) >= 1.0f && !Covered(other, both.Center()))
        Report(panel, n,
               "clock \"" + plain + "\" " + Fig(ink) + " lies over the picture " +
                   other->PathFromRoot().substr(std::string("Canvas/").size()));
    }
  }

  static std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return buf;
  }

  void CollectControls(Node* panel, Node* n, std::vector<std::pair<Node*, Rect>>& out) {
    if (!n->ActiveSelf()) return;
    if (Tappable(n)) {
      Rect r = n->WorldRect();
      Rect hit = platform::scene::HitRectOf(*n, r);
      Rect shown = Intersect(hit, ClipOf(n, canvas_));
      // A control drawn over by something that takes the tap (a locked item's overlay) is out
      // of the player's reach, not beside the one on top.
      Rect seen = Intersect(r, ClipOf(n, canvas_));
      Node* top = Area(seen) > 0.0f ? g_.h->Scene().HitTest(seen.Center()) : nullptr;
      bool reached = false;
      for (Node* h = top; h; h = h->Parent())
        if (h == n) reached = true;
      if (reached) {
        if (hit.width + 0.01f < platform::scene::kMinHitSize || hit.height + 0.01f < platform::scene::kMinHitSize)
          Report(panel, n, "control hit area " + Fig(hit) + ", needs 120 x 120");
        out.emplace_back(n, shown);
        owner_[n] = panel;
      }
    }
    for (Node* c : n->Children()) CollectControls(panel, c, out);
  }

  void CheckControls(const std::vector<std::pair<Node*, Rect>>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        auto [a, ra] = controls[i];
        auto [b, rb] = controls[j];
        if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
        Rect both = Intersect(ra, rb);
        if (Area(both) < 1.0f) continue;
        // A control laid on a much bigger one (a backdrop that closes the panel, a card) is on top
        // of it, not beside it.
        float small = std::min(Area(ra), Area(rb)), big = std::max(Area(ra), Area(rb));
        if (Area(both) >= small - 1.0f && big >= 4.0f * small) continue;
        std::string bp = b->PathFromRoot().substr(std::string("Canvas/").size());
        Report(owner_[a], a, "control " + Fig(ra) + " overlaps " + bp + " " + Fig(rb));
      }
  }

  uitest::Game& g_;
  std::string stop_;
  std::vector<std::string> problems_;
  std::map<const Node*, Node*> owner_;
  std::map<const Node*, int> order_;  // drawing order
  Rect canvas_;
  float scale_ = 1.0f;
  int screenH_ = 1920;
};

uitest::Visit Checker() {
  return [](uitest::Game& g, const std::string& stop) {
    g.h->Frames(1);  // the frame the screenshot tool draws, too
    for (const std::string& p : LayoutChecker(g).Check(stop)) ADD_FAILURE() << p;
  };
}

TEST(LayoutCheck, StartScreens) { uitest::TourStartScreens(Checker()); }
TEST(LayoutCheck, MainScreenAndBoxes) { uitest::TourMainScreen(Checker()); }
TEST(LayoutCheck, EveryPanel) { uitest::TourPanels(Checker()); }
TEST(LayoutCheck, ItemPanelsFullOfItems) { uitest::TourItemPictures(Checker()); }
TEST(LayoutCheck, LongGame) { uitest::TourLongGame(Checker()); }

// The checker itself finds what it is meant to find: a small text, a text too wide for its
// rect, a faint text, a faint coloured run inside a text, a greyed button's cap text too wide
// and too pale, two controls on top of each other, a badge off its card and a clock over a
// picture.
TEST(LayoutCheck, FindsEachKindOfFault) {
  uitest::Game g(platform::sys::SystemLanguage::Other);
  g.StartSlot(0);
  Node* panel = g.h->Root()->CreateChild("Probe");
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({0, 0});
  auto* bg = panel->AddComponent<platform::scene::Image>();
  bg->SetColor(Color{1, 1, 1, 1});
  auto text = [&](const char* name, float size, Color c, float w, float y) {
    Node* n = panel->CreateChild(name);
    n->SetSizeDelta({w, 80});
    n->SetAnchoredPosition({0, y});
    auto* t = n->AddComponent<Text>();
    t->SetText("火锅店的招牌菜");
    t->SetFontSize(size);
    t->SetWrap(false);
    t->SetColor(c);
  };
  text("small", 22, Color{0, 0, 0, 1}, 600, 600);
  text("narrow", 40, Color{0, 0, 0, 1}, 120, 400);
  text("faint", 40, Color{0.8f, 0.8f, 0.8f, 1}, 600, 200);
  auto button = [&](const char* name, float x) {
    Node* n = panel->CreateChild(name);
    n->SetSizeDelta({100, 100});
    n->SetAnchoredPosition({x, -400});
    n->AddComponent<platform::scene::Image>();
    n->AddComponent<platform::scene::Button>();
  };
  button("left", 0);
  button("right", 110);
  // A list card with a badge over its edge and a clock over its picture.
  Node* card = panel->CreateChild("card");
  card->SetSizeDelta({400, 200});
  card->SetAnchoredPosition({0, -700});
  card->AddComponent<platform::scene::Image>();
  card->AddComponent<ScroViewCell>();
  Node* badge = card->CreateChild("badge");
  badge->SetSizeDelta({80, 40});
  badge->SetAnchoredPosition({200, 100});
  badge->AddComponent<platform::scene::Image>()->SetColor(Color{0.7f, 0.1f, 0.1f, 1});
  Node* pic = card->CreateChild("pic");
  pic->SetSizeDelta({120, 120});
  pic->AddComponent<platform::scene::Image>()->SetSprite("ui/table");
  Node* clock = card->CreateChild("clock");
  clock->SetSizeDelta({200, 50});
  auto* ct = clock->AddComponent<Text>();
  ct->SetText("00:12:32");
  ct->SetFontSize(36);
  ct->SetColor(Color{0, 0, 0, 1});
  ct->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  // A coloured run too faint on the white ground, inside a text that otherwise reads well.
  {
    Node* n = panel->CreateChild("tagged");
    n->SetSizeDelta({600, 80});
    n->SetAnchoredPosition({0, 0});
    auto* t = n->AddComponent<Text>();
    t->SetText("火锅<color=#FF8080>招牌菜</color>");
    t->SetFontSize(40);
    t->SetWrap(false);
    t->SetColor(Color{0, 0, 0, 1});
  }
  // An upgrade button greyed at the rank cap, drawn by the lists' own code: the cap text is
  // wider than the button and pale on its grey.
  {
    Node* cell = panel->CreateChild("capcell");
    cell->SetSizeDelta({600, 120});
    cell->SetAnchoredPosition({0, -200});
    Node* b = cell->CreateChild("uplvl");
    b->SetSizeDelta({250, 96});
    b->AddComponent<platform::scene::Image>()->SetColor(Color::FromRgba32(0x767676FF));
    b->AddComponent<platform::scene::Button>();
    Node* num = b->CreateChild("num");
    num->SetSizeDelta({244, 44});
    auto* t = num->AddComponent<Text>();
    t->SetFontSize(36);
    t->SetWrap(false);
    t->SetColor(Color::FromRgba32(0xFFF4C0FF));
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
    panels::DrawUpLvlButton(cell, "uplvl", UpLvlState::lvl_limit, 1000, CommonData::GetMaxStarRank() - 1);
  }
  std::vector<std::string> found = LayoutChecker(g).Check("probe");
  auto has = [&](const std::string& node, const std::string& what) {
    for (const std::string& p : found)
      if (p.find("Probe/" + node + ":") != std::string::npos && p.find(what) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("small", "is 22 high, needs 30"));
  EXPECT_TRUE(has("narrow", "rect 120 x 80"));
  EXPECT_TRUE(has("faint", "contrast"));
  EXPECT_FALSE(has("small", "contrast"));
  EXPECT_TRUE(has("left", "overlaps Probe/right"));
  EXPECT_FALSE(has("left", "hit area"));  // grown to 120 x 120 by the widget layer
  EXPECT_TRUE(has("card/badge", "sticks out of its card"));
  EXPECT_FALSE(has("card/pic", "sticks out"));
  EXPECT_TRUE(has("card/clock", "lies over the picture Probe/card/pic"));
  EXPECT_TRUE(has("tagged", "run \"招牌菜\" contrast"));
  EXPECT_FALSE(has("tagged", "text \"火锅招牌菜\" contrast"));  // the rest of the text, in the widget's black, reads
  EXPECT_TRUE(has("capcell/uplvl/num", "\"升级限制:宗师20星\" needs"));
  EXPECT_TRUE(has("capcell/uplvl/num", "rect 244 x 44"));
  EXPECT_TRUE(has("capcell/uplvl/num", "contrast"));  // greyed, yet it tells what the upgrade waits for
  for (const std::string& p : found) EXPECT_NE(p.find("panel Probe"), std::string::npos) << p;
}

}  // namespace
