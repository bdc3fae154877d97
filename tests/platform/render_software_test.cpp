// The software backend's pixels: tinted and partly drawn sprites, clipping, meshes, text,
// PNG output; the TTF measurer's glyph coverage and the text texture cache.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/sys/Log.h"
#include "platform/text/EmojiFallback.h"
#include "platform/text/RichText.h"
#include "platform/text/TtfFont.h"

namespace fs = std::filesystem;
using platform::render::PixelRect;
using platform::render::Rgba8;
using platform::render::SoftwareRenderer;
using platform::render::Vertex;

namespace {

// A shared font: opening it for every test would dominate the run time.
std::shared_ptr<platform::text::TtfFont> Font() {
  static auto font = std::make_shared<platform::text::TtfFont>();
  return font;
}

// A sprite of one colour registered under `path`.
void SolidSprite(const char* path, int w, int h, Rgba8 c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  platform::res::RegisterSprite(path, s);
}

int CountPixels(const SoftwareRenderer& r, const std::function<bool(Rgba8)>& pred) {
  int n = 0;
  for (int y = 0; y < r.OutputHeight(); ++y) {
    for (int x = 0; x < r.OutputWidth(); ++x) n += pred(r.PixelAt(x, y));
  }
  return n;
}

bool Near(int a, int b, int tol = 3) { return a - b <= tol && b - a <= tol; }

class RenderSoftware : public ::testing::Test {
 protected:
  SoftwareRenderer r{64, 64, Font()};
  const Rgba8 black{0, 0, 0, 255};
};

}  // namespace

TEST_F(RenderSoftware, SpriteIsTintedAndAPartialSourceCoversOnlyItsShare) {
  SolidSprite("test/white", 10, 10, {255, 255, 255, 255});
  const auto* s = r.GetSprite("test/white");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, r.GetSprite("test/white"));
  r.BeginFrame(black);
  // Left 30 % of the sprite (a horizontal fill of 0.3) stretched over 30 % of a 40 px box.
  r.DrawSprite(*s, {0, 0, 3, 10}, {0, 0, 12, 40}, {255, 0, 0, 255});
  // A fractional source takes the geometry path; the cut must still land on the same share.
  r.DrawSprite(*s, {0, 0, 2.5f, 10}, {20, 0, 10, 40}, {0, 255, 0, 128});
  r.EndFrame();
  EXPECT_EQ(r.PixelAt(5, 20), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(r.PixelAt(13, 20), black);
  const Rgba8 half = r.PixelAt(22, 20);
  EXPECT_TRUE(Near(half.g, 128)) << int(half.g);
  EXPECT_EQ(half.r, 0);
  EXPECT_EQ(CountPixels(r, [](Rgba8 p) { return p.r == 255; }), 12 * 40);
  EXPECT_TRUE(Near(CountPixels(r, [](Rgba8 p) { return p.g > 0; }), 10 * 40, 40));
}

