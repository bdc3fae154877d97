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

// What a sprite's handle points to: its texture and what is known about its pixels, so that
// opaque sprites are copied without blending and plain-coloured areas (the centres of panels,
// cells and buttons, plain white squares) are filled instead of stretched.
struct TextureInfo {
  SDL_Texture* texture = nullptr;
  bool opaque = false;         // every pixel has alpha 255
  bool uniformCentre = false;  // every pixel of `centre` has the same colour
  SDL_Rect centre{0, 0, 0, 0};
  Rgba8 centreColour;
  // Software renderers: a surface over the texture's own pixels (ARGB8888), to stretch pieces,
  // or over `mapped` until a texture is made.
  SDL_Surface* pixels = nullptr;
  std::unique_ptr<res::MappedPixels> mapped;
  // The sprite it was read from; `let go` once a large sprite is drawn only through its piece
  // at the output's size: texture, pixels and mapping are gone and are read again when a draw
  // needs them.
  const res::Sprite* source = nullptr;
  bool letGo = false;
};

// Large sprites read from a file: what a full-screen background is, and what is worth reading
// again rather than holding twice.
bool LargeFromFile(const res::Sprite* s) {
  return s != nullptr && !s->file.empty() && static_cast<long long>(s->width) * s->height >= res::kLargeSpritePixels;
}

TextureInfo* Info(const Sprite& s) { return static_cast<TextureInfo*>(s.handle); }

bool Integral(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Whether a rectangle's numbers convert to int as SDL converts them (far-off ones are left to SDL).
bool WholePixelsFit(float x, float y, float w, float h) {
  constexpr float kFar = 1e7f;
  return std::fabs(x) < kFar && std::fabs(y) < kFar && std::fabs(w) < kFar && std::fabs(h) < kFar;
}

// Folds a run of pixels: the AND of them all, and the OR of their differences from `first`.
// Four pixels a step in vector registers: a full-screen background is checked in well under a
// millisecond.
struct PixelFold {
  uint32_t all = 0xFFFFFFFFu;
  uint32_t differ = 0;
};
PixelFold FoldPixels(const uint32_t* p, int n, uint32_t first) {
  typedef uint32_t Quad __attribute__((vector_size(16)));
  Quad all = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, differ = {0, 0, 0, 0};
  const Quad base = {first, first, first, first};
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    Quad q;
    std::memcpy(&q, p + x, sizeof q);
    all &= q;
    differ |= q ^ base;
  }
  PixelFold f;
  for (int i = 0; i < 4; ++i) {
    f.all &= all[i];
    f.differ |= differ[i];
  }
  for (; x < n; ++x) {
    f.all &= p[x];
    f.differ |= p[x] ^ first;
  }
  return f;
}

// The largest rectangle of opaque pixels that runs through the centre of an ARGB8888 surface
// from border to border: the centre rows between the columns that all of them have opaque, or
// the centre columns likewise. Empty when not even the centre is wholly opaque.
SDL_Rect OpaqueBand(SDL_Surface* s, const SDL_Rect& centre) {
  const auto* base = static_cast<const uint8_t*>(s->pixels);
  auto opaque = [&](int x, int y) { return (reinterpret_cast<const uint32_t*>(base + y * s->pitch)[x] >> 24) == 0xFF; };
  // Rows [y0, y1) opaque in [x0, x1), widened to the columns every row has opaque.
  auto widen = [&](bool rows) {
    const int n = rows ? s->w : s->h;
    const int a0 = rows ? centre.y : centre.x, a1 = rows ? centre.y + centre.h : centre.x + centre.w;
    const int c0 = rows ? centre.x : centre.y, c1 = rows ? centre.x + centre.w : centre.y + centre.h;
    auto at = [&](int along, int across) { return rows ? opaque(across, along) : opaque(along, across); };
    int lo = 0, hi = n;
    for (int a = a0; a < a1; ++a) {
      for (int c = c0; c < c1; ++c)
        if (!at(a, c)) return SDL_Rect{0, 0, 0, 0};
      int l = c0, h = c1;
      while (l > lo && at(a, l - 1)) --l;
      while (h < hi && at(a, h)) ++h;
      lo = l;
      hi = h;
    }
    return rows ? SDL_Rect{lo, a0, hi - lo, a1 - a0} : SDL_Rect{a0, lo, a1 - a0, hi - lo};
  };
  const SDL_Rect h = widen(true), v = widen(false);
  return h.w * h.h >= v.w * v.h ? h : v;
}

