// The software backend's direct blends write the very pixels SDL's software renderer writes for
// the same draw: textured triangles of one colour, same-size copies tinted or not, and blended
// fills, clipped, over a background of every shade, into surfaces with and without alpha.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftBlend.h"

using namespace platform::render;

namespace {

// Each comparing test starts two surfaces from identical patterned pixels, lets SDL's software
// renderer draw on one and the direct blend draw the same thing on the other, then expects a count
// of zero differing pixels. Triangles, copies and one fill call the `soft` functions straight on a
// surface, while the other fills run through a `SoftwareRenderer` frame. The SDL side is flushed
// and torn down before any pixel is compared. One test differs: it expects the triangle blend to
// decline and to leave its target unchanged.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface whose pixels run through many colours and alphas (every alpha from 0 to 255 among
// them), with `seed` shifting the pattern.
SurfacePtr Pattern(int w, int h, Uint32 format, int seed) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Runs on from row to row without a gap. As 13 is odd, i * 13 taken modulo 256 meets every
      // alpha once in any 256 successive pixels, so even a 16 x 16 pattern holds them all.
      const int i = x + y * w + seed;
      const Uint32 c = SDL_MapRGBA(s->format, static_cast<Uint8>(i * 37), static_cast<Uint8>(i * 11 + y),
                                   static_cast<Uint8>(x * 7 + seed), static_cast<Uint8>((i * 13) % 256));
      // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
      // Formats passed in must therefore be four bytes a pixel.
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = c;
    }
  return s;
}

// Converting a surface to its own format yields a separate one with the same pixels, so drawing on
// either leaves the other alone.
SurfacePtr Copy(SDL_Surface* s) { return SurfacePtr(SDL_ConvertSurfaceFormat(s, s->format->format, 0)); }

// Compares raw pixel values over the size of `a`, so `b` must be at least as large and share its
// channel layout.
int Differing(SDL_Surface* a, SDL_Surface* b) {
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      Uint32 pa = reinterpret_cast<Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch)[x];
      Uint32 pb = reinterpret_cast<Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch)[x];
      // Without an alpha mask the top byte carries no colour, and two correct draws may leave
      // different values in it. Only the low 24 bits count then.
      if (a->format->Amask == 0) {
        pa &= 0xFFFFFF;
        pb &= 0xFFFFFF;
      }
      n += pa != pb;
    }
  return n;
}

