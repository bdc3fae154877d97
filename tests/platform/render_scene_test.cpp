// Widgets drawn by the software backend: filled and nine-sliced images, clipped viewports, and
// the simulated ad's overlay tapped as a player would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetworkOverlay.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/sys/Clock.h"

using namespace platform;
using render::Rgba8;
using scene::Image;

namespace {

std::shared_ptr<text::TtfFont> Font() {
  static auto font = std::make_shared<text::TtfFont>();
  return font;
}

void SolidSprite(const char* path, int w, int h, Rgba8 c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  res::RegisterSprite(path, s);
}

// A 1080 x 1920 canvas drawn at a fifth of its size (216 x 384 pixels).
class RenderScene : public ::testing::Test {
 protected:
  RenderScene() : scene(216, 384), r(216, 384, Font()) {}
  // A 500 x 500 canvas-unit image in the middle of the screen: pixels 58..157 x 142..241.
  Image* CenteredImage(const char* sprite) {
    scene::Node* n = scene.Root()->CreateChild("img");
    n->SetSizeDelta({500, 500});
    auto* img = n->AddComponent<Image>();
    img->SetSprite(sprite);
    return img;
  }
  bool Lit(int x, int y) { return r.PixelAt(x, y).r > 128; }
  scene::Scene scene;
  render::SoftwareRenderer r;
};

}  // namespace

TEST_F(RenderScene, FilledImagesCoverTheirFillAmountFromTheirOrigin) {
  SolidSprite("test/fill", 50, 50, {255, 255, 255, 255});
  struct Case {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> lit;  // pixel offsets inside the 100 x 100 rect
    std::vector<std::pair<int, int>> unlit;
    int litCount;  // expected lit pixels (+-3 %)
  };
  const Case cases[] = {
      {"horizontal from left",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Left,
       true,
       0.3f,
       {{2, 50}, {28, 50}},
       {{32, 50}, {97, 50}},
       3000},
      {"horizontal from right",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Right,
       true,
       0.5f,
       {{52, 10}, {97, 90}},
       {{2, 50}, {47, 50}},
       5000},
      {"vertical from bottom",
       Image::FillMethod::Vertical,
       Image::FillOrigin::Bottom,
       true,
       0.25f,
       {{50, 97}, {50, 77}},
       {{50, 72}, {50, 2}},
       2500},
      {"amount above 1 is clamped",
       Image::FillMethod::Vertical,
       Image::FillOrigin::Top,
       true,
       7.0f,
       {{50, 2}, {50, 97}},
       {},
       10000},
      // Clockwise from the bottom by a quarter turn: the lower-left quarter (screen Y down).
      {"radial quarter clockwise from bottom",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Bottom,
       true,
       0.25f,
       {{25, 75}, {10, 95}},
       {{75, 75}, {25, 25}, {75, 25}},
       2500},
      {"radial three quarters anticlockwise from top",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       false,
       0.75f,
       {{25, 25}, {25, 75}, {75, 75}},
       {{75, 25}},
       7500},
  };
  for (const Case& c : cases) {
    scene::Scene s(216, 384);
    scene::Node* n = s.Root()->CreateChild("img");
    n->SetSizeDelta({500, 500});
    auto* img = n->AddComponent<Image>();
    img->SetSprite("test/fill");
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillClockwise(c.clockwise);
    img->SetFillAmount(c.amount);
    s.Draw(r);
    for (auto [x, y] : c.lit) EXPECT_TRUE(Lit(58 + x, 142 + y)) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.unlit) EXPECT_FALSE(Lit(58 + x, 142 + y)) << c.name << " at " << x << "," << y;
    int count = 0;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 216; ++x) count += Lit(x, y);
    EXPECT_NEAR(count, c.litCount, c.litCount * 0.03 + 20) << c.name;
  }
}

