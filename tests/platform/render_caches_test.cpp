// The software renderer's caches each on its own: the areas kept of partial frames (what a
// drawing is told apart by, what of an earlier drawing is copied back, what is kept and what makes
// room), the scaled pieces (made from a part's second frame, aged out, dropped with their sprite),
// the pictures of meshes (blending what their triangles blend) and the sprite table (a large sprite from a file goes
// once it is not drawn for a while, and is read again when asked for).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/KeptAreas.h"
#include "platform/render/MeshPictures.h"
#include "platform/render/ScaledPieces.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteTable.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace platform::render;
namespace soft = platform::render::soft;

namespace {

// ---------------------------------------------------------------- noted calls

TEST(NotedCalls, TellsDrawingsApartByEveryArgumentAndHoldsWhatTheyDraw) {
  using K = NotedCalls::Kind;
  std::vector<Vertex> verts(3);
  const std::vector<int> idx{0, 1, 2};
  std::string text = "12:05";
  auto hashOf = [&](auto add) {
    NotedCalls n;
    add(n);
    return n.Hashes()[0];
  };
  auto geometry = [&](NotedCalls& n) { n.Add(K::Geometry, nullptr, {}, {}, {}, 0, verts, idx); };
  auto label = [&](NotedCalls& n) { n.Add(K::Text, nullptr, {1, 2, 0, 0}, {}, {}, 14, {}, {}, text); };
  const uint64_t g = hashOf(geometry), t = hashOf(label);
  EXPECT_EQ(hashOf(geometry), g);
  verts[1].x = 0.5f;  // a ring's next step
  EXPECT_NE(hashOf(geometry), g);
  text = "12:06";
  EXPECT_NE(hashOf(label), t);
  EXPECT_NE(hashOf([](NotedCalls& n) {
              n.Add(K::Fill, nullptr, {0, 0, 4, 4}, {}, {1, 2, 3, 255});
            }),
            hashOf([](NotedCalls& n) {
              n.Add(K::Fill, nullptr, {0, 0, 4, 4}, {}, {1, 2, 3, 254});
            }));

  // What the caller drew from may be gone by the area's end: the calls hold their own.
  NotedCalls n;
  geometry(n);
  label(n);
  verts[1].x = 9.0f;
  text = "gone";
  ASSERT_EQ(n.Size(), 2u);
  EXPECT_EQ(n.Vertices(n[0])[1].x, 0.5f);
  EXPECT_EQ(n.Indices(n[0]).size(), 3u);
  EXPECT_EQ(n.Text(n[1]), "12:06");
  n.Clear();
  EXPECT_EQ(n.Size(), 0u);
  EXPECT_TRUE(n.Hashes().empty());
}

// ---------------------------------------------------------------- kept areas

class KeptAreasTest : public ::testing::Test {
 protected:
  void SetUp() override { target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888); }
  void TearDown() override { SDL_FreeSurface(target_); }
  uint32_t& At(int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch)[x];
  }
  // Paints every pixel of `r` with a value that tells where it is and which drawing made it.
  void Paint(const SDL_Rect& r, uint32_t drawing) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) At(x, y) = drawing << 16 | static_cast<uint32_t>(y << 8 | x);
  }
  void Wipe() { SDL_FillRect(target_, nullptr, 0); }
  SDL_Surface* target_ = nullptr;
  KeptAreas k_;
  const Rgba8 clear_{0, 0, 0, 255};
};

TEST_F(KeptAreasTest, ADrawingSeenTwiceIsKeptAndCopiedBackInsideAnyAreaItHolds) {
  const SDL_Rect area{8, 8, 16, 16};
  const std::vector<uint64_t> calls{1, 2, 3};
  EXPECT_EQ(k_.Repeats(area, clear_, calls, 0, 1), 0u) << "seen once: nothing to keep";
  EXPECT_EQ(k_.Repeats(area, clear_, calls, 0, 2), 3u);
  Paint(area, 7);
  k_.Keep(target_, area, clear_, calls, 2);
  EXPECT_EQ(k_.Count(), 1u);
  EXPECT_EQ(k_.Bytes(), 16u * 16u * 4u);
  Wipe();

  struct Case {
    const char* name;
    SDL_Rect area;
    Rgba8 clear;
    std::vector<uint64_t> calls;
    size_t copied;
  };
  const Case cases[] = {
      {"the same drawing", area, clear_, {1, 2, 3}, 3},
      {"the same drawing and more after it", area, clear_, {1, 2, 3, 4}, 3},
      {"an area inside it", {12, 10, 4, 6}, clear_, {1, 2, 3}, 3},
      {"an area reaching outside it", {4, 8, 16, 16}, clear_, {1, 2, 3}, 0},
      {"a drawing that differs in its last call", area, clear_, {1, 2, 4}, 0},
      {"a drawing shorter than the kept one", area, clear_, {1, 2}, 0},
      {"another clear colour", area, {9, 9, 9, 255}, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wipe();
    const int64_t hits = k_.Hits();
    ASSERT_EQ(k_.CopyBack(target_, c.area, c.clear, c.calls, 3), c.copied);
    EXPECT_EQ(k_.Hits(), hits + (c.copied > 0 ? 1 : 0));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside =
            c.copied > 0 && x >= c.area.x && x < c.area.x + c.area.w && y >= c.area.y && y < c.area.y + c.area.h;
        ASSERT_EQ(At(x, y), inside ? (7u << 16 | static_cast<uint32_t>(y << 8 | x)) : 0u) << x << "," << y;
      }
  }
}

