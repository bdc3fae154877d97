#pragma once
// Renderer backends over an SDL_Renderer:
//   SdlRenderer       the drawing shared by both (sprites, tints, geometry, clipping, text);
//   SoftwareRenderer  draws into an SDL surface with no window; writes PNG (screenshots, tests);
//   WindowRenderer    draws into the desktop window, with SDL's software renderer too.
// Sprites come from platform::res by path; text is drawn with platform::text::TtfFont and
// cached textures.
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/KeptAreas.h"
#include "platform/render/MeshPictures.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScaledPieces.h"
#include "platform/render/SpriteTable.h"
#include "platform/text/TtfFont.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::render {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int OutputWidth() const override { return OutputSize().x; }
  int OutputHeight() const override { return OutputSize().y; }
  void BeginFrame(Rgba8 clear) override;
  void EndFrame() override;
  void SetClip(const PixelRect* clip) override;
  void FillRect(const PixelRect& dst, Rgba8 color) override;
  const Sprite* GetSprite(const std::string& path) override;
  void DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) override;
  void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) override;
  text::TextMeasurer& Measurer() override { return *font_; }
  void DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) override;
  PixelRect TextBounds(std::string_view utf8, float fontSizePx, float x, float yTop) override;
  // Software drawing keeps the frame between presents.
  bool KeepsFrame() const override { return renderer_ != nullptr; }
  int64_t FrameCount() const override { return frames_; }
  void BeginPartialFrame(Rgba8 clear) override;
  void BeginArea(const PixelRect& area) override;

  SDL_Renderer* Sdl() const { return renderer_; }
  text::TtfFont& Font() { return *font_; }
  const text::TextTextureCache* TextCache() const { return texts_.get(); }
  // The caches, for tests and benchmarks: the sprites read, the scaled pieces of sprites kept
  // and the areas of partial frames drawn again from kept pixels.
  const SpriteTable* Sprites() const { return sprites_.get(); }
  ScaledPieces& Pieces() { return pieces_; }
  KeptAreas& Kept() { return kept_; }

 protected:
  // `font` may be shared between renderers; null uses text::DefaultFont().
  explicit SdlRenderer(std::shared_ptr<text::TtfFont> font);
  // Takes ownership of the SDL renderer.
  void Attach(SDL_Renderer* renderer);
  // Frees every texture and the SDL renderer (derived destructors call it before freeing the
  // window or surface the renderer draws into).
  void Detach();
  // Finishes the frame: present it (window) or flush it into the surface.
  virtual void Present() = 0;
  // Finishes a partial frame of which only `areas` were drawn; by default as Present.
  virtual void PresentAreas(const std::vector<SDL_Rect>& areas);
  // The surface a software renderer draws into (null when none can be written directly).
  virtual SDL_Surface* TargetSurface() const { return nullptr; }
  // Draws what the area being drawn has noted so far (before reading the frame back).
  void DrawNoted() {
    if (noting_) FinishNotedArea();
  }

 private:
  // An opaque, untinted copy at the same size from a sprite's own pixels into the software
  // target, by the blit SDL's software renderer would use; false when SDL must draw it.
  bool CopyOpaque(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst);
  // Blends a same-size copy of `pixels` (part `src`) at the truncated `dst` straight into the
  // target, as SDL's blit would; false when it cannot (SDL draws it then).
  bool DirectCopy(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst, Rgba8 tint);
  // The piece of a part of a sprite stretched to w x h, made at once when
  // `now`; null when it is drawn directly.
  const ScaledPieces::Piece* Piece(SpriteData& info, const SDL_Rect& src, int w, int h, bool now);
  SDL_Point OutputSize() const;
  // True when a pixel rectangle lies wholly outside the output or the clip.
  bool Culled(float x, float y, float w, float h) const;
  // The target surface, brought up to date with what SDL has queued, when blending straight into
  // it can stand in for SDL's own software blits; and the clip that applies there.
  SDL_Surface* DirectTarget(SDL_Rect& clip);
  void ClearIfPending(const PixelRect* opaqueCover);
  // Whether the drawing of the area being begun is noted (a target it can be copied to).
  bool KeepsAreas() const;
  void Replay(const NotedCalls::Call& call);
  // Draws the noted calls of the area, from kept pixels where it can, and keeps what repeats.
  void FinishNotedArea();

  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<text::TtfFont> font_;
  std::unique_ptr<text::TextTextureCache> texts_;
  ScaledPieces pieces_;
  MeshPictures meshes_;
  std::vector<soft::Tri> tris_;  // of the mesh being drawn
  KeptAreas kept_;
  NotedCalls noted_;
  bool noting_ = false;
  std::unique_ptr<SpriteTable> sprites_;
  bool pendingClear_ = false;
  Rgba8 clearColour_{0, 0, 0, 255};
  bool clipEmpty_ = false;
  bool clipOn_ = false;  // clip_ applies (a scene clip, the area, or both)
  bool maskOn_ = false;  // the scene set a clip
  SDL_Rect clip_{0, 0, 0, 0};
  // Partial frames: the area being drawn and every area drawn since BeginPartialFrame.
  bool partial_ = false;
  bool areaOn_ = false;
  SDL_Rect area_{0, 0, 0, 0};
  std::vector<SDL_Rect> areas_;
  int64_t frames_ = 0;
};