// Reads opacity (unless already known to be opaque), the opaque part (into the sprite) and the
// centre's colour from an ARGB8888 surface, a row at a time.
void Inspect(SDL_Surface* s, Sprite& sp, TextureInfo& info, bool knownOpaque) {
  const auto* base = static_cast<const uint8_t*>(s->pixels);
  auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch); };
  info.opaque = true;
  for (int y = 0; y < s->h && info.opaque && !knownOpaque; ++y)
    info.opaque = (FoldPixels(row(y), s->w, 0).all >> 24) == 0xFF;
  info.centre = SDL_Rect{sp.borderLeft, sp.borderTop, s->w - sp.borderLeft - sp.borderRight,
                         s->h - sp.borderTop - sp.borderBottom};
  if (info.centre.w <= 0 || info.centre.h <= 0) return;
  const SDL_Rect part = info.opaque ? SDL_Rect{0, 0, s->w, s->h} : OpaqueBand(s, info.centre);
  sp.opaqueX = part.x;
  sp.opaqueY = part.y;
  sp.opaqueW = part.w;
  sp.opaqueH = part.h;
  const uint32_t first = row(info.centre.y)[info.centre.x];
  for (int y = info.centre.y; y < info.centre.y + info.centre.h; ++y) {
    if (FoldPixels(row(y) + info.centre.x, info.centre.w, first).differ != 0) return;
  }
  info.uniformCentre = true;
  info.centreColour = Rgba8{static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                            static_cast<uint8_t>(first), static_cast<uint8_t>(first >> 24)};
}

uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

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
  SDL_RendererInfo ri;
  software_ =
      renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &ri) == 0 && (ri.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (renderer_ != nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    texts_ = std::make_unique<text::TextTextureCache>(renderer_, *font_);
  }
}