TEST_F(KeptAreasTest, TheLongestKeptPartIsCopiedAndOnlyAPartDrawnAlikeIsKept) {
  const SDL_Rect area{0, 0, 8, 8};
  // The layers under a ring that turns: the first two calls repeat, the third changes.
  k_.Repeats(area, clear_, std::vector<uint64_t>{1, 2, 30}, 0, 1);
  EXPECT_EQ(k_.Repeats(area, clear_, std::vector<uint64_t>{1, 2, 31}, 0, 2), 2u);
  Paint(area, 1);
  k_.Keep(target_, area, clear_, std::vector<uint64_t>{1, 2}, 2);
  Paint(area, 2);
  k_.Keep(target_, area, clear_, std::vector<uint64_t>{1, 2, 31}, 2);
  Wipe();
  EXPECT_EQ(k_.CopyBack(target_, area, clear_, std::vector<uint64_t>{1, 2, 31, 5}, 3), 3u);
  EXPECT_EQ(At(3, 3) >> 16, 2u);
  EXPECT_EQ(k_.CopyBack(target_, area, clear_, std::vector<uint64_t>{1, 2, 32}, 3), 2u);
  EXPECT_EQ(At(3, 3) >> 16, 1u);
  // What came from kept pixels is not kept again.
  EXPECT_EQ(k_.Repeats(area, clear_, std::vector<uint64_t>{1, 2, 32}, 2, 3), 0u);
  // An area drawn alike lately inside a larger one is left to the larger one to keep.
  k_.Repeats({0, 0, 32, 32}, clear_, std::vector<uint64_t>{8, 9}, 0, 10);
  EXPECT_EQ(k_.Repeats({4, 4, 8, 8}, clear_, std::vector<uint64_t>{8, 9}, 0, 11), 0u);
}

TEST_F(KeptAreasTest, TheBudgetMakesRoomOnlyFromAreasNotDrawnFromLately) {
  const size_t area = 8 * 8 * 4;
  k_.SetBudget(2 * area);
  auto keep = [&](int x, uint64_t call, int64_t frame) {
    k_.Keep(target_, {x, 0, 8, 8}, clear_, std::vector<uint64_t>{call}, frame);
  };
  keep(0, 1, 1);
  keep(8, 2, 1);
  keep(16, 3, 2);  // both were kept lately: no room
  EXPECT_EQ(k_.Count(), 2u);
  EXPECT_EQ(k_.CopyBack(target_, {8, 0, 8, 8}, clear_, std::vector<uint64_t>{2}, 150), 1u);
  keep(16, 3, 1 + KeptAreas::kIdleFrames + 1);  // the first one has not served for long
  EXPECT_EQ(k_.Count(), 2u);
  EXPECT_LE(k_.Bytes(), 2 * area);
  EXPECT_EQ(k_.CopyBack(target_, {0, 0, 8, 8}, clear_, std::vector<uint64_t>{1}, 300), 0u);
  EXPECT_EQ(k_.CopyBack(target_, {16, 0, 8, 8}, clear_, std::vector<uint64_t>{3}, 300), 1u);
  keep(24, 4, 301);
  k_.SetBudget(area - 1);
  keep(32, 5, 2000);  // larger than the whole budget
  EXPECT_EQ(k_.CopyBack(target_, {32, 0, 8, 8}, clear_, std::vector<uint64_t>{5}, 2001), 0u);
  k_.Forget();
  EXPECT_EQ(k_.Count(), 0u);
  EXPECT_EQ(k_.Bytes(), 0u);
}

// ---------------------------------------------------------------- scaled pieces

