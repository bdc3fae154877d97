/*
 * Rasterises shapes, text and emoji into a float RGBA buffer and writes that buffer out as a PNG.
 * The outlined shapes each build a signed distance function and pass it to FillSdf, which turns
 * distance into pixel coverage; Shadow, Text and Emoji work out their own coverage, and both
 * routes end in Blend. The font paths and opened fonts are globals shared by every canvas, so
 * SDL_ttf must be initialised and SetFont or SetEmojiFont called before the first text or emoji is
 * drawn.
 */
#include "tools/assetgen/Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace assetgen {

namespace {
std::string g_fontPath;
std::string g_emojiPath;
TTF_Font* g_emoji = nullptr;
// Opened fonts, kept for the life of the process. Calling SetFont later does not affect a size and
// weight already held here.
std::map<std::pair<int, bool>, TTF_Font*> g_fonts;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Ends the program when the font cannot be opened, so callers may use the result without a null
// check.
TTF_Font* Font(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(g_fontPath.c_str(), size, 0);
  if (f == nullptr) {
    std::fprintf(stderr, "assetgen: cannot open font %s: %s\n", g_fontPath.c_str(), TTF_GetError());
    std::exit(1);
  }
  // The style belongs to the font handle, which is why bold is part of the cache key: sharing one
  // handle would make regular text bold too.
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  g_fonts[key] = f;
  return f;
}
}  // namespace

// 0xd22a16 gives r = 210/255 = 0.82, g = 42/255 = 0.16 and b = 22/255 = 0.09.
RGBA Hex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}
// Alpha is interpolated too, and t is not clamped here, so a t outside 0..1 extrapolates.
RGBA Mix(RGBA a, RGBA b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// White is given the alpha of c, so the mix leaves the alpha as it was.
RGBA Lighten(RGBA c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
RGBA Darken(RGBA c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }
RGBA Hsv(float h, float s, float v, float alpha) {
  // The second fmod wraps negative hues: -30 becomes 330, then 5.5, which is sector 5 (the default
  // case) with f = 0.5.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const int i = static_cast<int>(h);
  const float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

Paint Solid(RGBA c) {
  return [c](float, float) { return c; };
}
Paint Vertical(float y0, RGBA top, float y1, RGBA bottom) {
  // The divisor is at least one pixel, so a gradient of no height does not divide by zero.
  return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / std::max(1.0f, y1 - y0))); };
}
Paint Radial(float cx, float cy, float r, RGBA inner, RGBA outer) {
  return [=](float x, float y) { return Mix(inner, outer, Clamp01(std::hypot(x - cx, y - cy) / r)); };
}

// Negative inside, zero on the edge. Shrinks the box by r, measures the distance to that and takes
// r off again, which rounds the corners. With hw = hh = 10 and r = 4, a point 13 right of the
// centre has qx = 7 and qy = -6, giving 7 - 4 = 3. A radius above the smaller half extent is
// capped, giving a pill.
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  r = std::min(r, std::min(hw, hh));
  const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdSegment(float x, float y, P a, P b) {
  const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  // h is the nearest point along the segment, held between its ends. The floor on the divisor lets
  // a segment of no length act as a point.
  const float h = Clamp01((px * bx + py * by) / std::max(1e-6f, bx * bx + by * by));
  return std::hypot(px - bx * h, py - by * h);
}

// Takes the distance to the nearest edge and signs it by the even-odd rule, so areas a
// self-crossing outline covers twice count as outside. An empty list returns 1e9, far outside.
float SdPolygon(float x, float y, const std::vector<P>& v) {
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SdSegment(x, y, v[j], v[i]));
    // Counts edges crossed by a ray going right from the point. The first test passes only when
    // the two ends differ in y, so the division after it cannot be by zero.
    if (((v[i].y > y) != (v[j].y > y)) && (x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)) {
      inside = !inside;
    }
  }
  return inside ? -d : d;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

void Canvas::SetFont(const std::string& path) { g_fontPath = path; }

void Canvas::Clear(RGBA c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r;
    px_[i + 1] = c.g;
    px_[i + 2] = c.b;
    px_[i + 3] = c.a;
  }
}

