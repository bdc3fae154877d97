// Item pictures: every item of every kind has its own picture, every list cell shows its item's
// picture, and the table grid shows the table picture of each state; played through taps.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/scene/Image.h"
#include "sim/CaiInfo.h"
#include "sim/FenDianCellInfo.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCatalog.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/RoomItemInfo.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/ui/panels_fixture.h"
#include "ui/ItemPictures.h"

namespace {

using platform::scene::Image;

// A digest of a sprite's pixels, to tell pictures apart.
uint64_t PixelDigest(const platform::res::Sprite& s) {
  uint64_t h = 1469598103934665603ull;
  const SDL_Surface* px = platform::res::SpritePixels(&s);
  if (px == nullptr) return 0;
  const auto* p = static_cast<const uint8_t*>(px->pixels);
  for (int y = 0; y < px->h; ++y) {
    for (int x = 0; x < px->w * 4; ++x) h = (h ^ p[y * px->pitch + x]) * 1099511628211ull;
  }
  return h;
}

struct Kind {
  const char* name;
  int count;
  std::function<std::string(int)> picture;
};

const Kind kKinds[] = {
    {"broth", 38, [](int i) { return ui::CaiPicture(static_cast<CaiType>(EnumInt(CaiType::guodi_bp_1) + i)); }},
    {"sauce", 10, [](int i) { return ui::CaiPicture(static_cast<CaiType>(EnumInt(CaiType::zhanliao_1) + i)); }},
    {"dish", 63, [](int i) { return ui::CaiPicture(static_cast<CaiType>(EnumInt(CaiType::caipin_1) + i)); }},
    {"drink", 10, [](int i) { return ui::CaiPicture(static_cast<CaiType>(EnumInt(CaiType::yinliao_1) + i)); }},
    {"room item", 13, [](int i) { return RoomItemInfo(static_cast<ProductItemType>(i)).GetIcon(); }},
    {"business", 13, [](int i) { return OtherProductInfo(static_cast<OtherProductType>(i)).GetIcon(); }},
    {"branch store", 20, [](int i) { return ui::FenDianPicture(static_cast<FenDianType>(i)); }},
    {"diamond item", 13, [](int i) { return ui::ZSProductPicture(static_cast<ZSProductType>(i)); }},
};

TEST(ItemPictures, EveryItemOfEveryKindHasAPictureOfItsOwn) {
  for (const Kind& k : kKinds) {
    std::map<uint64_t, std::string> seen;
    for (int i = 0; i < k.count; ++i) {
      const std::string path = k.picture(i);
      const platform::res::Sprite* s = platform::res::LoadSprite(path);
      ASSERT_NE(s, nullptr) << k.name << " " << i << ": no sprite " << path;
      EXPECT_EQ(s->width, 160) << path;
      const auto [it, fresh] = seen.emplace(PixelDigest(*s), path);
      EXPECT_TRUE(fresh) << k.name << " " << path << " looks the same as " << it->second;
    }
  }
}

// The picture as a list shows it: over the cell's white, scaled to half (about the size the
// default window draws it), one RGB triple a pixel.
std::vector<float> AsShown(const platform::res::Sprite& s) {
  const SDL_Surface* px = platform::res::SpritePixels(&s);
  std::vector<float> out;
  if (px == nullptr) return out;
  const auto* p = static_cast<const uint8_t*>(px->pixels);
  for (int y = 0; y + 1 < px->h; y += 2) {
    for (int x = 0; x + 1 < px->w; x += 2) {
      for (int ch = 0; ch < 3; ++ch) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
          const uint8_t* q = p + (y + k / 2) * px->pitch + (x + k % 2) * 4;
          const float a = q[3] / 255.0f;
          sum += q[ch] * a + 255.0f * (1 - a);
        }
        out.push_back(sum / 4);
      }
    }
  }
  return out;
}

// The share of pixels where two shown pictures differ clearly in some channel, counting only the
// pixels `counted` keeps (x and y in the shown picture's pixels).
float ShareThatDiffers(const std::vector<float>& a, const std::vector<float>& b,
                       const std::function<bool(int, int)>& counted) {
  if (a.size() != b.size() || a.empty()) return 0;
  const int w = static_cast<int>(std::lround(std::sqrt(static_cast<double>(a.size() / 3))));
  int differ = 0, total = 0;
  for (std::size_t i = 0; i < a.size(); i += 3) {
    const int px = static_cast<int>(i / 3);
    if (!counted(px % w, px / w)) continue;
    ++total;
    float d = 0;
    for (int ch = 0; ch < 3; ++ch) d = std::max(d, std::fabs(a[i + ch] - b[i + ch]));
    if (d > 48) ++differ;
  }
  return total > 0 ? differ / static_cast<float>(total) : 0;
}

