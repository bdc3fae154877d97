#pragma once
// Areas of partial frames drawn again from kept pixels (software renderers). What an area of a
// partial frame shows depends only on the drawing asked for in it (it is cleared or wholly covered
// by its first draw). That drawing is first noted (NotedCalls), not done; at the area's end its
// calls are compared by their hashes with what earlier frames drew in the same area: the pixels
// kept after the longest part that was drawn alike are copied back (KeptAreas), and only the rest
// is drawn. The part an area drew alike in two frames (a pulse's same step, say, or the layers
// under a ring that turns) is kept after its second drawing; what was drawn in an area serves the
// areas inside it that draw alike.
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace platform::render {

// The calls of the area being drawn, each with its hash; vertices, indices and text are held in
// buffers reused from area to area (the caller's may be gone by the area's end).
class NotedCalls {
 public:
  enum class Kind : uint8_t { Clip, NoClip, Fill, Sprite, Geometry, Text };
  struct Call {
    Kind kind = Kind::Fill;
    const Sprite* sprite = nullptr;
    PixelRect a, b;  // clip, fill, sprite destination or text position; sprite source
    Rgba8 colour;
    float size = 0;
    uint32_t at = 0, count = 0;  // vertices, or bytes of text
    uint32_t indexAt = 0, indexCount = 0;
  };
  void Add(Kind kind, const Sprite* sprite, const PixelRect& a, const PixelRect& b, Rgba8 colour, float size = 0,
           std::span<const Vertex> vertices = {}, std::span<const int> indices = {}, std::string_view text = {});
  size_t Size() const { return calls_.size(); }
  const Call& operator[](size_t i) const { return calls_[i]; }
  std::span<const uint64_t> Hashes() const { return hashes_; }
  std::span<const Vertex> Vertices(const Call& c) const { return {vertices_.data() + c.at, c.count}; }
  std::span<const int> Indices(const Call& c) const { return {indices_.data() + c.indexAt, c.indexCount}; }
  std::string_view Text(const Call& c) const { return std::string_view(text_).substr(c.at, c.count); }
  void Clear();

 private:
  std::vector<Call> calls_;
  std::vector<uint64_t> hashes_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::string text_;
};

// The pixels kept of areas' drawings, and the drawings seen lately (their calls' hashes alone).
// `target` is an ARGB8888 surface holding each area whole.
class KeptAreas {
 public:
  // Copies into `target` the pixels kept of the longest drawing that `calls` begin with, in an
  // area holding `area` and cleared alike; returns how many calls they stand for (0: none).
  size_t CopyBack(SDL_Surface* target, const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls,
                  int64_t frame);
  // Notes the drawing of `area` (`start` of its calls from kept pixels) and returns after how many
  // of its calls its pixels are to be kept: the part an earlier drawing there (or in an area
  // holding it) went alike, unless a larger area that drew it alike lately keeps it for both;
  // 0 when nothing is to be kept.
  size_t Repeats(const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls, size_t start, int64_t frame);
  // Keeps the pixels of `area` in `target` as what `calls` draw there, making room from what was
  // not drawn from lately; nothing when the budget has no such room.
  void Keep(SDL_Surface* target, const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls, int64_t frame);
  // Everything goes (a sprite the calls name is gone, and another may take its address).
  void Forget();

  void SetBudget(size_t bytes) { budget_ = bytes; }
  size_t Count() const { return kept_.size(); }
  size_t Bytes() const { return bytes_; }
  // Areas drawn from kept pixels so far (wholly or up to where their drawing went on differently).
  int64_t Hits() const { return hits_; }

  // Larger areas are drawn as they come.
  static constexpr int64_t kMaxPixels = 96 * 1024;
  // Frames after which a kept area not drawn from may make room, and within which a drawing seen
  // counts as lately seen; drawings seen remembered at most.
  static constexpr int64_t kIdleFrames = 200;
  static constexpr int64_t kSeenLately = 64;
  static constexpr size_t kSeenDrawings = 160;

 private:
  struct Drawing {
    SDL_Rect area{0, 0, 0, 0};
    Rgba8 clear;
    std::vector<uint64_t> calls;
    std::vector<uint32_t> pixels;  // kept drawings only
    int64_t lastUsed = 0;
  };
  std::vector<Drawing> kept_;
  std::vector<Drawing> seen_;
  size_t bytes_ = 0;
  size_t budget_ = 4u * 1024 * 1024;
  int64_t hits_ = 0;
};

}  // namespace platform::render
