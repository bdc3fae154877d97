#include "platform/res/Resources.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/res/ImageLibrary.h"
#include "platform/res/PixelCache.h"
#include "platform/res/Png.h"
#include "platform/sys/Log.h"

namespace platform::res {
namespace {

namespace fs = std::filesystem;

static_assert(kLargeSpritePixels == PixelCache::kMinPixels);
static_assert(kMostPicturePixels == PixelCache::kMaxPixels);

struct Border {
  std::string name;
  int l = 0, b = 0, r = 0, t = 0;
};

struct Cache {
  std::string root;
  bool rootSet = false;
  // Insertion-ordered caches; a null entry records a missing path (logged once).
  std::vector<std::pair<std::string, std::unique_ptr<Sprite>>> sprites;
  std::vector<std::pair<std::string, std::unique_ptr<audio::AudioClip>>> clips;
  // Path -> index into `sprites` (sprites are looked up every frame).
  std::unordered_map<std::string, size_t> spriteIndex;
  // Handed-out objects from before a ClearResourceCache(): kept alive, never looked up.
  std::vector<std::unique_ptr<Sprite>> retiredSprites;
  std::vector<std::unique_ptr<audio::AudioClip>> retiredClips;
  std::vector<Border> borders;
  bool bordersRead = false;
  PixelCache pixels;  // SetPixelCacheFolder
  // HoldPixelCacheWrites: copies to keep once released, each with its PNG's stamp at the decode.
  bool holdKeeps = false;
  std::vector<std::pair<const Sprite*, PngStamp>> pendingKeeps;
  uint32_t nextId = 1;
};

Cache& C() {
  static Cache* c = new Cache();
  return *c;
}

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string FindRoot() {
  if (const char* env = std::getenv("KORSAVIN_ASSETS"); env != nullptr && *env != '\0') return env;
  if (char* base = SDL_GetBasePath(); base != nullptr) {
    fs::path b(base);
    SDL_free(base);
    for (const fs::path& cand : {b / "assets", b / ".." / "assets"}) {
      if (IsDir(cand / "sprites") || IsDir(cand / "sound")) return cand.lexically_normal().string();
    }
  }
#ifdef KV_SOURCE_DIR
  return std::string(KV_SOURCE_DIR) + "/assets";
#else
  return "assets";
#endif
}

// A resource path names a file below the asset folder; it never climbs out of it.
bool SafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

void ReadBorders() {
  Cache& c = C();
  if (c.bordersRead) return;
  c.bordersRead = true;
  std::ifstream in(fs::path(AssetRoot()) / "sprites" / "slices.txt");
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    Border b;
    if (!(ls >> b.name >> b.l >> b.b >> b.r >> b.t) || b.l < 0 || b.b < 0 || b.r < 0 || b.t < 0) {
      sys::LogError("res: slices.txt line " + std::to_string(lineNo) + " is not \"path left bottom right top\"");
      continue;
    }
    c.borders.push_back(std::move(b));
  }
}

SDL_Surface* ToRgba(SDL_Surface* loaded) {
  if (loaded == nullptr || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

// Width and height from a PNG's header (signature, then the IHDR chunk); false when the file
// does not start like a PNG or has more pixels than any picture the game draws.
bool PngSize(const std::string& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0) {
    return false;
  }
  auto be32 = [&](int o) {
    return (static_cast<uint32_t>(head[o]) << 24) | (head[o + 1] << 16) | (head[o + 2] << 8) | head[o + 3];
  };
  const uint32_t pw = be32(16), ph = be32(20);
  // Past the bound, LoadPicture refuses it with the reason.
  if (pw == 0 || ph == 0 || pw > 32768 || ph > 32768 || uint64_t{pw} * ph > uint64_t{kMostPicturePixels}) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// A sprite of that size (pixels may come later), with its slice border from slices.txt.
std::unique_ptr<Sprite> MakeSprite(std::string_view path, int width, int height, SDL_Surface* rgba) {
  auto s = std::make_unique<Sprite>();
  s->name = std::string(path);
  s->width = width;
  s->height = height;
  s->surface = rgba;
  s->id = C().nextId++;
  ReadBorders();
  for (const Border& b : C().borders) {
    if (b.name == path) {
      // A border wider than the sprite would invert the slices: clamp to half of each side.
      s->borderLeft = std::min(b.l, width / 2);
      s->borderRight = std::min(b.r, width / 2);
      s->borderBottom = std::min(b.b, height / 2);
      s->borderTop = std::min(b.t, height / 2);
    }
  }
  return s;
}

std::unique_ptr<Sprite> MakeSprite(std::string_view path, SDL_Surface* loaded) {
  SDL_Surface* rgba = ToRgba(loaded);
  if (rgba == nullptr) return nullptr;
  return MakeSprite(path, rgba->w, rgba->h, rgba);
}

}  // namespace

const std::string& AssetRoot() {
  Cache& c = C();
  if (!c.rootSet) {
    c.root = FindRoot();
    c.rootSet = true;
  }
  return c.root;
}

void SetAssetRoot(std::string dir) {
  ClearResourceCache();
  C().root = std::move(dir);
  C().rootSet = true;
}

std::string SpriteFile(std::string_view path) {
  if (!SafePath(path)) return "";
  fs::path p = fs::path(AssetRoot()) / "sprites" / (std::string(path) + ".png");
  return IsFile(p) ? p.string() : "";
}

std::string ClipFile(std::string_view path) {
  if (!SafePath(path)) return "";
  for (const char* ext : {".wav", ".ogg"}) {
    fs::path p = fs::path(AssetRoot()) / (std::string(path) + ext);
    if (IsFile(p)) return p.string();
  }
  return "";
}

const Sprite* LoadSprite(std::string_view path) {
  Cache& c = C();
  if (auto it = c.spriteIndex.find(std::string(path)); it != c.spriteIndex.end())
    return c.sprites[it->second].second.get();
  std::unique_ptr<Sprite> sprite;
  const std::string file = SpriteFile(path);
  int w = 0, h = 0;
  if (file.empty()) {
    sys::Log("res: no sprite \"" + std::string(path) + "\"");
  } else if (PngSize(file, w, h)) {
    sprite = MakeSprite(path, w, h, nullptr);
    sprite->file = file;
  } else if (SDL_Surface* loaded = LoadPicture(file.c_str()); loaded == nullptr) {
    sys::LogError("res: cannot read sprite " + file + ": " + SDL_GetError());
  } else {
    sprite = MakeSprite(path, loaded);
    if (sprite) sprite->file = file;
  }
  c.spriteIndex[std::string(path)] = c.sprites.size();
  c.sprites.emplace_back(std::string(path), std::move(sprite));
  return c.sprites.back().second.get();
}

namespace {

// A PNG of the kind the game ships decoded by its own decoder into `dst` (rows `pitch` bytes
// apart) when it has the size `width` x `height`; false for any other file (`why` says why).
bool DecodeOwn(const std::string& file, int width, int height, void* dst, int pitch, PixelOrder order,
               std::string& why) {
  std::vector<unsigned char> bytes;
  PngInfo info;
  if (!ReadWholeFile(file, bytes, why) || !ReadPngInfo(bytes.data(), bytes.size(), info, why)) return false;
  if (info.channels == 0 || info.width != width || info.height != height) {
    why.clear();  // another kind or size: not a fault of the file
    return false;
  }
  return DecodePng(bytes.data(), bytes.size(), dst, pitch, order, why);
}

// The PNG in `file` in RGBA32 at its own size: read by the game's own decoder, or by SDL2_image
// when that cannot. Null with `why` when neither can.
SDL_Surface* DecodeFile(const std::string& file, std::string& why) {
  std::vector<unsigned char> bytes;
  PngInfo info;
  if (ReadWholeFile(file, bytes, why) && ReadPngInfo(bytes.data(), bytes.size(), info, why) && info.channels != 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, info.width, info.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s != nullptr && DecodePng(bytes.data(), bytes.size(), s->pixels, s->pitch, PixelOrder::Rgba, why)) return s;
    SDL_FreeSurface(s);
  } else {
    why.clear();  // not a kind the game's decoder reads: SDL2_image says why if it cannot either
  }
  SDL_Surface* rgba = ToRgba(LoadPicture(file.c_str()));
  if (rgba == nullptr && why.empty()) why = SDL_GetError();
  return rgba;
}

// The PNG of a sprite in RGBA32 at the sprite's size, or null (logged once per sprite).
// `asRead` tells whether the file still had the size its header gave when the sprite was made.
SDL_Surface* DecodeSprite(const Sprite& s, bool* asRead = nullptr) {
  std::string why;
  SDL_Surface* rgba = DecodeFile(s.file, why);
  if (rgba == nullptr) {
    static std::vector<uint32_t> logged;
    if (std::find(logged.begin(), logged.end(), s.id) == logged.end()) {
      logged.push_back(s.id);
      sys::LogError("res: cannot read sprite " + s.file + ": " + why);
    }
    return nullptr;
  }
  const bool same = rgba->w == s.width && rgba->h == s.height;
  if (asRead != nullptr) *asRead = same;
  if (same) return rgba;
  // The file changed since its header was read: the sprite keeps the size it was given.
  SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (fit != nullptr) {
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(rgba, nullptr, fit, nullptr);
  }
  SDL_FreeSurface(rgba);
  return fit;
}

// Whether the pixels of `sprite` are kept (a pixel cache set, the sprite large enough), with the
// stamp of its PNG now in `stamp`.
bool KeepsPixels(const Sprite& sprite, PngStamp& stamp) {
  return C().pixels.Keeps(sprite.width, sprite.height) && StampPng(sprite.file, stamp);
}

bool RgbaToArgb(const SDL_Surface* rgba, void* dst, int pitch) {
  return SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                           SDL_PIXELFORMAT_ARGB8888, dst, pitch) == 0;
}

}  // namespace