TEST(ScaledPiecesTest, APartIsMadeFromItsSecondFrameAgesOutAndGoesWithItsOwner) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
  ASSERT_NE(renderer, nullptr);
  int made = 0;
  auto make = [&](ScaledPieces::Piece& p) {
    ++made;
    p.texture = MakeTexture(
        renderer, 16, 16, "a piece", [](void*, int) { return true; }, p.pixels);
    return p.texture != nullptr;
  };
  ScaledPieces pieces;
  const int a = 0, b = 0;
  const ScaledPieces::Key ka{&a, 0, 0, 4, 4, 16, 16}, kb{&b, 0, 0, 4, 4, 16, 16};
  EXPECT_EQ(pieces.Get(ka, 1, false, make), nullptr) << "first sight: drawn directly";
  EXPECT_EQ(pieces.Get(ka, 1, false, make), nullptr) << "again in the same frame: an animation";
  EXPECT_NE(pieces.Get(ka, 2, false, make), nullptr);
  EXPECT_NE(pieces.Get(ka, 3, false, make), nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_NE(pieces.Get(kb, 3, true, make), nullptr) << "asked for at once";
  EXPECT_EQ(pieces.Count(), 2u);
  EXPECT_EQ(pieces.Bytes(), 2u * 16 * 16 * 4);
  EXPECT_EQ(pieces.Get({&a, 0, 0, 4, 4, 0, 16}, 3, true, make), nullptr) << "no size";

  // Not drawn for kKeepFrames: gone at the next age step.
  const int64_t later = ScaledPieces::kAgeStep * (3 + ScaledPieces::kKeepFrames / ScaledPieces::kAgeStep);
  pieces.Get(kb, later - 1, false, make);
  pieces.EndFrame(later);
  EXPECT_FALSE(pieces.Has(ka));
  EXPECT_TRUE(pieces.Has(kb));
  pieces.Drop(&b);
  EXPECT_FALSE(pieces.Has(kb));
  EXPECT_EQ(pieces.Count(), 0u);
  EXPECT_EQ(pieces.Bytes(), 0u);
  pieces.Clear();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(out);
}

// ---------------------------------------------------------------- mesh pictures

// A ring's filled part drawn from its picture blends the same pixels as its triangles, tinted or
// not, clipped or not, wherever it is drawn; a mesh that covers a pixel twice is never pictured.
TEST(MeshPicturesTest, APictureBlendsWhatItsTrianglesBlend) {
  SDL_Surface* tex = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < 256; ++i)  // alpha from 0 to 255 and colours across
    static_cast<uint32_t*>(tex->pixels)[i] = static_cast<uint32_t>(i) << 24 | static_cast<uint32_t>(i * 7) << 8 | 0x40;
  auto background = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 64 * 64; ++i)
      static_cast<uint32_t*>(s->pixels)[i] = 0xFF000000u | static_cast<uint32_t>(i * 37);
    return s;
  };
  // A fan of `n` triangles around (cx, cy), a quarter turn each third of the way round.
  auto fan = [](float cx, float cy, int n) {
    std::vector<Vertex> v{{cx, cy, {}, 0.5f, 0.5f}};
    for (int i = 0; i <= n; ++i) {
      const float a = 4.7f * static_cast<float>(i) / static_cast<float>(n);
      v.push_back(
          {cx + 20 * std::cos(a), cy + 20 * std::sin(a), {}, 0.5f + 0.45f * std::cos(a), 0.5f + 0.45f * std::sin(a)});
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    return std::pair{v, idx};
  };
  struct Case {
    const char* name;
    float cx, cy;
    Rgba8 colour;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"white", 30.3f, 31.7f, {255, 255, 255, 255}, {0, 0, 64, 64}},
      {"tinted, translucent", 30.3f, 31.7f, {200, 120, 255, 128}, {0, 0, 64, 64}},
      {"moved by whole pixels", 25.3f, 35.7f, {255, 255, 255, 255}, {0, 0, 64, 64}},
      {"clipped", 30.3f, 31.7f, {255, 255, 255, 255}, {10, 28, 30, 12}},
  };
  platform::render::MeshPictures pictures;
  int64_t frame = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [v, idx] = fan(c.cx, c.cy, 12);
    std::vector<soft::Tri> tris;
    ASSERT_TRUE(soft::PrepareTriangles(tex, v, idx, tris));
    SDL_Surface* want = background();
    soft::DrawTriangles(want, c.clip, tex, tris, c.colour);
    SDL_Surface* got = background();
    ++frame;
    if (!pictures.Draw(got, c.clip, tex, tex, tris, c.colour, frame)) {
      ++frame;  // seen once: a picture from the next frame on
      ASSERT_TRUE(pictures.Draw(got, c.clip, tex, tex, tris, c.colour, frame));
    }
    EXPECT_EQ(std::memcmp(want->pixels, got->pixels, 64 * 64 * 4), 0);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
  }
  EXPECT_EQ(pictures.Count(), 1u) << "one picture serves the ring in every colour, clip and place";

  // Two triangles over the same pixels blend twice: drawn as triangles every time.
  const std::vector<Vertex> twice{{5, 5, {}, 0, 0}, {40, 9, {}, 1, 0}, {7, 40, {}, 0, 1}};
  std::vector<soft::Tri> tris;
  ASSERT_TRUE(soft::PrepareTriangles(tex, twice, std::vector<int>{0, 1, 2, 0, 1, 2}, tris));
  SDL_Surface* got = background();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pictures.Draw(got, {0, 0, 64, 64}, tex, tex, tris, {}, ++frame));
  pictures.Drop(tex);
  EXPECT_EQ(pictures.Count(), 0u);
  EXPECT_EQ(pictures.Bytes(), 0u);
  SDL_FreeSurface(got);
  SDL_FreeSurface(tex);
}