// Pixels off the canvas are ignored, so shapes may overhang its edges.
void Canvas::Blend(int x, int y, RGBA c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float sa = Clamp01(c.a * coverage);
  if (sa <= 0) return;
  float* d = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  const float da = d[3];
  const float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  for (int k = 0; k < 3; ++k) {
    const float s = k == 0 ? c.r : (k == 1 ? c.g : c.b);
    // Stored colours are not premultiplied, so each is weighted by its alpha and the sum divided
    // by the new alpha. White at half coverage over opaque black gives 0.5; over an empty pixel it
    // stays full white with alpha 0.5.
    d[k] = (s * sa + d[k] * da * (1 - sa)) / oa;
  }
  d[3] = oa;
}

void Canvas::FillSdf(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
                     const Paint& paint) {
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
  // the outline.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      // Measured at the pixel centre: a distance of -0.5 or less is full coverage, 0 is half and
      // 0.5 is none. The distance must therefore be in pixels, or the edge turns out too sharp or
      // too blurred.
      const float cov = Clamp01(0.5f - sdf(fx, fy));
      if (cov > 0) Blend(x, y, paint(fx, fy), cov);
    }
  }
}

void Canvas::RoundRect(float x0, float y0, float x1, float y1, float r, const Paint& paint) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  FillSdf(
      x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, r); }, paint);
}

void Canvas::RoundRectOutline(float x0, float y0, float x1, float y1, float r, float width, const Paint& paint) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  FillSdf(
      x0, y0, x1, y1,
      [=](float x, float y) {
        const float d = SdRoundBox(x, y, cx, cy, hw, hh, r);
        // Keeps points inside the box but no deeper than width, so the stroke lies wholly within
        // the outline. With width 2, d = -1 gives -1 (drawn) and d = -3 gives 1 (not drawn).
        return std::max(d, -d - width);
      },
      paint);
}

void Canvas::Circle(float cx, float cy, float r, const Paint& paint) {
  FillSdf(
      cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, paint);
}

void Canvas::Ring(float cx, float cy, float r, float width, const Paint& paint) {
  // r is the outer radius: r = 63 and width = 12 fill the band from 51 to 63.
  FillSdf(
      cx - r, cy - r, cx + r, cy + r,
      [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - (r - width / 2)) - width / 2; }, paint);
}

void Canvas::Polygon(const std::vector<P>& pts, const Paint& paint) {
  // The bounds start inside out, so an empty list leaves an empty box and draws nothing.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const P& p : pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  FillSdf(
      x0, y0, x1, y1, [&pts](float x, float y) { return SdPolygon(x, y, pts); }, paint);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
  // The distance is taken to the segment itself, so the ends are round and reach half the width
  // past each end point.
  const float h = width / 2;
  FillSdf(
      std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
      [=](float x, float y) {
        return SdSegment(x, y, {x0, y0}, {x1, y1}) - h;
      },
      paint);
}

void Canvas::Shadow(float x0, float y0, float x1, float y1, float r, float blur, RGBA c) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  const int ix0 = std::max(0, static_cast<int>(x0 - blur)), iy0 = std::max(0, static_cast<int>(y0 - blur));
  const int ix1 = std::min(w_ - 1, static_cast<int>(x1 + blur)), iy1 = std::min(h_ - 1, static_cast<int>(y1 + blur));
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      const float d = SdRoundBox(x + 0.5f, y + 0.5f, cx, cy, hw, hh, r);
      // Equals 0.5 - d / blur, so the fade is centred on the box edge: with blur 10 it is full 5
      // pixels inside, half on the edge and gone 5 pixels outside. blur must be above zero.
      const float t = Clamp01(1.0f - (d + blur * 0.5f) / blur);
      if (t > 0) Blend(x, y, c, t * t * (3 - 2 * t));
    }
  }
}