void SdlRenderer::Detach() {
  texts_.reset();
  for (auto& [key, piece] : pieces_) {
    FreePiece(piece);
  }
  pieces_.clear();
  pieceBytes_ = 0;
  for (auto& [path, e] : sprites_) DropTexture(e);
  sprites_.clear();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

int SdlRenderer::OutputWidth() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::OutputHeight() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderer::BeginFrame(Rgba8 clear) {
  if (renderer_ == nullptr) return;
  noting_ = false;
  noted_.clear();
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
  noted_.clear();
}

void SdlRenderer::ClearIfPending(const PixelRect* opaqueCover) {
  if (!pendingClear_) return;
  pendingClear_ = false;
  if (areaOn_) {
    // Only the area is cleared, by an unblended fill (a clear ignores the clip).
    if (opaqueCover != nullptr && !maskOn_ && opaqueCover->x <= area_.x && opaqueCover->y <= area_.y &&
        opaqueCover->x + opaqueCover->w >= area_.x + area_.w && opaqueCover->y + opaqueCover->h >= area_.y + area_.h) {
      return;
    }
    SDL_Rect saved = clip_;
    SDL_RenderSetClipRect(renderer_, &area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
    SDL_RenderFillRect(renderer_, &area_);
    SDL_RenderSetClipRect(renderer_, &saved);
    return;
  }
  if (opaqueCover != nullptr && !clipOn_ && opaqueCover->x <= 0.0f && opaqueCover->y <= 0.0f &&
      opaqueCover->x + opaqueCover->w >= OutputWidth() && opaqueCover->y + opaqueCover->h >= OutputHeight()) {
    return;
  }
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
  if (partial_) {
    PresentAreas(areas_);
  } else {
    Present();
  }
  partial_ = false;
  areas_.clear();
  if (texts_) texts_->EndFrame();
  ++frames_;
  TrimPieces();
}

void SdlRenderer::TrimPieces() {
  // Pieces not drawn for a while go: looked for once every kPieceAgeStep frames (a piece is
  // kept between kPieceKeepFrames and that many frames more), not by a walk of every frame.
  for (auto it = frames_ % kPieceAgeStep == 0 ? pieces_.begin() : pieces_.end(); it != pieces_.end();) {
    if (frames_ - it->second.lastUsed > kPieceKeepFrames) {
      FreePiece(it->second);
      pieceBytes_ -= it->second.bytes;
      it = pieces_.erase(it);
    } else {
      ++it;
    }
  }
  if (pieceBytes_ <= pieceBudget_) return;
  // Above the budget the least recently drawn go first, down to the budget; those of the frame
  // just drawn stay.
  std::vector<decltype(pieces_)::iterator> held;
  for (auto it = pieces_.begin(); it != pieces_.end(); ++it)
    if (it->second.texture != nullptr && it->second.lastUsed < frames_ - 1) held.push_back(it);
  std::sort(held.begin(), held.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : held) {
    if (pieceBytes_ <= pieceBudget_) break;
    FreePiece(it->second);
    pieceBytes_ -= it->second.bytes;
    pieces_.erase(it);
  }
}

SDL_Surface* SdlRenderer::DirectTarget(SDL_Rect& clip) {
  if (!software_) return nullptr;
  SDL_Surface* target = TargetSurface();
  if (!soft::CanDrawInto(target)) return nullptr;
  SDL_RenderFlush(renderer_);
  clip = clipOn_ ? clip_ : SDL_Rect{0, 0, target->w, target->h};
  return target;
}

bool SdlRenderer::Culled(float x, float y, float w, float h) const {
  float vx0 = 0, vy0 = 0, vx1 = static_cast<float>(OutputWidth()), vy1 = static_cast<float>(OutputHeight());
  if (clipOn_) {
    vx0 = static_cast<float>(clip_.x);
    vy0 = static_cast<float>(clip_.y);
    vx1 = static_cast<float>(clip_.x + clip_.w);
    vy1 = static_cast<float>(clip_.y + clip_.h);
  }
  return x >= vx1 || y >= vy1 || x + w <= vx0 || y + h <= vy0;
}

void SdlRenderer::SetClip(const PixelRect* clip) {
  if (renderer_ == nullptr) return;
  if (noting_) {
    Call c;
    c.kind = clip != nullptr ? Call::Kind::Clip : Call::Kind::NoClip;
    if (clip != nullptr) c.a = *clip;
    return Note(std::move(c));
  }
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
  if (noting_) {
    Call c;
    c.kind = Call::Kind::Fill;
    c.a = dst;
    c.colour = color;
    return Note(std::move(c));
  }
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

void SdlRenderer::DropTexture(SpriteEntry& e) {
  // A sprite made later may take the address of this one: what was kept of drawings that name
  // it goes, and what the area being drawn noted of it is drawn while it is still there.
  if (e.sprite) {
    if (noting_) FinishNotedArea();
    ForgetKeptAreas();
  }
  if (e.sprite && e.sprite->handle != nullptr) {
    TextureInfo* info = Info(*e.sprite);
    DropPieces(info);
    if (info->texture != nullptr) SDL_DestroyTexture(info->texture);
    if (info->pixels != nullptr) SDL_FreeSurface(info->pixels);
    delete info;
    e.sprite->handle = nullptr;
  }
  e.sprite.reset();
}

size_t SdlRenderer::SpritesHoldingPixels() const {
  size_t n = 0;
  for (const auto& [path, e] : sprites_)
    if (e.sprite && e.sprite->handle != nullptr)
      n += Info(*e.sprite)->pixels != nullptr || Info(*e.sprite)->texture != nullptr;
  return n;
}

void SdlRenderer::BeginSpriteUse() { ++useRound_; }

void SdlRenderer::UseSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) it->second.usedIn = useRound_;
}

void SdlRenderer::EndSpriteUse() {
  // A large sprite no shown node uses goes whole (texture, pixels, pieces): one that shows again
  // is read again when it is next asked for.
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    SpriteEntry& e = it->second;
    if (e.usedIn != useRound_ && e.sprite && LargeFromFile(e.source)) {
      DropTexture(e);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* SdlRenderer::MakeTexture(int w, int h, const std::string& what,
                                      const std::function<bool(void*, int)>& fill, SDL_Surface*& argb) {
  argb = nullptr;
  // Gives up, freeing what was made; SDL's failures are logged here, a fill's where it failed.
  auto drop = [&](SDL_Texture* t, bool sdlFailed) -> SDL_Texture* {
    if (sdlFailed) sys::LogError("render: cannot make a texture of " + what + ": " + SDL_GetError());
    if (t != nullptr) SDL_DestroyTexture(t);
    if (argb != nullptr) SDL_FreeSurface(argb);
    argb = nullptr;
    return nullptr;
  };
  if (!software_) {
    argb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (argb == nullptr) return drop(nullptr, true);
    if (!fill(argb->pixels, argb->pitch)) return drop(nullptr, false);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, argb);
    return t != nullptr ? t : drop(nullptr, true);
  }
  // A streaming texture of the software renderer is a surface whose pixels stay readable: the
  // pixels are written straight into it, and the one copy serves both drawing and the
  // stretching of pieces.
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* dst = nullptr;
  int pitch = 0;
  if (t == nullptr || SDL_LockTexture(t, nullptr, &dst, &pitch) != 0) return drop(t, true);
  const bool filled = fill(dst, pitch);
  SDL_UnlockTexture(t);  // the software renderer's lock hands out the surface itself
  if (!filled) return drop(t, false);
  argb = SDL_CreateRGBSurfaceWithFormatFrom(dst, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  return argb != nullptr ? t : drop(t, true);
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* pixels, SDL_Surface*& argb) {
  return MakeTexture(
      pixels->w, pixels->h, "a surface",
      [pixels](void* dst, int pitch) {
        return SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, dst, pitch) == 0;
      },
      argb);
}

SDL_Texture* SdlRenderer::MakeTexture(const res::Sprite& source, SDL_Surface*& argb) {
  // Unreadable pixels are logged where they are read.
  return MakeTexture(
      source.width, source.height, "\"" + source.name + "\"",
      [&source](void* dst, int pitch) { return res::ReadSpritePixels(&source, dst, pitch); }, argb);
}

const Sprite* SdlRenderer::GetSprite(const std::string& path) {
  if (renderer_ == nullptr || path.empty()) return nullptr;
  const res::Sprite* src = res::LoadSprite(path);
  auto it = sprites_.find(path);
  if (it != sprites_.end() && it->second.source == src && (src == nullptr || it->second.version == src->version)) {
    return it->second.sprite.get();
  }
  SpriteEntry& e = sprites_[path];
  DropTexture(e);
  e.source = src;
  e.version = src != nullptr ? src->version : 0;
  if (src == nullptr || src->width <= 0 || src->height <= 0) return nullptr;
  SDL_Surface* argb = nullptr;
  SDL_Texture* t = nullptr;
  std::unique_ptr<res::MappedPixels> mapped;
  if (!ReadPixels(*src, argb, t, mapped)) return nullptr;  // logged
  e.sprite = std::make_unique<Sprite>();
  e.sprite->path = path;
  e.sprite->width = src->width;
  e.sprite->height = src->height;
  e.sprite->borderLeft = src->borderLeft;
  e.sprite->borderBottom = src->borderBottom;
  e.sprite->borderRight = src->borderRight;
  e.sprite->borderTop = src->borderTop;
  auto* info = new TextureInfo();
  info->texture = t;
  info->source = src;
  const bool knownOpaque = mapped && mapped->opaque;
  info->mapped = std::move(mapped);
  // Software renderers stretch pieces from the texture's own pixels.
  if (software_) info->pixels = argb;
  Inspect(argb, *e.sprite, *info, knownOpaque);
  e.sprite->opaque = info->opaque;
  if (!software_) SDL_FreeSurface(argb);
  e.sprite->handle = info;
  return e.sprite.get();
}

bool SdlRenderer::ReadPixels(const res::Sprite& src, SDL_Surface*& argb, SDL_Texture*& t,
                             std::unique_ptr<res::MappedPixels>& mapped) {
  // A software renderer draws kept pixels straight from their mapping: no texture is made (a
  // full-screen one is 8 MB zeroed, then filled) until SDL itself has to draw the sprite.
  mapped = software_ ? res::MapSpritePixels(&src) : nullptr;
  if (mapped) {
    argb = SDL_CreateRGBSurfaceWithFormatFrom(mapped->pixels, src.width, src.height, 32, mapped->pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (argb != nullptr) return true;
    mapped.reset();
  }
  // The pixels go into a texture in the output's own format (copies without conversion):
  // software textures are written directly, others through a surface of that format.
  t = MakeTexture(src, argb);
  // The texture holds the pixels from now on: a decoded copy held goes (read again from the
  // file if another renderer asks).
  res::ReleaseSpritePixels(&src);
  if (t == nullptr) return false;  // logged
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlRenderer::ReadAgain(void* infoPtr) {
  auto& info = *static_cast<TextureInfo*>(infoPtr);
  if (!info.letGo) return true;
  SDL_Surface* argb = nullptr;
  SDL_Texture* t = nullptr;
  std::unique_ptr<res::MappedPixels> mapped;
  if (!ReadPixels(*info.source, argb, t, mapped)) return false;  // logged
  info.texture = t;
  info.mapped = std::move(mapped);
  info.pixels = argb;
  info.letGo = false;
  return true;
}

void SdlRenderer::LetGo(void* infoPtr) {
  auto& info = *static_cast<TextureInfo*>(infoPtr);
  if (!software_ || info.letGo || !LargeFromFile(info.source)) return;
  if (info.pixels != nullptr) SDL_FreeSurface(info.pixels);
  if (info.texture != nullptr) SDL_DestroyTexture(info.texture);
  info.pixels = nullptr;
  info.texture = nullptr;
  info.mapped.reset();
  info.letGo = true;
}

SDL_Texture* SdlRenderer::TextureOf(const Sprite& sprite) {
  TextureInfo* info = Info(sprite);
  if (!ReadAgain(info)) return nullptr;
  if (info->texture != nullptr || info->pixels == nullptr) return info->texture;
  SDL_Surface* argb = nullptr;
  SDL_Texture* t = MakeTexture(info->pixels, argb);
  if (t == nullptr) return nullptr;  // logged; drawn from the mapping where it can still be
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The texture's own pixels serve from now on: the sprite is held once.
  SDL_FreeSurface(info->pixels);
  info->mapped.reset();
  info->pixels = argb;
  info->texture = t;
  return t;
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
    Call c;
    c.kind = Call::Kind::Sprite;
    c.sprite = &sprite;
    c.a = dst;
    c.b = src;
    c.colour = tint;
    return Note(std::move(c));
  }
  if (renderer_ == nullptr || clipEmpty_ || sprite.handle == nullptr || tint.a == 0) return;
  if (!(dst.w > 0.0f) || !(dst.h > 0.0f) || !(src.w > 0.0f) || !(src.h > 0.0f)) return;
  // Off-screen and clipped-out parts cost a scaled copy in software: skip them early.
  if (Culled(dst.x, dst.y, dst.w, dst.h)) return;
  const TextureInfo& info = *Info(sprite);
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
    if (software_ && (info.pixels != nullptr || info.letGo) && (dw != s.w || dh != s.h)) {
      // A sprite drawn from its mapping has no texture to stretch directly: its piece (cheaper
      // than the whole sprite's texture) is made at first sight where it comes out the same.
      const bool now = info.texture == nullptr && static_cast<int>(dst.w) == dw && static_cast<int>(dst.h) == dh;
      if (const Piece* piece = ScaledPiece(&info, s, dw, dh, now); piece != nullptr) {
        d.w = static_cast<float>(dw);
        d.h = static_cast<float>(dh);
        if (!opaqueDraw && DirectCopy(piece->pixels, SDL_Rect{0, 0, dw, dh}, d, tint)) return;
        SDL_SetTextureBlendMode(piece->texture, opaqueDraw ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(piece->texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(piece->texture, tint.a);
        SDL_RenderCopyF(renderer_, piece->texture, nullptr, &d);
        return;
      }
    }
    if (!ReadAgain(sprite.handle)) return;
    if (!opaqueDraw && DirectCopy(info.pixels, s, d, tint)) return;
    if (opaqueDraw && info.texture == nullptr && tint == Rgba8{255, 255, 255, 255} && CopyOpaque(info.pixels, s, d))
      return;
    SDL_Texture* t = TextureOf(sprite);
    if (t == nullptr) return;
    SDL_SetTextureBlendMode(t, opaqueDraw ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_RenderCopyF(renderer_, t, &s, &d);
    return;
  }
  SDL_Texture* t = TextureOf(sprite);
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
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  const int idx[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

void SdlRenderer::FreePiece(Piece& p) {
  if (p.pixels != nullptr) SDL_FreeSurface(p.pixels);
  if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  p.pixels = nullptr;
  p.texture = nullptr;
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

const SdlRenderer::Piece* SdlRenderer::ScaledPiece(const void* infoPtr, const SDL_Rect& src, int w, int h, bool now) {
  const auto& info = *static_cast<const TextureInfo*>(infoPtr);
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4 * 1024 * 1024) return nullptr;
  const PieceKey key{infoPtr, src.x, src.y, src.w, src.h, w, h};
  auto it = pieces_.find(key);
  if (it == pieces_.end()) {
    // Seen once: drawn directly, unless `now`. A size asked for again in a later frame (a still
    // layout, not an animation) is made into a piece.
    it = pieces_.emplace(key, Piece{nullptr, nullptr, frames_, 0, infoPtr}).first;
    if (!now) return nullptr;
  }
  Piece& p = it->second;
  if (p.texture == nullptr && (p.lastUsed < frames_ || now)) {
    if (!ReadAgain(const_cast<void*>(infoPtr))) return nullptr;
    // Stretched straight into the piece's texture.
    p.texture = MakeTexture(
        w, h, "a scaled piece",
        [&](void* dst, int pitch) {
          SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(dst, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
          SDL_Rect s = src;
          const bool stretched = out != nullptr && SDL_SoftStretchLinear(info.pixels, &s, out, nullptr) == 0;
          SDL_FreeSurface(out);
          return stretched;
        },
        p.pixels);
    if (p.texture != nullptr) {
      p.bytes = static_cast<size_t>(w) * h * 4;
      pieceBytes_ += p.bytes;
      // The whole sprite at this size (a background fitted to the window): drawn through the
      // piece from now on, so its own pixels are not held beside it.
      if (info.source != nullptr && src.x == 0 && src.y == 0 && src.w == info.source->width &&
          src.h == info.source->height)
        LetGo(const_cast<void*>(infoPtr));
    }
  }
  p.lastUsed = frames_;
  return p.texture != nullptr ? &p : nullptr;
}

size_t SdlRenderer::PieceKeyHash::operator()(const PieceKey& k) const {
  size_t h = std::hash<const void*>()(k.info);
  for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

bool SdlRenderer::HasScaledPiece(const Sprite& sprite, const SDL_Rect& src, int w, int h) const {
  auto it = pieces_.find(PieceKey{sprite.handle, src.x, src.y, src.w, src.h, w, h});
  return it != pieces_.end() && it->second.texture != nullptr;
}

size_t SdlRenderer::ScaledPieceCount() const {
  size_t n = 0;
  for (const auto& [key, p] : pieces_) n += p.texture != nullptr;
  return n;
}

void SdlRenderer::DropPieces(const void* infoPtr) {
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (it->second.owner == infoPtr) {
      FreePiece(it->second);
      pieceBytes_ -= it->second.bytes;
      it = pieces_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (noting_) {
    Call c;
    c.kind = Call::Kind::Geometry;
    c.sprite = sprite;
    c.vertices.assign(vertices.begin(), vertices.end());
    c.indices.assign(indices.begin(), indices.end());
    return Note(std::move(c));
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
  const bool textured = sprite != nullptr && sprite->handle != nullptr;
  // Textured triangles of one colour: SDL blends them pixel by pixel through its generic path;
  // the same pixels come out of a direct blend far quicker.
  const int count = static_cast<int>(indices.size() / 3 * 3);
  if (textured && !ReadAgain(sprite->handle)) return;  // logged
  if (textured && Info(*sprite)->pixels != nullptr &&
      std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& x) { return x.color == vertices[0].color; })) {
    SDL_Rect clip;
    if (SDL_Surface* target = DirectTarget(clip);
        target != nullptr && soft::CanReadFrom(Info(*sprite)->pixels) &&
        soft::BlendTriangles(target, clip, Info(*sprite)->pixels, vertices, indices.first(static_cast<size_t>(count)),
                             vertices[0].color))
      return;
  }
  SDL_Texture* t = textured ? TextureOf(*sprite) : nullptr;
  if (textured && t == nullptr) return;  // logged
  if (t != nullptr) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Only whole triangles are drawn.
  SDL_RenderGeometry(renderer_, t, v.data(), n, indices.data(), count);
}

void SdlRenderer::DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) {
  if (noting_) {
    Call c;
    c.kind = Call::Kind::Text;
    c.a = {x, yTop, 0, 0};
    c.colour = color;
    c.size = fontSizePx;
    c.text = utf8;
    return Note(std::move(c));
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

// ---------------------------------------------------------------- areas from kept pixels

namespace {
bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

void SdlRenderer::Note(Call c) {
  size_t h = static_cast<size_t>(c.kind) ^ std::hash<const void*>()(c.sprite);
  auto mix = [&h](size_t v) { h = (h ^ v) * 0x100000001B3ull; };
  auto bits = [](float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<size_t>(u);
  };
  auto colour = [](Rgba8 k) {
    return static_cast<size_t>(k.r) | k.g << 8 | k.b << 16 | static_cast<size_t>(k.a) << 24;
  };
  for (float f : {c.a.x, c.a.y, c.a.w, c.a.h, c.b.x, c.b.y, c.b.w, c.b.h, c.size}) mix(bits(f));
  mix(colour(c.colour));
  mix(std::hash<std::string>()(c.text));
  for (const Vertex& v : c.vertices) {
    for (float f : {v.x, v.y, v.u, v.v}) mix(bits(f));
    mix(colour(v.color));
  }
  for (int i : c.indices) mix(static_cast<size_t>(static_cast<unsigned>(i)));
  c.hash = h;
  noted_.push_back(std::move(c));
}

bool SdlRenderer::Call::operator==(const Call& o) const {
  return hash == o.hash && kind == o.kind && sprite == o.sprite && a == o.a && b == o.b && colour == o.colour &&
         size == o.size && text == o.text && indices == o.indices &&
         std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(), SameVertex);
}

bool SdlRenderer::KeepsAreas() const {
  if (!software_ || clipEmpty_ || static_cast<int64_t>(area_.w) * area_.h > kKeptAreaMaxPixels) return false;
  SDL_Surface* target = TargetSurface();
  return soft::CanDrawInto(target) && area_.x + area_.w <= target->w && area_.y + area_.h <= target->h;
}

void SdlRenderer::Replay(const Call& c) {
  switch (c.kind) {
    case Call::Kind::Clip: SetClip(&c.a); break;
    case Call::Kind::NoClip: SetClip(nullptr); break;
    case Call::Kind::Fill: FillRect(c.a, c.colour); break;
    case Call::Kind::Sprite: DrawSprite(*c.sprite, c.b, c.a, c.colour); break;
    case Call::Kind::Geometry: DrawGeometry(c.sprite, c.vertices, c.indices); break;
    case Call::Kind::Text: DrawText(c.text, c.size, c.colour, c.a.x, c.a.y); break;
  }
}

void SdlRenderer::FinishNotedArea() {
  noting_ = false;
  std::vector<Call> calls = std::move(noted_);
  noted_.clear();
  // What was drawn in an area holding this one serves it too: a draw shows the same pixels inside
  // whatever area clips it (a pulse that grows and one that shrinks to the same step redraw
  // different areas alike).
  auto holds = [&](const KeptArea& k) {
    return k.clear == clearColour_ && k.area.x <= area_.x && k.area.y <= area_.y &&
           k.area.x + k.area.w >= area_.x + area_.w && k.area.y + k.area.h >= area_.y + area_.h;
  };
  // Told apart by their hashes (what is drawn from kept pixels is then compared whole).
  auto drawnAlike = [&](const std::vector<Call>& before) {
    size_t n = 0;
    while (n < before.size() && n < calls.size() && before[n].hash == calls[n].hash) ++n;
    return n;
  };
  // The kept pixels of the longest part drawn alike before.
  KeptArea* from = nullptr;
  for (KeptArea& k : kept_)
    if (holds(k) && k.calls.size() <= calls.size() && (from == nullptr || k.calls.size() > from->calls.size()) &&
        drawnAlike(k.calls) == k.calls.size())
      from = &k;
  if (from != nullptr && !std::equal(from->calls.begin(), from->calls.end(), calls.begin())) from = nullptr;
  size_t start = 0;
  if (from != nullptr && CopyKeptPixels(*from)) {
    from->lastUsed = frames_;
    ++keptHits_;
    start = from->calls.size();
    // The clips the kept part set stand as they did after it.
    for (size_t i = 0; i < start; ++i)
      if (calls[i].kind == Call::Kind::Clip || calls[i].kind == Call::Kind::NoClip) Replay(calls[i]);
  }
  // How far an earlier drawing of this area (or of one holding it) went alike: that part
  // repeats, and is kept once drawn, unless a larger area that drew it alike lately will keep
  // it for both. The drawings seen are remembered (without pixels) until many others come.
  size_t repeat = 0;
  bool larger = false;
  KeptArea* same = nullptr;
  for (KeptArea& k : seen_) {
    if (!holds(k)) continue;
    const size_t n = drawnAlike(k.calls);
    const bool bigger = !SameRect(k.area, area_) && frames_ - k.lastUsed <= kSeenLately;
    if (n > repeat || (n == repeat && bigger)) larger = bigger;
    repeat = std::max(repeat, n);
    if (SameRect(k.area, area_) && n == calls.size() && k.calls.size() == calls.size()) same = &k;
  }
  if (same != nullptr) {
    same->lastUsed = frames_;
  } else {
    constexpr size_t kSeenDrawings = 160;
    if (seen_.size() >= kSeenDrawings)
      seen_.erase(std::min_element(seen_.begin(), seen_.end(),
                                   [](const KeptArea& a, const KeptArea& b) { return a.lastUsed < b.lastUsed; }));
    KeptArea k;
    k.area = area_;
    k.clear = clearColour_;
    k.calls = calls;
    k.lastUsed = frames_;
    seen_.push_back(std::move(k));
  }
  const bool keep = repeat > start && !larger;
  for (size_t i = start; i < calls.size(); ++i) {
    if (keep && i == repeat) KeepPixels({calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(repeat)});
    Replay(calls[i]);
  }
  if (keep && repeat == calls.size()) KeepPixels(std::move(calls));
}

void SdlRenderer::KeepPixels(std::vector<Call> calls) {
  // Until a draw cleared or covered the area, it holds the last frame's pixels: nothing to keep.
  SDL_Rect clip;
  SDL_Surface* target = pendingClear_ ? nullptr : DirectTarget(clip);
  const size_t bytes = static_cast<size_t>(area_.w) * static_cast<size_t>(area_.h) * 4;
  if (target == nullptr || bytes > keptBudget_) return;
  // Room is made from what was not drawn from lately; what serves a cycle longer than the budget
  // holds stays (making room in it would only push out what the next frames draw from).
  while (keptBytes_ + bytes > keptBudget_) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const KeptArea& a, const KeptArea& b) { return a.lastUsed < b.lastUsed; });
    if (oldest == kept_.end() || frames_ - oldest->lastUsed <= kKeptIdleFrames) return;
    keptBytes_ -= oldest->pixels.size() * 4;
    kept_.erase(oldest);
  }
  KeptArea k;
  k.area = area_;
  k.clear = clearColour_;
  k.calls = std::move(calls);
  k.pixels.resize(bytes / 4);
  k.lastUsed = frames_;
  const auto* base = static_cast<const uint8_t*>(target->pixels);
  for (int y = 0; y < area_.h; ++y)
    std::memcpy(
        k.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(area_.w),
        base + static_cast<std::ptrdiff_t>(area_.y + y) * target->pitch + static_cast<std::ptrdiff_t>(area_.x) * 4,
        static_cast<size_t>(area_.w) * 4);
  keptBytes_ += bytes;
  kept_.push_back(std::move(k));
}

bool SdlRenderer::CopyKeptPixels(const KeptArea& k) {
  SDL_Rect clip;
  SDL_Surface* target = DirectTarget(clip);
  if (target == nullptr) return false;
  // The area being drawn lies inside the kept one.
  auto* base = static_cast<uint8_t*>(target->pixels);
  const size_t dx = static_cast<size_t>(area_.x - k.area.x), dy = static_cast<size_t>(area_.y - k.area.y);
  for (int y = 0; y < area_.h; ++y)
    std::memcpy(
        base + static_cast<std::ptrdiff_t>(area_.y + y) * target->pitch + static_cast<std::ptrdiff_t>(area_.x) * 4,
        k.pixels.data() + (dy + static_cast<size_t>(y)) * static_cast<size_t>(k.area.w) + dx,
        static_cast<size_t>(area_.w) * 4);
  pendingClear_ = false;
  return true;
}

void SdlRenderer::ForgetKeptAreas() {
  kept_.clear();
  seen_.clear();
  keptBytes_ = 0;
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