// ---------------------------------------------------------------- sprite table

class SpriteTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    oldRoot_ = platform::res::AssetRoot();
    fs::create_directories(fs::path(dir_.Path()) / "assets" / "sprites" / "t");
    platform::res::SetAssetRoot(dir_.Path() + "/assets");
    platform::res::SetPixelCacheFolder(dir_.Path() + "/pixels");
    Write("t/big", 600, 520);  // large: at least kLargeSpritePixels
    Write("t/small", 20, 20);
  }
  void TearDown() override {
    platform::res::SetPixelCacheFolder("");
    platform::res::SetAssetRoot(oldRoot_);
  }
  void Write(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(x ^ y), p[3] = 255;
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir_.Path() + "/assets/sprites/" + name + ".png").c_str()), 0);
    SDL_FreeSurface(s);
  }
  // A frame that draws `path` at its own size over the output's corner, whole or as one area.
  void Frame(const std::string& path, bool partial = false) {
    const Sprite* s = r_.GetSprite(path);
    ASSERT_NE(s, nullptr);
    if (partial) {
      r_.BeginPartialFrame({0, 0, 0, 255});
      r_.BeginArea({0, 0, 40, 40});
    } else {
      r_.BeginFrame({0, 0, 0, 255});
    }
    const PixelRect whole{0, 0, static_cast<float>(s->width), static_cast<float>(s->height)};
    r_.DrawSprite(*s, whole, whole, {255, 255, 255, 255});
    r_.EndFrame();
  }
  kvtest::TempFolder dir_{"kv-render-caches"};
  std::string oldRoot_;
  SoftwareRenderer r_{64, 64};
};

TEST_F(SpriteTableTest, ALargeSpriteNotDrawnForAWhileGoesAndIsReadAgainWhenAskedFor) {
  Frame("t/big");
  const Rgba8 first = r_.PixelAt(30, 20);
  Frame("t/small");
  EXPECT_EQ(r_.Sprites()->Count(), 2u);
  for (int i = 0; i < 2 * SpriteTable::kLargeIdleFrames; ++i) Frame("t/small");
  EXPECT_EQ(r_.Sprites()->Count(), 1u) << "the large sprite is still held";
  Frame("t/big");
  EXPECT_EQ(r_.PixelAt(30, 20), first);
  EXPECT_EQ(r_.Sprites()->Count(), 2u);
  // A small sprite stays however long it is not drawn.
  for (int i = 0; i < 2 * SpriteTable::kLargeIdleFrames; ++i) Frame("t/big");
  EXPECT_EQ(r_.Sprites()->Count(), 2u);
}

// An area drawn again from kept pixels draws its sprites all the same: they stay (looked at just
// after the frame that would have let them go, before the next frame asks for them again).
TEST_F(SpriteTableTest, ASpriteShownFromKeptPixelsStays) {
  Frame("t/big");
  while (r_.FrameCount() <= SpriteTable::kLargeIdleFrames + 2 || r_.FrameCount() % SpriteTable::kSweepFrames != 0)
    Frame("t/big", true);
  EXPECT_GE(r_.Kept().Hits(), SpriteTable::kLargeIdleFrames);
  EXPECT_EQ(r_.Sprites()->Count(), 1u);
  EXPECT_EQ(r_.Sprites()->HoldingPixels(), 1u);
}

}  // namespace