void SetPixelCacheFolder(std::string dir) {
  C().pixels = PixelCache(std::move(dir));
  C().pendingKeeps.clear();
}

SDL_Surface* SpritePixels(const Sprite* sprite) {
  if (sprite == nullptr) return nullptr;
  if (sprite->surface != nullptr || sprite->file.empty()) return sprite->surface;
  // Sprites live in the cache (or its retired list) for the app's lifetime.
  auto* s = const_cast<Sprite*>(sprite);
  s->surface = DecodeSprite(*s);
  return s->surface;
}

// The sprite's PNG decoded into ARGB8888 rows; `asRead` as DecodeSprite's.
bool DecodeArgb(const Sprite& sprite, void* dst, int pitch, bool& asRead) {
  std::string why;
  if (DecodeOwn(sprite.file, sprite.width, sprite.height, dst, pitch, PixelOrder::Bgra, why)) {
    asRead = true;
    return true;
  }
  SDL_Surface* rgba = DecodeSprite(sprite, &asRead);
  if (rgba == nullptr) return false;
  const bool ok = RgbaToArgb(rgba, dst, pitch);
  SDL_FreeSurface(rgba);
  return ok;
}

bool ReadSpritePixels(const Sprite* sprite, void* dst, int pitch) {
  if (sprite == nullptr || dst == nullptr || pitch < sprite->width * 4) return false;
  if (sprite->surface != nullptr) return RgbaToArgb(sprite->surface, dst, pitch);
  if (sprite->file.empty()) return false;
  Cache& c = C();
  // Stamped before the decode: a PNG replaced meanwhile leaves a kept copy that no longer matches.
  PngStamp stamp;
  const bool keep = KeepsPixels(*sprite, stamp);
  if (keep && c.pixels.Read(sprite->file, stamp, sprite->width, sprite->height, dst, pitch)) return true;
  bool asRead = false;
  if (!DecodeArgb(*sprite, dst, pitch, asRead)) return false;
  if (keep && asRead) {
    if (c.holdKeeps) {
      c.pendingKeeps.emplace_back(sprite, stamp);
    } else {
      c.pixels.Keep(sprite->file, stamp, dst, pitch, sprite->width, sprite->height);
    }
  }
  return true;
}