TEST_F(RenderSoftware, ClipLimitsEveryDrawAndAnEmptyClipDrawsNothing) {
  SolidSprite("test/white", 8, 8, {255, 255, 255, 255});
  r.BeginFrame(black);
  const PixelRect clip{10.4f, 10, 20, 30};  // touches columns 10..30
  r.SetClip(&clip);
  r.FillRect({0, 0, 64, 64}, {0, 0, 255, 255});
  r.DrawSprite(*r.GetSprite("test/white"), {0, 0, 8, 8}, {0, 0, 64, 64}, {255, 255, 255, 255});
  const PixelRect empty{5, 5, 0, 10};
  r.SetClip(&empty);
  r.FillRect({0, 0, 64, 64}, {255, 0, 0, 255});
  r.SetClip(nullptr);
  r.FillRect({60, 60, 4, 4}, {0, 255, 0, 255});
  r.EndFrame();
  EXPECT_EQ(r.PixelAt(15, 15), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(r.PixelAt(9, 15), black);
  EXPECT_EQ(r.PixelAt(31, 15), black);
  EXPECT_EQ(r.PixelAt(15, 40), black);
  EXPECT_EQ(CountPixels(r, [](Rgba8 p) { return p.r == 255 && p.g == 0; }), 0);
  EXPECT_EQ(r.PixelAt(62, 62), (Rgba8{0, 255, 0, 255}));
}

TEST_F(RenderSoftware, MeshTrianglesUseTheirVertexColoursAndBadIndicesDrawNothing) {
  const Rgba8 red{255, 0, 0, 255};
  std::vector<Vertex> quad = {{0, 0, red}, {32, 0, red}, {32, 32, red}, {0, 32, red}};
  const std::vector<int> tris = {0, 1, 2, 2, 3, 0};
  r.BeginFrame(black);
  r.DrawGeometry(nullptr, quad, tris);
  std::vector<Vertex> tri = {{40, 40, {0, 255, 0, 255}}, {63, 40, {0, 255, 0, 255}}, {40, 63, {0, 255, 0, 255}}};
  r.DrawGeometry(nullptr, tri, std::vector<int>{0, 1, 2});
  platform::sys::LogCapture log;
  r.DrawGeometry(nullptr, tri, std::vector<int>{0, 1, 3});
  EXPECT_TRUE(log.Contains("out of range"));
  r.EndFrame();
  EXPECT_TRUE(Near(CountPixels(r, [](Rgba8 p) { return p.r == 255; }), 32 * 32, 40));
  EXPECT_EQ(r.PixelAt(44, 44), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(r.PixelAt(60, 60), black);  // beyond the triangle's hypotenuse
}

TEST_F(RenderSoftware, MissingSpriteIsNullAndAFrameSavesAsPng) {
  EXPECT_EQ(r.GetSprite("no/such/sprite"), nullptr);
  r.BeginFrame({10, 20, 30, 255});
  r.FillRect({0, 0, 8, 8}, {200, 100, 50, 255});
  r.EndFrame();
  const fs::path file = fs::temp_directory_path() / ("kv_render_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(r.SavePng(file.string()));
  SDL_Surface* back = IMG_Load(file.string().c_str());
  ASSERT_NE(back, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_EQ(rgba->w, 64);
  EXPECT_EQ((std::vector<int>{px[0], px[1], px[2]}), (std::vector<int>{200, 100, 50}));
  const uint8_t* far = px + 40 * rgba->pitch + 40 * 4;
  EXPECT_EQ((std::vector<int>{far[0], far[1], far[2]}), (std::vector<int>{10, 20, 30}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  fs::remove(file);
}

TEST_F(RenderSoftware, ChineseTextDrawsInkInsideItsMeasuredBoxAndIsCached) {
  ASSERT_TRUE(Font()->IsOpen());
  SoftwareRenderer big(200, 60, Font());
  const float w = big.Measurer().MeasureWidth("确  定", 32);
  EXPECT_GT(w, 2 * 32 * 0.9f);  // two ideographs and two blanks
  EXPECT_GT(big.Measurer().MeasureWidth("确  定", 32), big.Measurer().MeasureWidth("确定", 32));
  for (int frame = 0; frame < 3; ++frame) {
    big.BeginFrame(black);
    big.DrawText("确  定", 32, {255, 255, 0, 255}, 10, 10);
    big.EndFrame();
  }
  EXPECT_EQ(big.TextCache()->Rendered(), 1u);
  int inside = 0, outside = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgba8 p = big.PixelAt(x, y);
      const bool ink = p.r > 100 && p.g > 100 && p.b < 50;
      const bool in = x >= 10 && x <= 10 + w + 1 && y >= 10 && y <= 10 + big.Measurer().LineHeight(32);
      (in ? inside : outside) += ink;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderSoftware, FastPathsDrawTheSamePixelsAsPlainDrawing) {
  // A sprite with a plain centre (filled, not stretched) inside a 4 px gradient frame.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool centre = x >= 4 && x < 12 && y >= 4 && y < 12;
      const uint32_t c =
          centre ? SDL_MapRGBA(s->format, 200, 100, 50, 255)
                 : SDL_MapRGBA(s->format, static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 255, 255);
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = c;
    }
  }
  platform::res::RegisterSprite("test/framed", s, 4, 4, 4, 4);
  const auto* sp = r.GetSprite("test/framed");
  ASSERT_NE(sp, nullptr);
  auto frame = [&] {
    r.BeginFrame({0, 0, 255, 255});
    r.DrawSprite(*sp, {4, 4, 8, 8}, {0, 0, 30, 20}, {255, 128, 255, 255});    // tinted plain centre
    r.DrawSprite(*sp, {0, 0, 4, 16}, {40, 0, 12, 48}, {255, 255, 255, 255});  // a stretched edge
    r.EndFrame();
    std::vector<Rgba8> px;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) px.push_back(r.PixelAt(x, y));
    return px;
  };
  const std::vector<Rgba8> first = frame();
  EXPECT_EQ(first[10 * 64 + 10], (Rgba8{200, 50, 50, 255}));  // centre colour x tint
  EXPECT_EQ(first[30 * 64 + 10], (Rgba8{0, 0, 255, 255}));    // cleared around it
  frame();                                                    // the edge becomes a kept piece
  const std::vector<Rgba8> third = frame();
  EXPECT_EQ(r.Pieces().Count(), 1u);
  int differing = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    const Rgba8 a = first[i], b = third[i];
    differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
  }
  EXPECT_EQ(differing, 0);
}

// Kept pieces never pass the byte budget: the least recently drawn go first, those of the
// frame just drawn stay.
TEST_F(RenderSoftware, ScaledPiecesAreBoundedByBytesLeastRecentlyDrawnFirst) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int i = 0; i < 64; ++i) static_cast<Uint32*>(s->pixels)[i] = SDL_MapRGBA(s->format, i * 4, 0, 255 - i * 4, 255);
  platform::res::RegisterSprite("test/pieces", s, 0, 0, 0, 0);
  const auto* sp = r.GetSprite("test/pieces");
  ASSERT_NE(sp, nullptr);
  const size_t piece = 16 * 16 * 4;
  r.Pieces().SetBudget(2 * piece);
  // Three parts of the sprite, each stretched to 16 x 16: a piece each from their second frame.
  auto part = [&](int srcX) {
    r.BeginFrame(black);
    r.DrawSprite(*sp, {static_cast<float>(srcX), 0, 4, 8}, {0, 0, 16, 16}, {255, 255, 255, 255});
    r.EndFrame();
  };
  auto kept = [&](int srcX) { return r.Pieces().Has({sp->handle, srcX, 0, 4, 8, 16, 16}); };
  part(0);
  part(0);
  part(2);
  part(2);
  EXPECT_TRUE(kept(0) && kept(2));
  part(0);  // the piece of part 2 is now the least recently drawn
  part(4);
  part(4);  // over the budget
  EXPECT_TRUE(kept(0));
  EXPECT_FALSE(kept(2));
  EXPECT_TRUE(kept(4));
  EXPECT_LE(r.Pieces().Bytes(), 2 * piece);
}

