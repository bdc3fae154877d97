#pragma once
// The pixel cache: decoded pixels of large sprites kept in a folder between runs, in the
// renderers' ARGB8888, so that a start after the first reads a full-screen background back
// (about a millisecond) instead of decoding its PNG (tens of milliseconds).
//
// `<folder>/<hash of the PNG's path>.px` holds a header (format, the PNG's size and modification
// time, the pixels' size, whether every pixel is opaque, an XXH3 hash of the whole copy), the
// PNG's path, then the rows, width * 4 bytes each. A copy is used only while all of that matches,
// its length is exact and its hash holds (one changed byte, or blocks zeroed by a power cut before
// the copy reached the disk, are refused); any other copy found is reported on the log and
// replaced by a fresh decode.
//
// Copies are read into memory, never mapped: a copy cut or rewritten under the running game costs
// a decode, never a crash. A copy is written to a fresh file beside its place (a link planted at
// either name is never written or read through), then renamed into place whole. When the folder
// itself cannot be used (cannot be made, not writable, full), one line per start says why and
// nothing more is written that start; a folder standing where a copy goes is removed.
#include <cstdint>
#include <string>
#include <utility>

namespace platform::res {

// What a kept copy records of its PNG, to tell a stale copy.
struct PngStamp {
  uint64_t size = 0;
  int64_t time = 0;
};
// The stamp of `png` as it is now; false when it cannot be read.
bool StampPng(const std::string& png, PngStamp& stamp);

class PixelCache {
 public:
  // Sprites of at least this many pixels are kept.
  static constexpr long long kMinPixels = 512LL * 512;

  // `folder` "" keeps nothing. A cache is made once per start: what goes wrong with its folder
  // is reported once for each.
  explicit PixelCache(std::string folder = "") : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }
  // Sprites of more than this many pixels (kMostPicturePixels, Png.h) are never kept or read.
  static constexpr long long kMaxPixels = 16LL << 20;

  // Whether a sprite of that size has its pixels kept.
  bool Keeps(int width, int height) const {
    const long long pixels = static_cast<long long>(width) * height;
    return !folder_.empty() && width > 0 && height > 0 && pixels >= kMinPixels && pixels <= kMaxPixels;
  }
  // The file a copy of `png`'s pixels is kept in.
  std::string CopyOf(const std::string& png) const;

  // Reads the kept pixels of `png` into `dst` (rows `pitch` bytes apart). True when a copy that
  // matches `stamp` and the size was read whole; `opaque` (when given) then tells whether every
  // pixel has alpha 255. A copy refused is reported unless `quiet`. `dst` may be written either way.
  bool Read(const std::string& png, const PngStamp& stamp, int width, int height, void* dst, int pitch,
            bool* opaque = nullptr, bool quiet = false);
  // Keeps ARGB8888 pixels of `png` for later starts. Failures only cost those starts a decode.
  void Keep(const std::string& png, const PngStamp& stamp, const void* pixels, int pitch, int width, int height);

 private:
  // The folder cannot be used this start: said once, and nothing more is written.
  void Unusable(const std::string& why);
  std::string folder_;
  bool unusable_ = false;
};

}  // namespace platform::res
