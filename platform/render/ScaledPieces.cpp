/*
 * Evicts and counts the cached stretched pieces that Get adds to the map. Every removal, whether
 * by age, byte budget, owner or Clear, goes through Erase, which keeps bytes_ equal to the sum
 * over the stored pieces.
 */
#include "platform/render/ScaledPieces.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::render {

size_t ScaledPieces::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.owner);
  for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

ScaledPieces::Map::iterator ScaledPieces::Erase(Map::iterator it) {
  // The surface lies over the texture's pixels, so it is freed first.
  Piece& p = it->second;
  if (p.pixels != nullptr) SDL_FreeSurface(p.pixels);
  if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  bytes_ -= p.bytes;
  return pieces_.erase(it);
}

void ScaledPieces::EndFrame(int64_t frame) {
  // With a step of 64 and a limit of 600, a piece last used in frame 39 goes at frame 640, one
  // from frame 40 at 704.
  for (auto it = frame % kAgeStep == 0 ? pieces_.begin() : pieces_.end(); it != pieces_.end();)
    it = frame - it->second.lastUsed > kKeepFrames ? Erase(it) : std::next(it);
  if (bytes_ <= budget_) return;
  std::vector<Map::iterator> held;
  // Entries without a texture hold no bytes, so only age removes them here.
  for (auto it = pieces_.begin(); it != pieces_.end(); ++it)
    if (it->second.texture != nullptr && it->second.lastUsed < frame - 1) held.push_back(it);
  std::sort(held.begin(), held.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  // Erasing from an unordered_map leaves the other held iterators valid.
  for (auto it : held) {
    if (bytes_ <= budget_) break;
    Erase(it);
  }
}

void ScaledPieces::Drop(const void* owner) {
  for (auto it = pieces_.begin(); it != pieces_.end();) it = it->first.owner == owner ? Erase(it) : std::next(it);
}

void ScaledPieces::Clear() {
  for (auto it = pieces_.begin(); it != pieces_.end();) it = Erase(it);
}

size_t ScaledPieces::Count() const {
  size_t n = 0;
  // Entries merely seen once have no texture and are not counted.
  for (const auto& [key, p] : pieces_) n += p.texture != nullptr;
  return n;
}

bool ScaledPieces::Has(const Key& key) const {
  auto it = pieces_.find(key);
  return it != pieces_.end() && it->second.texture != nullptr;
}

}  // namespace platform::render
