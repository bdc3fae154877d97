#include "platform/res/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/sys/Log.h"

namespace platform::res {
namespace {

namespace fs = std::filesystem;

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
  std::string pixelCache;  // SetPixelCacheFolder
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
// does not start like a PNG.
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
  if (pw == 0 || ph == 0 || pw > 32768 || ph > 32768) return false;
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
  if (auto it = c.spriteIndex.find(std::string(path)); it != c.spriteIndex.end()) return c.sprites[it->second].second.get();
  std::unique_ptr<Sprite> sprite;
  const std::string file = SpriteFile(path);
  int w = 0, h = 0;
  if (file.empty()) {
    sys::Log("res: no sprite \"" + std::string(path) + "\"");
  } else if (PngSize(file, w, h)) {
    sprite = MakeSprite(path, w, h, nullptr);
    sprite->file = file;
  } else if (SDL_Surface* loaded = IMG_Load(file.c_str()); loaded == nullptr) {
    sys::LogError("res: cannot read sprite " + file + ": " + IMG_GetError());
  } else {
    sprite = MakeSprite(path, loaded);
    if (sprite) sprite->file = file;
  }
  c.spriteIndex[std::string(path)] = c.sprites.size();
  c.sprites.emplace_back(std::string(path), std::move(sprite));
  return c.sprites.back().second.get();
}

namespace {

// Sprites at least this many pixels are kept decoded in the pixel cache folder.
constexpr long long kCachedPixels = 512LL * 512;
// "KVPX" and a format number: 3 holds ARGB8888 rows and a digest of them.
constexpr char kPixelMagic[8] = {'K', 'V', 'P', 'X', '3', 0, 0, 0};
constexpr std::size_t kPixelMagicName = 4;

// What a kept copy records of its PNG (to tell a stale copy) and of its pixels (to tell a
// damaged one). The PNG's path follows (padded to kRowAlign), then the rows, width * 4 bytes
// each.
struct PixelHeader {
  char magic[8];
  uint64_t fileSize;
  int64_t fileTime;
  uint32_t width, height;
  uint32_t pathBytes;
  uint32_t unused;
  uint64_t digest;
};

// The PNG's path is padded to this many bytes, so that the rows (mapped and drawn from in place)
// start aligned.
constexpr std::size_t kRowAlign = 16;
std::size_t PaddedPath(std::size_t bytes) { return (bytes + kRowAlign - 1) / kRowAlign * kRowAlign; }
static_assert(sizeof(PixelHeader) % kRowAlign == 0);

// A 64-bit digest of a byte stream fed in pieces of any length, to tell a damaged copy (not
// a forged one): four lanes of running sums of 64-bit words and sums of those sums (so the
// order of the words counts too), folded at the end. It checks 8 MB in about a quarter of a
// millisecond.
class PixelDigest {
 public:
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    total_ += n;
    if (carried_ > 0) {
      const std::size_t take = std::min(n, kBlock - carried_);
      std::memcpy(carry_ + carried_, p, take);
      carried_ += take;
      p += take;
      n -= take;
      if (carried_ < kBlock) return;
      Blocks(carry_, 1);
      carried_ = 0;
    }
    Blocks(p, n / kBlock);
    p += n / kBlock * kBlock;
    carried_ = n % kBlock;
    std::memcpy(carry_, p, carried_);
  }
  uint64_t Finish() const {
    PixelDigest last = *this;
    if (carried_ > 0) {
      std::memset(last.carry_ + carried_, 0, kBlock - carried_);
      last.Blocks(last.carry_, 1);
    }
    uint64_t h = Mix(total_);
    for (int i = 0; i < 4; ++i) {
      h = Mix(h ^ last.sum_[i / 2][i % 2]) + Mix(last.sumOfSums_[i / 2][i % 2] + static_cast<uint64_t>(i));
    }
    return h;
  }
  // The AND of every 32-bit word fed (in a stream whose length is a multiple of 4): the alpha
  // of every ARGB8888 pixel at once.
  uint32_t AndOfWords() const {
    uint32_t a = 0xFFFFFFFFu;
    for (const Pair& p : and_)
      for (int i = 0; i < 2; ++i) a &= static_cast<uint32_t>(p[i]) & static_cast<uint32_t>(p[i] >> 32);
    for (std::size_t k = 0; k + 4 <= carried_; k += 4) {
      uint32_t w;
      std::memcpy(&w, carry_ + k, sizeof w);
      a &= w;
    }
    return a;
  }

