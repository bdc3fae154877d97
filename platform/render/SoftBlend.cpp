#include "platform/render/SoftBlend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render::soft {
namespace {

// One source pixel (straight alpha, already modulated) blended over one destination pixel:
// premultiplied first when not opaque, then src + (255 - a) * dst / 255 per channel.
inline std::uint32_t Over(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a, std::uint32_t dst,
                          bool dstAlpha) {
  if (a < 255) {
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
  }
  const std::uint32_t inv = 255 - a;
  const std::uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
  const std::uint32_t da = dstAlpha ? dst >> 24 : 0xFF;
  r += inv * dr / 255;
  g += inv * dg / 255;
  b += inv * db / 255;
  const std::uint32_t outA = dstAlpha ? (a + inv * da / 255) << 24 : 0;
  return outA | (r << 16) | (g << 8) | b;
}

inline void BlendPixel(std::uint32_t* d, std::uint32_t s, Rgba8 mod, bool dstAlpha) {
  const std::uint32_t a = (s >> 24) * mod.a / 255;
  if (a == 0) return;  // the formula leaves the destination as it is
  const std::uint32_t r = ((s >> 16) & 0xFF) * mod.r / 255;
  const std::uint32_t g = ((s >> 8) & 0xFF) * mod.g / 255;
  const std::uint32_t b = (s & 0xFF) * mod.b / 255;
  if (a == 255) {  // nothing of the destination stays
    *d = (dstAlpha ? 0xFF000000u : 0u) | (r << 16) | (g << 8) | b;
    return;
  }
  *d = Over(r, g, b, a, *d, dstAlpha);
}

// SDL's blitter for untinted copies of ARGB8888 pixels (its MMX one on x86): opaque pixels are
// copied whole, others blended per channel as (s * a >> 8) + (d * (255 - a) >> 8), the alpha
// channel's own term being a * 255 >> 8.
inline void BlitPixel(std::uint32_t* d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    *d = s;
    return;
  }
  const std::uint32_t inv = 255 - a, dst = *d;
  // Red and blue side by side in one multiply each way; green and alpha likewise.
  const std::uint32_t rb = (((s & 0xFF00FFu) * a >> 8) & 0xFF00FFu) + (((dst & 0xFF00FFu) * inv >> 8) & 0xFF00FFu);
  const std::uint32_t g = ((((s >> 8) & 0xFFu) * a >> 8) + (((dst >> 8) & 0xFFu) * inv >> 8)) << 8;
  const std::uint32_t outA = ((a * 255 >> 8) + ((dst >> 24) * inv >> 8)) << 24;
  *d = outA | rb | g;
}

#if defined(__SSE2__)
// Four pixels a step in 16-bit lanes: the same products and shifts as BlitPixel (and as SDL's
// MMX blitter, which this follows lane for lane), with transparent and opaque pixels picked out
// by masks. Returns how many pixels it did; BlitPixel does the rest.
int BlitRow(std::uint32_t* out, const std::uint32_t* in, int n) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), ff16 = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i none = _mm_cmpeq_epi32(a32, zero), whole = _mm_cmpeq_epi32(a32, full);
    if (_mm_movemask_epi8(none) == 0xFFFF) continue;
    if (_mm_movemask_epi8(whole) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    auto half = [&](__m128i sp, __m128i dp, __m128i a) {
      const __m128i srcTerm = _mm_srli_epi16(_mm_mullo_epi16(sp, _mm_or_si128(a, alphaLanes)), 8);
      const __m128i dstTerm = _mm_srli_epi16(_mm_mullo_epi16(dp, _mm_xor_si128(a, ff16)), 8);
      return _mm_add_epi16(srcTerm, dstTerm);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
    __m128i r = _mm_packus_epi16(lo, hi);
    r = _mm_or_si128(_mm_and_si128(whole, s), _mm_andnot_si128(whole, r));
    r = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, r));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
  }
  return i;
}

