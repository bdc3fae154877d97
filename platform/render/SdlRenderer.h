#pragma once
// Renderer backends over an SDL_Renderer:
//   SdlRenderer       the drawing shared by both (sprites, tints, geometry, clipping, text);
//   SoftwareRenderer  draws into an SDL surface with no window; writes PNG (screenshots, tests);
//   WindowRenderer    draws into the desktop window, accelerated when available.
// Sprites come from platform::res by path; text is drawn with platform::text::TtfFont and
// cached textures.
#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/text/TtfFont.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::res {
struct Sprite;
class MappedPixels;
}  // namespace platform::res

namespace platform::render {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int OutputWidth() const override;
  int OutputHeight() const override;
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
  // Software drawing keeps the frame; an accelerated back buffer is undefined after presenting.
  bool KeepsFrame() const override { return software_; }
  int64_t FrameCount() const override { return frames_; }
  void BeginPartialFrame(Rgba8 clear) override;
  void BeginArea(const PixelRect& area) override;
  void BeginSpriteUse() override;
  void UseSprite(const std::string& path) override;
  void EndSpriteUse() override;
  // Sprites held, and those of them that hold their own pixels (a texture or a mapping), for tests.
  size_t SpriteCount() const { return sprites_.size(); }
  size_t SpritesHoldingPixels() const;