// SDL's own software renderer drawing into `target`, with `pixels` as a blended texture.
struct SdlDraw {
  SDL_Renderer* r;
  SDL_Texture* t;
  // The renderer is made first because the texture is created from it. The target is only borrowed
  // and must outlive this object.
  SdlDraw(SDL_Surface* target, SDL_Surface* pixels) : r(SDL_CreateSoftwareRenderer(target)) {
    t = SDL_CreateTextureFromSurface(r, pixels);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  ~SdlDraw() {
    // The texture goes before its renderer: destroying the renderer frees its textures too, and
    // `t` would then dangle.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
  }
  // A null clip turns clipping off.
  void Clip(const SDL_Rect* clip) { SDL_RenderSetClipRect(r, clip); }
};

// A fan like a radial fill: a centre and points on a square's border, at fractional places.
std::vector<Vertex> Fan(float cx, float cy, float half, int points, float sweep, Rgba8 colour) {
  // Vertex 0 is the centre, followed by points + 1 border vertices, since both ends of the sweep
  // are included. `points` must be above zero, as it divides the sweep.
  std::vector<Vertex> v;
  auto add = [&](float x, float y) {
    Vertex p;
    p.x = x;
    p.y = y;
    p.color = colour;
    // Maps the square's left edge to 0, its centre to 0.5 and its right edge to 1; the clamp
    // removes rounding that would step outside the texture.
    p.u = std::clamp((x - (cx - half)) / (2 * half), 0.0f, 1.0f);
    p.v = std::clamp((y - (cy - half)) / (2 * half), 0.0f, 1.0f);
    v.push_back(p);
  };
  add(cx, cy);
  for (int i = 0; i <= points; ++i) {
    // Starts straight up, as y grows downwards; a negative sweep turns the other way.
    const float a = -1.5707964f + sweep * static_cast<float>(i) / static_cast<float>(points);
    const float dx = std::cos(a), dy = std::sin(a);
    // Stretches the unit direction until its larger component equals `half`, which puts the point
    // on the square. At 45 degrees both components are about 0.707, so t is about 1.414 * half and
    // the point is a corner. The divisor never nears zero for a unit direction.
    const float t = half / std::max(std::fabs(dx), std::fabs(dy));
    add(cx + dx * t, cy + dy * t);
  }
  return v;
}

// Joins the centre to each pair of neighbouring border vertices: a fan of 40 points has 42
// vertices and gives 40 triangles.
std::vector<int> FanIndices(const std::vector<Vertex>& v) {
  std::vector<int> idx;
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  return idx;
}

// All vertices of a case must share one colour, because the direct blend takes a single colour,
// read from the first vertex.
struct TriangleCase {
  std::string name;
  Uint32 targetFormat;
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // empty: the fan's
  bool clipped;
};

TEST(SoftBlend, TrianglesBlendAsSdlDrawsThem) {
  const SurfacePtr texture = Pattern(40, 36, SDL_PIXELFORMAT_ARGB8888, 5);
  std::vector<TriangleCase> cases = {
      {"fan, white", SDL_PIXELFORMAT_ARGB8888, Fan(60.3f, 50.7f, 30.4f, 40, 4.4f, {255, 255, 255, 255}), {}, false},
      {"fan, tinted and faded",
       SDL_PIXELFORMAT_ARGB8888,
       Fan(61.5f, 49.2f, 33.1f, 64, 6.28f, {200, 120, 40, 160}),
       {},
       false},
      {"fan, clipped", SDL_PIXELFORMAT_ARGB8888, Fan(60.0f, 50.0f, 40.0f, 20, 3.0f, {255, 255, 255, 200}), {}, true},
      {"fan off the top-left edge",
       SDL_PIXELFORMAT_ARGB8888,
       Fan(10.6f, 8.2f, 25.0f, 30, 5.0f, {90, 255, 255, 255}),
       {},
       false},
      {"fan into a surface without alpha",
       SDL_PIXELFORMAT_RGB888,
       Fan(60.3f, 50.7f, 30.4f, 40, -4.4f, {255, 200, 255, 230}),
       {},
       true},
  };
  // One triangle each way round, sharing an edge: the top-left rule gives it to one of them.
  std::vector<Vertex> two = Fan(50.5f, 50.5f, 30.0f, 2, 1.0f, {255, 255, 255, 255});
  // Both triangles own the edge from 0 to 2. The texture is partly transparent, so a pixel on that
  // edge blended twice, or not at all, would differ from SDL's.
  cases.push_back({"triangles each way round", SDL_PIXELFORMAT_ARGB8888, two, {0, 1, 2, 0, 3, 2}, false});
  // Spans x 37 to 77 and y 29 to 61, so it cuts the clipped white fan, which reaches from 20 to
  // 100 and 10 to 90, on all four sides.
  const SDL_Rect clip{37, 29, 41, 33};
  for (const TriangleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> idx = c.indices.empty() ? FanIndices(c.vertices) : c.indices;
    // The copy is taken before SDL draws, so both blends start over the same background.
    SurfacePtr bySdl = Pattern(120, 100, c.targetFormat, 1), direct = Copy(bySdl.get());
    {
      SdlDraw sdl(bySdl.get(), texture.get());
      sdl.Clip(c.clipped ? &clip : nullptr);
      std::vector<SDL_Vertex> v;
      for (const Vertex& p : c.vertices)
        v.push_back({{p.x, p.y}, {p.color.r, p.color.g, p.color.b, p.color.a}, {p.u, p.v}});
      SDL_RenderGeometry(sdl.r, sdl.t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
      // SDL may queue draws; the flush writes them into the surface before the renderer goes away.
      SDL_RenderFlush(sdl.r);
    }
    const SDL_Rect whole{0, 0, direct->w, direct->h};
    ASSERT_TRUE(soft::CanDrawInto(direct.get()));
    ASSERT_TRUE(soft::BlendTriangles(direct.get(), c.clipped ? clip : whole, texture.get(), c.vertices, idx,
                                     c.vertices[0].color));
    EXPECT_EQ(Differing(bySdl.get(), direct.get()), 0);
  }
}

TEST(SoftBlend, TwoTrianglesThatMakeAnUprightRectangleAreLeftToSdl) {
  // SDL draws such a pair as a copy of the rectangle, with other arithmetic.
  const SurfacePtr texture = Pattern(16, 16, SDL_PIXELFORMAT_ARGB8888, 0);
  SurfacePtr target = Pattern(64, 64, SDL_PIXELFORMAT_ARGB8888, 3), before = Copy(target.get());
  std::vector<Vertex> quad(4);
  // Corners run clockwise from the top left, making a 30 x 20 rectangle that the two triangles
  // split along the diagonal from 0 to 2.
  const float xy[4][2] = {{10, 10}, {40, 10}, {40, 30}, {10, 30}};
  for (int i = 0; i < 4; ++i) {
    quad[i].x = xy[i][0];
    quad[i].y = xy[i][1];
    quad[i].u = i == 1 || i == 2 ? 1.0f : 0.0f;
    quad[i].v = i >= 2 ? 1.0f : 0.0f;
  }
  const std::vector<int> idx = {0, 1, 2, 2, 3, 0};
  EXPECT_FALSE(soft::BlendTriangles(target.get(), {0, 0, 64, 64}, texture.get(), quad, idx, {255, 255, 255, 255}));
  // A refusal must come before any pixel is written, or a later draw through SDL would blend over
  // a half-finished one.
  EXPECT_EQ(Differing(target.get(), before.get()), 0);
}

struct CopyCase {
  std::string name;
  Uint32 targetFormat;
  SDL_Rect src;
  // Where the source's top-left corner lands; it may be off the surface. At -13, 80 a 50 x 40
  // source shows only its last 37 columns and first 20 rows on the 120 x 100 target.
  int x, y;
  Rgba8 mod;
  bool clipped;
};

TEST(SoftBlend, TintedCopiesBlendAsSdlCopiesThem) {
  const SurfacePtr pixels = Pattern(50, 40, SDL_PIXELFORMAT_ARGB8888, 9);
  const std::vector<CopyCase> cases = {
      {"colour", SDL_PIXELFORMAT_ARGB8888, {0, 0, 50, 40}, 20, 15, {30, 200, 90, 255}, false},
      {"alpha", SDL_PIXELFORMAT_ARGB8888, {0, 0, 50, 40}, 20, 15, {255, 255, 255, 128}, false},
      {"colour and alpha, part of the source",
       SDL_PIXELFORMAT_ARGB8888,
       {7, 5, 30, 22},
       3,
       60,
       {250, 10, 128, 77},
       false},
      {"clipped", SDL_PIXELFORMAT_ARGB8888, {0, 0, 50, 40}, 30, 40, {128, 128, 255, 200}, true},
      {"partly off the surface", SDL_PIXELFORMAT_ARGB8888, {0, 0, 50, 40}, -13, 80, {0, 0, 0, 255}, false},
      {"into a surface without alpha", SDL_PIXELFORMAT_RGB888, {2, 3, 40, 30}, 41, 22, {200, 100, 50, 180}, true},
      // Untinted copies go through SDL's alpha blitter, which rounds its own way.
      {"untinted", SDL_PIXELFORMAT_ARGB8888, {0, 0, 50, 40}, 20, 15, {255, 255, 255, 255}, false},
      {"untinted, part of the source, clipped",
       SDL_PIXELFORMAT_ARGB8888,
       {5, 9, 33, 27},
       28,
       30,
       {255, 255, 255, 255},
       true},
      {"untinted into a surface without alpha",
       SDL_PIXELFORMAT_RGB888,
       {0, 0, 50, 40},
       -7,
       70,
       {255, 255, 255, 255},
       false},
  };
  const SDL_Rect clip{35, 45, 40, 20};
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mod == Rgba8{255, 255, 255, 255} && !soft::UntintedCopiesMatchSdl()) continue;  // SDL draws those
    SurfacePtr bySdl = Pattern(120, 100, c.targetFormat, 2), direct = Copy(bySdl.get());
    {
      SdlDraw sdl(bySdl.get(), pixels.get());
      sdl.Clip(c.clipped ? &clip : nullptr);
      SDL_SetTextureColorMod(sdl.t, c.mod.r, c.mod.g, c.mod.b);
      SDL_SetTextureAlphaMod(sdl.t, c.mod.a);
      // The destination takes the source's size, so SDL copies pixel for pixel without scaling.
      const SDL_Rect dst{c.x, c.y, c.src.w, c.src.h};
      SDL_RenderCopy(sdl.r, sdl.t, &c.src, &dst);
      SDL_RenderFlush(sdl.r);
    }
    soft::BlendCopy(direct.get(), c.clipped ? clip : SDL_Rect{0, 0, direct->w, direct->h}, pixels.get(), c.src, c.x,
                    c.y, c.mod);
    EXPECT_EQ(Differing(bySdl.get(), direct.get()), 0);
  }
}

