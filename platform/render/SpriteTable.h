#pragma once
// The sprites an SDL renderer has read, by path, with what is known of their pixels: opaque
// sprites are copied without blending and plain-coloured centres (of panels, cells, buttons) are
// filled instead of stretched. A large sprite read from a file lets its pixels go while it is
// drawn only through its piece at the output's size, and goes whole once it has not been drawn for
// a while (a screen closed): it is read again when it is asked for later.
#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::res {
struct Sprite;
class MappedPixels;
}  // namespace platform::res

namespace platform::render {

// What a sprite's handle points to.
struct SpriteData {
  SDL_Texture* texture = nullptr;
  bool opaque = false;         // every pixel has alpha 255
  bool uniformCentre = false;  // every pixel of `centre` has the same colour
  SDL_Rect centre{0, 0, 0, 0};
  Rgba8 centreColour;
  // A surface over the texture's own pixels (ARGB8888), to stretch pieces, or over `mapped`
  // until a texture is made.
  SDL_Surface* pixels = nullptr;
  std::unique_ptr<res::MappedPixels> mapped;
  const res::Sprite* source = nullptr;
  bool letGo = false;     // texture, pixels and mapping are gone until a draw needs them
  int64_t lastDrawn = 0;  // the frame that last drew it (or read it)
  ~SpriteData();
};

inline SpriteData* DataOf(const Sprite& s) { return static_cast<SpriteData*>(s.handle); }

// An ARGB8888 texture of the software renderer, `w` x `h` pixels written by `fill` (into rows
// `pitch` bytes apart; false when it cannot); `argb` is set to a surface over the texture's own
// memory (kept with it). `what` names it on the log when SDL fails.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const std::string& what,
                         const std::function<bool(void*, int)>& fill, SDL_Surface*& argb);

class SpriteTable {
 public:
  // `dropping` is told of each sprite just before it goes, while it can still be drawn.
  SpriteTable(SDL_Renderer* renderer, std::function<void(const SpriteData&)> dropping);
  ~SpriteTable() { Clear(); }

  // The sprite at a resource path, read now (counted as drawn in `frame`) when it is new or its
  // resource changed; null when it does not exist or cannot be read (logged).
  const Sprite* Get(const std::string& path, int64_t frame);
  // Reads back the pixels of a sprite that let them go; false when they cannot be read (logged).
  bool ReadAgain(SpriteData& p);
  // A large sprite from a file drawn only through its piece at the output's size lets its own
  // pixels go.
  void LetGo(SpriteData& p);
  // The sprite's texture, made now from its pixels when it has none yet (a sprite mapped from the
  // pixel cache is drawn straight from the mapping until SDL needs one).
  SDL_Texture* TextureOf(const Sprite& sprite);
  // Called after each frame: large sprites from files not drawn in the last kLargeIdleFrames
  // frames go (looked for every kSweepFrames frames). At the idle main screen's 20 frames a
  // second a closed screen's background goes within about two seconds.
  void EndFrame(int64_t frame);
  void Clear();

  static constexpr int64_t kLargeIdleFrames = 32;
  static constexpr int64_t kSweepFrames = 16;
  // Sprites held, and those of them that hold their own pixels (a texture or a mapping).
  size_t Count() const { return entries_.size(); }
  size_t HoldingPixels() const;

 private:
  struct Entry {
    std::unique_ptr<Sprite> sprite;  // null: no such sprite
    const res::Sprite* source = nullptr;
    uint32_t version = 0;
  };
  void Drop(Entry& e);
  bool ReadPixels(const res::Sprite& src, SDL_Surface*& argb, SDL_Texture*& t,
                  std::unique_ptr<res::MappedPixels>& mapped);
  SDL_Renderer* renderer_;
  std::function<void(const SpriteData&)> dropping_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::render
