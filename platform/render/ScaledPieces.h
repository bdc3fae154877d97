#pragma once
// Software rendering scales by a slow path on every draw, so a part of a sprite drawn at the same
// size in consecutive frames is stretched once and kept as a texture of its own: a piece. Pieces
// not drawn for a while go; above a byte budget the least recently drawn go first.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;

namespace platform::render {

class ScaledPieces {
 public:
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // over the texture's own pixels
    int64_t lastUsed = 0;
    size_t bytes = 0;
  };
  // A part (x, y, w, h) of what `owner` stands for (a sprite), stretched to dw x dh.
  struct Key {
    const void* owner = nullptr;
    int x = 0, y = 0, w = 0, h = 0, dw = 0, dh = 0;
    bool operator==(const Key&) const = default;
  };

  ScaledPieces() = default;
  ~ScaledPieces() { Clear(); }
  ScaledPieces(const ScaledPieces&) = delete;
  ScaledPieces& operator=(const ScaledPieces&) = delete;

  // The piece of `key` drawn in `frame`, or null while there is none. A part seen for the first
  // time is drawn directly (an animation asks for a new size each frame), unless `now`; asked for
  // again in a later frame, it is made by `make(piece)`, which sets its texture and pixels
  // (false when it cannot).
  template <class Make>
  const Piece* Get(const Key& key, int64_t frame, bool now, Make&& make) {
    if (key.dw <= 0 || key.dh <= 0 || static_cast<int64_t>(key.dw) * key.dh > kMaxPixels) return nullptr;
    Piece& p = pieces_.try_emplace(key, Piece{nullptr, nullptr, frame, 0}).first->second;
    if (p.texture == nullptr && (now || p.lastUsed < frame) && make(p) && p.texture != nullptr) {
      p.bytes = static_cast<size_t>(key.dw) * static_cast<size_t>(key.dh) * 4;
      bytes_ += p.bytes;
    }
    p.lastUsed = frame;
    return p.texture != nullptr ? &p : nullptr;
  }
  // After each frame: pieces not drawn for kKeepFrames go (looked for every kAgeStep frames), and
  // above the budget the least recently drawn, down to it (those of the frame just drawn, `frame`
  // - 1, stay).
  void EndFrame(int64_t frame);
  // Every piece of `owner` goes.
  void Drop(const void* owner);
  void Clear();

  void SetBudget(size_t bytes) { budget_ = bytes; }
  size_t Count() const;
  size_t Bytes() const { return bytes_; }
  bool Has(const Key& key) const;

  static constexpr int64_t kKeepFrames = 600;
  static constexpr int64_t kAgeStep = 64;
  static constexpr int64_t kMaxPixels = 4 * 1024 * 1024;

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  using Map = std::unordered_map<Key, Piece, KeyHash>;
  Map::iterator Erase(Map::iterator it);
  Map pieces_;
  size_t bytes_ = 0;
  size_t budget_ = 16u * 1024 * 1024;
};

}  // namespace platform::render
