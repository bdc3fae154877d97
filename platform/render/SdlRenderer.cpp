#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/render/SoftBlend.h"
#include "platform/res/ImageLibrary.h"
#include "platform/res/Resources.h"
#include "platform/sys/Log.h"

namespace platform::render {
namespace {

bool Integral(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Whether a rectangle's numbers convert to int as SDL converts them (far-off ones are left to SDL).
bool WholePixelsFit(float x, float y, float w, float h) {
  constexpr float kFar = 1e7f;
  return std::fabs(x) < kFar && std::fabs(y) < kFar && std::fabs(w) < kFar && std::fabs(h) < kFar;
}

uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Whether `cover` holds the whole of x, y, w, h.
bool Covers(const PixelRect& cover, float x, float y, float w, float h) {
  return cover.x <= x && cover.y <= y && cover.x + cover.w >= x + w && cover.y + cover.h >= y + h;
}

// How SDL draws `t` from now on: blended or copied, tinted.
void Modulate(SDL_Texture* t, bool blend, Rgba8 tint) {
  SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
}

}  // namespace

// ---------------------------------------------------------------- allocation

namespace {
constexpr std::size_t kMapAtOnceBytes = 1u << 20;

void* MallocMappedAtOnce(std::size_t n) {
  void* p = std::malloc(n);
#ifdef MADV_POPULATE_WRITE
  if (p != nullptr && n >= kMapAtOnceBytes) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(p) + n) & ~(page - 1);
    // A kernel without it refuses: the pages then come one fault at a time, as without this.
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  }
#endif
  return p;
}
}  // namespace

void MapLargeSdlBlocksAtOnce() {
  SDL_SetMemoryFunctions(
      MallocMappedAtOnce, [](std::size_t n, std::size_t size) { return std::calloc(n, size); },
      [](void* p, std::size_t n) { return std::realloc(p, n); }, [](void* p) { std::free(p); });
}

// ---------------------------------------------------------------- shared drawing

SdlRenderer::SdlRenderer(std::shared_ptr<text::TtfFont> font) : font_(std::move(font)) {
  if (!font_) font_ = text::DefaultFont();
  // Linear filtering for scaled sprites; read when each texture is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderer::~SdlRenderer() {
  if (font_) ClearCurrent(*font_);
  Detach();
}

void SdlRenderer::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (renderer_ != nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    texts_ = std::make_unique<text::TextTextureCache>(renderer_, *font_);
    // A sprite made later may take the address of one that goes: what was kept of drawings that
    // name it goes, and what the area being drawn noted of it is drawn while it is still there.
    sprites_ = std::make_unique<SpriteTable>(renderer_, [this](const SpriteData& gone) {
      if (noting_) FinishNotedArea();
      kept_.Forget();
      pieces_.Drop(&gone);
      meshes_.Drop(&gone);
    });
  }
}

