/*
 * Measures and renders single-line text with SDL_ttf and keeps the rendered runs as textures. A
 * font size is rounded to whole pixels, At picks or resizes a face for it, and the measuring or
 * rendering call uses that face at once, since a later At may resize it. Faces read through small
 * SDL streams that share one open file, so the file lives as long as its longest user. The texture
 * cache ends each frame for the font too, and that frame count decides which sizes earn a face of
 * their own.
 */
#include "platform/text/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/sys/Log.h"
#include "platform/text/EmojiFallback.h"
#include "platform/text/Utf8.h"

namespace platform::text {
namespace {

// Zero stands for a size at which nothing is measured or drawn. Other sizes round and then clamp
// to 1..1000: 0.3 gives 1, 17.5 gives 18, 4000 gives 1000.
int PixelSize(float fontSize) {
  if (!(fontSize > 0.0f)) return 0;  // also NaN
  const float r = std::round(fontSize);
  return r < 1.0f ? 1 : (r > 1000.0f ? 1000 : static_cast<int>(r));
}

}  // namespace

// The table holds weak pointers, so it shares a file without keeping it open; an expired entry is
// simply replaced by a new opening. The lock spans both lookup and opening, so two threads asking
// for one path end up with the same object. A failure is not remembered, and the next call tries
// again.
std::shared_ptr<const FontFile> FontFile::Open(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const FontFile>> files;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto held = files[path].lock()) return held;
  // Never waiting on a pipe planted at the name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Checked on the descriptor, not the path, so the file judged here is the very one read later
  // even if the name is replaced in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > kMaxBytes) {
    ::close(fd);
    return nullptr;
  }
  // The constructor is private, which rules out make_shared. Once fd_ is set the destructor owns
  // the descriptor.
  std::shared_ptr<FontFile> file(new FontFile());
  file->fd_ = fd;
  file->size_ = static_cast<std::size_t>(st.st_size);
  files[path] = file;
  return file;
}

FontFile::~FontFile() {
  if (fd_ >= 0) ::close(fd_);
}