// x / 255 for x up to 255 * 255, in each 16-bit lane.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Four pixels a step of BlendPixel's modulated blend: modulate, premultiply, then
// src + (255 - a) * dst / 255, every division by 255 exact. Pixels whose modulated alpha is 0
// keep the destination. Returns how many pixels it did. A white `mod` changes nothing, so
// `kWhite` leaves the modulation out.
template <bool kWhite>
int ModulateRow(std::uint32_t* out, const std::uint32_t* in, int n, Rgba8 mod, bool dstAlpha) {
  const __m128i zero = _mm_setzero_si128(), ff16 = _mm_set1_epi16(255);
  const __m128i mod16 = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i keep = _mm_set1_epi32(dstAlpha ? -1 : 0x00FFFFFF);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    auto half = [&](__m128i sp, __m128i dp) {
      const __m128i m = kWhite ? sp : Div255(_mm_mullo_epi16(sp, mod16));  // modulated: b g r a, b g r a
      // Each pixel's alpha in its four lanes.
      __m128i a = _mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3));
      a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i pre = Div255(_mm_mullo_epi16(m, _mm_or_si128(_mm_andnot_si128(alphaLanes, a), alphaLanes)));
      const __m128i sum = _mm_add_epi16(pre, Div255(_mm_mullo_epi16(dp, _mm_sub_epi16(ff16, a))));
      return std::pair{sum, a};
    };
    const auto [lo, alo] = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const auto [hi, ahi] = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i r = _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
    // A pixel whose modulated alpha is 0 stays as it was.
    const __m128i none = _mm_cmpeq_epi32(_mm_srli_epi32(_mm_packus_epi16(alo, ahi), 24), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, r)));
  }
  return i;
}

// Four pixels a step of a blended fill: `pre` holds the premultiplied colour (and alpha) in the
// lanes of one pixel, twice; `keep` masks off the alpha byte of surfaces without alpha.
int FillRow(std::uint32_t* out, int n, __m128i pre, __m128i inv, __m128i keep) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i lo = _mm_add_epi16(pre, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv)));
    const __m128i hi = _mm_add_epi16(pre, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
  }
  return i;
}
#endif

// A run of pixels through BlendPixel.
void BlendRow(std::uint32_t* out, const std::uint32_t* in, int n, Rgba8 mod, bool dstAlpha) {
  int i = 0;
#if defined(__SSE2__)
  i = mod == Rgba8{255, 255, 255, 255} ? ModulateRow<true>(out, in, n, mod, dstAlpha)
                                       : ModulateRow<false>(out, in, n, mod, dstAlpha);
#endif
  for (; i < n; ++i) BlendPixel(out + i, in[i], mod, dstAlpha);
}

bool HasAlpha(const SDL_Surface* s) { return s->format->format == SDL_PIXELFORMAT_ARGB8888; }

std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
}
const std::uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// The part of `r` inside `clip` and inside the surface.
SDL_Rect Visible(const SDL_Surface* dst, const SDL_Rect& clip, const SDL_Rect& r) {
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_Rect a{0, 0, 0, 0}, b{0, 0, 0, 0};
  if (!SDL_IntersectRect(&r, &whole, &a) || !SDL_IntersectRect(&a, &clip, &b)) return SDL_Rect{0, 0, 0, 0};
  return b;
}

