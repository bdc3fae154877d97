#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/sys/Log.h"

namespace platform::render {
namespace {

SDL_Texture* Tex(const Sprite& s) { return static_cast<SDL_Texture*>(s.handle); }

bool Integral(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

}  // namespace

// ---------------------------------------------------------------- shared drawing

SdlRenderer::SdlRenderer(std::shared_ptr<text::TtfFont> font) : font_(std::move(font)) {
  if (!font_) font_ = text::DefaultFont();
  // Linear filtering for scaled sprites; read when each texture is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (renderer_ != nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    texts_ = std::make_unique<text::TextTextureCache>(renderer_, *font_);
  }
}

void SdlRenderer::Detach() {
  texts_.reset();
  for (auto& [path, e] : sprites_) {
    if (e.sprite && e.sprite->handle != nullptr) SDL_DestroyTexture(Tex(*e.sprite));
  }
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
  SetClip(nullptr);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  if (renderer_ == nullptr) return;
  SetClip(nullptr);
  Present();
  if (texts_) texts_->EndFrame();
  ++frames_;
}

void SdlRenderer::SetClip(const PixelRect* clip) {
  if (renderer_ == nullptr) return;
  clipEmpty_ = false;
  if (clip == nullptr) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels that the rectangle touches.
  const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->w)), y1 = static_cast<int>(std::ceil(clip->y + clip->h));
  if (!(clip->w > 0.0f) || !(clip->h > 0.0f) || x1 <= x0 || y1 <= y0) {
    clipEmpty_ = true;  // nothing may be drawn until the clip changes
    return;
  }
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::FillRect(const PixelRect& dst, Rgba8 color) {
  if (renderer_ == nullptr || clipEmpty_ || color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderFillRectF(renderer_, &r);
}

const Sprite* SdlRenderer::GetSprite(const std::string& path) {
  if (renderer_ == nullptr || path.empty()) return nullptr;
  const res::Sprite* src = res::LoadSprite(path);
  auto it = sprites_.find(path);
  if (it != sprites_.end() && it->second.source == src && (src == nullptr || it->second.version == src->version)) {
    return it->second.sprite.get();
  }
  SpriteEntry& e = sprites_[path];
  if (e.sprite && e.sprite->handle != nullptr) SDL_DestroyTexture(Tex(*e.sprite));
  e.sprite.reset();
  e.source = src;
  e.version = src != nullptr ? src->version : 0;
  if (src == nullptr) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, src->surface);
  if (t == nullptr) {
    sys::LogError("render: cannot make a texture of \"" + path + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  e.sprite = std::make_unique<Sprite>();
  e.sprite->path = path;
  e.sprite->width = src->width;
  e.sprite->height = src->height;
  e.sprite->borderLeft = src->borderLeft;
  e.sprite->borderBottom = src->borderBottom;
  e.sprite->borderRight = src->borderRight;
  e.sprite->borderTop = src->borderTop;
  e.sprite->handle = t;
  return e.sprite.get();
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) {
  if (renderer_ == nullptr || clipEmpty_ || sprite.handle == nullptr || tint.a == 0) return;
  if (!(dst.w > 0.0f) || !(dst.h > 0.0f) || !(src.w > 0.0f) || !(src.h > 0.0f)) return;
  SDL_Texture* t = Tex(sprite);
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  if (Integral(src.x) && Integral(src.y) && Integral(src.w) && Integral(src.h)) {
    SDL_Rect s{static_cast<int>(std::round(src.x)), static_cast<int>(std::round(src.y)),
               static_cast<int>(std::round(src.w)), static_cast<int>(std::round(src.h))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, t, &s, &d);
    return;
  }
  // A fractional source (a partly filled image): a textured quad keeps the exact cut.
  const float u0 = src.x / sprite.width, v0 = src.y / sprite.height;
  const float u1 = (src.x + src.w) / sprite.width, v1 = (src.y + src.h) / sprite.height;
  const SDL_Color c{255, 255, 255, 255};
  SDL_Vertex v[4] = {{{dst.x, dst.y}, c, {u0, v0}},
                     {{dst.x + dst.w, dst.y}, c, {u1, v0}},
                     {{dst.x + dst.w, dst.y + dst.h}, c, {u1, v1}},
                     {{dst.x, dst.y + dst.h}, c, {u0, v1}}};
  for (auto& vx : v) vx.color = SDL_Color{tint.r, tint.g, tint.b, tint.a};
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  const int idx[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (renderer_ == nullptr || clipEmpty_ || vertices.empty() || indices.size() < 3) return;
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
  SDL_Texture* t = sprite != nullptr ? Tex(*sprite) : nullptr;
  if (t != nullptr) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  // Only whole triangles are drawn.
  const int count = static_cast<int>(indices.size() / 3 * 3);
  SDL_RenderGeometry(renderer_, t, v.data(), n, indices.data(), count);
}

void SdlRenderer::DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) {
  if (renderer_ == nullptr || clipEmpty_ || !texts_ || utf8.empty() || color.a == 0 || !(fontSizePx > 0.5f)) return;
  const int px = static_cast<int>(std::lround(std::min(fontSizePx, 1000.0f)));
  const auto& e = texts_->Get(utf8, px);
  if (e.texture == nullptr) return;
  SDL_SetTextureColorMod(e.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(e.texture, color.a);
  // Rendered at the rounded size; drawn at its own pixel size so glyphs stay sharp.
  SDL_FRect d{std::round(x), std::round(yTop), static_cast<float>(e.width), static_cast<float>(e.height)};
  SDL_RenderCopyF(renderer_, e.texture, nullptr, &d);
}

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
  if (Sdl() != nullptr) SDL_RenderFlush(Sdl());
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    sys::LogError("render: cannot write " + path + ": " + IMG_GetError());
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
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height), flags);
  if (w->window_ == nullptr) {
    sys::LogError(std::string("render: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  const char* env = std::getenv("KORSAVIN_SOFTWARE");
  const bool software = options.preferSoftware || (env != nullptr && env[0] == '1');
  SDL_Renderer* r = nullptr;
  if (!software) {
    r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    w->accelerated_ = r != nullptr;
  }
  if (r == nullptr) {
    // The software renderer would otherwise present through a hidden OpenGL context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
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

bool WindowRenderer::SavePng(const std::string& path) {
  const int w = OutputWidth(), h = OutputHeight();
  if (Sdl() == nullptr || w <= 0 || h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return false;
  bool ok = SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) sys::LogError("render: cannot write " + path);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform::render
