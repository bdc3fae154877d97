// Item contact sheets: every item picture of one kind side by side (items_<kind>.png), each drawn
// at the size its list shows it in the default window (972 x 1728) with its name below, so items
// of one kind can be told apart at a glance where the player sees them. The size is measured on
// the list itself, opened by tapping the main screen's button.
#include "tests/screens/item_sheets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/res/Resources.h"
#include "platform/text/TtfFont.h"
#include "sim/CaiInfo.h"
#include "sim/FenDianCellInfo.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCatalog.h"
#include "sim/RoomItemInfo.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/ui/ui_fixture.h"
#include "ui/ItemPictures.h"

namespace kvscreens {
// Stays the current folder unless a runner assigns it; main.cpp sets it to its output folder
// before RUN_ALL_TESTS, so it must be read while the test runs.
std::string itemSheetFolder = ".";
}  // namespace kvscreens

namespace {

constexpr float kWindowScale = 972.0f / 1080.0f;  // the default window against the design size

// One row per sheet: the paths drive the UI so the icon can be measured, while count, picture and
// name feed WriteSheet. Both functions take a zero-based index below count.
struct SheetKind {
  const char* file;    // items_<file>.png
  const char* button;  // opens the list on the main screen
  const char* list;    // the list whose first cell's icon gives the shown size
  const char* back;
  int count;
  std::function<std::string(int)> picture;
  std::function<std::string(int)> name;
};

// Steps through consecutive enumerators with no bounds check: Cai(CaiType::guodi_bp_1, 2) is the
// value two above guodi_bp_1. The enumerators of a kind must therefore stay contiguous.
CaiType Cai(CaiType first, int i) { return static_cast<CaiType>(EnumInt(first) + i); }

// The counts are written by hand: an enumerator added to a kind stays off its sheet until the
// count grows too, and a count that is too large casts to values outside the kind.
const SheetKind kSheets[] = {
    {"broth_bases", "FuncUI//guodi", "CaiListUI/guodilist", "CaiListUI/plane/back", 38,
     [](int i) { return ui::CaiPicture(Cai(CaiType::guodi_bp_1, i)); },
     [](int i) { return CaiInfo(Cai(CaiType::guodi_bp_1, i)).GetName(); }},
    {"sauces", "FuncUI//zhanliao", "CaiListUI/guodilist", "CaiListUI/plane/back", 10,
     [](int i) { return ui::CaiPicture(Cai(CaiType::zhanliao_1, i)); },
     [](int i) { return CaiInfo(Cai(CaiType::zhanliao_1, i)).GetName(); }},
    {"dishes", "FuncUI//caipin", "CaiListUI/cailist", "CaiListUI/plane/back", 63,
     [](int i) { return ui::CaiPicture(Cai(CaiType::caipin_1, i)); },
     [](int i) { return CaiInfo(Cai(CaiType::caipin_1, i)).GetName(); }},
    {"drinks", "FuncUI//yinliao", "CaiListUI/cailist", "CaiListUI/plane/back", 10,
     [](int i) { return ui::CaiPicture(Cai(CaiType::yinliao_1, i)); },
     [](int i) { return CaiInfo(Cai(CaiType::yinliao_1, i)).GetName(); }},
    {"room_items", "FuncUI//zhuangxiu", "RoomItemsListUI/list", "RoomItemsListUI/plane/back", 13,
     [](int i) { return RoomItemInfo(static_cast<ProductItemType>(i)).GetIcon(); },
     [](int i) { return RoomItemInfo(static_cast<ProductItemType>(i)).GetName(); }},
    {"businesses", "FuncUI//chanye", "OtherProductList/list", "OtherProductList/plane/back", 13,
     [](int i) { return OtherProductInfo(static_cast<OtherProductType>(i)).GetIcon(); },
     [](int i) { return OtherProductInfo(static_cast<OtherProductType>(i)).GetName(); }},
    {"diamond_items", "FuncUI//yingxiao", "ZSProductList/list", "ZSProductList/plane/back", 13,
     [](int i) { return ui::ZSProductPicture(static_cast<ZSProductType>(i)); },
     [](int i) { return ZSProductcellinfo(static_cast<ZSProductType>(i)).GetName(); }},
    {"branch_stores", "FuncUI//fendian", "FenDianListUI/list", "FenDianListUI/plane/back", 20,
     [](int i) { return ui::FenDianPicture(static_cast<FenDianType>(i)); },
     [](int i) { return FenDianCellInfo(static_cast<FenDianType>(i)).GetName(); }},
};

// Draws the sprite scaled to a `size` square at (x, y), blended over what is there.
void DrawSprite(SDL_Surface* sheet, const std::string& path, int x, int y, int size) {
  // The pixels are borrowed: only the two surfaces created below are freed here.
  const platform::res::Sprite* sprite = platform::res::LoadSprite(path);
  SDL_Surface* px = sprite != nullptr ? platform::res::SpritePixels(sprite) : nullptr;
  if (px == nullptr) {
    // A non-fatal failure, so the picture's place stays white and the rest of the sheet is still
    // drawn.
    ADD_FAILURE() << "no picture " << path;
    return;
  }
  // The linear stretch needs source and target in the same 32-bit format, hence the conversion
  // first.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(px, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  // The stretch copies alpha instead of blending it. Scaling straight onto the sheet would replace
  // its white with transparent pixels, so the result goes to its own surface and is blitted from
  // there.
  if (argb != nullptr && scaled != nullptr && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{x, y, size, size};
    SDL_BlitSurface(scaled, nullptr, sheet, &dst);
  }
  // Freeing null is harmless, so a failed conversion or allocation needs no branch of its own.
  SDL_FreeSurface(scaled);
  SDL_FreeSurface(argb);
}

// Centres the text on cx and crops it equally at both sides when it is wider than maxW: a 200 px
// label with maxW 150 is copied from x 25 and lands at cx - 75.
void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int y, int maxW) {
  if (font == nullptr) return;
  SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), {60, 44, 36, 255});
  if (label == nullptr) return;
  const int w = std::min(label->w, maxW);
  SDL_Rect src{(label->w - w) / 2, 0, w, label->h};
  SDL_Rect dst{cx - w / 2, y, w, label->h};
  SDL_BlitSurface(label, &src, sheet, &dst);
  SDL_FreeSurface(label);
}