TEST_F(RenderSoftware, ClearIsSkippedOnlyUnderAnOpaqueFullScreenDraw) {
  SolidSprite("test/opaque", 4, 4, {0, 255, 0, 255});
  SolidSprite("test/glass", 4, 4, {0, 255, 0, 128});
  struct Case {
    const char* sprite;
    Rgba8 tint;
    Rgba8 expected;
  };
  const Case cases[] = {
      {"test/opaque", {255, 255, 255, 255}, {0, 255, 0, 255}},
      // Translucent over the red clear colour: the clear must have happened first.
      {"test/glass", {255, 255, 255, 255}, {127, 128, 0, 255}},
      {"test/opaque", {255, 255, 255, 128}, {127, 128, 0, 255}},
  };
  for (const Case& c : cases) {
    r.BeginFrame({0, 0, 255, 255});  // a blue frame first, so a skipped clear would show blue
    r.FillRect({0, 0, 64, 64}, {0, 0, 255, 255});
    r.EndFrame();
    r.BeginFrame({255, 0, 0, 255});
    r.DrawSprite(*r.GetSprite(c.sprite), {0, 0, 4, 4}, {0, 0, 64, 64}, c.tint);
    r.EndFrame();
    const Rgba8 p = r.PixelAt(32, 32);
    EXPECT_TRUE(Near(p.r, c.expected.r) && Near(p.g, c.expected.g) && p.b == c.expected.b)
        << c.sprite << " got " << int(p.r) << "," << int(p.g) << "," << int(p.b);
  }
}