void HoldPixelCacheWrites(bool held) {
  Cache& c = C();
  c.holdKeeps = held;
  if (held) return;
  std::vector<std::pair<const Sprite*, PngStamp>> pending;
  pending.swap(c.pendingKeeps);
  for (const auto& [sprite, stamp] : pending) {
    // Decoded again: the pixels drawn meanwhile are the renderer's, not ours to read. A PNG
    // changed since the first decode is kept by the next start.
    PngStamp now;
    if (!StampPng(sprite->file, now) || now.size != stamp.size || now.time != stamp.time) continue;
    const int pitch = sprite->width * 4;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height));
    bool asRead = false;
    if (DecodeArgb(*sprite, pixels.data(), pitch, asRead) && asRead)
      c.pixels.Keep(sprite->file, stamp, pixels.data(), pitch, sprite->width, sprite->height);
  }
}

MappedPixels::~MappedPixels() {
  if (base_ != nullptr) ::munmap(base_, bytes_);
}

std::unique_ptr<MappedPixels> MapSpritePixels(const Sprite* sprite) {
  if (sprite == nullptr || sprite->surface != nullptr || sprite->file.empty()) return nullptr;
  PngStamp stamp;
  if (!KeepsPixels(*sprite, stamp)) return nullptr;
  const int pitch = sprite->width * 4;
  const std::size_t bytes = static_cast<std::size_t>(pitch) * static_cast<std::size_t>(sprite->height);
  // Memory of the process's own, mapped whole at once (cheaper than page by page as the read
  // reaches it), that the kept file is read into: nothing done to the file later reaches it.
  void* base = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  auto mapped = std::unique_ptr<MappedPixels>(new MappedPixels());
  mapped->base_ = base;
  mapped->bytes_ = bytes;
  // A copy refused here is reported by the ReadSpritePixels that follows.
  if (!C().pixels.Read(sprite->file, stamp, sprite->width, sprite->height, base, pitch, &mapped->opaque,
                       /*quiet=*/true)) {
    return nullptr;
  }
  mapped->pixels = base;
  mapped->pitch = pitch;
  return mapped;
}