 private:
  static constexpr std::size_t kBlock = 32;
  typedef uint64_t Pair __attribute__((vector_size(16)));
  static uint64_t Mix(uint64_t v) {
    v ^= v >> 33;
    v *= 0xFF51AFD7ED558CCDull;
    v ^= v >> 33;
    v *= 0xC4CEB9FE1A85EC53ull;
    return v ^ (v >> 33);
  }
  // Adds whole blocks. The sums stay in registers through the run (the bytes could alias the
  // members), as two pairs of 16-byte vectors: the width every x86-64 has.
  void Blocks(const unsigned char* p, std::size_t count) {
    Pair sumLo = sum_[0], sumHi = sum_[1], sosLo = sumOfSums_[0], sosHi = sumOfSums_[1];
    Pair andLo = and_[0], andHi = and_[1];
    for (; count > 0; --count, p += kBlock) {
      Pair lo, hi;
      std::memcpy(&lo, p, sizeof lo);
      std::memcpy(&hi, p + sizeof lo, sizeof hi);
      sumLo += lo;
      sumHi += hi;
      sosLo += sumLo;
      sosHi += sumHi;
      andLo &= lo;
      andHi &= hi;
    }
    sum_[0] = sumLo, sum_[1] = sumHi, sumOfSums_[0] = sosLo, sumOfSums_[1] = sosHi;
    and_[0] = andLo, and_[1] = andHi;
  }
  Pair sum_[2] = {};
  Pair sumOfSums_[2] = {};
  Pair and_[2] = {{~0ull, ~0ull}, {~0ull, ~0ull}};
  unsigned char carry_[kBlock] = {};
  std::size_t carried_ = 0;
  uint64_t total_ = 0;
};

bool SourceStamp(const std::string& file, PixelHeader& h) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return false;
  const auto time = fs::last_write_time(file, ec);
  if (ec) return false;
  h = PixelHeader{};
  std::memcpy(h.magic, kPixelMagic, sizeof h.magic);
  h.fileSize = size;
  h.fileTime = int64_t{time.time_since_epoch().count()};
  h.pathBytes = static_cast<uint32_t>(file.size());
  return true;
}

fs::path KeptCopy(const std::string& folder, const std::string& file) {
  std::ostringstream name;
  name << std::hex << std::hash<std::string>{}(file) << ".px";
  return fs::path(folder) / name.str();
}