// Lays the pictures out row by row in eight columns. With size 180 and a widest name of 130, a
// cell is 194 px and the sheet 8 * 194 + 14 = 1566 px wide.
bool WriteSheet(const SheetKind& k, int size, const std::string& file) {
  constexpr int kCols = 8, kGap = 14, kLabelH = 24;
  // SDL_ttf counts its initialisations, so this pair of TTF_Init and TTF_Quit leaves other users
  // of the library running.
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(platform::text::kDefaultFontFile, 15);
  int widest = 96;  // each column as wide as the longest name
  // Without a font the loop is skipped, the minimum width stays and the sheet is written without
  // labels.
  for (int i = 0; font != nullptr && i < k.count; ++i) {
    int tw = 0, th = 0;
    if (TTF_SizeUTF8(font, k.name(i).c_str(), &tw, &th) == 0) widest = std::max(widest, tw);
  }
  const int cellW = std::max(size, widest) + kGap;
  // Rounds up, so a partly filled last row gets its space: 38 pictures give 45 / 8 = 5 rows.
  const int rows = (k.count + kCols - 1) / kCols;
  const int w = kCols * cellW + kGap, h = rows * (size + kLabelH + kGap) + kGap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (sheet == nullptr) {
    if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();
    return false;
  }
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));  // a list cell's white
  for (int i = 0; i < k.count; ++i) {
    const int x = kGap + (i % kCols) * cellW, y = kGap + (i / kCols) * (size + kLabelH + kGap);
    // Centres the picture in the cell without its gap; a name wider than the picture pushes it
    // inwards.
    DrawSprite(sheet, k.picture(i), x + (cellW - kGap - size) / 2, y, size);
    DrawLabel(sheet, font, k.name(i), x + (cellW - kGap) / 2, y + size + 2, cellW - 4);
  }
  // Fonts have to be closed before the library shuts down.
  if (font != nullptr) TTF_CloseFont(font);
  TTF_Quit();
  const bool ok = IMG_SavePNG(sheet, file.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return ok;
}

TEST(Screens, ItemSheetsPerKind) {
  uitest::Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  g.company().SetStarRank(40);
  g.company().SetMoney(9'000'000'000);
  g.company().SetZhuanShi(500);
  for (int i = 0; i < 38; ++i) g.produce().UnLockCai(Cai(CaiType::guodi_bp_1, i));
  g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0));
  g.produce().UnLockOtherProduce(std::make_shared<OtherProductInfo>(static_cast<OtherProductType>(0)), false);
  g.h->Advance(0.3);
  for (const SheetKind& k : kSheets) {
    SCOPED_TRACE(k.file);
    ASSERT_TRUE(g.h->Tap(k.button));
    g.h->Advance(0.3);
    // Settles pending layout first, since the icon's WorldRect is measured next.
    g.h->Scene().RebuildLayoutIfDirty();
    platform::scene::Node* icon = g.h->Find(std::string(k.list) + "//icon");
    ASSERT_NE(icon, nullptr);
    // An icon 200 design units wide gives 200 * 0.9 = 180 px. Only the width is used, as the
    // pictures are drawn square.
    const int size = static_cast<int>(std::lround(icon->WorldRect().width * kWindowScale));
    ASSERT_GT(size, 0);
    const std::string file = kvscreens::itemSheetFolder + "/items_" + k.file + ".png";
    // An unwritable file does not end the test: the list is still closed and the next kind drawn.
    // The ASSERTs around it do end it, because later rows need the taps to have worked.
    EXPECT_TRUE(WriteSheet(k, size, file)) << "cannot write " << file;
    ASSERT_TRUE(g.h->Tap(k.back));
    g.h->Advance(0.1);
  }
}

}  // namespace
