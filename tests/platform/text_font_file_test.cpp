// A font file changed under the running game: the font keeps running, missing at most the glyphs
// it reads after the change.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/TtfFont.h"
#include "platform/text/Utf8.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::text::TtfFont;

namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

// No surface, or one with no ink (ARGB8888: alpha in the top byte).
bool Blank(SDL_Surface* s) {
  if (s == nullptr) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0) return false;
  }
  return true;
}

// The font is read through its open file, as FreeType needs it: a file cut or rewritten in place
// afterwards (a package upgrade gone wrong) never faults, the font stays open, what was measured
// before keeps its width, and each glyph read after the change is the one it was, drawn without
// ink, or at most as wide as it was (its advance lost): at most a missing glyph.
TEST(FontFile, AFontFileCutOrRewrittenWhileOpenCostsAtMostMissingGlyphs) {
  const kvtest::TempFolder dir("kv-font-cut");
  ASSERT_TRUE(dir.ok());
  TtfFont original;
  ASSERT_TRUE(original.IsOpen());
  // Glyphs from all over the CJK block, so from all over the file.
  std::vector<std::string> glyphs;
  std::string text;
  for (char32_t cp = 0x4E00; cp < 0x9FA0; cp += 97) {
    std::string one;
    platform::text::AppendUtf8(one, cp);
    glyphs.push_back(one);
    text += one;
  }
  const struct {
    const char* what;
    std::function<void(const fs::path&)> change;
    bool keepsSome;  // glyphs in the part left are read as they were
  } cases[] = {
      {"cut to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }, false},
      {"cut to a tenth", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 10); }, true},
      {"rewritten with zeros in place",
       [](const fs::path& f) {
         const auto size = fs::file_size(f);
         std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out) << std::string(size, '\0');
       },
       false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = fs::path(dir.Path()) / ("font" + std::to_string(n++) + ".ttc");
    fs::copy_file(original.File(), file);
    TtfFont font(file.string());
    ASSERT_TRUE(font.IsOpen());
    const float before = font.MeasureWidth("火锅", 20);  // opened and used before the change
    EXPECT_GT(before, 0.0f);
    c.change(file);
    EXPECT_TRUE(font.IsOpen());
    EXPECT_EQ(font.MeasureWidth("火锅", 20), before);
    int kept = 0, missing = 0;
    for (const std::string& g : glyphs) {
      SDL_Surface* got = font.RenderRun(g, 23);
      SDL_Surface* want = original.RenderRun(g, 23);
      const bool same = SamePixels(got, want), blank = Blank(got);
      // A glyph whose outline was read but whose advance is gone keeps its ink, unspaced.
      const bool unspaced = got != nullptr && got->h == want->h && got->w <= want->w;
      EXPECT_TRUE(same || blank || unspaced) << g;
      kept += same;
      missing += blank;
      SDL_FreeSurface(got);
      SDL_FreeSurface(want);
    }
    // A run of them draws no more than the original does, or nothing.
    const float width = font.MeasureWidth(text, 31);
    EXPECT_LE(width, original.MeasureWidth(text, 31));
    SDL_Surface* got = font.RenderRun(text, 31);
    SDL_Surface* want = original.RenderRun(text, 31);
    ASSERT_NE(want, nullptr);
    if (got != nullptr) {
      EXPECT_LE(got->w, want->w);
    }
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
  }
}

}  // namespace