// The least share of a kind's tile where two of its items differ, and which two.
std::pair<float, std::string> LeastDifference(const Kind& k, const std::function<bool(int, int)>& counted) {
  std::vector<std::vector<float>> shown;
  for (int i = 0; i < k.count; ++i) {
    const platform::res::Sprite* s = platform::res::LoadSprite(k.picture(i));
    if (s == nullptr) return {0.0f, "no sprite " + k.picture(i)};
    shown.push_back(AsShown(*s));
  }
  float least = 1;
  std::string pair;
  for (int i = 0; i < k.count; ++i) {
    for (int j = i + 1; j < k.count; ++j) {
      const float share =
          ShareThatDiffers(shown[static_cast<std::size_t>(i)], shown[static_cast<std::size_t>(j)], counted);
      if (share < least) {
        least = share;
        pair = k.picture(i) + " and " + k.picture(j);
      }
    }
  }
  return {least, pair};
}

// Items of one kind must not share one picture told apart only by a small badge: at the size a
// list shows them, any two differ over much of the tile.
TEST(ItemPictures, AnyTwoItemsOfAKindDifferOverMuchOfTheTile) {
  for (const Kind& k : kKinds) {
    const auto [least, pair] = LeastDifference(k, [](int, int) { return true; });
    // A shared picture with a badge of its own differs in about 2 % of the tile.
    EXPECT_GE(least, 0.03f) << k.name << ": " << pair << " differ in only " << least * 100 << " % of the tile";
  }
}

// Nor may two share their main picture and differ only in the badge on the lower right corner
// (a white disc of about a fifth of the tile): with the corner covered they still differ.
TEST(ItemPictures, AnyTwoItemsOfAKindDifferWithTheBadgeCornerCovered) {
  // The badge's disc on the half-size picture, with a pixel to spare.
  auto awayFromTheBadge = [](int x, int y) { return std::hypot(x - 59.2f, y - 59.2f) > 16.5f; };
  for (const Kind& k : kKinds) {
    const auto [least, pair] = LeastDifference(k, awayFromTheBadge);
    EXPECT_GE(least, 0.03f) << k.name << ": " << pair << " differ in only " << least * 100
                            << " % of the tile away from the badge";
  }
}

// Where a shown picture's edges run: a pixel whose brightness steps by more than a clear amount
// to a neighbour, inside the tile's rim and away from the badge corner.
std::vector<bool> Edges(const std::vector<float>& shown) {
  const int w = static_cast<int>(std::lround(std::sqrt(static_cast<double>(shown.size() / 3))));
  auto lum = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * w + x) * 3;
    return 0.299f * shown[i] + 0.587f * shown[i + 1] + 0.114f * shown[i + 2];
  };
  std::vector<bool> out(static_cast<std::size_t>(w * w), false);
  const int inset = w / 8;
  for (int y = inset; y < w - inset; ++y) {
    for (int x = inset; x < w - inset; ++x) {
      if (std::hypot(x - 0.74f * w, y - 0.74f * w) <= 0.206f * w) continue;
      const float step = std::max(std::fabs(lum(x + 1, y) - lum(x - 1, y)), std::fabs(lum(x, y + 1) - lum(x, y - 1)));
      out[static_cast<std::size_t>(y * w + x)] = step > 40;
    }
  }
  return out;
}

// The share of the edges of either picture that the other does not have at the same place.
float EdgesApart(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either > 0 ? one / static_cast<float>(either) : 0;
}

