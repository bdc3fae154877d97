#pragma once
// Resources by path, cached for the app's lifetime.
//
//   sprite "bg/bg001"          -> <assets>/sprites/bg/bg001.png
//   clip   "sound/Button-Low"  -> <assets>/sound/Button-Low.wav (or .ogg)
//
// A missing resource gives null, which draws nothing or plays nothing; it is logged once per
// path. Nine-slice borders of sprites come from <assets>/sprites/slices.txt, one line per
// sprite: "path left bottom right top" (pixels).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"

struct SDL_Surface;

namespace platform::res {

// Sprites of at least this many pixels (full-screen backgrounds) have their pixels kept by the
// pixel cache, and renderers hold them no longer than they are shown.
inline constexpr long long kLargeSpritePixels = 512LL * 512;

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  // Nine-slice border in pixels (0 = no slicing on that side).
  int borderLeft = 0;
  int borderBottom = 0;
  int borderRight = 0;
  int borderTop = 0;
  // Pixels in SDL_PIXELFORMAT_RGBA32, owned by the cache. A sprite read from a file holds none
  // until SpritePixels asks (renderers read them straight into their own memory with
  // ReadSpritePixels); one made in code keeps them.
  SDL_Surface* surface = nullptr;
  // The PNG it is read from; empty for a sprite made in code.
  std::string file;
  // Unique for the app's lifetime; renderers key their textures on it.
  uint32_t id = 0;
  // Bumped when the pixels are replaced (RegisterSprite over an existing name).
  uint32_t version = 0;

  bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// The asset folder. Default: $KORSAVIN_ASSETS, else "assets" beside the executable or one
// folder up, else the source tree's assets/.
const std::string& AssetRoot();
// Sets the asset folder and empties the caches.
void SetAssetRoot(std::string dir);

// The sprite at `path`, or null when there is none (logged once). Its size comes from the
// PNG header: the pixels are decoded when first asked for.
const Sprite* LoadSprite(std::string_view path);
// The sprite's pixels (RGBA32), decoded now and held when they are not; null when they cannot
// be read (logged once per sprite).
SDL_Surface* SpritePixels(const Sprite* sprite);
// Frees the held pixels of a sprite read from a file (a later SpritePixels reads the file
// again); keeps those of a sprite made in code.
void ReleaseSpritePixels(const Sprite* sprite);

// The sprite's pixels written into `dst` as SDL_PIXELFORMAT_ARGB8888 (the form renderers draw),
// `pitch` bytes a row, from the held pixels, the kept copy (SetPixelCacheFolder) or the PNG
// (decoded straight into `dst`); nothing is held afterwards. False when they cannot be read (logged once per sprite).
bool ReadSpritePixels(const Sprite* sprite, void* dst, int pitch);

// The kept ARGB8888 pixels of a large sprite (SetPixelCacheFolder), read whole into memory of
// this process's own and held while this lives: a software renderer draws straight from them.
// Nothing done to the kept file afterwards reaches them.
class MappedPixels {
 public:
  ~MappedPixels();
  MappedPixels(const MappedPixels&) = delete;
  MappedPixels& operator=(const MappedPixels&) = delete;
  void* pixels = nullptr;
  int pitch = 0;
  bool opaque = false;  // every pixel has alpha 255 (recorded with the copy)

 private:
  friend std::unique_ptr<MappedPixels> MapSpritePixels(const Sprite* sprite);
  MappedPixels() = default;
  void* base_ = nullptr;
  std::size_t bytes_ = 0;
};
// Null when the sprite has no kept copy that matches its PNG (ReadSpritePixels then reports
// why, decodes the PNG and keeps it afresh), or holds decoded pixels.
std::unique_ptr<MappedPixels> MapSpritePixels(const Sprite* sprite);

// A folder where the pixels of large sprites are kept between runs, in the form
// ReadSpritePixels gives ("" keeps none, the default); set once per start (PixelCache.h). A
// full-screen PNG takes tens of milliseconds to decode and about one to read back, so a start
// after the first shows its background sooner. A kept copy is used only while its PNG has the
// same size and modification time; any other copy found is reported on the log and replaced by
// a fresh decode, and a folder that cannot be used is reported once.
void SetPixelCacheFolder(std::string dir);
// Holds the writing of kept copies while `held`: the pixels decoded meanwhile are drawn as
// usual, and their copies are written (decoded again) when released. The game holds them until
// its first frame is shown, so that a first start shows it without waiting on the disk.
void HoldPixelCacheWrites(bool held);
// The clip at `path`, or null when there is none (logged once).
const audio::AudioClip* LoadClip(std::string_view path);

// The file a sprite or clip path resolves to, or "" when no such file exists.
std::string SpriteFile(std::string_view path);
std::string ClipFile(std::string_view path);

// Adds or replaces a sprite made in code (tests, generated art). Takes ownership of `surface`,
// which is converted to RGBA32. The nine-slice border is taken from slices.txt unless given
// (all four >= 0).
const Sprite* RegisterSprite(std::string_view path, SDL_Surface* surface, int borderLeft = -1, int borderBottom = -1,
                             int borderRight = -1, int borderTop = -1);

// Empties the caches (tests): later loads read the files again. Sprites and clips handed out
// before stay valid.
void ClearResourceCache();

}  // namespace platform::res
