/*
 * Identifies a mesh by its shape with the position taken out, and replaces repeated triangle
 * drawing with a blend of one stored surface. Draw first records a mesh, then makes its surface in
 * a later frame. EndFrame and Drop remove entries through Erase, which frees the surface and takes
 * its size off bytes_.
 */
#include "platform/render/MeshPictures.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace platform::render {

MeshPictures::Map::iterator MeshPictures::Erase(Map::iterator it) {
  if (SDL_Surface* s = it->second.pixels) {
    bytes_ -= static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
    SDL_FreeSurface(s);
  }
  return pictures_.erase(it);
}

bool MeshPictures::Draw(SDL_Surface* dst, const SDL_Rect& clip, const void* owner, const SDL_Surface* texture,
                        const std::vector<soft::Tri>& tris, Rgba8 colour, int64_t frame) {
  const SDL_Rect box = soft::TrianglesBox(tris);
  if (tris.empty() || box.w * box.h > kMaxPixels) return false;
  std::vector<soft::Tri> moved = tris;
  uint64_t h = std::hash<const void*>()(owner);
  for (soft::Tri& t : moved) {
    // The box is in whole pixels, hence the doubling: with box.x 10, a point at 25 becomes 5.
    // Source points stay unmoved, as they address the texture.
    for (soft::Point& p : t.d) p = {p.x - box.x * 2, p.y - box.y * 2};  // half pixels
    for (const soft::Point* p : {&t.d[0], &t.d[1], &t.d[2], &t.s[0], &t.s[1], &t.s[2]}) {
      h = (h ^ static_cast<uint32_t>(p->x)) * 0x100000001B3ull;
      h = (h ^ static_cast<uint32_t>(p->y)) * 0x100000001B3ull;
    }
  }
  // Equal hashes are not enough: owner and triangles are compared too, so a collision cannot pick
  // another mesh's picture.
  auto [from, to] = pictures_.equal_range(h);
  auto it = std::find_if(from, to, [&](const auto& e) { return e.second.owner == owner && e.second.tris == moved; });
  if (it == to) {
    // Seen once: drawn as it comes (an animation moves on every frame).
    pictures_.emplace(h, Picture{owner, std::move(moved), nullptr, false, frame});
    return false;
  }
  Picture& p = it->second;
  // A second draw within one frame makes no picture. Lack of budget leaves refused false, so a
  // later frame may try again; a failed attempt sets it and ends the tries.
  if (p.pixels == nullptr && !p.refused && p.lastUsed < frame &&
      bytes_ + static_cast<size_t>(box.w * box.h) * 4 <= kBudget) {
    p.pixels = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (p.pixels != nullptr && !soft::PictureOfTriangles(p.pixels, texture, p.tris)) {
      SDL_FreeSurface(p.pixels);
      p.pixels = nullptr;
    }
    p.refused = p.pixels == nullptr;
    if (p.pixels != nullptr) bytes_ += static_cast<size_t>(box.w * box.h) * 4;
  }
  p.lastUsed = frame;
  if (p.pixels == nullptr) return false;
  soft::BlendPicture(dst, clip, p.pixels, box.x, box.y, colour);
  return true;
}

void MeshPictures::Drop(const void* owner) {
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = owner == nullptr || it->second.owner == owner ? Erase(it) : std::next(it);
}

void MeshPictures::EndFrame(int64_t frame) {
  // Off the step, the loop starts at its end. A picture last drawn in frame 0 goes in frame 640,
  // the first multiple of 64 past 600.
  for (auto it = frame % kAgeStep == 0 ? pictures_.begin() : pictures_.end(); it != pictures_.end();)
    it = frame - it->second.lastUsed > kKeepFrames ? Erase(it) : std::next(it);
}

}  // namespace platform::render
