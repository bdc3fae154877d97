#pragma once
// Blending straight into a 32-bit software surface, pixel for pixel as SDL's software renderer
// blends (the same integer arithmetic: modulate, premultiply, then src + (255 - a) * dst / 255),
// but without its per-pixel generic paths: transparent source pixels are skipped, and a
// triangle's texture coordinates step along each row instead of being divided out per pixel.
// The software backend draws copies, blended fills and textured triangles through these; the
// results are the same pixels SDL would write.
#include <SDL_rect.h>

#include <span>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace platform::render::soft {

// Whether `dst` is a surface these functions draw into (ARGB8888 or XRGB8888) and `src` one they
// read from (ARGB8888).
bool CanDrawInto(const SDL_Surface* dst);
bool CanReadFrom(const SDL_Surface* src);

// Copies `src` (part of `pixels`) at (x, y) of `dst`, each pixel modulated by `mod` and blended,
// inside `clip`. An untinted copy (`mod` white) blends with the arithmetic of SDL's own alpha
// blitter, which rounds differently from its modulated one.
void BlendCopy(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* pixels, const SDL_Rect& src, int x, int y,
               Rgba8 mod);

// Whether SDL's untinted alpha blitter is the one BlendCopy's untinted arithmetic follows (its
// MMX blitter, taken on x86 processors); elsewhere untinted copies are left to SDL.
bool UntintedCopiesMatchSdl();

// Fills `rect` of `dst` with `colour` blended over it, inside `clip`, as SDL's blended fill does.
void BlendFill(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Rect& rect, Rgba8 colour);

// Textured triangles (index triples into `vertices`, each vertex's colour `colour`), blended
// inside `clip`; the texture coordinates run 0..1 across `texture`. False (nothing drawn) when
// two triangles in a row make an upright rectangle (SDL draws those as a copy, not as
// triangles) or a texture coordinate lies outside 0..1 (SDL refuses the mesh).
bool BlendTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* texture,
                    std::span<const Vertex> vertices, std::span<const int> indices, Rgba8 colour);

// The same in steps: the triangles as they are rasterised (positions in half pixels, texels),
// made once (false where BlendTriangles refuses) and drawn.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Tri {
  Point d[3];
  Point s[3];
  bool operator==(const Tri&) const = default;
};
bool PrepareTriangles(const SDL_Surface* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      std::vector<Tri>& tris);
void DrawTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* texture, const std::vector<Tri>& tris,
                   Rgba8 colour);
// The whole pixels triangles may cover.
SDL_Rect TrianglesBox(const std::vector<Tri>& tris);
// Writes into `picture` (ARGB8888, transparent) the texels the triangles put at its pixels, not
// blended; false when one pixel is drawn twice (the picture then does not blend as they do).
bool PictureOfTriangles(SDL_Surface* picture, const SDL_Surface* texture, const std::vector<Tri>& tris);
// Blends such a picture at (x, y) as its triangles blend in `colour`.
void BlendPicture(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* picture, int x, int y, Rgba8 colour);

}  // namespace platform::render::soft