// Draws into a surface of the given size with SDL's software renderer; needs no window and no
// video driver.
class SoftwareRenderer : public SdlRenderer {
 public:
  SoftwareRenderer(int width, int height, std::shared_ptr<text::TtfFont> font = nullptr);
  ~SoftwareRenderer() override;

  // Writes the last finished frame (or the frame being drawn) as a PNG.
  bool SavePng(const std::string& path) override;
  // The colour of one output pixel (after EndFrame); transparent black outside.
  Rgba8 PixelAt(int x, int y) const;
  SDL_Surface* Surface() const { return surface_; }

 protected:
  void Present() override;
  SDL_Surface* TargetSurface() const override { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Makes the large blocks SDL allocates (surfaces and textures of a megabyte or more) mapped in
// one call when they are allocated, instead of page by page as SDL's first write touches them:
// a full-screen texture's 2,000 page faults cost several milliseconds of a start, its one call
// about half of that. Call before anything else uses SDL (it sets SDL's allocator).
void MapLargeSdlBlocksAtOnce();

// The size of a portrait 9:16 window that the display holds comfortably: 90 % of the usable
// height, narrower when the width is the limit (90 % of it), at least 270 x 480; 540 x 960 when
// the display's size is unknown (zero or less).
struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};
WindowSize FitPortraitWindow(int usableWidth, int usableHeight);

struct WindowOptions {
  std::string title = "Korsavin";
  // Window size in screen points; 0 x 0 fits the window to the display (FitPortraitWindow).
  int width = 0;
  int height = 0;
  bool resizable = true;
};

class WindowRenderer : public SdlRenderer {
 public:
  // Opens the window; null when no window can be made (logged).
  static std::unique_ptr<WindowRenderer> Create(const WindowOptions& options,
                                                std::shared_ptr<text::TtfFont> font = nullptr);
  ~WindowRenderer() override;

  SDL_Window* Window() const { return window_; }
  // Reads back the frame being drawn; call before EndFrame (the back buffer is undefined after
  // presenting).
  bool SavePng(const std::string& path) override;

 protected:
  void Present() override;
  void PresentAreas(const std::vector<SDL_Rect>& areas) override;
  SDL_Surface* TargetSurface() const override;

 private:
  explicit WindowRenderer(std::shared_ptr<text::TtfFont> font) : SdlRenderer(std::move(font)) {}
  SDL_Window* window_ = nullptr;
  bool startedVideo_ = false;
};

}  // namespace platform::render