TEST_F(RenderScene, NineSlicedImageKeepsItsBordersWhenStretched) {
  // 30 x 30: a 10 px red frame around a white centre, sliced at 10 px on every side.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect inner{10, 10, 10, 10};
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  res::RegisterSprite("test/frame", s, 10, 10, 10, 10);
  scene::Scene big(1080, 1920);
  render::SoftwareRenderer out(1080, 1920, Font());
  scene::Node* n = big.Root()->CreateChild("frame");
  n->SetSizeDelta({400, 200});  // pixels 340..739 x 860..1059
  auto* img = n->AddComponent<Image>();
  img->SetSprite("test/frame");
  img->SetType(Image::Type::Sliced);
  big.Draw(out);
  auto white = [&](int x, int y) { return out.PixelAt(x, y).g > 200; };
  auto red = [&](int x, int y) { return out.PixelAt(x, y).r > 200 && out.PixelAt(x, y).g < 60; };
  EXPECT_TRUE(red(345, 960));
  EXPECT_TRUE(red(348, 960));
  EXPECT_TRUE(white(352, 960));  // the border stayed 10 px wide, not stretched
  EXPECT_TRUE(white(727, 960));
  EXPECT_TRUE(red(732, 960));
  EXPECT_TRUE(red(540, 864));
  EXPECT_TRUE(white(540, 874));
}

// A sliced button under a scale pulse lands on fractional pixels: its parts still meet with no
// dark line between them, in the first frame (drawn directly) and in later ones (kept pieces).
TEST_F(RenderScene, NineSlicedImageHasNoSeamAtAnyScale) {
  SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, 255, 255, 255, 255));
  res::RegisterSprite("test/solid", solid, 8, 8, 8, 8);
  for (float scale : {1.0f, 0.97f, 0.913f, 0.8571f, 0.8f}) {
    SCOPED_TRACE(scale);
    scene::Scene s(540, 960);
    render::SoftwareRenderer out(540, 960, Font());
    scene::Node* n = s.Root()->CreateChild("btn");
    n->SetSizeDelta({306.3f, 96.7f});
    n->SetAnchoredPosition({13.37f, -7.71f});
    n->SetLocalScale(scale);
    auto* img = n->AddComponent<Image>();
    img->SetSprite("test/solid");
    img->SetType(Image::Type::Sliced);
    for (int frame = 0; frame < 3; ++frame) {
      s.MarkDirty();
      s.Draw(out);
      scene::Rect w = n->WorldRect();
      const float k = 0.5f;  // pixels per canvas unit
      int x0 = static_cast<int>(std::ceil(w.x * k)) + 1, x1 = static_cast<int>(std::floor(w.xMax() * k)) - 1;
      int y0 = static_cast<int>(std::ceil(960 - w.yMax() * k)) + 1,
          y1 = static_cast<int>(std::floor(960 - w.y * k)) - 1;
      int dark = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) dark += out.PixelAt(x, y).r < 250;
      EXPECT_EQ(dark, 0) << "frame " << frame;
    }
  }
}

TEST_F(RenderScene, ContentOutsideAMaskedViewportIsNotDrawn) {
  scene::Node* viewport = scene.Root()->CreateChild("viewport");
  viewport->SetSizeDelta({500, 500});
  viewport->AddComponent<scene::RectMask>();
  scene::Node* content = viewport->CreateChild("content");
  content->SetSizeDelta({1000, 1500});  // larger than the viewport on every side
  content->AddComponent<Image>()->SetColor({1, 0, 0, 1});
  scene.Draw(r);
  EXPECT_TRUE(Lit(60, 150));
  EXPECT_TRUE(Lit(155, 240));
  EXPECT_FALSE(Lit(55, 190));   // left of the viewport
  EXPECT_FALSE(Lit(108, 138));  // above it
  EXPECT_FALSE(Lit(108, 246));  // below it
}