// Reads exactly `n` bytes; false on an error or an early end.
bool ReadAll(int fd, void* dst, std::size_t n) {
  auto* p = static_cast<char*>(dst);
  while (n > 0) {
    const ssize_t got = ::read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// A kept copy mapped whole (copy on write: the file itself is never changed): its rows start at
// `rows`, width * 4 bytes each, and `digest` is the one kept with them.
struct KeptMap {
  void* base = nullptr;
  std::size_t bytes = 0;
  char* rows = nullptr;
  uint64_t digest = 0;
  explicit operator bool() const { return base != nullptr; }
};

void Unmap(KeptMap& m) {
  if (m.base != nullptr) ::munmap(m.base, m.bytes);
  m = KeptMap{};
}

// Opens and maps the kept copy of `file` when it matches the stamp `want` (its pixels are not
// checked here: the caller digests them as it reads them). Any other copy found is reported,
// unless `quiet`, and left to be replaced. `populate` maps every page at once.
KeptMap MapKept(const std::string& folder, const std::string& file, const PixelHeader& want, int width, int height,
                bool populate, bool quiet) {
  const fs::path copy = KeptCopy(folder, file);
  const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};  // none kept yet
  auto refuse = [&](const std::string& why) {
    ::close(fd);
    if (!quiet) sys::Log("res: kept pixels " + copy.string() + " of " + file + " not used (" + why + "); decoding the PNG");
    return KeptMap{};
  };
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  const std::size_t pixelBytes = row * static_cast<std::size_t>(height);
  PixelHeader got{};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !ReadAll(fd, &got, sizeof got) ||
      std::memcmp(got.magic, kPixelMagic, kPixelMagicName) != 0) {
    return refuse("not a kept copy");
  }
  if (std::memcmp(got.magic, kPixelMagic, sizeof got.magic) != 0) return refuse("from another version");
  if (got.fileSize != want.fileSize || got.fileTime != want.fileTime || got.pathBytes != want.pathBytes ||
      got.width != static_cast<uint32_t>(width) || got.height != static_cast<uint32_t>(height)) {
    return refuse("stale: the PNG changed");
  }
  if (static_cast<uint64_t>(st.st_size) != sizeof got + PaddedPath(got.pathBytes) + pixelBytes) return refuse("damaged: wrong length");
  std::string path(got.pathBytes, '\0');
  if (!ReadAll(fd, path.data(), path.size())) return refuse("damaged: cut short");
  if (path != file) return refuse("kept for another file");
  // The copy is renamed into place whole, never rewritten where it stands, so the mapping
  // cannot shrink under its reader.
  KeptMap m;
  m.bytes = static_cast<std::size_t>(st.st_size);
  void* mapped = ::mmap(nullptr, m.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return refuse("cannot be mapped");
  ::close(fd);
#ifdef MADV_POPULATE_READ
  // Every page mapped at once, shared with the page cache (populating for writing would copy
  // them all); a kernel without it maps them at first touch.
  if (populate) ::madvise(mapped, m.bytes, MADV_POPULATE_READ);
#endif
  m.base = mapped;
  m.rows = static_cast<char*>(mapped) + sizeof got + PaddedPath(got.pathBytes);
  m.digest = got.digest;
  return m;
}

void RefuseDamaged(const std::string& folder, const std::string& file) {
  sys::Log("res: kept pixels " + KeptCopy(folder, file).string() + " of " + file +
           " not used (damaged: its pixels do not match their digest); decoding the PNG");
}

// Reads the kept pixels of `file` into `dst` (ARGB8888 rows `pitch` bytes apart). True only
// when the copy is whole, matches the stamp `want` and its digest; any other copy found is
// reported and left to be replaced. `dst` may be written either way.
bool ReadKept(const std::string& folder, const std::string& file, const PixelHeader& want, int width, int height,
              void* dst, int pitch) {
  KeptMap m = MapKept(folder, file, want, width, height, /*populate=*/false, /*quiet=*/false);
  if (!m) return false;
  // The rows are copied out of the mapping (a third of the time a read of 8 MB takes here), in
  // runs that stay in the cache while they are digested.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  PixelDigest digest;
  const int chunkRows = std::max(1, static_cast<int>((256u * 1024u) / row));
  for (int y = 0; y < height; y += chunkRows) {
    const int rows = std::min(chunkRows, height - y);
    char* at = static_cast<char*>(dst) + static_cast<std::ptrdiff_t>(y) * pitch;
    if (static_cast<std::size_t>(pitch) == row) {
      std::memcpy(at, m.rows + row * static_cast<std::size_t>(y), row * static_cast<std::size_t>(rows));
      digest.Add(at, row * static_cast<std::size_t>(rows));
      continue;
    }
    for (int r = 0; r < rows; ++r) {
      char* p = at + static_cast<std::ptrdiff_t>(r) * pitch;
      std::memcpy(p, m.rows + row * static_cast<std::size_t>(y + r), row);
      digest.Add(p, row);
    }
  }
  const bool whole = digest.Finish() == m.digest;
  Unmap(m);
  if (!whole) RefuseDamaged(folder, file);
  return whole;
}

constexpr std::size_t kRowsAWrite = 256;

// Writes every piece in order; false on an error.
bool WriteAll(int fd, std::vector<iovec> pieces) {
  std::size_t at = 0;
  while (at < pieces.size()) {
    const ssize_t put = ::writev(fd, pieces.data() + at, static_cast<int>(std::min<std::size_t>(pieces.size() - at, kRowsAWrite)));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    // Skips what was written, part of a piece included.
    for (auto left = static_cast<std::size_t>(put); left > 0;) {
      iovec& v = pieces[at];
      const std::size_t take = std::min(left, v.iov_len);
      v.iov_base = static_cast<char*>(v.iov_base) + take;
      v.iov_len -= take;
      left -= take;
      if (v.iov_len == 0) ++at;
    }
    while (at < pieces.size() && pieces[at].iov_len == 0) ++at;
  }
  return true;
}

// Keeps ARGB8888 pixels of `file` for the next run: written beside, then renamed over the old
// copy, so a copy is either whole or absent. Failures only cost the next run a decode.
void WriteKept(const std::string& folder, const std::string& file, PixelHeader h, const void* pixels, int pitch,
               int width, int height) {
  h.width = static_cast<uint32_t>(width);
  h.height = static_cast<uint32_t>(height);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  PixelDigest digest;
  for (int y = 0; y < height; ++y) digest.Add(static_cast<const char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, row);
  h.digest = digest.Finish();
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path dest = KeptCopy(folder, file);
  fs::path part = dest;
  part += ".part";
  // Written in a few large writes: the rows as one block when they are packed, else many rows
  // a call.
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  static const char zeros[kRowAlign] = {};
  std::vector<iovec> pieces{{&h, sizeof h},
                            {const_cast<char*>(file.data()), file.size()},
                            {const_cast<char*>(zeros), PaddedPath(file.size()) - file.size()}};
  auto flush = [&] {
    const bool ok = WriteAll(fd, pieces);
    pieces.clear();
    return ok;
  };
  bool ok = true;
  const auto* bytes = static_cast<const char*>(pixels);
  if (static_cast<std::size_t>(pitch) == row) {
    pieces.push_back({const_cast<char*>(bytes), row * static_cast<std::size_t>(height)});
  } else {
    for (int y = 0; y < height && ok; ++y) {
      pieces.push_back({const_cast<char*>(bytes + static_cast<std::ptrdiff_t>(y) * pitch), row});
      if (pieces.size() == kRowsAWrite) ok = flush();
    }
  }
  ok = ok && flush();
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    fs::remove(part, ec);
    return;
  }
  fs::rename(part, dest, ec);
  if (ec) fs::remove(part, ec);
}

