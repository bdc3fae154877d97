// Partial redraws: after each kind of change, a scene redrawn only where it changed shows the
// same pixels as the same scene drawn whole; a frame with no change draws nothing; what lies
// off screen or under an opaque panel does not count as shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

using namespace platform;
using render::Rgba8;
using scene::Image;
using scene::Node;

namespace {

std::shared_ptr<text::TtfFont> Font() {
  static auto font = std::make_shared<text::TtfFont>();
  return font;
}

// A sprite whose every pixel differs from its neighbours (so a stretch that starts sampling at
// another place shows), with transparent corners when `holes`.
void GradientSprite(const char* path, int w, int h, bool holes, int borders = -1) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool hole = holes && (x < 3 || x >= w - 3) && (y < 3 || y >= h - 3);
      const Uint32 c = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / w), static_cast<Uint8>(y * 255 / h),
                                   static_cast<Uint8>((x * 7 + y * 13) % 256), hole ? 0 : 255);
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = c;
    }
  if (borders >= 0)
    res::RegisterSprite(path, s, borders, borders, borders, borders);
  else
    res::RegisterSprite(path, s);
}

Node* AddImage(Node* parent, const char* name, const char* sprite, scene::Vec2 pos, scene::Vec2 size,
               Image::Type type = Image::Type::Simple) {
  Node* n = parent->CreateChild(name);
  n->SetAnchoredPosition(pos);
  n->SetSizeDelta(size);
  auto* img = n->AddComponent<Image>();
  img->SetSprite(sprite);
  img->SetType(type);
  return n;
}

scene::Text* AddText(Node* parent, const char* name, const std::string& s, scene::Vec2 pos) {
  Node* n = parent->CreateChild(name);
  n->SetAnchoredPosition(pos);
  n->SetSizeDelta({500, 60});
  auto* t = n->AddComponent<scene::Text>();
  t->SetText(s);
  t->SetFontSize(40);
  t->SetColor({0.1f, 0.1f, 0.1f, 1});
  return t;
}

// A screen like the game's: an opaque background, a sliced panel with texts, a masked list of
// cells that scrolls, an icon with a radial fill and a button that pulses. Drawn at 432 x 768,
// so every sprite is scaled.
struct Screen {
  scene::Scene scene{432, 768};
  Node* root = scene.Root();
  Node* panel = nullptr;
  Node* content = nullptr;
  Node* button = nullptr;
  Node* icon = nullptr;
  scene::Text* title = nullptr;

  Screen() {
    Node* bg = AddImage(root, "bg", "dmg/bg", {0, 0}, {0, 0});
    bg->SetAnchors({0, 0}, {1, 1});
    panel = AddImage(root, "panel", "dmg/panel", {0, 100}, {900, 1300}, Image::Type::Sliced);
    title = AddText(panel, "title", "菜品 Dishes", {0, 560});
    AddText(panel, "money", "资金: ¥1,234", {0, 480});
    Node* viewport = panel->CreateChild("viewport");
    viewport->SetSizeDelta({800, 700});
    viewport->SetAnchoredPosition({0, 20});
    viewport->AddComponent<scene::RectMask>();
    content = viewport->CreateChild("content");
    content->SetSizeDelta({800, 1400});
    for (int i = 0; i < 8; ++i) {
      Node* cell = AddImage(content, "cell", "dmg/cell", {0, 600.0f - 170.0f * i}, {760, 150}, Image::Type::Sliced);
      AddText(cell, "name", "土豆 " + std::to_string(i + 1), {-100, 0});
    }
    icon = AddImage(panel, "icon", "dmg/cell", {-300, -500}, {150, 150}, Image::Type::Filled);
    icon->GetComponent<Image>()->SetFillMethod(Image::FillMethod::Radial360);
    icon->GetComponent<Image>()->SetFillAmount(0.6f);
    button = AddImage(root, "button", "dmg/cell", {250, -700}, {306, 96}, Image::Type::Sliced);
    AddText(button, "label", "2倍速", {0, 0});
  }
};

