/*
 * Turns the drawing calls of an area into hashes and uses them to reuse pixels from earlier
 * frames. CopyBack, Repeats and Keep work on the hash list that NotedCalls builds; calls are not
 * compared field by field. CopyBack's result is the start that Repeats takes, and Repeats' result
 * is how many leading calls the target must show when Keep copies it. Seen drawings hold hashes
 * only, while kept ones also hold pixels, whose total size is tracked in bytes_.
 */
#include "platform/render/KeptAreas.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace platform::render {

void NotedCalls::Add(Kind kind, const Sprite* sprite, const PixelRect& a, const PixelRect& b, Rgba8 colour, float size,
                     std::span<const Vertex> vertices, std::span<const int> indices, std::string_view text) {
  Call c;
  c.kind = kind;
  c.sprite = sprite;
  c.a = a;
  c.b = b;
  c.colour = colour;
  c.size = size;
  // Each value is xored in and then multiplied, so the order of the values counts. The sprite
  // enters by address, not by content.
  uint64_t h = static_cast<uint64_t>(c.kind) ^ std::hash<const void*>()(c.sprite);
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
  auto bits = [](float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
  };
  // Packs r lowest and a highest: 1, 2, 3, 4 gives 0x04030201. Alpha is widened first, since 255
  // << 24 does not fit an int.
  auto bytes = [](Rgba8 k) {
    return static_cast<uint64_t>(k.r) | k.g << 8 | k.b << 16 | static_cast<uint64_t>(k.a) << 24;
  };
  for (float f : {c.a.x, c.a.y, c.a.w, c.a.h, c.b.x, c.b.y, c.b.w, c.b.h, c.size}) mix(bits(f));
  mix(bytes(c.colour));
  mix(std::hash<std::string_view>()(text));
  for (const Vertex& v : vertices) {
    for (float f : {v.x, v.y, v.u, v.v}) mix(bits(f));
    mix(bytes(v.color));
  }
  for (int i : indices) mix(static_cast<unsigned>(i));
  // at and count index text_ or vertices_ depending on the kind, so readers must check the kind
  // first. Offsets stay right when the buffers grow and move; pointers would not.
  if (c.kind == Kind::Text) {
    c.at = static_cast<uint32_t>(text_.size());
    c.count = static_cast<uint32_t>(text.size());
    text_.append(text);
  } else {
    c.at = static_cast<uint32_t>(vertices_.size());
    c.count = static_cast<uint32_t>(vertices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  }
  c.indexAt = static_cast<uint32_t>(indices_.size());
  c.indexCount = static_cast<uint32_t>(indices.size());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  calls_.push_back(c);
  hashes_.push_back(h);
}

void NotedCalls::Clear() {
  calls_.clear();
  hashes_.clear();
  vertices_.clear();
  indices_.clear();
  text_.clear();
}

namespace {
bool Holds(const SDL_Rect& outer, const SDL_Rect& a) {
  return outer.x <= a.x && outer.y <= a.y && outer.x + outer.w >= a.x + a.w && outer.y + outer.h >= a.y + a.h;
}
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// How many calls two drawings begin with alike.
size_t DrawnAlike(std::span<const uint64_t> a, std::span<const uint64_t> b) {
  // Stops at the end of the shorter list: {1, 2, 3} and {1, 2, 9, 4} give 2.
  return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}
// pitch counts bytes, so the row is found on a byte pointer before x steps in pixels.
uint32_t* Row(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + x;
}
}  // namespace

size_t KeptAreas::CopyBack(SDL_Surface* target, const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls,
                           int64_t frame) {
  // What was drawn in an area holding this one serves it too: a draw shows the same pixels inside
  // whatever area clips it (a pulse that grows and one that shrinks to the same step redraw
  // different areas alike).
  Drawing* from = nullptr;
  // A kept drawing serves only if all its calls begin the new one, since its pixels already show
  // its last call. With 6 calls asked for, matching kept drawings of 2 and 5 calls choose the 5.
  for (Drawing& k : kept_)
    if (k.clear == clear && Holds(k.area, area) && k.calls.size() <= calls.size() &&
        (from == nullptr || k.calls.size() > from->calls.size()) && DrawnAlike(k.calls, calls) == k.calls.size())
      from = &k;
  if (from == nullptr || target == nullptr) return 0;
  // Not negative, as Holds passed. Kept {10, 20, 100, 50} and area {30, 25, 40, 10} give dx 20 and
  // dy 5, so copying starts at pixel 5 * 100 + 20 = 520.
  const size_t dx = static_cast<size_t>(area.x - from->area.x), dy = static_cast<size_t>(area.y - from->area.y);
  for (int y = 0; y < area.h; ++y)
    std::memcpy(Row(target, area.x, area.y + y),
                from->pixels.data() + (dy + static_cast<size_t>(y)) * static_cast<size_t>(from->area.w) + dx,
                static_cast<size_t>(area.w) * 4);
  from->lastUsed = frame;
  ++hits_;
  return from->calls.size();
}

size_t KeptAreas::Repeats(const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls, size_t start,
                          int64_t frame) {
  size_t repeat = 0;
  bool larger = false;
  Drawing* same = nullptr;
  for (Drawing& k : seen_) {
    if (!(k.clear == clear && Holds(k.area, area))) continue;
    const size_t n = DrawnAlike(k.calls, calls);
    const bool bigger = !SameRect(k.area, area) && frame - k.lastUsed <= kSeenLately;
    // On equal length a lately seen larger area wins; a longer match found later overrides it.
    if (n > repeat || (n == repeat && bigger)) larger = bigger;
    repeat = std::max(repeat, n);
    if (SameRect(k.area, area) && n == calls.size() && k.calls.size() == calls.size()) same = &k;
  }
  if (same != nullptr) {
    same->lastUsed = frame;
  } else {
    if (seen_.size() >= kSeenDrawings)
      seen_.erase(std::min_element(seen_.begin(), seen_.end(),
                                   [](const Drawing& a, const Drawing& b) { return a.lastUsed < b.lastUsed; }));
    seen_.push_back(Drawing{area, clear, {calls.begin(), calls.end()}, {}, frame});
  }
  // With start 3, a repeat of 3 gives 0, because CopyBack already had those pixels, and 5 gives 5
  // unless larger is set.
  return repeat > start && !larger ? repeat : 0;
}

void KeptAreas::Keep(SDL_Surface* target, const SDL_Rect& area, Rgba8 clear, std::span<const uint64_t> calls,
                     int64_t frame) {
  const size_t bytes = static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4;
  if (target == nullptr || bytes > budget_) return;
  // Room is made from what was not drawn from lately; what serves a cycle longer than the budget
  // holds stays (making room in it would only push out what the next frames draw from).
  while (bytes_ + bytes > budget_) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const Drawing& a, const Drawing& b) { return a.lastUsed < b.lastUsed; });
    // If the oldest was used recently, so were all the others. Drawings this loop has already
    // removed stay removed.
    if (oldest == kept_.end() || frame - oldest->lastUsed <= kIdleFrames) return;
    bytes_ -= oldest->pixels.size() * 4;
    kept_.erase(oldest);
  }
  Drawing k{area, clear, {calls.begin(), calls.end()}, std::vector<uint32_t>(bytes / 4), frame};
  for (int y = 0; y < area.h; ++y)
    std::memcpy(k.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(area.w), Row(target, area.x, area.y + y),
                static_cast<size_t>(area.w) * 4);
  bytes_ += bytes;
  kept_.push_back(std::move(k));
}

void KeptAreas::Forget() {
  kept_.clear();
  seen_.clear();
  bytes_ = 0;
}

}  // namespace platform::render