void Canvas::Text(const std::string& utf8, float cx, float cy, int size, RGBA c, bool bold, float shadowA) {
  TTF_Font* f = Font(size, bold);
  // Rendered white because only the alpha is read below; the colour comes from c.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (s == nullptr) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  // Centre on the ink box rather than the line box, so characters sit in the middle.
  int minY = rgba->h, maxY = -1;
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      // Faint edge pixels are left out of the measurement, though they are still drawn.
      if (px[y * rgba->pitch + x * 4 + 3] > 16) {
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // No ink found, as with a string of spaces: fall back to the full height.
  if (maxY < 0) {
    minY = 0;
    maxY = rgba->h - 1;
  }
  const int ox = static_cast<int>(std::lround(cx - rgba->w / 2.0f));
  // Ink in rows 10 to 29 has its middle at 20, so cy = 64 puts the top at 44. Only the vertical
  // placing uses the ink; the horizontal one uses the full rendered width.
  const int oy = static_cast<int>(std::lround(cy - (minY + maxY + 1) / 2.0f));
  auto draw = [&](int dx, int dy, RGBA col) {
    for (int y = 0; y < rgba->h; ++y) {
      for (int x = 0; x < rgba->w; ++x) {
        const float a = px[y * rgba->pitch + x * 4 + 3] / 255.0f;
        if (a > 0) Blend(ox + x + dx, oy + y + dy, col, a);
      }
    }
  };
  if (shadowA > 0) {
    // The offset grows with the text: 1 pixel at size 40, 3 at size 72. The shadow goes down first
    // so that the text covers it.
    const int off = std::max(1, size / 24);
    draw(off, off, {0, 0, 0, shadowA});
  }
  draw(0, 0, c);
  SDL_FreeSurface(rgba);
}

void Canvas::Emoji(char32_t cp, float cx, float cy, float height, const std::function<RGBA(RGBA)>& recolour,
                   float alpha) {
  // Opened on first use and then kept, so a later SetEmojiFont has no effect.
  if (g_emoji == nullptr) g_emoji = TTF_OpenFont(g_emojiPath.c_str(), 109);  // the size only picks the strike
  if (g_emoji == nullptr || TTF_GlyphIsProvided32(g_emoji, static_cast<Uint32>(cp)) == 0) {
    std::fprintf(stderr, "assetgen: no emoji U+%04X in %s\n", static_cast<unsigned>(cp), g_emojiPath.c_str());
    std::exit(1);
  }
  SDL_Surface* s = TTF_RenderGlyph32_Blended(g_emoji, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  SDL_Surface* rgba = s != nullptr ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (s != nullptr) SDL_FreeSurface(s);
  if (rgba == nullptr) return;
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  const float scale = height / rgba->h;  // source pixels per destination pixel: 1 / scale
  const float w = rgba->w * scale;
  const float left = cx - w / 2, top = cy - height / 2;
  const int x0 = std::max(0, static_cast<int>(std::floor(left))),
            x1 = std::min(w_, static_cast<int>(std::ceil(left + w)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top))),
            y1 = std::min(h_, static_cast<int>(std::ceil(top + height)));
  for (int y = y0; y < y1; ++y) {
    const int sy0 = std::max(0, static_cast<int>((y - top) / scale));
    // At least one source row is read even when the emoji is enlarged and a destination pixel
    // spans less than one.
    const int sy1 = std::min(rgba->h, std::max(sy0 + 1, static_cast<int>((y + 1 - top) / scale)));
    for (int x = x0; x < x1; ++x) {
      const int sx0 = std::max(0, static_cast<int>((x - left) / scale));
      const int sx1 = std::min(rgba->w, std::max(sx0 + 1, static_cast<int>((x + 1 - left) / scale)));
      // Rounding can start a block past the last source pixel; it would hold no pixels to average.
      if (sx0 >= rgba->w || sy0 >= rgba->h) continue;
      float r = 0, g = 0, b = 0, a = 0;
      for (int yy = sy0; yy < sy1; ++yy) {
        for (int xx = sx0; xx < sx1; ++xx) {
          const uint8_t* p = px + yy * rgba->pitch + xx * 4;
          const float pa = p[3] / 255.0f;
          // Colours are weighted by alpha so that transparent source pixels do not tint the edges;
          // dividing by a below undoes the weighting.
          r += p[0] / 255.0f * pa;
          g += p[1] / 255.0f * pa;
          b += p[2] / 255.0f * pa;
          a += pa;
        }
      }
      if (a <= 0) continue;
      RGBA c{r / a, g / a, b / a, 1};
      if (recolour) c = recolour(c);
      // The coverage is the mean alpha of the block: 8 opaque pixels in a 4 by 4 block give 0.5,
      // times alpha.
      Blend(x, y, c, alpha * a / static_cast<float>((sy1 - sy0) * (sx1 - sx0)));
    }
  }
  SDL_FreeSurface(rgba);
}

void Canvas::SetEmojiFont(const std::string& path) { g_emojiPath = path; }

bool Canvas::SavePng(const std::string& file) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  auto* out = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      // Rows are stepped by pitch because a surface row may be padded beyond its pixels.
      uint8_t* o = out + y * s->pitch + x * 4;
      // Clamped first, as colours above 1 can reach the buffer and would wrap round in a byte.
      for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(std::lround(Clamp01(p[k]) * 255));
      if (o[3] == 0) o[0] = o[1] = o[2] = 0;  // clean transparent pixels compress better
    }
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace assetgen
