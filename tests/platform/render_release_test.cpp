// What a software renderer holds of large sprites read from files: a background fitted to the
// output is held once (its piece at that size), read again from the pixel cache when it is drawn
// at another size; a screen closed for good lets its background go, and one that shows again
// reads it back. Every frame comes out as a fresh renderer draws it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::render::PixelRect;
using platform::render::SoftwareRenderer;
using platform::scene::Image;
using platform::scene::Node;

namespace {

constexpr int kW = 540, kH = 960;  // the output; the backgrounds are larger, so they are scaled

class RenderRelease : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    oldRoot_ = platform::res::AssetRoot();
    fs::create_directories(fs::path(dir_.Path()) / "assets" / "sprites" / "ui");
    platform::res::SetAssetRoot(dir_.Path() + "/assets");
    platform::res::SetPixelCacheFolder(dir_.Path() + "/pixels");
    WriteBg("ui/bg", 600, 1000, 0);
    WriteBg("ui/load", 640, 1100, 90);
    main_ = Screen("main", "ui/bg");
    load_ = Screen("load", "ui/load");
    Node* dot = scene_.Root()->CreateChild("dot");
    dot->SetSizeDelta({40, 40});
    dot_ = dot->AddComponent<Image>();
  }
  void TearDown() override {
    platform::res::SetPixelCacheFolder("");
    platform::res::SetAssetRoot(oldRoot_);
  }
  void WriteBg(const std::string& name, int w, int h, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>(x + seed), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(x ^ y),
        p[3] = 255;
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir_.Path() + "/assets/sprites/" + name + ".png").c_str()), 0);
    SDL_FreeSurface(s);
  }
  Node* Screen(const char* name, const char* sprite) {
    Node* n = scene_.Root()->CreateChild(name);
    n->SetAnchors({0, 0}, {1, 1});
    n->SetSizeDelta({0, 0});
    n->AddComponent<Image>()->SetSprite(sprite);
    return n;
  }
  static std::vector<uint8_t> Pixels(SoftwareRenderer& r) {
    r.PixelAt(0, 0);  // flushed
    const SDL_Surface* s = r.Surface();
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    return {px, px + static_cast<size_t>(s->pitch) * s->h};
  }
  // The scene as it is now, drawn whole by a renderer of its own.
  std::vector<uint8_t> Fresh() {
    SoftwareRenderer fresh(kW, kH);
    scene_.Draw(fresh);
    auto px = Pixels(fresh);
    scene_.MarkDirty();
    return px;
  }
  // Frames in which only the dot changes, enough for the scene to name the sprites in use.
  void Idle(SoftwareRenderer& r, int frames) {
    for (int i = 0; i < frames; ++i) {
      dot_->SetColor({i % 2 == 0 ? 1.0f : 0.5f, 0.2f, 0.2f, 1.0f});
      scene_.Draw(r);
    }
  }

  kvtest::TempFolder dir_{"kv-render-release"};
  std::string oldRoot_;
  platform::scene::Scene scene_{kW, kH};
  Node* main_ = nullptr;
  Node* load_ = nullptr;
  Image* dot_ = nullptr;
};

TEST_F(RenderRelease, ABackgroundIsHeldOnceAndAScreenClosedLetsItsBackgroundGo) {
  main_->SetActive(false);
  {
    SoftwareRenderer keep(kW, kH);  // an earlier start: keeps both copies
    scene_.Draw(keep);
    main_->SetActive(true);
    scene_.Draw(keep);
    main_->SetActive(false);
    scene_.MarkDirty();
  }
  SoftwareRenderer r(kW, kH);
  const auto loadShown = Fresh();
  scene_.Draw(r);
  EXPECT_TRUE(Pixels(r) == loadShown);
  // The load screen's background is held as its piece at the output's size alone.
  EXPECT_EQ(r.Pieces().Count(), 1u);
  EXPECT_EQ(r.Sprites()->HoldingPixels(), 0u);

  // The load screen closes for good and the main screen shows.
  load_->SetActive(false);
  main_->SetActive(true);
  const auto mainShown = Fresh();
  scene_.Draw(r);
  EXPECT_TRUE(Pixels(r) == mainShown);
  Idle(r, 2 * platform::render::SpriteTable::kLargeIdleFrames);
  EXPECT_EQ(r.Pieces().Count(), 1u) << "the closed screen's background is still held";
  EXPECT_EQ(r.Sprites()->HoldingPixels(), 0u);
  EXPECT_TRUE(Pixels(r) == Fresh());

  // Drawn at another size (a window resized): read again from the kept copy, drawn as a fresh
  // renderer draws it, then held as its new piece alone.
  const platform::render::Sprite* bg = r.GetSprite("ui/bg");
  ASSERT_NE(bg, nullptr);
  auto drawSmall = [&](SoftwareRenderer& to, const platform::render::Sprite& s) {
    to.BeginFrame({0, 0, 0, 255});
    to.DrawSprite(s, {0, 0, 600, 1000}, {0, 0, 300, 500}, {255, 255, 255, 255});
    to.EndFrame();
    return Pixels(to);
  };
  SoftwareRenderer other(kW, kH);
  const auto small = drawSmall(other, *other.GetSprite("ui/bg"));
  EXPECT_TRUE(drawSmall(r, *bg) == small);
  EXPECT_EQ(r.Sprites()->HoldingPixels(), 0u);

  // The load screen shows again: its background is read back.
  main_->SetActive(false);
  load_->SetActive(true);
  const auto loadAgain = Fresh();
  scene_.Draw(r);
  EXPECT_TRUE(Pixels(r) == loadAgain);
}

}  // namespace