int Cross(const Point& a, const Point& b, int cx, int cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The top-left rule: pixels on an edge belong to the triangle only on its top and left edges.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor division and its remainder (0 <= rem < den), for stepping a quotient along a row.
struct Stepper {
  std::int64_t q = 0, r = 0;
  void Set(std::int64_t num, std::int64_t den) {
    q = num / den;
    r = num % den;
    if (r < 0) {
      r += den;
      --q;
    }
  }
  void Step(const Stepper& by, std::int64_t den) {
    // Without a branch: whether the remainder carries is as good as random along a row.
    r += by.r;
    const std::int64_t carry = r >= den;
    q += by.q + carry;
    r -= den & -carry;
  }
};

std::int64_t FloorDiv(std::int64_t num, std::int64_t den) {  // den > 0
  const std::int64_t q = num / den;
  return (num % den != 0 && num < 0) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t num, std::int64_t den) { return -FloorDiv(-num, den); }  // den > 0

constexpr int kFpBits = 1;  // the rasteriser's fixed point: half pixels

// Texture coordinates reach their largest value at the far edge: one texel less keeps them
// inside. False when they still leave the texture.
bool FitTexels(Tri& t, const SDL_Surface* tex) {
  for (int axis = 0; axis < 2; ++axis) {
    auto c = [&](Point& p) -> int& { return axis == 0 ? p.x : p.y; };
    const int lo = std::min({c(t.s[0]), c(t.s[1]), c(t.s[2])}), hi = std::max({c(t.s[0]), c(t.s[1]), c(t.s[2])});
    if (hi > lo)
      for (Point& p : t.s)
        if (c(p) == hi) --c(p);
    const int limit = axis == 0 ? tex->w : tex->h;
    for (Point& p : t.s)
      if (c(p) < 0 || c(p) >= limit) return false;
  }
  return true;
}

// One triangle, rasterised the way SDL's software renderer does (barycentric weights in half
// pixels tested at pixel centres, the top-left rule, nearest texels at weights / area). With
// `cover` (a count for each pixel of `dst`), the texels are written as they are, not blended.
void Triangle(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* tex, const Tri& t, Rgba8 colour, bool dstAlpha,
              std::uint8_t* cover = nullptr) {
  const Point &d0 = t.d[0], &d1 = t.d[1], &d2 = t.d[2], &s0 = t.s[0], &s1 = t.s[1], &s2 = t.s[2];
  int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const int minx = std::min({d0.x, d1.x, d2.x}), maxx = std::max({d0.x, d1.x, d2.x});
  const int miny = std::min({d0.y, d1.y, d2.y}), maxy = std::max({d0.y, d1.y, d2.y});
  const SDL_Rect box{minx >> kFpBits, miny >> kFpBits, (maxx - minx) >> kFpBits, (maxy - miny) >> kFpBits};
  const SDL_Rect r = Visible(dst, clip, box);
  if (r.w <= 0 || r.h <= 0) return;
  const bool clockwise = area > 0;
  area = std::abs(area);
  int d2d1y = (d1.y - d2.y) << kFpBits, d0d2y = (d2.y - d0.y) << kFpBits, d1d0y = (d0.y - d1.y) << kFpBits;
  int d1d2x = (d2.x - d1.x) << kFpBits, d2d0x = (d0.x - d2.x) << kFpBits, d0d1x = (d1.x - d0.x) << kFpBits;
  const int px = (r.x << kFpBits) + (1 << kFpBits) / 2, py = (r.y << kFpBits) + (1 << kFpBits) / 2;
  int w0row = Cross(d1, d2, px, py), w1row = Cross(d2, d0, px, py), w2row = Cross(d0, d1, px, py);
  if (!clockwise) {
    d2d1y = -d2d1y;
    d0d2y = -d0d2y;
    d1d0y = -d1d0y;
    d1d2x = -d1d2x;
    d2d0x = -d2d0x;
    d0d1x = -d0d1x;
    w0row = -w0row;
    w1row = -w1row;
    w2row = -w2row;
  }
  const int bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
  const int bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
  const int bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
  const std::int64_t s20x = s0.x - s2.x, s21x = s1.x - s2.x, s20y = s0.y - s2.y, s21y = s1.y - s2.y;
  const std::int64_t baseX = static_cast<std::int64_t>(s2.x) * area, baseY = static_cast<std::int64_t>(s2.y) * area;
  // The texture coordinate numerators grow by these from one pixel to the next.
  Stepper stepX, stepY;
  stepX.Set(d2d1y * s20x + d0d2y * s21x, area);
  stepY.Set(d2d1y * s20y + d0d2y * s21y, area);
  const auto* texRows = static_cast<const std::uint32_t*>(tex->pixels);
  const std::int64_t texPitch = tex->pitch / 4;
  for (int y = 0; y < r.h; ++y) {
    std::uint32_t* out = Row(dst, r.y + y) + r.x;
    // The pixels of the row where all three weights pass: each weight is linear along the row.
    std::int64_t x0 = 0, x1 = r.w - 1;
    for (auto [w, dw, bias] : {std::array<int, 3>{w0row, d2d1y, bias0}, std::array<int, 3>{w1row, d0d2y, bias1},
                               std::array<int, 3>{w2row, d1d0y, bias2}}) {
      const std::int64_t need = -static_cast<std::int64_t>(bias) - w;  // w + x * dw >= need
      if (dw > 0)
        x0 = std::max(x0, CeilDiv(need, dw));
      else if (dw < 0)
        x1 = std::min(x1, FloorDiv(-need, -static_cast<std::int64_t>(dw)));
      else if (need > 0)
        x1 = -1;
    }
    if (x0 <= x1) {
      const std::int64_t w0 = w0row + x0 * d2d1y, w1 = w1row + x0 * d0d2y;
      Stepper u, v;
      u.Set(w0 * s20x + w1 * s21x + baseX, area);
      v.Set(w0 * s20y + w1 * s21y + baseY, area);
      // The row's texels are gathered a run at a time and blended together.
      std::uint32_t texels[64];
      for (std::int64_t x = x0; x <= x1;) {
        const int n = static_cast<int>(std::min<std::int64_t>(x1 - x + 1, 64));
        for (int k = 0; k < n; ++k) {
          texels[k] = texRows[v.q * texPitch + u.q];
          u.Step(stepX, area);
          v.Step(stepY, area);
        }
        if (cover == nullptr) {
          BlendRow(out + x, texels, n, colour, dstAlpha);
        } else {
          std::copy_n(texels, n, out + x);
          for (int k = 0; k < n; ++k) ++cover[(r.y + y) * dst->w + r.x + x + k];
        }
        x += n;
      }
    }
    w0row += d1d2x;
    w1row += d2d0x;
    w2row += d0d1x;
  }
}

// Whether two triangles in a row (as SDL walks them) could make an upright rectangle.
bool RectanglePair(std::span<const Vertex> v, const int* a, const int* b) {
  float xs[2], ys[2];
  int nx = 0, ny = 0;
  for (const int* t : {a, b})
    for (int i = 0; i < 3; ++i) {
      const Vertex& p = v[static_cast<std::size_t>(t[i])];
      if (std::find(xs, xs + nx, p.x) == xs + nx) {
        if (nx == 2) return false;
        xs[nx++] = p.x;
      }
      if (std::find(ys, ys + ny, p.y) == ys + ny) {
        if (ny == 2) return false;
        ys[ny++] = p.y;
      }
    }
  return true;
}

}  // namespace

