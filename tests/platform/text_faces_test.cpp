// Which faces the font keeps: a size it keeps coming back to from frame to frame gets a face of
// its own, whose glyphs SDL_ttf keeps, so texts that change at several sizes load no glyph once
// warm; a screen drawn once is served by one face; faces unused since a mark close, and a size asked again
// draws as before.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/TtfFont.h"

using platform::text::TtfFont;

// Every glyph FreeType loads passes here (SDL_ttf calls it through the dynamic linker): the
// glyph loads are counted, the call goes on to FreeType.
namespace {
std::atomic<long> g_glyphLoads{0};
}
extern "C" int FT_Load_Glyph(void* face, unsigned int glyph, int32_t flags) {
  using Load = int (*)(void*, unsigned int, int32_t);
  static const Load real = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
  ++g_glyphLoads;
  return real(face, glyph, flags);
}

namespace {

const std::string& FontFileName() {
  static const std::string file = TtfFont().File();
  return file;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// One round of a busy screen: a clock, a gauge and a price, each at its own size, with texts
// that change every round (digits and the same few characters), measured, then drawn. SDL_ttf
// keeps a face's glyphs in 256 places, by glyph number: no two of these share one.
void DrawRound(TtfFont& font, int round) {
  const std::string texts[] = {"余" + std::to_string(10 + round % 50) + "秒", std::to_string(round % 9) + "/20",
                               std::to_string(1000 + round * 7) + "元"};
  const float sizes[] = {18.0f, 25.0f, 33.0f};
  for (int i = 0; i < 3; ++i) font.MeasureWidth(texts[i], sizes[i]);
  for (int i = 0; i < 3; ++i) SDL_FreeSurface(font.RenderRun(texts[i], sizes[i]));
  font.EndFrame();
}

TEST(FontFaces, TextsChangingAtSeveralSizesLoadNoGlyphOnceWarm) {
  TtfFont font(FontFileName());
  ASSERT_TRUE(font.IsOpen());
  // Every digit and character of the rounds is drawn at each size while warming up, also after
  // the sizes got their faces.
  for (int round = 0; round < 30; ++round) DrawRound(font, round);
  const long before = g_glyphLoads.load();
  ASSERT_GT(before, 0);  // the counting sees SDL_ttf's loads
  const int opened = font.FacesOpened();
  for (int round = 30; round < 60; ++round) DrawRound(font, round);
  EXPECT_EQ(g_glyphLoads.load() - before, 0);
  EXPECT_EQ(font.FacesOpened(), opened);
}

// Opening a face costs more than loading a screen's glyphs: a screen laid out and drawn in a
// frame, however many texts at however many sizes in turn (as the first frame is), is served by
// the one face the font opened; sizes it keeps coming back to from frame to frame get their own.
TEST(FontFaces, ASizeGetsAFaceOfItsOwnOnlyWhenTheFontKeepsComingBackToItFrameAfterFrame) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> frames;  // the sizes asked for in each frame
    int facesOpened;
  };
  const std::vector<int> screen = {18, 24, 31, 40, 11, 18, 24, 31, 40, 11, 18, 24, 31, 40, 11};
  auto changing = [](std::vector<int> sizes) { return std::vector<std::vector<int>>(8, sizes); };
  auto after = [](std::vector<std::vector<int>> first, std::vector<std::vector<int>> then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  const Case cases[] = {
      {"a screen of sizes in turn, one frame", {screen}, 1},
      {"laid out in one frame, drawn in the next", {screen, screen}, 1},
      {"one size changing every frame", changing({18}), 1},
      // The shared face stays at the size it was set to last: one new face is enough.
      {"two sizes changing every frame", changing({18, 24}), 2},
      {"three sizes changing every frame", changing({18, 24, 31}), 3},
      {"four sizes changing every frame: two faces of their own at most", changing({18, 24, 31, 40}), 3},
      {"a screen drawn once, then two of its sizes changing", after({screen}, changing({18, 40})), 2},
      {"two sizes changing for a few frames only", std::vector<std::vector<int>>(3, {18, 24}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TtfFont font(FontFileName());
    ASSERT_TRUE(font.IsOpen());
    for (const auto& frame : c.frames) {
      for (int px : frame) ASSERT_NE(font.At(px), nullptr);
      font.EndFrame();
    }
    EXPECT_EQ(font.FacesOpened(), c.facesOpened);
  }
}

TEST(FontFaces, FacesUnusedSinceAMarkCloseAndTheirSizesDrawAsBefore) {
  TtfFont font(FontFileName());
  ASSERT_TRUE(font.IsOpen());
  const std::string text = "火锅 Hot-pot 123";
  SDL_Surface* before18 = nullptr;
  SDL_Surface* before24 = nullptr;
  for (int i = 0; i < 8; ++i) {
    SDL_FreeSurface(before18);
    SDL_FreeSurface(before24);
    before18 = font.RenderRun(text, 18);
    before24 = font.RenderRun(text, 24);
    SDL_FreeSurface(font.RenderRun(text, 31));
    font.EndFrame();
  }
  ASSERT_EQ(font.FacesOpen(), 3);  // 18's and 24's own, the shared one at 31
  const uint64_t mark = font.UseMark();
  TTF_Font* face24 = font.At(24);
  EXPECT_EQ(font.CloseFacesUnusedSince(mark), 2);  // 18's and the shared one
  EXPECT_EQ(font.FacesOpen(), 1);
  EXPECT_EQ(font.At(24), face24);  // kept, not opened again
  SDL_Surface* after18 = font.RenderRun(text, 18);
  SDL_Surface* after24 = font.RenderRun(text, 24);
  EXPECT_TRUE(SamePixels(before18, after18));
  EXPECT_TRUE(SamePixels(before24, after24));
  SDL_FreeSurface(after18);
  SDL_FreeSurface(after24);
  // With every face closed, the font measures, draws and knows its glyphs as before.
  EXPECT_EQ(font.CloseFacesUnusedSince(font.UseMark()), 2);
  EXPECT_EQ(font.FacesOpen(), 0);
  EXPECT_TRUE(font.IsOpen());
  EXPECT_TRUE(font.Covers("火锅"));
  EXPECT_GT(font.MeasureWidth("新的文字", 18), 0.0f);
  SDL_Surface* again = font.RenderRun(text, 18);
  EXPECT_TRUE(SamePixels(before18, again));
  SDL_FreeSurface(again);
  SDL_FreeSurface(before18);
  SDL_FreeSurface(before24);
}

}  // namespace