void SdlRenderer::Detach() {
  texts_.reset();
  pieces_.Clear();
  meshes_.Drop(nullptr);
  sprites_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

SDL_Point SdlRenderer::OutputSize() const {
  SDL_Point size{0, 0};
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void SdlRenderer::BeginFrame(Rgba8 clear) {
  if (renderer_ == nullptr) return;
  noting_ = false;
  noted_.Clear();
  areaOn_ = false;
  partial_ = false;
  areas_.clear();
  SetClip(nullptr);
  // Cleared by the first draw, unless that draw is opaque and covers the whole output (a
  // background picture): clearing 8 MB first would be wasted.
  pendingClear_ = true;
  clearColour_ = clear;
}

void SdlRenderer::BeginPartialFrame(Rgba8 clear) {
  if (renderer_ == nullptr) return;
  BeginFrame(clear);
  pendingClear_ = false;
  partial_ = true;
}

void SdlRenderer::BeginArea(const PixelRect& area) {
  if (renderer_ == nullptr || !partial_) return;
  if (noting_) FinishNotedArea();
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  const int x1 = std::min(OutputWidth(), static_cast<int>(std::ceil(area.x + area.w)));
  const int y1 = std::min(OutputHeight(), static_cast<int>(std::ceil(area.y + area.h)));
  area_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  areaOn_ = true;
  SetClip(nullptr);
  if (area_.w <= 0 || area_.h <= 0) {
    clipEmpty_ = true;
    return;
  }
  areas_.push_back(area_);
  pendingClear_ = true;
  noting_ = KeepsAreas();
  noted_.Clear();
}

void SdlRenderer::ClearIfPending(const PixelRect* opaqueCover) {
  if (!pendingClear_) return;
  pendingClear_ = false;
  if (areaOn_) {
    // Only the area is cleared, by an unblended fill (a clear ignores the clip).
    if (opaqueCover != nullptr && !maskOn_ &&
        Covers(*opaqueCover, static_cast<float>(area_.x), static_cast<float>(area_.y), static_cast<float>(area_.w),
               static_cast<float>(area_.h)))
      return;
    SDL_Rect saved = clip_;
    SDL_RenderSetClipRect(renderer_, &area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
    SDL_RenderFillRect(renderer_, &area_);
    SDL_RenderSetClipRect(renderer_, &saved);
    return;
  }
  if (opaqueCover != nullptr && !clipOn_ &&
      Covers(*opaqueCover, 0.0f, 0.0f, static_cast<float>(OutputWidth()), static_cast<float>(OutputHeight())))
    return;
  SDL_Rect saved = clip_;
  const bool wasOn = clipOn_;
  if (wasOn) SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
  SDL_RenderClear(renderer_);
  if (wasOn) SDL_RenderSetClipRect(renderer_, &saved);
}

void SdlRenderer::EndFrame() {
  if (renderer_ == nullptr) return;
  if (noting_) FinishNotedArea();
  ClearIfPending(nullptr);
  areaOn_ = false;
  SetClip(nullptr);
  partial_ ? PresentAreas(areas_) : Present();
  partial_ = false;
  areas_.clear();
  if (texts_) texts_->EndFrame();
  ++frames_;
  pieces_.EndFrame(frames_);
  meshes_.EndFrame(frames_);
  sprites_->EndFrame(frames_);
}

SDL_Surface* SdlRenderer::DirectTarget(SDL_Rect& clip) {
  SDL_Surface* target = TargetSurface();
  if (!soft::CanDrawInto(target)) return nullptr;
  SDL_RenderFlush(renderer_);
  clip = clipOn_ ? clip_ : SDL_Rect{0, 0, target->w, target->h};
  return target;
}

bool SdlRenderer::Culled(float x, float y, float w, float h) const {
  const SDL_Rect v = clipOn_ ? clip_ : SDL_Rect{0, 0, OutputWidth(), OutputHeight()};
  return x >= static_cast<float>(v.x + v.w) || y >= static_cast<float>(v.y + v.h) || x + w <= static_cast<float>(v.x) ||
         y + h <= static_cast<float>(v.y);
}

void SdlRenderer::SetClip(const PixelRect* clip) {
  if (renderer_ == nullptr) return;
  if (noting_)
    return noted_.Add(clip != nullptr ? NotedCalls::Kind::Clip : NotedCalls::Kind::NoClip, nullptr,
                      clip != nullptr ? *clip : PixelRect{}, {}, {});
  clipEmpty_ = false;
  clipOn_ = false;
  maskOn_ = clip != nullptr;
  if (clip == nullptr) {
    if (areaOn_) {
      SDL_RenderSetClipRect(renderer_, &area_);
      clipOn_ = true;
      clip_ = area_;
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    return;
  }
  // Whole pixels that the rectangle touches.
  const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->w)), y1 = static_cast<int>(std::ceil(clip->y + clip->h));
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  if (areaOn_ && !(clip->w > 0.0f && clip->h > 0.0f && x1 > x0 && y1 > y0 && SDL_IntersectRect(&r, &area_, &r)))
    r.w = 0;
  if (!(clip->w > 0.0f) || !(clip->h > 0.0f) || r.w <= 0 || r.h <= 0) {
    clipEmpty_ = true;  // nothing may be drawn until the clip changes
    return;
  }
  SDL_RenderSetClipRect(renderer_, &r);
  clipOn_ = true;
  clip_ = r;
}

void SdlRenderer::FillRect(const PixelRect& dst, Rgba8 color) {
  if (noting_) return noted_.Add(NotedCalls::Kind::Fill, nullptr, dst, {}, color);
  if (renderer_ == nullptr || clipEmpty_ || color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  if (Culled(dst.x, dst.y, dst.w, dst.h)) return;
  ClearIfPending(color.a == 255 ? &dst : nullptr);
  if (color.a < 255) {
    // SDL blends a fill pixel by pixel through a generic path; the direct blend writes the same
    // pixels. The software renderer truncates the rectangle to whole pixels, at least one wide.
    SDL_Rect clip;
    if (SDL_Surface* target = WholePixelsFit(dst.x, dst.y, dst.w, dst.h) ? DirectTarget(clip) : nullptr;
        target != nullptr) {
      const SDL_Rect r{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                       std::max(static_cast<int>(dst.h), 1)};
      soft::BlendFill(target, clip, r, color);
      return;
    }
  }
  // Opaque fills need no blending (much faster in software).
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderFillRectF(renderer_, &r);
}

bool SdlRenderer::CopyOpaque(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst) {
  // As DirectCopy: whole destination pixels, and a copy only when the sizes match.
  if (pixels == nullptr || static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > pixels->w || src.y + src.h > pixels->h) return false;
  SDL_Rect clip;
  SDL_Surface* target = DirectTarget(clip);
  if (target == nullptr) return false;
  // The renderer's own copy: a blit of the same ARGB8888 pixels, unblended and unmodulated,
  // inside the clip.
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceColorMod(pixels, 255, 255, 255);
  SDL_SetSurfaceAlphaMod(pixels, 255);
  SDL_Rect saved;
  SDL_GetClipRect(target, &saved);
  SDL_SetClipRect(target, &clip);
  SDL_Rect s = src, d{static_cast<int>(dst.x), static_cast<int>(dst.y), src.w, src.h};
  const bool copied = SDL_BlitSurface(pixels, &s, target, &d) == 0;
  SDL_SetClipRect(target, &saved);
  return copied;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) {
  if (noting_) {
    if (sprite.handle != nullptr) DataOf(sprite)->lastDrawn = frames_;
    return noted_.Add(NotedCalls::Kind::Sprite, &sprite, dst, src, tint);
  }
  if (renderer_ == nullptr || clipEmpty_ || sprite.handle == nullptr || tint.a == 0) return;
  SpriteData& info = *DataOf(sprite);
  info.lastDrawn = frames_;
  if (!(dst.w > 0.0f) || !(dst.h > 0.0f) || !(src.w > 0.0f) || !(src.h > 0.0f)) return;
  // Off-screen and clipped-out parts cost a scaled copy in software: skip them early.
  if (Culled(dst.x, dst.y, dst.w, dst.h)) return;
  // A part that lies in a plain-coloured centre is a fill of that colour.
  const SDL_Rect& ctr = info.centre;
  if (info.uniformCentre && src.x >= ctr.x - 1e-3f && src.y >= ctr.y - 1e-3f &&
      src.x + src.w <= ctr.x + ctr.w + 1e-3f && src.y + src.h <= ctr.y + ctr.h + 1e-3f) {
    const Rgba8 k = info.centreColour;
    FillRect(dst, {Mul(k.r, tint.r), Mul(k.g, tint.g), Mul(k.b, tint.b), Mul(k.a, tint.a)});
    return;
  }
  const bool opaqueDraw = info.opaque && tint.a == 255;
  ClearIfPending(opaqueDraw ? &dst : nullptr);
  if (Integral(src.x) && Integral(src.y) && Integral(src.w) && Integral(src.h)) {
    SDL_Rect s{static_cast<int>(std::round(src.x)), static_cast<int>(std::round(src.y)),
               static_cast<int>(std::round(src.w)), static_cast<int>(std::round(src.h))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    const int dw = static_cast<int>(std::lround(dst.w)), dh = static_cast<int>(std::lround(dst.h));
    if ((info.pixels != nullptr || info.letGo) && (dw != s.w || dh != s.h)) {
      // A sprite drawn from its mapping has no texture to stretch directly: its piece (cheaper
      // than the whole sprite's texture) is made at first sight where it comes out the same.
      const bool now = info.texture == nullptr && static_cast<int>(dst.w) == dw && static_cast<int>(dst.h) == dh;
      if (const ScaledPieces::Piece* piece = Piece(info, s, dw, dh, now); piece != nullptr) {
        d.w = static_cast<float>(dw);
        d.h = static_cast<float>(dh);
        if (!opaqueDraw && DirectCopy(piece->pixels, SDL_Rect{0, 0, dw, dh}, d, tint)) return;
        Modulate(piece->texture, !opaqueDraw, tint);
        SDL_RenderCopyF(renderer_, piece->texture, nullptr, &d);
        return;
      }
    }
    if (!sprites_->ReadAgain(info)) return;
    if (!opaqueDraw && DirectCopy(info.pixels, s, d, tint)) return;
    if (opaqueDraw && info.texture == nullptr && tint == Rgba8{255, 255, 255, 255} && CopyOpaque(info.pixels, s, d))
      return;
    SDL_Texture* t = sprites_->TextureOf(sprite);
    if (t == nullptr) return;
    Modulate(t, !opaqueDraw, tint);
    SDL_RenderCopyF(renderer_, t, &s, &d);
    return;
  }
  SDL_Texture* t = sprites_->TextureOf(sprite);
  if (t == nullptr) return;
  // A fractional source (a partly filled image): a textured quad keeps the exact cut.
  const float u0 = src.x / sprite.width, v0 = src.y / sprite.height;
  const float u1 = (src.x + src.w) / sprite.width, v1 = (src.y + src.h) / sprite.height;
  const SDL_Color c{255, 255, 255, 255};
  SDL_Vertex v[4] = {{{dst.x, dst.y}, c, {u0, v0}},
                     {{dst.x + dst.w, dst.y}, c, {u1, v0}},
                     {{dst.x + dst.w, dst.y + dst.h}, c, {u1, v1}},
                     {{dst.x, dst.y + dst.h}, c, {u0, v1}}};
  for (auto& vx : v) vx.color = SDL_Color{tint.r, tint.g, tint.b, tint.a};
  Modulate(t, true, {255, 255, 255, 255});
  const int idx[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

bool SdlRenderer::DirectCopy(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst, Rgba8 tint) {
  if (!soft::CanReadFrom(pixels) || (tint == Rgba8{255, 255, 255, 255} && !soft::UntintedCopiesMatchSdl()) ||
      !WholePixelsFit(dst.x, dst.y, dst.w, dst.h))
    return false;
  // The software renderer truncates the destination to whole pixels and copies at the same size
  // only when the sizes match.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
  SDL_Rect clip;
  SDL_Surface* target = DirectTarget(clip);
  if (target == nullptr) return false;
  soft::BlendCopy(target, clip, pixels, src, x, y, tint);
  return true;
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (noting_) {
    if (sprite != nullptr && sprite->handle != nullptr) DataOf(*sprite)->lastDrawn = frames_;
    return noted_.Add(NotedCalls::Kind::Geometry, sprite, {}, {}, {}, 0, vertices, indices);
  }
  if (renderer_ == nullptr || clipEmpty_ || vertices.empty() || indices.size() < 3) return;
  ClearIfPending(nullptr);
  const int n = static_cast<int>(vertices.size());
  for (int i : indices) {
    if (i < 0 || i >= n) {
      sys::LogError("render: geometry index out of range; the mesh is not drawn");
      return;
    }
  }
  std::vector<SDL_Vertex> v(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& s = vertices[i];
    v[i] = SDL_Vertex{{s.x, s.y}, {s.color.r, s.color.g, s.color.b, s.color.a}, {s.u, s.v}};
  }
  SpriteData* info = sprite != nullptr ? DataOf(*sprite) : nullptr;
  const bool textured = info != nullptr;
  if (textured) info->lastDrawn = frames_;
  // Textured triangles of one colour: SDL blends them pixel by pixel through its generic path;
  // the same pixels come out of a direct blend far quicker.
  const int count = static_cast<int>(indices.size() / 3 * 3);
  if (textured && !sprites_->ReadAgain(*info)) return;  // logged
  if (textured && info->pixels != nullptr &&
      std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& x) { return x.color == vertices[0].color; })) {
    SDL_Rect clip;
    if (SDL_Surface* target = DirectTarget(clip);
        target != nullptr && soft::CanReadFrom(info->pixels) &&
        soft::PrepareTriangles(info->pixels, vertices, indices.first(static_cast<size_t>(count)), tris_)) {
      if (!meshes_.Draw(target, clip, info, info->pixels, tris_, vertices[0].color, frames_))
        soft::DrawTriangles(target, clip, info->pixels, tris_, vertices[0].color);
      return;
    }
  }
  SDL_Texture* t = textured ? sprites_->TextureOf(*sprite) : nullptr;
  if (textured && t == nullptr) return;  // logged
  if (t != nullptr) Modulate(t, true, {255, 255, 255, 255});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Only whole triangles are drawn.
  SDL_RenderGeometry(renderer_, t, v.data(), n, indices.data(), count);
}

void SdlRenderer::DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) {
  if (noting_) {
    return noted_.Add(NotedCalls::Kind::Text, nullptr, {x, yTop, 0, 0}, {}, color, fontSizePx, {}, {}, utf8);
  }
  if (renderer_ == nullptr || clipEmpty_ || !texts_ || utf8.empty() || color.a == 0 || !(fontSizePx > 0.5f)) return;
  const int px = static_cast<int>(std::lround(std::min(fontSizePx, 1000.0f)));
  const auto& e = texts_->Get(utf8, px);
  if (e.texture == nullptr || Culled(std::round(x), std::round(yTop), e.width, e.height)) return;
  ClearIfPending(nullptr);
  // Rendered at the rounded size; drawn at its own pixel size so glyphs stay sharp.
  SDL_FRect d{std::round(x), std::round(yTop), static_cast<float>(e.width), static_cast<float>(e.height)};
  if (!DirectCopy(e.pixels, SDL_Rect{0, 0, e.width, e.height}, d, color)) {
    SDL_SetTextureColorMod(e.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(e.texture, color.a);
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &d);
  }
  if (e.colour != nullptr) {  // emoji keep their own colours; only the alpha applies
    SDL_SetTextureAlphaMod(e.colour, color.a);
    SDL_RenderCopyF(renderer_, e.colour, nullptr, &d);
  }
}

PixelRect SdlRenderer::TextBounds(std::string_view utf8, float fontSizePx, float x, float yTop) {
  if (renderer_ == nullptr || !texts_ || utf8.empty() || !(fontSizePx > 0.5f)) return {};
  const int px = static_cast<int>(std::lround(std::min(fontSizePx, 1000.0f)));
  const auto& e = texts_->Get(utf8, px);
  if (e.texture == nullptr) return {};
  return {std::round(x), std::round(yTop), static_cast<float>(e.width), static_cast<float>(e.height)};
}

const Sprite* SdlRenderer::GetSprite(const std::string& path) {
  if (renderer_ == nullptr || path.empty()) return nullptr;
  return sprites_->Get(path, frames_);
}

const ScaledPieces::Piece* SdlRenderer::Piece(SpriteData& info, const SDL_Rect& src, int w, int h, bool now) {
  return pieces_.Get({&info, src.x, src.y, src.w, src.h, w, h}, frames_, now, [&](ScaledPieces::Piece& p) {
    if (!sprites_->ReadAgain(info)) return false;
    // Stretched straight into the piece's texture.
    p.texture = MakeTexture(
        renderer_, w, h, "a scaled piece",
        [&](void* dst, int pitch) {
          SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(dst, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
          SDL_Rect s = src;
          const bool stretched = out != nullptr && SDL_SoftStretchLinear(info.pixels, &s, out, nullptr) == 0;
          SDL_FreeSurface(out);
          return stretched;
        },
        p.pixels);
    // The whole sprite at this size (a background fitted to the window): drawn through the piece
    // from now on, so its own pixels are not held beside it.
    if (p.texture != nullptr && info.source != nullptr && src.x == 0 && src.y == 0 && src.w == info.source->width &&
        src.h == info.source->height)
      sprites_->LetGo(info);
    return p.texture != nullptr;
  });
}

// ---------------------------------------------------------------- areas from kept pixels

bool SdlRenderer::KeepsAreas() const {
  if (clipEmpty_ || static_cast<int64_t>(area_.w) * area_.h > KeptAreas::kMaxPixels) return false;
  SDL_Surface* target = TargetSurface();
  return soft::CanDrawInto(target) && area_.x + area_.w <= target->w && area_.y + area_.h <= target->h;
}

void SdlRenderer::Replay(const NotedCalls::Call& c) {
  switch (c.kind) {
    case NotedCalls::Kind::Clip: SetClip(&c.a); break;
    case NotedCalls::Kind::NoClip: SetClip(nullptr); break;
    case NotedCalls::Kind::Fill: FillRect(c.a, c.colour); break;
    case NotedCalls::Kind::Sprite: DrawSprite(*c.sprite, c.b, c.a, c.colour); break;
    case NotedCalls::Kind::Geometry: DrawGeometry(c.sprite, noted_.Vertices(c), noted_.Indices(c)); break;
    case NotedCalls::Kind::Text: DrawText(noted_.Text(c), c.size, c.colour, c.a.x, c.a.y); break;
  }
}

void SdlRenderer::FinishNotedArea() {
  noting_ = false;
  const std::span<const uint64_t> calls = noted_.Hashes();
  SDL_Rect clip;
  const size_t start = kept_.CopyBack(DirectTarget(clip), area_, clearColour_, calls, frames_);
  if (start > 0) pendingClear_ = false;
  // The clips the kept part set stand as they did after it.
  for (size_t i = 0; i < start; ++i)
    if (noted_[i].kind == NotedCalls::Kind::Clip || noted_[i].kind == NotedCalls::Kind::NoClip) Replay(noted_[i]);
  const size_t repeat = kept_.Repeats(area_, clearColour_, calls, start, frames_);
  // Until a draw cleared or covered the area, it holds the last frame's pixels: nothing to keep.
  auto keep = [&] {
    if (!pendingClear_) kept_.Keep(DirectTarget(clip), area_, clearColour_, calls.first(repeat), frames_);
  };
  for (size_t i = start; i < calls.size(); ++i) {
    if (repeat > 0 && i == repeat) keep();
    Replay(noted_[i]);
  }
  if (repeat > 0 && repeat == calls.size()) keep();
  noted_.Clear();
}

void SdlRenderer::PresentAreas(const std::vector<SDL_Rect>& /*areas*/) { Present(); }

// ---------------------------------------------------------------- software surface

SoftwareRenderer::SoftwareRenderer(int width, int height, std::shared_ptr<text::TtfFont> font)
    : SdlRenderer(std::move(font)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    sys::LogError(std::string("render: cannot make a drawing surface: ") + SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (r == nullptr) sys::LogError(std::string("render: cannot make a software renderer: ") + SDL_GetError());
  Attach(r);
}

SoftwareRenderer::~SoftwareRenderer() {
  Detach();
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void SoftwareRenderer::Present() { SDL_RenderFlush(Sdl()); }

bool SoftwareRenderer::SavePng(const std::string& path) {
  if (surface_ == nullptr) return false;
  DrawNoted();
  if (Sdl() != nullptr) SDL_RenderFlush(Sdl());
  if (res::SavePicturePng(surface_, path.c_str()) != 0) {
    sys::LogError("render: cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

Rgba8 SoftwareRenderer::PixelAt(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  if (Sdl() != nullptr) SDL_RenderFlush(Sdl());
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  Rgba8 c;
  SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// ---------------------------------------------------------------- window

WindowSize FitPortraitWindow(int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return {540, 960};
  int h = usableHeight * 9 / 10;
  int w = h * 9 / 16;
  if (w > usableWidth * 9 / 10) {
    w = usableWidth * 9 / 10;
    h = w * 16 / 9;
  }
  if (w < 270 || h < 480) return {270, 480};
  return {w, h};
}

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowOptions& options,
                                                       std::shared_ptr<text::TtfFont> font) {
  std::unique_ptr<WindowRenderer> w(new WindowRenderer(std::move(font)));
  if ((SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      sys::LogError(std::string("render: no video: ") + SDL_GetError());
      return nullptr;
    }
    w->startedVideo_ = true;
  }
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    const WindowSize fit = FitPortraitWindow(usable.w, usable.h);
    width = fit.width;
    height = fit.height;
  }
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, width), std::max(1, height), flags);
  if (w->window_ == nullptr) {
    sys::LogError(std::string("render: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // SDL's software renderer draws into the window surface. The surface must be sent to the X
  // server (or the compositor) directly: with SDL_FRAMEBUFFER_ACCELERATION on (an environment
  // variable may set it) SDL would present it through an OpenGL context, on a machine without
  // a GPU driver through llvmpipe, at many times the cost. The hint is set above any other.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Renderer* r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (r == nullptr) {
    sys::LogError(std::string("render: cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  w->Attach(r);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) sys::Log(std::string("render: window renderer ") + info.name);
  return w;
}

WindowRenderer::~WindowRenderer() {
  Detach();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::Present() { SDL_RenderPresent(Sdl()); }

SDL_Surface* WindowRenderer::TargetSurface() const {
  return window_ == nullptr ? nullptr : SDL_GetWindowSurface(window_);
}

void WindowRenderer::PresentAreas(const std::vector<SDL_Rect>& areas) {
  // The software renderer draws into the window surface: only the redrawn areas are sent.
  SDL_RenderFlush(Sdl());
  if (!areas.empty()) SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

bool WindowRenderer::SavePng(const std::string& path) {
  DrawNoted();
  const int w = OutputWidth(), h = OutputHeight();
  if (Sdl() == nullptr || w <= 0 || h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return false;
  bool ok = SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            res::SavePicturePng(s, path.c_str()) == 0;
  if (!ok) sys::LogError("render: cannot write " + path);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform::render