bool CanDrawInto(const SDL_Surface* dst) {
  return dst != nullptr && dst->pixels != nullptr &&
         (dst->format->format == SDL_PIXELFORMAT_ARGB8888 || dst->format->format == SDL_PIXELFORMAT_RGB888);
}

bool CanReadFrom(const SDL_Surface* src) {
  return src != nullptr && src->pixels != nullptr && src->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void BlendCopy(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* pixels, const SDL_Rect& src, int x, int y,
               Rgba8 mod) {
  const SDL_Rect r = Visible(dst, clip, SDL_Rect{x, y, src.w, src.h});
  if (r.w <= 0 || r.h <= 0) return;
  const bool dstAlpha = HasAlpha(dst);
  const bool untinted = mod == Rgba8{255, 255, 255, 255};
  for (int row = 0; row < r.h; ++row) {
    std::uint32_t* out = Row(dst, r.y + row) + r.x;
    const std::uint32_t* in = Row(pixels, src.y + (r.y - y) + row) + src.x + (r.x - x);
    if (untinted) {
      int i = 0;
#if defined(__SSE2__)
      i = BlitRow(out, in, r.w);
#endif
      for (; i < r.w; ++i) BlitPixel(out + i, in[i]);
    } else {
      BlendRow(out, in, r.w, mod, dstAlpha);
    }
  }
}

bool UntintedCopiesMatchSdl() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool mmx = SDL_HasMMX() == SDL_TRUE;
  return mmx;
#else
  return false;
#endif
}

void BlendFill(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Rect& rect, Rgba8 colour) {
  const SDL_Rect r = Visible(dst, clip, rect);
  if (r.w <= 0 || r.h <= 0 || colour.a == 0) return;
  const bool dstAlpha = HasAlpha(dst);
  if (colour.a == 255) {
    const std::uint32_t p =
        (dstAlpha ? 0xFF000000u : 0u) | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    for (int row = 0; row < r.h; ++row) std::fill_n(Row(dst, r.y + row) + r.x, r.w, p);
    return;
  }
  // The colour premultiplied once; each pixel then adds (255 - a) * d / 255 per channel.
  const std::uint32_t a = colour.a, inv = 255 - a;
  const std::uint32_t pr = colour.r * a / 255, pg = colour.g * a / 255, pb = colour.b * a / 255;
#if defined(__SSE2__)
  const auto pa = static_cast<short>(dstAlpha ? a : 0);
  const __m128i pre = _mm_set_epi16(pa, static_cast<short>(pr), static_cast<short>(pg), static_cast<short>(pb), pa,
                                    static_cast<short>(pr), static_cast<short>(pg), static_cast<short>(pb));
  const __m128i inv16 = _mm_set1_epi16(static_cast<short>(inv));
  const __m128i keep = _mm_set1_epi32(dstAlpha ? -1 : 0x00FFFFFF);
#endif
  for (int row = 0; row < r.h; ++row) {
    std::uint32_t* out = Row(dst, r.y + row) + r.x;
    int i = 0;
#if defined(__SSE2__)
    i = FillRow(out, r.w, pre, inv16, keep);
#endif
    for (; i < r.w; ++i) {
      const std::uint32_t d = out[i];
      const std::uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
      const std::uint32_t outA = dstAlpha ? (a + inv * (d >> 24) / 255) << 24 : 0;
      out[i] = outA | ((pr + inv * dr / 255) << 16) | ((pg + inv * dg / 255) << 8) | (pb + inv * db / 255);
    }
  }
}