// Foods of one kind are not one drawing in two colours (beef and lamb rolls told apart only by the
// red of the meat): where their edges run differs too. A drawing in other colours keeps all but
// about a fifth of its edges; two drawings of their own differ in a third of them or more. Drinks
// in one can and cabinets with other goods on their shelves share their outline by design.
TEST(ItemPictures, AnyTwoFoodsOfAKindDifferInShapeNotOnlyInColour) {
  constexpr float kLeastApart = 0.3f;
  for (const Kind& k : kKinds) {
    const std::string kind = k.name;
    if (kind != "broth" && kind != "sauce" && kind != "dish") continue;
    std::vector<std::vector<bool>> edges;
    for (int i = 0; i < k.count; ++i) {
      const platform::res::Sprite* s = platform::res::LoadSprite(k.picture(i));
      ASSERT_NE(s, nullptr) << k.picture(i);
      edges.push_back(Edges(AsShown(*s)));
    }
    for (int i = 0; i < k.count; ++i) {
      for (int j = i + 1; j < k.count; ++j) {
        const float apart = EdgesApart(edges[static_cast<std::size_t>(i)], edges[static_cast<std::size_t>(j)]);
        EXPECT_GE(apart, kLeastApart) << k.picture(i) << " and " << k.picture(j) << " differ in only " << apart * 100
                                      << " % of their edges";
      }
    }
  }
  // The rule's own check: a picture with its colours turned round (red to green, green to blue)
  // is the same drawing to it.
  const platform::res::Sprite* beef = platform::res::LoadSprite("cai/cai/roujuan");
  ASSERT_NE(beef, nullptr);
  const std::vector<float> shown = AsShown(*beef);
  std::vector<float> turned(shown.size());
  for (std::size_t i = 0; i < shown.size(); i += 3) {
    for (std::size_t ch = 0; ch < 3; ++ch) turned[i + (ch + 1) % 3] = shown[i + ch];
  }
  EXPECT_LT(EdgesApart(Edges(shown), Edges(turned)), kLeastApart);
}

