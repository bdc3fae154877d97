// A font file changed under the running game: what the font draws and measures stays as it was
// when the font was opened.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

// The font is read whole when it is opened: a file cut or rewritten afterwards (a package
// upgrade while the game runs) changes nothing it draws, even glyphs first drawn after the
// change (from a mapping of the file those would fault on pages that are gone).
TEST(FontFile, AFontFileCutOrRewrittenWhileOpenDrawsAndMeasuresAsBefore) {
  const kvtest::TempFolder dir("kv-font-cut");
  ASSERT_TRUE(dir.ok());
  TtfFont original;
  ASSERT_TRUE(original.IsOpen());
  // Glyphs from all over the CJK block, so from all over the file.
  std::string text;
  for (char32_t cp = 0x4E00; cp < 0x9FA0; cp += 97) platform::text::AppendUtf8(text, cp);
  const struct {
    const char* what;
    std::function<void(const fs::path&)> change;
  } cases[] = {
      {"cut to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"cut to a tenth", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 10); }},
      {"rewritten with zeros in place",
       [](const fs::path& f) {
         const auto size = fs::file_size(f);
         std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out) << std::string(size, '\0');
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = fs::path(dir.Path()) / ("font" + std::to_string(n++) + ".ttc");
    fs::copy_file(original.File(), file);
    TtfFont font(file.string());
    ASSERT_TRUE(font.IsOpen());
    EXPECT_GT(font.MeasureWidth("火锅", 20), 0.0f);  // opened and used before the change
    c.change(file);
    EXPECT_EQ(font.MeasureWidth(text, 23), original.MeasureWidth(text, 23));
    SDL_Surface* got = font.RenderRun(text, 31);
    SDL_Surface* want = original.RenderRun(text, 31);
    EXPECT_TRUE(SamePixels(got, want));
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
  }
}

}  // namespace