TEST(RenderTtfFont, GlyphCoverageOfGameTextsAndMissingEmoji) {
  auto font = Font();
  ASSERT_TRUE(font->IsOpen());
  EXPECT_TRUE(font->Covers("资金: ¥10　确定【升级】…→★×！：，。「」～"));
  std::vector<char32_t> missing;
  EXPECT_FALSE(font->Covers("火锅🔥好吃🍜", &missing));
  EXPECT_EQ(missing, (std::vector<char32_t>{0x1F525, 0x1F35C}));
}

// Code points the main font lacks come from the colour emoji font: measured as glyphs of the
// line's height, wrapped like ideographs, drawn in their own colours whatever the text colour.
class RenderEmojiFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::text::DefaultEmojiFont()->IsOpen()) GTEST_SKIP() << "no emoji font installed";
  }
  // A font without the emoji fallback: what the text measured like before.
  static std::shared_ptr<platform::text::TtfFont> Plain() {
    static auto plain = [] {
      auto f = std::make_shared<platform::text::TtfFont>();
      f->SetEmojiFont(std::make_shared<platform::text::EmojiFont>("/nonexistent/emoji.ttf"));
      return f;
    }();
    return plain;
  }
};

TEST_F(RenderEmojiFallback, EmojiAreMeasuredAsGlyphsOfTheLineHeight) {
  auto font = Font();
  const float size = 40;
  const float han = font->MeasureWidth("火锅", size);
  const float one = font->MeasureWidth("🔥", size);
  // As tall as the line box and a little wider than tall, like the font's own strike.
  EXPECT_GT(one, size * 0.9f);
  EXPECT_LT(one, font->LineHeight(size) * 1.3f);
  struct Case {
    const char* text;
    float expected;
  };
  const Case cases[] = {
      {"火锅🔥", han + one},
      {"🔥火锅🔥", han + 2 * one},
      {"🔥🍜", 2 * one},
      // A variation selector and a joiner take no room.
      {"🔥\uFE0F", one},
      {"🔥\u200D🍜", 2 * one},
  };
  for (const Case& c : cases) EXPECT_NEAR(font->MeasureWidth(c.text, size), c.expected, 2.0f) << c.text;
  // Without the fallback the emoji is the missing-glyph box, which has another width.
  EXPECT_GT(std::abs(Plain()->MeasureWidth("🔥", size) - one), 2.0f);
}

TEST_F(RenderEmojiFallback, AnEmojiRunWrapsBetweenItsGlyphs) {
  auto font = Font();
  const float one = font->MeasureWidth("🔥", 40);
  const auto layout = platform::text::LayoutText("🔥🍜🔥🍜🔥", false, 40, one * 2.5f, *font);
  EXPECT_EQ(layout.LineTexts(), (std::vector<std::string>{"🔥🍜", "🔥🍜", "🔥"}));
}