bool PrepareTriangles(const SDL_Surface* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      std::vector<Tri>& tris) {
  const std::size_t count = indices.size() / 3 * 3;
  for (std::size_t i = 3; i + 3 <= count; i += 3)
    if (RectanglePair(vertices, &indices[i - 3], &indices[i])) return false;
  // Positions truncated to whole pixels, texture coordinates to whole texels, as SDL queues them.
  tris.assign(count / 3, Tri{});
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& p = vertices[static_cast<std::size_t>(indices[i])];
    // SDL refuses a mesh with a texture coordinate outside 0..1 (it draws nothing of it).
    if (!(std::fabs(p.x) < 1e6f) || !(std::fabs(p.y) < 1e6f) || !(p.u >= 0.0f && p.u <= 1.0f) ||
        !(p.v >= 0.0f && p.v <= 1.0f))
      return false;
    Tri& t = tris[i / 3];
    t.d[i % 3] = Point{static_cast<int>(p.x) * (1 << kFpBits), static_cast<int>(p.y) * (1 << kFpBits)};
    t.s[i % 3] = Point{static_cast<int>(p.u * static_cast<float>(texture->w)),
                       static_cast<int>(p.v * static_cast<float>(texture->h))};
  }
  for (Tri& t : tris)
    if (!FitTexels(t, texture)) return false;
  return true;
}

void DrawTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* texture, const std::vector<Tri>& tris,
                   Rgba8 colour) {
  for (const Tri& t : tris) Triangle(dst, clip, texture, t, colour, HasAlpha(dst));
}

bool BlendTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* texture,
                    std::span<const Vertex> vertices, std::span<const int> indices, Rgba8 colour) {
  std::vector<Tri> tris;
  if (!PrepareTriangles(texture, vertices, indices, tris)) return false;
  DrawTriangles(dst, clip, texture, tris, colour);
  return true;
}

SDL_Rect TrianglesBox(const std::vector<Tri>& tris) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i < tris.size(); ++i)
    for (const Point& p : tris[i].d) {
      const bool first = i == 0 && &p == tris[i].d;
      x0 = first ? p.x : std::min(x0, p.x), y0 = first ? p.y : std::min(y0, p.y);
      x1 = first ? p.x : std::max(x1, p.x), y1 = first ? p.y : std::max(y1, p.y);
    }
  return SDL_Rect{x0 >> kFpBits, y0 >> kFpBits, (x1 >> kFpBits) - (x0 >> kFpBits) + 1,
                  (y1 >> kFpBits) - (y0 >> kFpBits) + 1};
}

bool PictureOfTriangles(SDL_Surface* picture, const SDL_Surface* texture, const std::vector<Tri>& tris) {
  std::vector<std::uint8_t> cover(static_cast<std::size_t>(picture->w) * static_cast<std::size_t>(picture->h));
  const SDL_Rect all{0, 0, picture->w, picture->h};
  for (const Tri& t : tris) Triangle(picture, all, texture, t, {}, true, cover.data());
  return std::all_of(cover.begin(), cover.end(), [](std::uint8_t n) { return n <= 1; });
}

void BlendPicture(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* picture, int x, int y, Rgba8 colour) {
  const SDL_Rect r = Visible(dst, clip, SDL_Rect{x, y, picture->w, picture->h});
  for (int row = 0; row < r.h; ++row)
    BlendRow(Row(dst, r.y + row) + r.x, Row(picture, r.y - y + row) + (r.x - x), r.w, colour, HasAlpha(dst));
}

}  // namespace platform::render::soft