void ReleaseSpritePixels(const Sprite* sprite) {
  if (sprite == nullptr || sprite->file.empty() || sprite->surface == nullptr) return;
  auto* s = const_cast<Sprite*>(sprite);
  SDL_FreeSurface(s->surface);
  s->surface = nullptr;
}

const audio::AudioClip* LoadClip(std::string_view path) {
  Cache& c = C();
  for (auto& [name, clip] : c.clips) {
    if (name == path) return clip.get();
  }
  std::unique_ptr<audio::AudioClip> clip;
  const std::string file = ClipFile(path);
  if (file.empty()) {
    sys::Log("res: no sound \"" + std::string(path) + "\"");
  } else {
    clip = std::make_unique<audio::AudioClip>();
    clip->name = std::string(path);
    clip->file = file;
  }
  c.clips.emplace_back(std::string(path), std::move(clip));
  return c.clips.back().second.get();
}

const Sprite* RegisterSprite(std::string_view path, SDL_Surface* surface, int borderLeft, int borderBottom,
                             int borderRight, int borderTop) {
  if (surface == nullptr) return nullptr;
  Cache& c = C();
  std::unique_ptr<Sprite> made = MakeSprite(path, surface);
  if (!made) return nullptr;
  if (borderLeft >= 0 && borderBottom >= 0 && borderRight >= 0 && borderTop >= 0) {
    made->borderLeft = std::min(borderLeft, made->width / 2);
    made->borderRight = std::min(borderRight, made->width / 2);
    made->borderBottom = std::min(borderBottom, made->height / 2);
    made->borderTop = std::min(borderTop, made->height / 2);
  }
  if (auto it = c.spriteIndex.find(std::string(path)); it != c.spriteIndex.end()) {
    auto& s = c.sprites[it->second].second;
    if (s) {
      made->version = s->version + 1;
      c.retiredSprites.push_back(std::move(s));
    }
    s = std::move(made);
    return s.get();
  }
  c.spriteIndex[std::string(path)] = c.sprites.size();
  c.sprites.emplace_back(std::string(path), std::move(made));
  return c.sprites.back().second.get();
}

void ClearResourceCache() {
  Cache& c = C();
  for (auto& [name, s] : c.sprites) {
    if (s) c.retiredSprites.push_back(std::move(s));
  }
  for (auto& [name, clip] : c.clips) {
    if (clip) c.retiredClips.push_back(std::move(clip));
  }
  c.sprites.clear();
  c.spriteIndex.clear();
  c.clips.clear();
  c.borders.clear();
  c.bordersRead = false;
}

}  // namespace platform::res