TEST_F(RenderEmojiFallback, EmojiAreDrawnInTheirOwnColoursBesideTintedText) {
  SoftwareRenderer r(200, 64, Font());
  // Blue text on black: the Han glyphs come out blue; the fire emoji is red and yellow.
  r.BeginFrame({0, 0, 0, 255});
  r.DrawText("火🔥", 40, {0, 0, 255, 255}, 0, 0);
  r.EndFrame();
  const int han = static_cast<int>(std::lround(Font()->MeasureWidth("火", 40)));
  int blue = 0, warm = 0, warmInHan = 0;
  for (int y = 0; y < r.OutputHeight(); ++y) {
    for (int x = 0; x < r.OutputWidth(); ++x) {
      const Rgba8 p = r.PixelAt(x, y);
      if (p.b > 120 && p.r < 40) ++blue;
      if (p.r > 180 && p.b < 100) (x < han ? warmInHan : warm) += 1;
    }
  }
  EXPECT_GT(blue, 50);
  EXPECT_GT(warm, 200);
  EXPECT_EQ(warmInHan, 0);
  // The text alpha still fades the emoji.
  r.BeginFrame({0, 0, 0, 255});
  r.DrawText("🔥", 40, {255, 255, 255, 0x40}, 0, 0);
  r.EndFrame();
  EXPECT_EQ(CountPixels(r, [](Rgba8 p) { return p.r > 120; }), 0);
}

TEST_F(RenderEmojiFallback, ARunOfOnlyMainFontGlyphsHasNoColourLayer) {
  for (const char* t : {"确定", "Zorvik 10%", "★×！"}) {
    SDL_Surface* c = Font()->RenderColourRun(t, 30);
    EXPECT_EQ(c, nullptr) << t;
    if (c != nullptr) SDL_FreeSurface(c);
  }
  SDL_Surface* mask = Font()->RenderRun("火🔥", 30);
  SDL_Surface* colour = Font()->RenderColourRun("火🔥", 30);
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(mask->w, colour->w);
  EXPECT_EQ(mask->h, colour->h);
  EXPECT_NEAR(mask->w, Font()->MeasureWidth("火🔥", 30), 1.0f);
  SDL_FreeSurface(mask);
  SDL_FreeSurface(colour);
}