class RenderDamage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GradientSprite("dmg/bg", 108, 192, false);
    GradientSprite("dmg/panel", 64, 64, true, 16);
    GradientSprite("dmg/cell", 40, 40, true, 10);
    GradientSprite("dmg/opaque", 20, 20, false);
  }
  // Pixels of the last frame, flushed.
  static std::vector<Uint32> Pixels(render::SoftwareRenderer& r) {
    r.PixelAt(0, 0);
    SDL_Surface* s = r.Surface();
    std::vector<Uint32> out(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<Uint8*>(s->pixels) + y * s->pitch, s->w * 4u);
    return out;
  }
  static int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  }
};

struct ChangeCase {
  const char* name;
  std::function<void(Screen&)> change;
  bool local;  // touches a small part of the screen
};

TEST_F(RenderDamage, APartialRedrawShowsWhatAWholeFrameShows) {
  const std::vector<ChangeCase> cases = {
      {"text changes", [](Screen& s) { s.title->SetText("菜"); }, true},
      {"node moves",
       [](Screen& s) {
         s.button->SetAnchoredPosition({-200, -650});
       },
       true},
      {"pulse step scales a subtree", [](Screen& s) { s.button->SetLocalScale(1.1f); }, true},
      {"pulse shrinks again", [](Screen& s) { s.button->SetLocalScale(0.93f); }, true},
      {"node hidden", [](Screen& s) { s.button->SetActive(false); }, true},
      {"node removed",
       [](Screen& s) {
         if (Node* n = s.panel->Find("icon")) n->Detach();
       },
       true},
      {"sibling order", [](Screen& s) { s.button->SetAsFirstSibling(); }, false},
      {"colour",
       [](Screen& s) {
         s.icon->GetComponent<Image>()->SetColor({1, 0.5f, 0.5f, 0.7f});
       },
       true},
      {"sprite", [](Screen& s) { s.icon->GetComponent<Image>()->SetSprite("dmg/panel"); }, true},
      {"fill amount", [](Screen& s) { s.icon->GetComponent<Image>()->SetFillAmount(0.25f); }, true},
      {"list scrolls under its mask",
       [](Screen& s) {
         s.content->SetAnchoredPosition({0, 137});
       },
       false},
      {"cell added to the list",
       [](Screen& s) {
         AddImage(s.content, "extra", "dmg/cell", {30, -30}, {300, 120}, Image::Type::Sliced);
       },
       true},
      {"cell hidden in the list", [](Screen& s) { s.content->Child(2)->SetActive(false); }, true},
      {"many small changes all over",
       [](Screen& s) {
         for (std::size_t i = 0; i < s.content->ChildCount(); ++i) {
           auto* t = s.content->Child(i)->Find("name")->GetComponent<scene::Text>();
           t->SetText(t->GetText() + "!");
         }
         for (int i = 0; i < 80; ++i) {
           Node* dot = AddImage(s.root, "dot", "dmg/cell", {-500.0f + 12.0f * i, -900.0f + 20.0f * (i % 7)}, {8, 8});
           dot->SetLocalScale(1.0f + 0.01f * static_cast<float>(i % 5));
         }
       },
       false},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen partial, whole;
    render::SoftwareRenderer rp(432, 768, Font()), rw(432, 768, Font());
    partial.scene.Draw(rp);
    whole.scene.Draw(rw);
    c.change(partial);
    c.change(whole);
    partial.scene.Draw(rp);
    EXPECT_TRUE(partial.scene.LastDrawPresented());
    if (c.local) {
      EXPECT_LT(partial.scene.LastDrawnPixels(), 432.0 * 768.0 / 4);
    }
    whole.scene.MarkDirty();
    whole.scene.Draw(rw);
    EXPECT_EQ(Differing(Pixels(rp), Pixels(rw)), 0);
    // The next change after it draws on the kept frame again.
    c.change(partial);
    partial.button->SetLocalScale(1.05f);
    c.change(whole);
    whole.button->SetLocalScale(1.05f);
    partial.scene.Draw(rp);
    whole.scene.MarkDirty();
    whole.scene.Draw(rw);
    EXPECT_EQ(Differing(Pixels(rp), Pixels(rw)), 0);
  }
}