  SDL_Renderer* Sdl() const { return renderer_; }
  text::TtfFont& Font() { return *font_; }
  const text::TextTextureCache* TextCache() const { return texts_.get(); }
  int64_t FramesDrawn() const { return frames_; }
  // Scaled sprite pieces kept (software renderers) and their bytes, for tests.
  size_t ScaledPieceCount() const;
  size_t ScaledPieceBytes() const { return pieceBytes_; }
  bool HasScaledPiece(const Sprite& sprite, const SDL_Rect& src, int w, int h) const;
  // The bytes of scaled pieces kept at most; above it the least recently drawn go at EndFrame.
  void SetPieceBudget(size_t bytes) { pieceBudget_ = bytes; }
  // Areas of partial frames drawn again from kept pixels (software renderers), for tests: how
  // many are kept and their bytes, how many areas were drawn from them (wholly or up to where
  // their drawing went on differently), and the bytes kept at most.
  size_t KeptAreaCount() const { return kept_.size(); }
  size_t KeptAreaBytes() const { return keptBytes_; }
  int64_t AreasFromKeptPixels() const { return keptHits_; }
  void SetKeptAreaBudget(size_t bytes) { keptBudget_ = bytes; }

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
  struct SpriteEntry {
    std::unique_ptr<Sprite> sprite;  // null: no such sprite
    const res::Sprite* source = nullptr;
    uint32_t version = 0;
    uint64_t usedIn = 0;  // the latest BeginSpriteUse round that named it
  };
  void DropTexture(SpriteEntry& e);
  uint64_t useRound_ = 0;
  // A large sprite drawn only through its piece at the output's size lets its own pixels go
  // (`info` is its TextureInfo); ReadAgain reads them back (from the pixel cache, or the PNG)
  // before a draw that needs them. False when they cannot be read (logged).
  void LetGo(void* info);
  bool ReadAgain(void* info);
  // The pixels of `src`: mapped from the pixel cache (`mapped`, `argb` over it), or written into
  // a new texture (`t`, with `argb` as MakeTexture gives it). False when they cannot be read.
  bool ReadPixels(const res::Sprite& src, SDL_Surface*& argb, SDL_Texture*& t,
                  std::unique_ptr<res::MappedPixels>& mapped);
  // An ARGB8888 texture of `w` x `h` pixels written by `fill` (into rows `pitch` bytes apart;
  // false when it cannot); `argb` is set to the pixels in that format: on software renderers a
  // surface over the texture's own memory (kept), otherwise a surface they were written into
  // (the caller frees it). `what` names it on the log when SDL fails.
  SDL_Texture* MakeTexture(int w, int h, const std::string& what, const std::function<bool(void*, int)>& fill,
                           SDL_Surface*& argb);
  // The same of the pixels of a surface, or of a sprite (read straight into the texture).
  SDL_Texture* MakeTexture(SDL_Surface* pixels, SDL_Surface*& argb);
  SDL_Texture* MakeTexture(const res::Sprite& source, SDL_Surface*& argb);
  // The sprite's texture, made now from its pixels when it has none yet (a software renderer
  // draws a sprite mapped from the pixel cache straight from the mapping until SDL needs one).
  SDL_Texture* TextureOf(const Sprite& sprite);
  // An opaque, untinted copy at the same size from a sprite's own pixels into the software
  // target, by the blit SDL's software renderer would use; false when SDL must draw it.
  bool CopyOpaque(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst);
  // True when a pixel rectangle lies wholly outside the output or the clip.
  bool Culled(float x, float y, float w, float h) const;
  // The target surface, brought up to date with what SDL has queued, when blending straight into
  // it can stand in for SDL's own software blits; and the clip that applies there.
  SDL_Surface* DirectTarget(SDL_Rect& clip);
  // Software rendering scales by a slow path on every draw, so a part of a sprite drawn at the
  // same size in consecutive frames is stretched once and kept as its own texture (at once
  // when `now`).
  struct Piece;
  const Piece* ScaledPiece(const void* info, const SDL_Rect& src, int w, int h, bool now);
  // A part of a sprite at a size: looked up on every scaled draw, so kept cheap to hash.
  struct PieceKey {
    const void* info = nullptr;
    int x = 0, y = 0, w = 0, h = 0, dw = 0, dh = 0;
    bool operator==(const PieceKey&) const = default;
  };
  struct PieceKeyHash {
    size_t operator()(const PieceKey& k) const;
  };
  void DropPieces(const void* info);
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // over the texture's own pixels
    int64_t lastUsed = 0;
    size_t bytes = 0;
    const void* owner = nullptr;
  };
  static void FreePiece(Piece& p);
  // Blends a same-size copy of `pixels` (part `src`) at the truncated `dst` straight into the
  // target, as SDL's blit would; false when it cannot (SDL draws it then).
  bool DirectCopy(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst, Rgba8 tint);
  static constexpr int64_t kPieceKeepFrames = 600;
  static constexpr int64_t kPieceAgeStep = 64;
  void TrimPieces();
  std::unordered_map<PieceKey, Piece, PieceKeyHash> pieces_;
  size_t pieceBytes_ = 0;
  size_t pieceBudget_ = 16u * 1024 * 1024;
  bool software_ = false;

  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<text::TtfFont> font_;
  std::unique_ptr<text::TextTextureCache> texts_;
  std::unordered_map<std::string, SpriteEntry> sprites_;
  void ClearIfPending(const PixelRect* opaqueCover);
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

  // ---- areas drawn again from kept pixels ----
  // What an area of a partial frame shows depends only on the drawing asked for in it (it is
  // cleared or wholly covered by its first draw). On a software renderer that drawing is first
  // noted, not done; at the area's end it is compared with what earlier frames drew in the same
  // area: the pixels kept after the longest part that was drawn alike are copied back, and only
  // the rest is drawn. The part an area drew alike in two frames (a pulse's same step, say, or
  // the layers under a ring that turns) is kept after its second drawing; what was drawn in an
  // area serves the areas inside it that draw alike.
  struct Call {
    enum class Kind : uint8_t { Clip, NoClip, Fill, Sprite, Geometry, Text } kind = Kind::Fill;
    const Sprite* sprite = nullptr;
    PixelRect a, b;  // clip / fill / sprite dst; sprite src
    Rgba8 colour;
    float size = 0;
    std::string text;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    size_t hash = 0;  // of all the above, compared first
    bool operator==(const Call& o) const;
  };
  struct KeptArea {
    SDL_Rect area{0, 0, 0, 0};
    Rgba8 clear;
    std::vector<Call> calls;  // what was drawn in it before its pixels were kept
    std::vector<uint32_t> pixels;
    int64_t lastUsed = 0;
  };
  // Whether the drawing of the area being begun is noted (a software target it can be copied to).
  bool KeepsAreas() const;
  void Note(Call call);
  void Replay(const Call& call);
  // Draws the noted calls of the area, from kept pixels where it can, and keeps what repeats.
  void FinishNotedArea();
  void KeepPixels(std::vector<Call> calls);
  bool CopyKeptPixels(const KeptArea& kept);
  void ForgetKeptAreas();
  static constexpr int64_t kKeptAreaMaxPixels = 96 * 1024;
  // Frames after which a kept area not drawn from may make room, and within which a drawing
  // seen counts as lately seen.
  static constexpr int64_t kKeptIdleFrames = 200;
  static constexpr int64_t kSeenLately = 64;
  bool noting_ = false;
  std::vector<Call> noted_;
  std::vector<KeptArea> kept_;
  std::vector<KeptArea> seen_;  // the calls each area drew last (no pixels)
  size_t keptBytes_ = 0;
  size_t keptBudget_ = 4u * 1024 * 1024;
  int64_t keptHits_ = 0;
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
