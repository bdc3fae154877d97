#pragma once
// A small anti-aliased drawing surface for generated art: shapes are filled by their signed
// distance, so edges come out smooth at any size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct RGBA {
  float r = 1, g = 1, b = 1, a = 1;
};
RGBA Hex(uint32_t rgb, float alpha = 1.0f);
RGBA Mix(RGBA a, RGBA b, float t);
RGBA Lighten(RGBA c, float t);  // towards white
RGBA Darken(RGBA c, float t);   // towards black
// Hue 0..360, saturation and value 0..1.
RGBA Hsv(float h, float s, float v, float alpha = 1.0f);

struct P {
  float x, y;
};

// Colour of a filled shape at a pixel: a plain colour or a gradient.
using Paint = std::function<RGBA(float x, float y)>;
Paint Solid(RGBA c);
Paint Vertical(float y0, RGBA top, float y1, RGBA bottom);
Paint Radial(float cx, float cy, float r, RGBA inner, RGBA outer);

class Canvas {
 public:
  Canvas(int w, int h);
  int W() const { return w_; }
  int H() const { return h_; }

  // Blends `c` over pixel (x, y) with the given coverage (source over).
  void Blend(int x, int y, RGBA c, float coverage);
  void Clear(RGBA c);

  // Fills where sdf(x, y) < 0 within the box; the edge is anti-aliased over one pixel.
  void FillSdf(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
               const Paint& paint);

  void RoundRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint);
  void RoundRectOutline(float x0, float y0, float x1, float y1, float radius, float width, const Paint& paint);
  void Circle(float cx, float cy, float r, const Paint& paint);
  void Ring(float cx, float cy, float r, float width, const Paint& paint);
  void Polygon(const std::vector<P>& pts, const Paint& paint);
  void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint);
  // A soft shadow under a rounded box.
  void Shadow(float x0, float y0, float x1, float y1, float radius, float blur, RGBA c);

  // Draws UTF-8 text centred on (cx, cy) with the given pixel size; a shadow when shadowA > 0.
  void Text(const std::string& utf8, float cx, float cy, int size, RGBA c, bool bold = true, float shadowA = 0.0f);

  // Draws one colour emoji (a single code point) centred on (cx, cy), `height` pixels tall
  // (the font's one bitmap strike is scaled down by area averaging). `recolour`, when given,
  // maps each source colour first (a darker egg, a green pod). Exits when the font lacks it.
  void Emoji(char32_t cp, float cx, float cy, float height, const std::function<RGBA(RGBA)>& recolour = nullptr,
             float alpha = 1.0f);

  bool SavePng(const std::string& file) const;

  static void SetFont(const std::string& path);
  static void SetEmojiFont(const std::string& path);

 private:
  int w_, h_;
  std::vector<float> px_;  // non-premultiplied RGBA floats
};

// Signed distance helpers.
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r);
float SdSegment(float x, float y, P a, P b);
float SdPolygon(float x, float y, const std::vector<P>& pts);

}  // namespace assetgen
