#pragma once
// The renderer interface the scene draws through. Backends: the SDL window, the software
// surface (screenshots) and the null backend (tests; records what was drawn).
//
// All coordinates here are output pixels with the origin at the top-left corner and Y growing
// downwards (the scene converts from its Y-up canvas units).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/TextMeasurer.h"

namespace platform::render {

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner, size
  constexpr bool operator==(const PixelRect&) const = default;
};

// One vertex of a geometry draw: position in pixels, colour, texture coordinate (0..1 across
// the sprite's full image; ignored without a sprite).
struct Vertex {
  float x = 0, y = 0;
  Rgba8 color;
  float u = 0, v = 0;
};

// A loaded sprite. The backend owns it for its lifetime (cached by path).
struct Sprite {
  std::string path;
  int width = 0;
  int height = 0;
  // 9-slice borders in sprite pixels (0 = not sliced on that side).
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  // Every pixel is opaque (set by backends that know; false when unknown).
  bool opaque = false;
  // A part in which every pixel is opaque (sprite pixels, Y down; empty when unknown): what a
  // draw shows of it covers what lies below.
  int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;
  void* handle = nullptr;  // backend data (texture)
};

class Renderer {
 public:
  Renderer();
  // No longer the current renderer once gone.
  virtual ~Renderer();

  // Unique for the process: a new renderer at the address of an old one is told apart.
  std::uint64_t Serial() const { return serial_; }

  // Output size in pixels.
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  virtual void BeginFrame(Rgba8 clear) = 0;
  // Shows the frame (window) or finishes it (surface).
  virtual void EndFrame() = 0;

  // Restricts drawing to `clip` (nullptr: no clip). Set by the scene for scroll viewports.
  virtual void SetClip(const PixelRect* clip) = 0;

  // A solid rectangle.
  virtual void FillRect(const PixelRect& dst, Rgba8 color) = 0;

  // The sprite at a resource path ("bg/bg001", "cai/cai/<icon>"), or nullptr when it does not
  // exist. Cached: the same pointer for the same path, until a backend lets a large sprite that
  // has not been drawn for a while go (at the end of a frame); ask again in each frame.
  virtual const Sprite* GetSprite(const std::string& path) = 0;

  // Part of a sprite (src in sprite pixels, Y down) stretched into dst, tinted.
  virtual void DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) = 0;

  // Triangles given by index triples into `vertices`; textured by `sprite` when not null.
  virtual void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) = 0;

  // Text metrics for layout and drawing, in the units of the font size passed.
  virtual text::TextMeasurer& Measurer() = 0;

  // One single-line run of UTF-8 text (no tags, no line breaks) with its top-left corner at
  // (x, yTop), at `fontSizePx` pixels.
  virtual void DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) = 0;

  // Writes the last finished frame as a PNG. Backends that cannot return false.
  virtual bool SavePng(const std::string& /*path*/) { return false; }

  // The pixels DrawText would cover for the same arguments. By default the measured width and
  // line height with a pixel of margin around them.
  virtual PixelRect TextBounds(std::string_view utf8, float fontSizePx, float x, float yTop);

  // ---- partial frames ----
  // True when the output keeps what was drawn until it is drawn over (software surfaces, the
  // software window): the scene then redraws only the areas that changed. Otherwise every
  // frame is drawn whole.
  virtual bool KeepsFrame() const { return false; }
  // Frames finished so far (EndFrame calls), for telling whether someone else drew.
  virtual std::int64_t FrameCount() const { return 0; }
  // Starts a frame that redraws only the areas given to BeginArea; the rest of the output keeps
  // the last frame. Only for renderers that keep their frame.
  virtual void BeginPartialFrame(Rgba8 clear) { BeginFrame(clear); }
  // Restricts the drawing that follows to `area` (whole output pixels), clears it, and adds it
  // to what EndFrame presents. Clips set later are intersected with it.
  virtual void BeginArea(const PixelRect& /*area*/) {}

 protected:
  // A scene that draws makes its renderer and the renderer's measurer current. Each backend
  // calls this from its destructor, while `own` (its measurer) still exists, so that neither
  // is left current after it is gone.
  void ClearCurrent(text::TextMeasurer& own);

 private:
  std::uint64_t serial_;
};

// The renderer that widgets ask for sprites outside drawing (native size). Defaults to none;
// a scene that draws installs its renderer.
Renderer* CurrentRenderer();
void SetCurrentRenderer(Renderer* renderer);

}  // namespace platform::render
