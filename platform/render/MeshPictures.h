#pragma once
// Textured meshes of one colour (a ring's filled part) drawn again from a picture of them: the
// triangles of a mesh drawn in a later frame at the same whole-pixel shape (anywhere) are
// rasterised once into a picture of their texels, which is then blended as they would be.
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/SoftBlend.h"

struct SDL_Surface;

namespace platform::render {

class MeshPictures {
 public:
  MeshPictures() = default;
  ~MeshPictures() { Drop(nullptr); }
  MeshPictures(const MeshPictures&) = delete;
  MeshPictures& operator=(const MeshPictures&) = delete;

  // Draws `tris` (of `texture`, which `owner` stands for) from their picture into `dst`; false
  // when there is none yet (the caller draws them).
  bool Draw(SDL_Surface* dst, const SDL_Rect& clip, const void* owner, const SDL_Surface* texture,
            const std::vector<soft::Tri>& tris, Rgba8 colour, int64_t frame);
  // The pictures of `owner` go (all of them for null).
  void Drop(const void* owner);
  // After each frame: pictures not drawn for kKeepFrames go (looked for every kAgeStep frames).
  void EndFrame(int64_t frame);
  size_t Count() const { return pictures_.size(); }
  size_t Bytes() const { return bytes_; }

  static constexpr int64_t kKeepFrames = 600;
  static constexpr int64_t kAgeStep = 64;
  static constexpr size_t kBudget = 2u * 1024 * 1024;
  static constexpr int kMaxPixels = 256 * 256;

 private:
  struct Picture {
    const void* owner = nullptr;
    std::vector<soft::Tri> tris;    // moved to the picture's corner
    SDL_Surface* pixels = nullptr;  // null: seen once, or not to be made
    bool refused = false;
    int64_t lastUsed = 0;
  };
  using Map = std::unordered_multimap<uint64_t, Picture>;
  Map::iterator Erase(Map::iterator it);
  Map pictures_;
  size_t bytes_ = 0;
};

}  // namespace platform::render