// The emoji font is a large file most texts never need: it is opened by the first run the main
// font cannot draw whole, and a missing one is reported once.
TEST(RenderTtfFont, EmojiFontIsOpenedOnlyForARunThatNeedsIt) {
  platform::sys::LogCapture log;
  platform::text::TtfFont font;
  if (!font.IsOpen()) GTEST_SKIP() << "no font installed";
  font.SetEmojiFont(std::make_shared<platform::text::EmojiFont>("/nonexistent/lazy-emoji.ttf"));
  for (const char* t : {"确定", "Zorvik 10%", "★×！"}) {
    font.MeasureWidth(t, 30);
    for (SDL_Surface* s : {font.RenderRun(t, 30), font.RenderColourRun(t, 30)}) {
      if (s != nullptr) SDL_FreeSurface(s);
    }
  }
  EXPECT_FALSE(log.Contains("lazy-emoji")) << "opened for runs the main font covers";
  font.MeasureWidth("火🔥", 30);
  font.MeasureWidth("🔥🔥", 30);
  int lines = 0;
  for (const auto& l : log.Lines()) lines += l.text.find("lazy-emoji") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST(RenderTtfFont, MissingFontFallsBackToFixedMetricsAndDrawsNothing) {
  platform::sys::LogCapture log;
  auto none = std::make_shared<platform::text::TtfFont>("/nonexistent/font.ttf");
  EXPECT_FALSE(none->IsOpen());
  EXPECT_TRUE(log.Contains("cannot open font"));
  EXPECT_GT(none->MeasureWidth("确定", 20), 0.0f);
  SoftwareRenderer r(32, 32, none);
  r.BeginFrame({0, 0, 0, 255});
  r.DrawText("确定", 20, {255, 255, 255, 255}, 0, 0);
  r.EndFrame();
  EXPECT_EQ(CountPixels(r, [](Rgba8 p) { return p.r > 0; }), 0);
}

TEST(RenderTextCache, UnusedRunsAreDroppedAndTheSizeIsBounded) {
  SoftwareRenderer r(16, 16, Font());
  platform::text::TextTextureCache cache(r.Sdl(), *Font(), /*keepFrames=*/2, /*maxEntries=*/3);
  for (const char* t : {"一", "二", "三", "四"}) cache.Get(t, 20);
  EXPECT_EQ(cache.Size(), 3u);
  cache.Get("四", 20);  // the newest one is still there
  EXPECT_EQ(cache.Rendered(), 4u);
  for (int i = 0; i < 3; ++i) {
    cache.Get("四", 20);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Size(), 1u);
}

TEST(RenderWindow, DummyVideoDriverGivesASoftwareWindowThatDrawsAndReadsBack) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::render::WindowOptions options;
  options.width = 60;
  options.height = 40;
  auto w = platform::render::WindowRenderer::Create(options, Font());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->OutputWidth(), 60);
  EXPECT_EQ(w->OutputHeight(), 40);
  w->BeginFrame({0, 0, 0, 255});
  w->FillRect({0, 0, 30, 40}, {255, 0, 0, 255});
  const fs::path file = fs::temp_directory_path() / ("kv_render_window_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(w->SavePng(file.string()));  // read back before presenting
  w->EndFrame();
  SDL_Surface* back = IMG_Load(file.string().c_str());
  ASSERT_NE(back, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[45 * 4], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);

  // The software window keeps its frame: a partial frame draws only inside its area.
  EXPECT_TRUE(w->KeepsFrame());
  w->BeginPartialFrame({0, 0, 0, 255});
  w->BeginArea({40, 0, 20, 40});
  w->FillRect({0, 0, 60, 40}, {0, 255, 0, 255});
  ASSERT_TRUE(w->SavePng(file.string()));
  w->EndFrame();
  back = IMG_Load(file.string().c_str());
  ASSERT_NE(back, nullptr);
  rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  px = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_EQ(px[0], 255);           // red, from the frame before
  EXPECT_EQ(px[35 * 4 + 1], 0);    // black, outside the area
  EXPECT_EQ(px[45 * 4 + 1], 255);  // green, inside it
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  fs::remove(file);
}

// The window's surface is sent as it is, never through an OpenGL context: an environment that
// asks for framebuffer acceleration does not win over the window's own setting.
TEST(RenderWindow, FramebufferAccelerationFromTheEnvironmentIsOverridden) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  const char* old = SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION");
  const std::string saved = old != nullptr ? old : "";
  SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
  {
    platform::render::WindowOptions options;
    options.width = 60;
    options.height = 40;
    auto w = platform::render::WindowRenderer::Create(options, Font());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE));
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(w->Window()), &info), 0);
    EXPECT_STREQ(info.name, "software");
  }
  SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", saved.c_str(), 1);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

// The font file is opened once and shared by every size and every font made from it; a
// missing or broken file leaves the font closed, measuring with fixed metrics.
TEST(FontFile, OneOpeningPerFileSharedByEverySizeAndFont) {
  using platform::text::FontFile;
  using platform::text::TtfFont;
  auto shared = Font();
  ASSERT_TRUE(shared->IsOpen());
  auto a = FontFile::Open(shared->File());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(FontFile::Open(shared->File()).get(), a.get());
  TtfFont second(shared->File());
  EXPECT_NE(second.At(17), nullptr);
  EXPECT_NE(second.At(63), nullptr);
  EXPECT_EQ(FontFile::Open(shared->File()).get(), a.get());

  const fs::path broken = fs::temp_directory_path() / "kv_not_a_font.ttf";
  {
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a font at all", f);
    std::fclose(f);
  }
  for (const std::string& file : {std::string("/nonexistent/font.ttf"), broken.string()}) {
    SCOPED_TRACE(file);
    platform::sys::LogCapture log;
    TtfFont font(file);
    EXPECT_FALSE(font.IsOpen());
    EXPECT_GT(font.MeasureWidth("abc", 20), 0.0f);
    EXPECT_EQ(font.RenderRun("abc", 20), nullptr);
  }
  fs::remove(broken);
}