// A pulse that steps through the same scales again and again, with a ring on it that turns on
// its own beat: the areas it redraws come from pixels kept of earlier frames (wholly, or up to
// the ring), and every frame shows what a whole frame of the same scene shows. A budget too small
// for them all keeps what fits.
TEST_F(RenderDamage, AreasDrawnAgainFromKeptPixelsShowWhatAWholeFrameShows) {
  const float steps[] = {0.96f, 0.92f, 0.88f, 0.84f, 0.8f, 0.84f, 0.88f, 0.92f, 0.96f, 1.0f};
  struct Case {
    const char* name;
    bool ringTurns;
    size_t budget;
    int minFromKept;  // areas drawn from kept pixels in the last two of four cycles, at least
  };
  for (const Case& c : {Case{"still ring", false, 8u << 20, 20}, Case{"turning ring", true, 8u << 20, 20},
                        Case{"budget for one area", false, 48u << 10, 0}}) {
    SCOPED_TRACE(c.name);
    Screen partial, whole;
    Node* ring[2] = {};
    for (Screen* s : {&partial, &whole}) {
      Node* n = AddImage(s->button, "ring", "dmg/cell", {-100, 0}, {60, 60}, Image::Type::Filled);
      n->GetComponent<Image>()->SetFillMethod(Image::FillMethod::Radial360);
      n->GetComponent<Image>()->SetFillAmount(0.3f);
      ring[s == &whole] = n;
    }
    render::SoftwareRenderer rp(432, 768, Font()), rw(432, 768, Font());
    rp.Kept().SetBudget(c.budget);
    partial.scene.Draw(rp);
    int frame = 0;
    for (int cycle = 0; cycle < 4; ++cycle)
      for (float k : steps) {
        ++frame;
        for (Screen* s : {&partial, &whole}) {
          s->button->SetLocalScale(k);
          // The ring turns every third frame, out of step with the pulse.
          if (c.ringTurns && frame % 3 == 0)
            ring[s == &whole]->GetComponent<Image>()->SetFillAmount(0.05f * static_cast<float>(frame % 20));
        }
        partial.scene.Draw(rp);
        ASSERT_TRUE(partial.scene.LastDrawPresented());
        whole.scene.MarkDirty();
        whole.scene.Draw(rw);
        ASSERT_EQ(Differing(Pixels(rp), Pixels(rw)), 0) << "frame " << frame;
      }
    EXPECT_GE(rp.Kept().Hits(), c.minFromKept);
    EXPECT_LE(rp.Kept().Bytes(), c.budget);
    EXPECT_GT(rp.Kept().Count(), 0u);
  }
}

TEST_F(RenderDamage, AFrameWithNothingChangedDrawsAndPresentsNothing) {
  Screen s;
  render::SoftwareRenderer r(432, 768, Font());
  s.scene.Draw(r);
  EXPECT_DOUBLE_EQ(s.scene.LastDrawnPixels(), 432.0 * 768.0);
  const auto frames = r.FrameCount();
  const auto marks = s.scene.MarkCount();
  s.title->SetText(s.title->GetText());  // the same value
  EXPECT_EQ(s.scene.MarkCount(), marks);
  s.scene.Draw(r);
  EXPECT_FALSE(s.scene.LastDrawPresented());
  EXPECT_EQ(r.FrameCount(), frames);
  s.title->SetText("变了");
  EXPECT_GT(s.scene.MarkCount(), marks);
  s.scene.Draw(r);
  EXPECT_TRUE(s.scene.LastDrawPresented());
  // Another renderer, or one that drew something else in between, gets a whole frame.
  render::SoftwareRenderer other(432, 768, Font());
  s.scene.Draw(other);
  EXPECT_DOUBLE_EQ(s.scene.LastDrawnPixels(), 432.0 * 768.0);
  s.scene.Draw(r);
  EXPECT_DOUBLE_EQ(s.scene.LastDrawnPixels(), 432.0 * 768.0);
}

TEST_F(RenderDamage, ANodeOffScreenOrUnderAnOpaquePanelDoesNotShow) {
  Screen s;
  render::SoftwareRenderer r(432, 768, Font());
  Node* off = AddImage(s.root, "off", "dmg/cell", {2000, 0}, {100, 100});
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Shows(s.button));
  EXPECT_FALSE(scene::Scene::Shows(off));
  // A marked node counts as shown until it is drawn.
  s.button->SetLocalScale(1.1f);
  EXPECT_TRUE(scene::Scene::Shows(s.button));
  // A full-screen opaque panel opened over everything.
  Node* cover = AddImage(s.root, "cover", "dmg/opaque", {0, 0}, {0, 0});
  cover->SetAnchors({0, 0}, {1, 1});
  s.scene.Draw(r);
  EXPECT_FALSE(scene::Scene::Shows(s.button));
  EXPECT_FALSE(scene::Scene::Shows(s.title->GetNode()));
  // A half-transparent one does not hide what is below it.
  cover->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Shows(s.button));
  cover->SetActive(false);
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Shows(s.button));
  s.button->SetActive(false);
  EXPECT_FALSE(scene::Scene::Shows(s.button));
}

