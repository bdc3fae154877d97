#include "platform/render/SpriteTable.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "platform/res/Resources.h"
#include "platform/sys/Log.h"

namespace platform::render {
namespace {

// Large sprites read from a file: what a full-screen background is, and what is worth reading
// again rather than holding twice.
bool LargeFromFile(const res::Sprite* s) {
  return s != nullptr && !s->file.empty() && static_cast<long long>(s->width) * s->height >= res::kLargeSpritePixels;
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
void Inspect(SDL_Surface* s, Sprite& sp, SpriteData& info, bool knownOpaque) {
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

}  // namespace

SpriteData::~SpriteData() {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (pixels != nullptr) SDL_FreeSurface(pixels);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const std::string& what,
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
  // A streaming texture of the software renderer is a surface whose pixels stay readable: the
  // pixels are written straight into it, and the one copy serves both drawing and the
  // stretching of pieces.
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* dst = nullptr;
  int pitch = 0;
  if (t == nullptr || SDL_LockTexture(t, nullptr, &dst, &pitch) != 0) return drop(t, true);
  const bool filled = fill(dst, pitch);
  SDL_UnlockTexture(t);  // the software renderer's lock hands out the surface itself
  if (!filled) return drop(t, false);
  argb = SDL_CreateRGBSurfaceWithFormatFrom(dst, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  return argb != nullptr ? t : drop(t, true);
}

SpriteTable::SpriteTable(SDL_Renderer* renderer, std::function<void(const SpriteData&)> dropping)
    : renderer_(renderer), dropping_(std::move(dropping)) {}

void SpriteTable::Drop(Entry& e) {
  if (e.sprite && e.sprite->handle != nullptr) {
    dropping_(*DataOf(*e.sprite));
    delete DataOf(*e.sprite);
    e.sprite->handle = nullptr;
  }
  e.sprite.reset();
}

void SpriteTable::Clear() {
  for (auto& [path, e] : entries_) Drop(e);
  entries_.clear();
}

const Sprite* SpriteTable::Get(const std::string& path, int64_t frame) {
  const res::Sprite* src = res::LoadSprite(path);
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.source == src && (src == nullptr || it->second.version == src->version)) {
    return it->second.sprite.get();
  }
  Entry& e = entries_[path];
  Drop(e);
  e.source = src;
  e.version = src != nullptr ? src->version : 0;
  if (src == nullptr || src->width <= 0 || src->height <= 0) return nullptr;
  SDL_Surface* argb = nullptr;
  SDL_Texture* t = nullptr;
  std::unique_ptr<res::MappedPixels> mapped;
  if (!ReadPixels(*src, argb, t, mapped)) return nullptr;  // logged
  e.sprite = std::make_unique<Sprite>(
      Sprite{path, src->width, src->height, src->borderLeft, src->borderBottom, src->borderRight, src->borderTop});
  Sprite& s = *e.sprite;
  auto* info = new SpriteData();
  info->texture = t;
  info->source = src;
  info->lastDrawn = frame;
  const bool knownOpaque = mapped && mapped->opaque;
  info->mapped = std::move(mapped);
  Inspect(argb, s, *info, knownOpaque);
  s.opaque = info->opaque;
  // Pieces are stretched from the texture's own pixels.
  info->pixels = argb;
  s.handle = info;
  return &s;
}

bool SpriteTable::ReadPixels(const res::Sprite& src, SDL_Surface*& argb, SDL_Texture*& t,
                             std::unique_ptr<res::MappedPixels>& mapped) {
  // Kept pixels are drawn straight from their mapping: no texture is made (a full-screen one is
  // 8 MB zeroed, then filled) until SDL itself has to draw the sprite.
  mapped = res::MapSpritePixels(&src);
  if (mapped) {
    argb = SDL_CreateRGBSurfaceWithFormatFrom(mapped->pixels, src.width, src.height, 32, mapped->pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (argb != nullptr) return true;
    mapped.reset();
  }
  // The pixels are written straight into a texture in the output's own format (copies without
  // conversion).
  t = MakeTexture(
      renderer_, src.width, src.height, "\"" + src.name + "\"",
      [&src](void* dst, int pitch) { return res::ReadSpritePixels(&src, dst, pitch); }, argb);
  // The texture holds the pixels from now on: a decoded copy held goes (read again from the
  // file if another renderer asks).
  res::ReleaseSpritePixels(&src);
  if (t == nullptr) return false;  // logged
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return true;
}

bool SpriteTable::ReadAgain(SpriteData& info) {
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

void SpriteTable::LetGo(SpriteData& info) {
  if (info.letGo || !LargeFromFile(info.source)) return;
  if (info.pixels != nullptr) SDL_FreeSurface(info.pixels);
  if (info.texture != nullptr) SDL_DestroyTexture(info.texture);
  info.pixels = nullptr;
  info.texture = nullptr;
  info.mapped.reset();
  info.letGo = true;
}

SDL_Texture* SpriteTable::TextureOf(const Sprite& sprite) {
  SpriteData* info = DataOf(sprite);
  if (!ReadAgain(*info)) return nullptr;
  if (info->texture != nullptr || info->pixels == nullptr) return info->texture;
  SDL_Surface* argb = nullptr;
  SDL_Surface* from = info->pixels;
  SDL_Texture* t = MakeTexture(
      renderer_, from->w, from->h, "a surface",
      [from](void* dst, int pitch) {
        return SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, dst, pitch) == 0;
      },
      argb);
  if (t == nullptr) return nullptr;  // logged; drawn from the mapping where it can still be
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The texture's own pixels serve from now on: the sprite is held once.
  SDL_FreeSurface(info->pixels);
  info->mapped.reset();
  info->pixels = argb;
  info->texture = t;
  return t;
}

void SpriteTable::EndFrame(int64_t frame) {
  if (frame % kSweepFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.sprite && LargeFromFile(e.source) && frame - DataOf(*e.sprite)->lastDrawn > kLargeIdleFrames) {
      Drop(e);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t SpriteTable::HoldingPixels() const {
  size_t n = 0;
  for (const auto& [path, e] : entries_)
    if (e.sprite && e.sprite->handle != nullptr)
      n += DataOf(*e.sprite)->pixels != nullptr || DataOf(*e.sprite)->texture != nullptr;
  return n;
}

}  // namespace platform::render