// Whether the shared face, resized back and forth, or a face of its own serves a size, the font
// draws and measures it exactly as a face opened at that size alone; only the sizes it keeps
// coming back to get faces of their own.
TEST(FontFile, SharedAndOwnFacesDrawEverySizeAsAFaceOpenedAtThatSize) {
  using platform::text::TtfFont;
  const std::string file = Font()->File();
  const std::string text = "火锅 Hot-pot 123";
  auto samePixels = [](SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
      for (int x = 0; x < a->w; ++x) {
        Uint8 ar, ag, ab, aa, br, bg, bb, ba;
        SDL_GetRGBA(static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x], a->format, &ar, &ag, &ab, &aa);
        SDL_GetRGBA(static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x], b->format, &br, &bg, &bb, &ba);
        if (ar != br || ag != bg || ab != bb || aa != ba) return false;
      }
    }
    return true;
  };
  TtfFont resized(file);
  ASSERT_TRUE(resized.IsOpen());
  ASSERT_EQ(TTF_Init(), 0);
  // Sizes visited out of order and again, as layout and drawing do, some often enough for faces
  // of their own.
  for (int px : {17, 40, 17, 63, 24, 40, 17, 40, 63, 24, 17, 40, 17, 40, 17, 40, 17, 40, 17, 40}) {
    SCOPED_TRACE(px);
    TTF_Font* alone = TTF_OpenFont(file.c_str(), px);
    ASSERT_NE(alone, nullptr);
    TTF_SetFontHinting(alone, TTF_HINTING_LIGHT);
    const float size = static_cast<float>(px);
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(alone, text.c_str(), &w, &h), 0);
    // Measured at another size first: the width cache must not be all that answers.
    resized.MeasureWidth(text + std::to_string(px), size + 9.0f);
    EXPECT_EQ(resized.MeasureWidth(text, size), static_cast<float>(w));
    EXPECT_EQ(resized.LineHeight(size), static_cast<float>(TTF_FontLineSkip(alone)));
    EXPECT_EQ(resized.Ascent(size), static_cast<float>(TTF_FontAscent(alone)));
    SDL_Surface* a = resized.RenderRun(text, size);
    SDL_Surface* b = TTF_RenderUTF8_Blended(alone, text.c_str(), SDL_Color{255, 255, 255, 255});
    EXPECT_TRUE(samePixels(a, b));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(alone);
    EXPECT_TRUE(resized.Covers("火锅"));
    resized.EndFrame();
  }
  TTF_Quit();
  EXPECT_GE(resized.FacesOpened(), 2);  // the shared face and faces of their own were compared
}

// The window opens portrait at 90 % of the display's usable height, or narrower when the width
// is what limits it; a tiny or unknown display still gets a usable window.
TEST(RenderWindow, OpensAsLargeAsTheDisplayComfortablyHolds) {
  struct Case {
    const char* name;
    int usableW, usableH;
    platform::render::WindowSize size;
  };
  const Case cases[] = {
      {"full-HD landscape", 1920, 1040, {526, 936}},
      {"4K landscape", 3840, 2080, {1053, 1872}},
      {"portrait monitor", 1080, 1880, {951, 1692}},
      {"narrow and tall", 600, 2000, {540, 960}},
      {"tiny", 200, 300, {270, 480}},
      {"unknown", 0, 0, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::render::FitPortraitWindow(c.usableW, c.usableH), c.size);
  }
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto w = platform::render::WindowRenderer::Create(platform::render::WindowOptions{}, Font());
  ASSERT_NE(w, nullptr);
  EXPECT_GT(w->OutputHeight(), w->OutputWidth());
}