// The sliced panel's corners are transparent, its middle band (edges included) opaque: what
// lies below the band does not show, what lies below a corner does.
TEST_F(RenderDamage, WhatLiesUnderTheOpaqueBandOfASlicedPanelDoesNotShow) {
  Screen s;
  render::SoftwareRenderer r(432, 768, Font());
  Node* underEdge = AddImage(s.root, "underEdge", "dmg/cell", {-440, 100}, {12, 12});
  Node* underCorner = AddImage(s.root, "underCorner", "dmg/cell", {-448, -548}, {2, 2});
  underEdge->SetSiblingIndex(1);  // drawn after the background, before the panel
  underCorner->SetSiblingIndex(1);
  s.scene.Draw(r);
  EXPECT_FALSE(scene::Scene::Shows(underEdge));
  EXPECT_TRUE(scene::Scene::Shows(underCorner));
}

// A widget counts as hidden only while both what it drew and its own rect (where a longer text
// would go) lie under an opaque graphic drawn after it, nothing of it is marked, and the scene
// was drawn on that renderer.
TEST_F(RenderDamage, AWidgetIsHiddenOnlyWhileItsDrawingAndItsRectLieUnderAnOpaqueGraphic) {
  Screen s;
  render::SoftwareRenderer r(432, 768, Font());
  EXPECT_FALSE(scene::Scene::Hides(s.title->GetNode()));  // nothing drawn yet
  // An opaque patch over the title's rect (500 x 60 at the top of the panel).
  Node* patch = AddImage(s.root, "patch", "dmg/opaque", {0, 660}, {520, 80});
  s.scene.Draw(r);
  Node* title = s.title->GetNode();
  EXPECT_TRUE(scene::Scene::Hides(title));
  EXPECT_FALSE(scene::Scene::Shows(title));
  EXPECT_FALSE(scene::Scene::Hides(s.button));
  EXPECT_FALSE(scene::Scene::Hides(nullptr));
  // Marked, it counts as shown until it is drawn.
  s.title->SetText("变了");
  EXPECT_FALSE(scene::Scene::Hides(title));
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Hides(title));
  struct Case {
    const char* name;
    std::function<void()> change, undo;
  };
  const std::vector<Case> cases = {
      {"the patch leaves the title's rect uncovered (its drawing still is)",
       [&] {
         patch->SetSizeDelta({300, 80});
       },
       [&] {
         patch->SetSizeDelta({520, 80});
       }},
      {"the patch is half transparent",
       [&] {
         patch->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
       },
       [&] {
         patch->GetComponent<Image>()->SetColor({1, 1, 1, 1});
       }},
      {"the patch goes below the panel", [&] { patch->SetSiblingIndex(1); }, [&] { patch->SetAsLastSibling(); }},
      {"the patch is hidden", [&] { patch->SetActive(false); }, [&] { patch->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    s.scene.Draw(r);
    EXPECT_FALSE(scene::Scene::Hides(title));
    c.undo();
    s.scene.Draw(r);
    EXPECT_TRUE(scene::Scene::Hides(title));
  }
  // Hidden with the panel, the title is not hidden under the patch: nothing of it would show.
  s.panel->SetActive(false);
  EXPECT_FALSE(scene::Scene::Hides(title));
  s.panel->SetActive(true);
  s.scene.Draw(r);
  // A frame to be drawn whole (another renderer) tells nothing of the last one.
  s.scene.MarkDirty();
  EXPECT_FALSE(scene::Scene::Hides(title));
}

// A part of a screen (a bar of figures over its backdrop) is hidden while the figures it sets
// lie under an opaque graphic drawn after it, though its backdrop, wider than that graphic,
// shows; one question answers for them all.
TEST_F(RenderDamage, APartIsHiddenWhileItsFiguresLieUnderAnOpaqueGraphic) {
  Screen s;
  render::SoftwareRenderer r(432, 768, Font());
  Node* bar = AddImage(s.root, "bar", "dmg/panel", {0, -300}, {800, 160}, Image::Type::Sliced);
  Node* figure = AddText(bar, "figure", "¥1,234", {-100, 0})->GetNode();
  figure->SetSizeDelta({300, 60});
  Node* spare = AddText(bar, "spare", "", {-100, 0})->GetNode();
  spare->SetSizeDelta({100, 40});
  AddText(bar, "beside", "名字", {300, 0});  // a figure of the bar that is not asked about
  Node* patch = AddImage(s.root, "patch", "dmg/opaque", {-100, -300}, {500, 120});
  const std::vector<const Node*> figures = {figure, spare};
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Hides(bar, figures));
  EXPECT_FALSE(scene::Scene::Hides(bar));  // the backdrop itself shows around the patch
  struct Case {
    const char* name;
    std::function<void()> change, undo;
  };
  const std::vector<Case> cases = {
      {"a figure stands beside the patch",
       [&] {
         figure->SetAnchoredPosition({250, 0});
       },
       [&] {
         figure->SetAnchoredPosition({-100, 0});
       }},
      {"an empty figure's rect stands beside the patch (a new text there would show)",
       [&] {
         spare->SetAnchoredPosition({330, 0});
       },
       [&] {
         spare->SetAnchoredPosition({-100, 0});
       }},
      {"the patch goes below the bar", [&] { patch->SetSiblingIndex(1); }, [&] { patch->SetAsLastSibling(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    s.scene.Draw(r);
    EXPECT_FALSE(scene::Scene::Hides(bar, figures));
    c.undo();
    s.scene.Draw(r);
    EXPECT_TRUE(scene::Scene::Hides(bar, figures));
  }
  // Marked, a figure counts as shown until it is drawn.
  figure->GetComponent<scene::Text>()->SetText("¥2,345");
  EXPECT_FALSE(scene::Scene::Hides(bar, figures));
  // A hidden figure beside the patch counts for nothing: nothing of it would show.
  spare->SetAnchoredPosition({330, 0});
  spare->SetActive(false);
  s.scene.Draw(r);
  EXPECT_TRUE(scene::Scene::Hides(bar, figures));
}

// Changes under an opaque panel draw nothing; once the panel goes below them again, or lets
// them through, they show as a whole frame shows them. The steps follow one another.
TEST_F(RenderDamage, WhatChangesUnderAnOpaquePanelIsNotRedrawn) {
  struct Step {
    const char* name;
    std::function<void(Screen&, Node* cover)> change;
    bool presents;
  };
  const std::vector<Step> steps = {
      {"text under the panel", [](Screen& s, Node*) { s.title->SetText("变了"); }, false},
      {"pulse under the panel", [](Screen& s, Node*) { s.button->SetLocalScale(1.1f); }, false},
      {"list scrolls under the panel",
       [](Screen& s, Node*) {
         s.content->SetAnchoredPosition({0, 90});
       },
       false},
      {"panel goes below the rest", [](Screen&, Node* cover) { cover->SetSiblingIndex(1); }, true},
      {"panel on top again", [](Screen&, Node* cover) { cover->SetAsLastSibling(); }, true},
      {"panel half transparent",
       [](Screen&, Node* cover) {
         cover->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
       },
       true},
      {"text under the see-through panel", [](Screen& s, Node*) { s.title->SetText("又变了"); }, true},
  };
  Screen partial, whole;
  render::SoftwareRenderer rp(432, 768, Font()), rw(432, 768, Font());
  auto addCover = [](Screen& s) {
    Node* cover = AddImage(s.root, "cover", "dmg/opaque", {0, 0}, {-200, -300});
    cover->SetAnchors({0, 0}, {1, 1});
    return cover;
  };
  Node* coverP = addCover(partial);
  Node* coverW = addCover(whole);
  partial.scene.Draw(rp);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(partial, coverP);
    step.change(whole, coverW);
    partial.scene.Draw(rp);
    EXPECT_EQ(partial.scene.LastDrawPresented(), step.presents);
    whole.scene.MarkDirty();
    whole.scene.Draw(rw);
    EXPECT_EQ(Differing(Pixels(rp), Pixels(rw)), 0);
  }
}

}  // namespace
