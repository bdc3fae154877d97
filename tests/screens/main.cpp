// kv_screens: draws every stop of the tour through the game's panels and boxes with the software
// renderer and writes one PNG per stop into the output folder, then a contact sheet of them all
// (contact_sheet.png), so the whole look can be checked at a glance.
//   kv_screens OUTPUT_FOLDER
// Exits non-zero when a step of the tour could not be done or a file could not be written.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/TtfFont.h"
#include "tests/screens/item_sheets.h"
#include "tests/ui/ui_tour.h"

namespace {

namespace fs = std::filesystem;

std::string g_out;
std::vector<std::string> g_shots;  // in tour order

uitest::Visit Shooter() {
  return [](uitest::Game& g, const std::string& stop) {
    g.h->Frames(1);
    const std::string file = g_out + "/" + stop + ".png";
    if (g.h->Screenshot(file))
      g_shots.push_back(stop);
    else
      ADD_FAILURE() << "cannot write " << file;
  };
}

TEST(Screens, StartScreens) { uitest::TourStartScreens(Shooter()); }
TEST(Screens, MainScreenAndBoxes) { uitest::TourMainScreen(Shooter()); }
TEST(Screens, EveryPanel) { uitest::TourPanels(Shooter()); }
TEST(Screens, ItemPanelsFullOfItems) { uitest::TourItemPictures(Shooter()); }
TEST(Screens, LongGame) { uitest::TourLongGame(Shooter()); }

// Thumbnails of every shot in rows, each with its name below it.
bool WriteContactSheet(const std::string& path) {
  constexpr int kThumbW = 270, kThumbH = 480, kLabelH = 34, kGap = 12, kCols = 8;
  const int n = static_cast<int>(g_shots.size());
  if (n == 0) return false;
  const int rows = (n + kCols - 1) / kCols;
  const int w = kCols * (kThumbW + kGap) + kGap, h = rows * (kThumbH + kLabelH + kGap) + kGap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return false;
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 46));
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(platform::text::kDefaultFontFile, 20);
  for (int i = 0; i < n; ++i) {
    const int x = kGap + (i % kCols) * (kThumbW + kGap), y = kGap + (i / kCols) * (kThumbH + kLabelH + kGap);
    if (SDL_Surface* shot = IMG_Load((g_out + "/" + g_shots[static_cast<std::size_t>(i)] + ".png").c_str())) {
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_Rect dst{x, y, kThumbW, kThumbH};
      if (conv) SDL_SoftStretchLinear(conv, nullptr, sheet, &dst);
      SDL_FreeSurface(conv);
      SDL_FreeSurface(shot);
    }
    if (font) {
      if (SDL_Surface* label =
              TTF_RenderUTF8_Blended(font, g_shots[static_cast<std::size_t>(i)].c_str(), {230, 230, 230, 255})) {
        SDL_Rect dst{x, y + kThumbH + 4, std::min(label->w, kThumbW), label->h};
        SDL_Rect src{0, 0, dst.w, label->h};
        SDL_BlitSurface(label, &src, sheet, &dst);
        SDL_FreeSurface(label);
      }
    }
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv_screens OUTPUT_FOLDER\n");
    return 2;
  }
  g_out = argv[1];
  kvscreens::itemSheetFolder = g_out;
  std::error_code ec;
  fs::create_directories(g_out, ec);
  const int failed = RUN_ALL_TESTS();
  const std::string sheet = g_out + "/contact_sheet.png";
  if (!WriteContactSheet(sheet)) {
    std::fprintf(stderr, "kv_screens: cannot write %s\n", sheet.c_str());
    return 1;
  }
  std::printf("kv_screens: %zu screens and %s\n", g_shots.size(), sheet.c_str());
  return failed;
}