// pread takes its own offset, so streams sharing this descriptor do not move each other's
// position. Requests are cut to the size at opening: with 100 bytes, asking for 20 at 90 gives 10.
std::size_t FontFile::ReadAt(uint64_t at, void* dst, std::size_t bytes) const {
  if (at >= size_) return 0;
  bytes = std::min<std::size_t>(bytes, size_ - at);
  auto* out = static_cast<unsigned char*>(dst);
  std::size_t got = 0;
  while (got < bytes) {
    const ssize_t n = ::pread(fd_, out + got, bytes - got, static_cast<off_t>(at + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // The file was cut (or cannot be read) since it was opened: what is gone reads as zeros, which
  // FreeType takes for empty glyphs.
  std::memset(out + got, 0, bytes - got);
  return bytes;
}

namespace {

// A stream over a font file for one face: its own position, reads at it through FontFile::ReadAt.
struct FaceStream {
  // Holds the file open for as long as the face that reads through this stream.
  std::shared_ptr<const FontFile> file;
  uint64_t at = 0;
};

FaceStream& StreamOf(SDL_RWops* rw) { return *static_cast<FaceStream*>(rw->hidden.unknown.data1); }

Sint64 StreamSize(SDL_RWops* rw) { return static_cast<Sint64>(StreamOf(rw).file->Size()); }

// RW_SEEK_SET leaves the base at 0. A position past the end is accepted, and reads there return
// nothing; one before the start is an error and leaves the position as it was.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  FaceStream& s = StreamOf(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(s.at);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(s.file->Size());
  const Sint64 to = base + offset;
  if (to < 0) return SDL_SetError("seek before the start of a font file");
  s.at = static_cast<uint64_t>(to);
  return to;
}

// Counts whole elements and advances by those alone: with 10 bytes left, size 4 and count 3 give 2
// elements and move the position by 8.
size_t StreamRead(SDL_RWops* rw, void* dst, size_t size, size_t count) {
  if (size == 0 || count == 0) return 0;
  FaceStream& s = StreamOf(rw);
  const std::size_t got = s.file->ReadAt(s.at, dst, size * count) / size;
  s.at += got * size;
  return got;
}

size_t StreamWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

// Deleting the stream drops its share of the file, which closes once no font or other face holds
// it.
int StreamClose(SDL_RWops* rw) {
  delete &StreamOf(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

TTF_Font* FontFile::OpenFace(int pixelSize, int face) const {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = StreamSize;
  rw->seek = StreamSeek;
  rw->read = StreamRead;
  rw->write = StreamWrite;
  rw->close = StreamClose;
  // shared_from_this needs an object already owned by a shared_ptr, which Open guarantees.
  rw->hidden.unknown.data1 = new FaceStream{shared_from_this(), 0};
  return TTF_OpenFontIndexRW(rw, 1, pixelSize, face);  // closes rw, also on failure
}

TtfFont::TtfFont(std::string file, int face) : face_(face) {
  if (file.empty()) {
    const char* env = std::getenv("KORSAVIN_FONT");
    file = (env != nullptr && *env != '\0') ? env : kDefaultFontFile;
  }
  file_ = std::move(file);
  // TTF_Init and TTF_Quit are counted: each font holds one reference.
  if (TTF_Init() != 0) {
    sys::LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
    return;
  }
  // Set only after TTF_Init succeeds, so the destructor gives back exactly the reference taken
  // here.
  startedTtf_ = true;
  bytes_ = FontFile::Open(file_);
  // Opening a face is the real test that the file is a usable font. The face is not wasted: it
  // stays as the shared one and is resized for later sizes.
  open_ = bytes_ != nullptr && At(32) != nullptr;
  if (!open_) sys::LogError("text: cannot open font " + file_ + "; texts will not be drawn");
}

// Faces must close before TTF_Quit, because closing them still needs the library.
TtfFont::~TtfFont() {
  for (auto& [size, f] : own_) TTF_CloseFont(f.ttf);
  if (shared_.ttf != nullptr) TTF_CloseFont(shared_.ttf);
  if (startedTtf_) TTF_Quit();
}

// On failure the face's ttf stays null, so a shared face that could not open is tried again at the
// next call.
TTF_Font* TtfFont::OpenFace(Face& face, int pixelSize) {
  face.ttf = bytes_->OpenFace(pixelSize, face_);
  if (face.ttf == nullptr) return nullptr;
  ++facesOpened_;
  TTF_SetFontHinting(face.ttf, TTF_HINTING_LIGHT);
  face.size = pixelSize;
  face.lastUse = uses_;
  return face.ttf;
}

// Looks for the size's own face, then the shared face at that size, then considers a new own face,
// and last resizes the shared one. Say 16 and 20 alternate every frame: each is counted in frames
// 0 to 5, and in frame 6 size 16 gets its own face. The shared face then stays at 20, and neither
// size causes a resize any more.
TTF_Font* TtfFont::At(int pixelSize) {
  if (pixelSize <= 0 || bytes_ == nullptr) return nullptr;
  ++uses_;
  if (auto it = own_.find(pixelSize); it != own_.end()) {
    it->second.lastUse = uses_;
    return it->second.ttf;
  }
  Visits& visits = visits_[pixelSize];
  visits.lastUse = uses_;
  // Returns before the visit is counted: a size the shared face already has loses no glyphs, so it
  // earns nothing towards its own face.
  if (shared_.ttf != nullptr && shared_.size == pixelSize) {
    shared_.lastUse = uses_;
    return shared_.ttf;
  }
  // The size must come back in a later frame than its last counted one. With both own places
  // taken, it goes on using the shared face.
  if (visits.frames >= kFramesBeforeOwnFace && visits.frame != frame_ && own_.size() < kMaxOwnFaces) {
    Face own;
    if (OpenFace(own, pixelSize) == nullptr) return nullptr;
    // The count is done with once the size has its own face. This ends the life of the visits
    // reference, so it must not be used below.
    visits_.erase(pixelSize);
    return own_.emplace(pixelSize, own).first->second.ttf;
  }
  // Counts a size at most once per frame, however often the shared face switches back to it within
  // that frame.
  if (visits.frame != frame_) {
    ++visits.frames;
    visits.frame = frame_;
  }
  if (shared_.ttf == nullptr) return OpenFace(shared_, pixelSize);
  // Resizing empties the face's glyphs; runs already rendered are kept as textures.
  ++resizes_;
  if (TTF_SetFontSize(shared_.ttf, pixelSize) != 0) {
    shared_.size = 0;  // the face's size is unknown now: the next call sets it again
    return nullptr;
  }
  shared_.size = pixelSize;
  shared_.lastUse = uses_;
  return shared_.ttf;
}

// At raises the counter before stamping a face, so any use after the mark has a greater stamp:
// with mark 40, a face stamped 40 closes and one stamped 41 stays. Pointers At gave out for closed
// faces are dead afterwards. Cached widths and line metrics survive and need no face.
int TtfFont::CloseFacesUnusedSince(uint64_t mark) {
  int closed = 0;
  for (auto it = own_.begin(); it != own_.end();) {
    if (it->second.lastUse > mark) {
      ++it;
      continue;
    }
    TTF_CloseFont(it->second.ttf);
    it = own_.erase(it);
    ++closed;
  }
  if (shared_.ttf != nullptr && shared_.lastUse <= mark) {
    TTF_CloseFont(shared_.ttf);
    // A cleared slot makes the next At that needs the shared face open it afresh.
    shared_ = Face{};
    ++closed;
  }
  for (auto it = visits_.begin(); it != visits_.end();) it = it->second.lastUse <= mark ? visits_.erase(it) : ++it;
  return closed;
}

// The pointer stays good while other sizes are added, since unordered_map does not move its
// elements. A failed size is not stored.
const TtfFont::SizeMetrics* TtfFont::MetricsAt(int pixelSize) {
  if (auto it = metrics_.find(pixelSize); it != metrics_.end()) return &it->second;
  TTF_Font* f = At(pixelSize);
  if (f == nullptr) return nullptr;
  return &metrics_.emplace(pixelSize, SizeMetrics{TTF_FontLineSkip(f), TTF_FontAscent(f)}).first->second;
}

// Widths are cached in whole pixels at the rounded size, so 15.8 and 16.4 share the entry for 16.
// A cached 80 then answers 82 for 16.4, that is 80 * 16.4 / 16.
float TtfFont::MeasureWidth(std::string_view utf8, float fontSize) {
  if (!open_) return fallback_.MeasureWidth(utf8, fontSize);
  const int px = PixelSize(fontSize);
  if (px == 0 || utf8.empty()) return 0.0f;
  // The run comes last in the key, so the key's tail doubles as the null-terminated copy
  // TTF_SizeUTF8 needs.
  std::string key = std::to_string(px);
  key.push_back('\x1f');
  key.append(utf8);
  int w = 0;
  if (auto it = widths_.find(key); it != widths_.end()) {
    w = it->second;
  } else {
    TTF_Font* f = At(px);
    int h = 0;
    if (f == nullptr) {
      w = 0;
    } else if (auto pieces = SplitForEmoji(utf8, f, Emoji()); !pieces.empty()) {
      w = PiecesWidth(pieces, f, Emoji());
    } else if (TTF_SizeUTF8(f, key.c_str() + key.size() - utf8.size(), &w, &h) != 0) {
      w = 0;
    }
    // Bounds the memory by starting over; dropped widths are measured again when asked for.
    if (widths_.size() >= 100000) widths_.clear();
    widths_.emplace(std::move(key), w);
  }
  // Measured at the rounded size; scaled back so widths grow smoothly with the size.
  return static_cast<float>(w) * fontSize / static_cast<float>(px);
}

// Size 0 gets no metrics from At, so the division below is not reached with px at 0.
float TtfFont::LineHeight(float fontSize) {
  if (!open_) return fallback_.LineHeight(fontSize);
  const int px = PixelSize(fontSize);
  const SizeMetrics* m = MetricsAt(px);
  if (m == nullptr) return 0.0f;
  return static_cast<float>(m->lineSkip) * fontSize / static_cast<float>(px);
}

// Without metrics the font size itself stands in for the ascent.
float TtfFont::Ascent(float fontSize) {
  const int px = PixelSize(fontSize);
  const SizeMetrics* m = open_ ? MetricsAt(px) : nullptr;
  if (m == nullptr) return fontSize;
  return static_cast<float>(m->ascent) * fontSize / static_cast<float>(px);
}

// Asks this font alone, not the emoji fallback. With no face, every code point that is not a blank
// or control counts as missing, and a repeated one is appended each time it occurs.
bool TtfFont::Covers(std::string_view utf8, std::vector<char32_t>* missing) {
  // Which glyphs a face has does not depend on its size: any face open is asked.
  TTF_Font* f = !open_                   ? nullptr
                : shared_.ttf != nullptr ? shared_.ttf
                : !own_.empty()          ? own_.begin()->second.ttf
                                         : At(32);
  bool all = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Unit unit = DecodeUtf8At(utf8, i);
    const char32_t cp = unit.cp;
    i += unit.bytes;
    if (cp < 0x20 || cp == 0x7F || cp == ' ' || cp == 0x3000) continue;
    if (f == nullptr || TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) == 0) {
      all = false;
      if (missing != nullptr) missing->push_back(cp);
    }
  }
  return all;
}

SDL_Surface* TtfFont::RenderRun(std::string_view utf8, float fontSizePx, SDL_Surface** colour) {
  // Cleared first, so the caller finds null there on each early return.
  if (colour != nullptr) *colour = nullptr;
  TTF_Font* f = open_ ? At(PixelSize(fontSizePx)) : nullptr;
  if (f == nullptr || utf8.empty()) return nullptr;
  if (auto pieces = SplitForEmoji(utf8, f, Emoji()); !pieces.empty()) {
    if (colour != nullptr) *colour = RenderPieces(pieces, f, Emoji(), true);
    return RenderPieces(pieces, f, Emoji(), false);
  }
  // The copy supplies the terminating null that a string_view does not promise.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (s == nullptr || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

// An empty split means that no piece needs the emoji font, hence no colour layer.
SDL_Surface* TtfFont::RenderColourRun(std::string_view utf8, float fontSizePx) {
  TTF_Font* f = open_ ? At(PixelSize(fontSizePx)) : nullptr;
  if (f == nullptr || utf8.empty()) return nullptr;
  const auto pieces = SplitForEmoji(utf8, f, Emoji());
  return pieces.empty() ? nullptr : RenderPieces(pieces, f, Emoji(), true);
}

// Fetched at first need. Passing null to SetEmojiFont therefore brings the default back at the
// next use.
EmojiFont& TtfFont::Emoji() {
  if (!emoji_) emoji_ = DefaultEmojiFont();
  return *emoji_;
}

namespace {
std::atomic<TtfFont*> g_defaultFont{nullptr};
}  // namespace

// The static's initialiser runs once, even with several threads calling. The plain pointer is
// published after construction, so DefaultFontIfOpened can look without triggering an opening.
std::shared_ptr<TtfFont> DefaultFont() {
  static std::shared_ptr<TtfFont> font = [] {
    auto made = std::make_shared<TtfFont>();
    g_defaultFont.store(made.get());
    return made;
  }();
  return font;
}

TtfFont* DefaultFontIfOpened() { return g_defaultFont.load(); }

// ---------------------------------------------------------------- texture cache

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, TtfFont& font, int keepFrames, std::size_t maxEntries)
    : renderer_(renderer), font_(font), keepFrames_(keepFrames), maxEntries_(maxEntries < 1 ? 1 : maxEntries) {
  // A null renderer or a failed query counts as not software, which leaves every entry's pixels
  // null.
  SDL_RendererInfo info;
  software_ =
      renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Must run while the renderer still exists, because destroying an SDL renderer takes its textures
// with it.
TextTextureCache::~TextTextureCache() { Clear(); }

namespace {
// A texture of an ARGB8888 run; on software renderers a streaming one, whose pixels stay
// readable through `pixels` (a surface over the texture's own memory, no copy).
SDL_Texture* RunTexture(SDL_Renderer* renderer, SDL_Surface* s, bool software, SDL_Surface*& pixels) {
  pixels = nullptr;
  // Runs in another format, such as those composed with emoji, take the plain path and offer no
  // readable pixels.
  if (!software || s->format->format != SDL_PIXELFORMAT_ARGB8888) return SDL_CreateTextureFromSurface(renderer, s);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
  void* dst = nullptr;
  int pitch = 0;
  if (t == nullptr || SDL_LockTexture(t, nullptr, &dst, &pitch) != 0) return t;
  // Copied row by row because the texture's pitch may differ from the surface's.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(static_cast<Uint8*>(dst) + y * pitch, static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_UnlockTexture(t);
  pixels = SDL_CreateRGBSurfaceWithFormatFrom(dst, s->w, s->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  return t;
}

// The pixels surface borrows the texture's memory, so it goes before the texture.
void FreeEntry(TextTextureCache::Entry& e) {
  if (e.pixels != nullptr) SDL_FreeSurface(e.pixels);
  if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  if (e.colour != nullptr) SDL_DestroyTexture(e.colour);
}
}  // namespace

// The map entry goes first: its key is read from the list item, which the last line destroys.
void TextTextureCache::Evict(std::list<Item>::iterator it) {
  FreeEntry(it->entry);
  map_.erase(it->key);
  lru_.erase(it);
}

// The reference holds until its entry is evicted, which a later miss, EndFrame or Clear can do. A
// miss makes room before rendering; the constructor's minimum of one entry keeps that loop from
// running on an empty list. Runs that cannot be drawn are stored too, with a null texture, so they
// are not rendered again on each call.
const TextTextureCache::Entry& TextTextureCache::Get(std::string_view utf8, int pixelSize) {
  std::string key = std::to_string(pixelSize);
  key.push_back('\x1f');
  key.append(utf8);
  if (auto it = map_.find(key); it != map_.end()) {
    it->second->lastUsed = frame_;
    // splice relinks the node without copying it, so the iterator in the map stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->entry;
  }
  while (lru_.size() >= maxEntries_) Evict(std::prev(lru_.end()));
  Item item;
  item.key = key;
  item.lastUsed = frame_;
  SDL_Surface* c = nullptr;
  if (SDL_Surface* s = font_.RenderRun(utf8, static_cast<float>(pixelSize), &c); s != nullptr) {
    ++rendered_;
    item.entry.texture = RunTexture(renderer_, s, software_, item.entry.pixels);
    item.entry.width = s->w;
    item.entry.height = s->h;
    if (item.entry.texture != nullptr) SDL_SetTextureBlendMode(item.entry.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    if (c != nullptr) {
      item.entry.colour = SDL_CreateTextureFromSurface(renderer_, c);
      if (item.entry.colour != nullptr) SDL_SetTextureBlendMode(item.entry.colour, SDL_BLENDMODE_BLEND);
    }
  }
  // Stands outside the branch above because the colour layer may exist even when the main surface
  // failed.
  if (c != nullptr) SDL_FreeSurface(c);
  lru_.push_front(std::move(item));
  map_[key] = lru_.begin();
  return lru_.front().entry;
}

// The list runs from newest to oldest use, so dropping stops at the first entry still young
// enough. With keepFrames 300, an entry last used in frame 10 survives frame 310 and goes at 311.
void TextTextureCache::EndFrame() {
  ++frame_;
  font_.EndFrame();
  while (!lru_.empty() && frame_ - lru_.back().lastUsed > keepFrames_) Evict(std::prev(lru_.end()));
}

void TextTextureCache::Clear() {
  for (auto& item : lru_) FreeEntry(item.entry);
  lru_.clear();
  map_.clear();
}

}  // namespace platform::text