// The PNG of a sprite in RGBA32 at the sprite's size, or null (logged once per sprite).
// `asRead` tells whether the file still had the size its header gave when the sprite was made.
SDL_Surface* DecodeSprite(const Sprite& s, bool* asRead = nullptr) {
  SDL_Surface* rgba = ToRgba(IMG_Load(s.file.c_str()));
  if (rgba == nullptr) {
    static std::vector<uint32_t> logged;
    if (std::find(logged.begin(), logged.end(), s.id) == logged.end()) {
      logged.push_back(s.id);
      sys::LogError("res: cannot read sprite " + s.file + ": " + IMG_GetError());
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

// Whether the pixels of `sprite` are kept in `folder` (set, and the sprite large enough), with
// the stamp of its PNG now in `stamp`.
bool KeepsPixels(const std::string& folder, const Sprite& sprite, PixelHeader& stamp) {
  return !folder.empty() && static_cast<long long>(sprite.width) * sprite.height >= kCachedPixels &&
         SourceStamp(sprite.file, stamp);
}

bool RgbaToArgb(const SDL_Surface* rgba, void* dst, int pitch) {
  return SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                           SDL_PIXELFORMAT_ARGB8888, dst, pitch) == 0;
}

}  // namespace

void SetPixelCacheFolder(std::string dir) { C().pixelCache = std::move(dir); }

SDL_Surface* SpritePixels(const Sprite* sprite) {
  if (sprite == nullptr) return nullptr;
  if (sprite->surface != nullptr || sprite->file.empty()) return sprite->surface;
  // Sprites live in the cache (or its retired list) for the app's lifetime.
  auto* s = const_cast<Sprite*>(sprite);
  s->surface = DecodeSprite(*s);
  return s->surface;
}

bool ReadSpritePixels(const Sprite* sprite, void* dst, int pitch) {
  if (sprite == nullptr || dst == nullptr || pitch < sprite->width * 4) return false;
  if (sprite->surface != nullptr) return RgbaToArgb(sprite->surface, dst, pitch);
  if (sprite->file.empty()) return false;
  const std::string& folder = C().pixelCache;
  // Stamped before the decode: a PNG replaced meanwhile leaves a kept copy that no longer matches.
  PixelHeader stamp{};
  const bool keep = KeepsPixels(folder, *sprite, stamp);
  if (keep && ReadKept(folder, sprite->file, stamp, sprite->width, sprite->height, dst, pitch)) return true;
  bool asRead = false;
  SDL_Surface* rgba = DecodeSprite(*sprite, &asRead);
  if (rgba == nullptr) return false;
  const bool ok = RgbaToArgb(rgba, dst, pitch);
  SDL_FreeSurface(rgba);
  if (ok && keep && asRead) WriteKept(folder, sprite->file, stamp, dst, pitch, sprite->width, sprite->height);
  return ok;
}

MappedPixels::~MappedPixels() {
  if (base_ != nullptr) ::munmap(base_, bytes_);
}

std::unique_ptr<MappedPixels> MapSpritePixels(const Sprite* sprite) {
  if (sprite == nullptr || sprite->surface != nullptr || sprite->file.empty()) return nullptr;
  const std::string& folder = C().pixelCache;
  PixelHeader stamp{};
  if (!KeepsPixels(folder, *sprite, stamp)) return nullptr;
  // A copy refused here is reported by the ReadSpritePixels that follows.
  KeptMap m = MapKept(folder, sprite->file, stamp, sprite->width, sprite->height, /*populate=*/true, /*quiet=*/true);
  if (!m) return nullptr;
  PixelDigest digest;
  digest.Add(m.rows, static_cast<std::size_t>(sprite->width) * 4 * static_cast<std::size_t>(sprite->height));
  if (digest.Finish() != m.digest) {
    Unmap(m);
    return nullptr;
  }
  auto mapped = std::unique_ptr<MappedPixels>(new MappedPixels());
  mapped->base_ = m.base;
  mapped->bytes_ = m.bytes;
  mapped->pixels = m.rows;
  mapped->pitch = sprite->width * 4;
  mapped->opaque = digest.AndOfWords() >> 24 == 0xFF;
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