TEST_F(RenderScene, AdOverlayShowsAboveEverythingAndIsClosedByATap) {
  sys::FakeClock clock;
  ads::SceneAdOverlay overlay(scene.Root());
  ads::SimulatedAdNetwork net(&clock, &overlay);
  net.Settings().loadDelaySeconds = 0.5;
  net.Settings().countdownSeconds = 2;
  struct Events : ads::RewardedLoadListener, ads::RewardedShowListener {
    std::vector<std::string> got;
    void OnLoadError(int32_t, const std::string&) override { got.push_back("loadError"); }
    void OnLoaded() override {}
    void OnVideoCached() override { got.push_back("cached"); }
    void OnShowStarted(const ads::AdShowInfo&) override { got.push_back("started"); }
    void OnShowFailed(int32_t, const std::string&) override { got.push_back("showFailed"); }
    void OnRewardVerified(bool, const ads::RewardInfo&) override { got.push_back("reward"); }
    void OnClosed() override { got.push_back("closed"); }
    void OnRenderFailure(int32_t, const std::string&) override {}
    void OnSkipped() override { got.push_back("skipped"); }
    void OnFillFailure() override {}
  };
  auto ev = std::make_shared<Events>();
  // A panel opened before the ad, with a button of its own under the overlay.
  scene::Node* panel = scene.Root()->CreateChild("panel");
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({0, 0});
  panel->AddComponent<Image>()->SetColor({0, 0, 1, 1});
  input::InputSystem in(scene);
  auto tap = [&](scene::Node* n) {
    const scene::Vec2 p = scene.CanvasToScreen(n->WorldRect().Center());
    in.PointerDown(p.x, p.y);
    in.PointerUp(p.x, p.y);
  };
  auto step = [&](double s) {
    for (int i = 0; i < static_cast<int>(s / 0.1 + 0.5); ++i) {
      clock.Advance(0.1);
      net.Poll();
    }
  };

  net.LoadRewarded({"slot", "金币", 3, "", "", {}}, ev);
  step(0.6);
  net.ShowRewarded("slot", {}, ev);
  step(0.1);
  ASSERT_TRUE(overlay.Root()->ActiveInHierarchy());
  EXPECT_EQ(overlay.Root()->SiblingIndex(), static_cast<int>(scene.Root()->ChildCount()) - 1);
  EXPECT_FALSE(overlay.Root()->Find("close")->ActiveSelf());
  // The overlay is drawn on top: the middle of the screen is dark, not the panel's blue.
  scene.Draw(r);
  EXPECT_LT(r.PixelAt(10, 300).b, 60);
  EXPECT_EQ(scene.HitTest(overlay.Root()->WorldRect().Center()), overlay.Root());

  step(2.0);
  ASSERT_TRUE(overlay.Root()->Find("close")->ActiveSelf());
  tap(overlay.Root()->Find("close"));
  step(0.1);
  EXPECT_FALSE(overlay.Root()->ActiveSelf());
  EXPECT_EQ(ev->got, (std::vector<std::string>{"cached", "started", "reward", "closed"}));

  // A second ad closed with the skip button during its countdown pays nothing.
  ev->got.clear();
  net.LoadRewarded({"slot", "金币", 3, "", "", {}}, ev);
  step(0.6);
  net.ShowRewarded("slot", {}, ev);
  step(0.5);
  tap(overlay.Root()->Find("skip"));
  step(3.0);
  EXPECT_EQ(ev->got, (std::vector<std::string>{"cached", "started", "skipped", "closed"}));
}

namespace {

// Tools and tests draw one scene with several renderers in turn: a renderer that is gone must
// not stay the one that widgets measure text with or ask for sprites.
TEST(RendererLifetime, ADestroyedRendererIsNoLongerCurrent) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<render::Renderer>()> make;
  } cases[] = {
      {"null renderer", [] { return std::make_unique<render::NullRenderer>(216, 384); }},
      {"software renderer with its own font",
       [] { return std::make_unique<render::SoftwareRenderer>(216, 384, std::make_shared<text::TtfFont>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene::Scene scene(216, 384);
    scene::Node* n = scene.Root()->CreateChild("label");
    n->SetSizeDelta({500, 100});
    n->AddComponent<scene::Text>()->SetText("火锅店");
    {
      std::unique_ptr<render::Renderer> r = c.make();
      scene.Draw(*r);
      ASSERT_EQ(render::CurrentRenderer(), r.get());
      ASSERT_EQ(&text::CurrentMeasurer(), &r->Measurer());
    }
    EXPECT_EQ(render::CurrentRenderer(), nullptr);
    // The fallback measures now; under the address sanitizer a dangling one would be caught.
    text::FixedMeasurer fallback;
    EXPECT_FLOAT_EQ(text::CurrentMeasurer().MeasureWidth("火锅店", 10.0f), fallback.MeasureWidth("火锅店", 10.0f));
    // Laying the scene out again measures through the current measurer.
    n->SetSizeDelta({400, 100});
    scene.RebuildLayoutIfDirty();
  }
}

}  // namespace