TEST(ItemPictures, RowsPastTheEndOfAListGetTheKindsIcon) {
  struct Case {
    std::string picture;
    const char* expected;
  };
  const Case cases[] = {
      {ui::CaiPicture(CaiType::guodi_end), "ui/icon_food"},
      {ui::CaiPicture(CaiType::zhanliao_end), "ui/icon_food"},
      {ui::FenDianPicture(FenDianType::count), "ui/icon_shop"},
      {ui::ZSProductPicture(ZSProductType::type_count), "ui/icon_diamond"},
      {ui::ZSProductPicture(static_cast<ZSProductType>(-1)), "ui/icon_diamond"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.picture, c.expected);
}

class Pictures : public panelstest::Started {
 public:
  Image* Img(const std::string& path) {
    platform::scene::Node* n = h->Find(path);
    return n != nullptr ? n->GetComponent<Image>() : nullptr;
  }
  std::string SpriteAt(const std::string& path) {
    Image* img = Img(path);
    return img != nullptr ? img->SpritePath() : "<no image at " + path + ">";
  }
};

TEST_F(Pictures, EveryListCellShowsItsItemsPicture) {
  struct Case {
    const char* button;
    const char* list;
    const char* back;
    std::function<const CellItemList&()> items;
    std::function<std::string(CellDataInfo*)> picture;
  };
  auto cai = [](CellDataInfo* i) { return ui::CaiPicture(static_cast<CaiInfo*>(i)->CaiType); };
  auto dishes = [this]() -> const CellItemList& { return gm().cailistui->Items(); };
  const Case cases[] = {
      {"FuncUI//guodi", "CaiListUI/guodilist", "CaiListUI/plane/back", dishes, cai},
      {"FuncUI//zhanliao", "CaiListUI/guodilist", "CaiListUI/plane/back", dishes, cai},
      {"FuncUI//caipin", "CaiListUI/cailist", "CaiListUI/plane/back", dishes, cai},
      {"FuncUI//yinliao", "CaiListUI/cailist", "CaiListUI/plane/back", dishes, cai},
      {"FuncUI//zhuangxiu", "RoomItemsListUI/list", "RoomItemsListUI/plane/back",
       [this]() -> const CellItemList& { return gm().roomitemslistui->Items(); },
       [](CellDataInfo* i) { return static_cast<RoomItemInfo*>(i)->GetIcon(); }},
      {"FuncUI//chanye", "OtherProductList/list", "OtherProductList/plane/back",
       [this]() -> const CellItemList& { return gm().otherproductlistui->Items(); },
       [](CellDataInfo* i) { return static_cast<OtherProductInfo*>(i)->GetIcon(); }},
      {"FuncUI//yingxiao", "ZSProductList/list", "ZSProductList/plane/back",
       [this]() -> const CellItemList& { return gm().zsproductlistui->Items(); },
       [](CellDataInfo* i) { return ui::ZSProductPicture(static_cast<ZSProductcellinfo*>(i)->ZSProductType); }},
      {"FuncUI//fendian", "FenDianListUI/list", "FenDianListUI/plane/back",
       [this]() -> const CellItemList& { return gm().fendianlistui->Items(); },
       [](CellDataInfo* i) { return ui::FenDianPicture(static_cast<FenDianCellInfo*>(i)->FenDianType); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(h->Tap(c.button));
    const CellItemList& items = c.items();
    ASSERT_FALSE(items.empty());
    // The first, a middle and the last item: locked and open ones, before and after scrolling.
    for (std::size_t i : {std::size_t{0}, items.size() / 2, items.size() - 1}) {
      const std::string cell = CellOf(c.list, items, i);
      EXPECT_EQ(SpriteAt(cell + "/icon"), c.picture(items[i].get())) << "item " << i;
    }
    ASSERT_TRUE(h->Tap(c.back));
  }
}

TEST_F(Pictures, TheTableGridShowsEachTablesPictureForItsState) {
  company().SetMoney(1000);
  company().SetZhuanShi(5);
  h->Advance(0.3);
  const std::string c0 = TableCell(0);
  EXPECT_EQ(SpriteAt(c0 + "/unlocknode/lock"), "ui/table_lock");
  ASSERT_TRUE(h->Tap(c0 + "/unlocknode/unlockbtn"));
  h->Advance(0.3);
  EXPECT_EQ(SpriteAt(c0 + "/unlocknode/lock"), "ui/table_build");
  ASSERT_TRUE(h->Tap(c0 + "/unlocknode/like"));
  h->Advance(0.3);
  EXPECT_FALSE(h->IsActive(c0 + "/unlocknode"));
  EXPECT_TRUE(h->IsActive(c0 + "/null/table"));
  EXPECT_EQ(SpriteAt(c0 + "/null/table"), "ui/table");
  produce().GetProduceInfo(ProductType::type_0)->RandomKeRen();
  h->Advance(0.3);
  EXPECT_FALSE(h->IsActive(c0 + "/null"));
  EXPECT_TRUE(h->IsActive(c0 + "/notnullinfo/table"));
  EXPECT_EQ(SpriteAt(c0 + "/notnullinfo/table"), "ui/table_eat");
  // The next table in the grid is locked again.
  EXPECT_EQ(SpriteAt(TableCell(1) + "/unlocknode/lock"), "ui/table_lock");
}

// Orange-red pixels (the fire emoji's colours) in the company-name field of a screenshot of the
// main screen; the name's own text is dark.
int FirePixelsInTheNameField(kvtest::Harness& h) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("kv_emoji_name_" + std::to_string(::getpid()) + ".png")).string();
  if (!h.Screenshot(file)) return -1;
  SDL_Surface* png = IMG_Load(file.c_str());
  std::filesystem::remove(file);
  if (png == nullptr) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  int n = 0;
  // The name field: 640 x 76 at (40, 36) of the 1080 x 1920 screen, inside the header.
  for (int y = 36; y < 112 && y < rgba->h; ++y) {
    for (int x = 40; x < 680 && x < rgba->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      n += p[0] > 200 && p[1] < 170 && p[2] < 90;
    }
  }
  SDL_FreeSurface(rgba);
  return n;
}

TEST_F(Pictures, AnEmojiTypedIntoTheCompanyNameShowsAsItselfInTheHeader) {
  company().SetZhuanShi(10);
  struct Case {
    const char* typed;
    bool fire;
  };
  for (const Case& c : {Case{"火锅店", false}, Case{"火锅🔥店", true}}) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(h->Tap("FuncUI/main/header/name"));
    ASSERT_TRUE(h->Type("InputNameUI/plane/input", c.typed));
    ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
    EXPECT_EQ(company().GetName(), c.typed);
    h->Advance(0.3);
    EXPECT_EQ(h->PlainTextOf("FuncUI//nametext"), c.typed);
    const int fire = FirePixelsInTheNameField(*h);
    if (c.fire) {
      EXPECT_GT(fire, 100);
    } else {
      EXPECT_EQ(fire, 0);
    }
  }
}

}  // namespace