struct FillCase {
  std::string name;
  PixelRect rect;
  Rgba8 colour;
  bool clipped;
};

// Through the backend's FillRect, against SDL's own blended fill of the same rectangle: the
// fractional rectangle is cut to whole pixels as SDL cuts it.
TEST(SoftBlend, BlendedFillsBlendAsSdlFillsThem) {
  // Alphas 1 and 254 are the closest to clear and opaque that still need blending, where a
  // rounding slip has nowhere to hide.
  const std::vector<FillCase> cases = {
      {"whole pixels", {10, 12, 60, 40}, {200, 30, 90, 128}, false},
      {"fractional corner and size", {10.7f, 12.4f, 60.6f, 40.9f}, {20, 230, 190, 77}, false},
      {"thinner than a pixel", {33.5f, 20.2f, 0.4f, 0.3f}, {255, 255, 255, 200}, false},
      {"off the top-left edge", {-9.5f, -4.5f, 30.2f, 25.0f}, {0, 0, 0, 150}, false},
      {"off the bottom-right edge", {100.0f, 90.0f, 50.0f, 50.0f}, {255, 0, 128, 1}, false},
      {"clipped", {5.5f, 5.5f, 110.0f, 90.0f}, {90, 90, 255, 254}, true},
  };
  const SDL_Rect clip{37, 29, 41, 33};
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr bySdl = Pattern(120, 100, SDL_PIXELFORMAT_ARGB8888, 4);
    {
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(bySdl.get());
      SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      const SDL_FRect f{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
      SDL_RenderFillRectF(r, &f);
      SDL_RenderFlush(r);
      SDL_DestroyRenderer(r);
    }
    SoftwareRenderer backend(120, 100);
    SDL_Surface* direct = backend.Surface();
    const SurfacePtr background = Pattern(120, 100, SDL_PIXELFORMAT_ARGB8888, 4);
    // The background must be in the backend's surface before the frame begins, as the fill blends
    // over it. Converting lets the surface keep its own format.
    ASSERT_EQ(SDL_ConvertPixels(120, 100, background->format->format, background->pixels, background->pitch,
                                direct->format->format, direct->pixels, direct->pitch),
              0);
    // A partial frame with no area keeps what the surface holds.
    backend.BeginPartialFrame({0, 0, 0, 255});
    // Must hold the same numbers as `clip`, which SDL's side uses.
    const PixelRect pixelClip{37, 29, 41, 33};
    backend.SetClip(c.clipped ? &pixelClip : nullptr);
    backend.FillRect(c.rect, c.colour);
    backend.EndFrame();
    EXPECT_EQ(Differing(bySdl.get(), direct), 0);
  }
}

TEST(SoftBlend, BlendedFillIntoASurfaceWithoutAlphaMatchesSdl) {
  SurfacePtr bySdl = Pattern(120, 100, SDL_PIXELFORMAT_RGB888, 6), direct = Copy(bySdl.get());
  // The fill is bounded by both rectangles: x from 5 to 93 and y from 17 to 69, an area of 89 x 53
  // pixels.
  const SDL_Rect rect{-3, 17, 97, 61}, clip{5, 0, 90, 70};
  {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(bySdl.get());
    SDL_RenderSetClipRect(r, &clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 250, 120, 3, 99);
    SDL_RenderFillRect(r, &rect);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
  }
  soft::BlendFill(direct.get(), clip, rect, {250, 120, 3, 99});
  EXPECT_EQ(Differing(bySdl.get(), direct.get()), 0);
}

}  // namespace
