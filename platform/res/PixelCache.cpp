#include "platform/res/PixelCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/sys/Log.h"
#include "xxhash.h"

namespace platform::res {
namespace {

namespace fs = std::filesystem;

// "KVPX" and a format number: 5 holds ARGB8888 rows, checked by the stamp, the length and the
// XXH3 hash of the whole copy. A copy of any other format is refused and kept afresh.
constexpr char kPixelMagic[8] = {'K', 'V', 'P', 'X', '5', 0, 0, 0};
constexpr std::size_t kPixelMagicName = 4;
constexpr uint32_t kOpaque = 1;  // PixelHeader::flags: every pixel has alpha 255

struct PixelHeader {
  char magic[8];
  uint64_t fileSize;
  int64_t fileTime;
  uint32_t width, height;
  uint32_t pathBytes;
  uint32_t flags;
  // XXH3 (64 bits) of this header with `hash` zero, the path and the rows (width * 4 bytes each).
  uint64_t hash;
};

// The hash a copy records: of its header (`hash` taken as zero), its path and its rows.
uint64_t HashOfCopy(PixelHeader h, const std::string& path, const void* pixels, int pitch, int width, int height) {
  h.hash = 0;
  XXH3_state_t* state = XXH3_createState();
  if (state == nullptr) return 0;
  XXH3_64bits_reset(state);
  XXH3_64bits_update(state, &h, sizeof h);
  XXH3_64bits_update(state, path.data(), path.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  const auto* bytes = static_cast<const unsigned char*>(pixels);
  if (static_cast<std::size_t>(pitch) == row) {
    XXH3_64bits_update(state, bytes, row * static_cast<std::size_t>(height));
  } else {
    for (int y = 0; y < height; ++y) XXH3_64bits_update(state, bytes + static_cast<std::ptrdiff_t>(y) * pitch, row);
  }
  const uint64_t hash = XXH3_64bits_digest(state);
  XXH3_freeState(state);
  return hash;
}

std::string Why(int err) { return std::strerror(err); }

// Moves every byte of `pieces` through `step` (readv or writev); false on an error or an early
// end, with errno set (0 for an early end).
bool Transfer(int fd, std::vector<iovec> pieces, ssize_t (*step)(int, const iovec*, int)) {
  std::size_t at = 0;
  while (at < pieces.size() && pieces[at].iov_len == 0) ++at;
  while (at < pieces.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - at, IOV_MAX));
    const ssize_t moved = step(fd, pieces.data() + at, count);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) {
      if (moved == 0) errno = 0;
      return false;
    }
    // Skips what was moved, part of a piece included.
    for (auto left = static_cast<std::size_t>(moved); left > 0;) {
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

// The rows of a `width` x `height` picture at `pixels`, `pitch` bytes apart, as pieces: one when
// they are packed.
std::vector<iovec> Rows(const void* pixels, int pitch, int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  auto* bytes = static_cast<char*>(const_cast<void*>(pixels));
  if (static_cast<std::size_t>(pitch) == row) return {{bytes, row * static_cast<std::size_t>(height)}};
  std::vector<iovec> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] = {bytes + static_cast<std::ptrdiff_t>(y) * pitch, row};
  return rows;
}

bool AllOpaque(const void* pixels, int pitch, int width, int height) {
  uint32_t all = 0xFFFFFFFFu;
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      uint32_t argb;
      std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
      all &= argb;
    }
  }
  return all >> 24 == 0xFF;
}

}  // namespace

bool StampPng(const std::string& png, PngStamp& stamp) {
  std::error_code ec;
  const auto size = fs::file_size(png, ec);
  if (ec) return false;
  const auto time = fs::last_write_time(png, ec);
  if (ec) return false;
  stamp.size = size;
  stamp.time = time.time_since_epoch().count();
  return true;
}

std::string PixelCache::CopyOf(const std::string& png) const {
  std::ostringstream name;
  name << std::hex << std::hash<std::string>{}(png) << ".px";
  return (fs::path(folder_) / name.str()).string();
}

bool PixelCache::Read(const std::string& png, const PngStamp& stamp, int width, int height, void* dst, int pitch,
                      bool* opaque, bool quiet) {
  if (!Keeps(width, height) || dst == nullptr || pitch < width * 4) return false;
  const std::string copy = CopyOf(png);
  auto refuse = [&](const std::string& why) {
    if (!quiet) sys::Log("res: kept pixels " + copy + " of " + png + " not used (" + why + "); decoding the PNG");
    return false;
  };
  // Never through a link, and never waiting on a pipe planted there.
  const int fd = ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return false;  // none kept yet (a folder that is not one is told by Keep)
    return refuse(err == ELOOP ? "a link, not followed" : "cannot be opened: " + Why(err));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse("cannot be read: " + Why(errno));
  if (S_ISDIR(st.st_mode)) return refuse("a folder is in its place");
  if (!S_ISREG(st.st_mode)) return refuse("not a file");
  PixelHeader got{};
  const bool headed = Transfer(fd, {{&got, sizeof got}}, ::readv);
  if (!headed && errno != 0) return refuse("cannot be read: " + Why(errno));
  if (!headed || std::memcmp(got.magic, kPixelMagic, kPixelMagicName) != 0) return refuse("not a kept copy");
  if (std::memcmp(got.magic, kPixelMagic, sizeof got.magic) != 0) return refuse("from another version");
  if (got.fileSize != stamp.size || got.fileTime != stamp.time || got.pathBytes != png.size() ||
      got.width != static_cast<uint32_t>(width) || got.height != static_cast<uint32_t>(height)) {
    return refuse("stale: the PNG changed");
  }
  const std::size_t pixelBytes = static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
  if (static_cast<uint64_t>(st.st_size) != sizeof got + got.pathBytes + pixelBytes)
    return refuse("damaged: wrong length");
  std::string path(got.pathBytes, '\0');
  if (!Transfer(fd, {{path.data(), path.size()}}, ::readv)) return refuse("damaged: cut short");
  if (path != png) return refuse("kept for another file");
  // Read, not mapped: the file may be cut while the pixels are in use.
  if (!Transfer(fd, Rows(dst, pitch, width, height), ::readv)) return refuse("damaged: cut short");
  // A changed byte, or blocks left zeroed by a power cut before the copy reached the disk.
  if (HashOfCopy(got, path, dst, pitch, width, height) != got.hash) return refuse("damaged: its hash does not match");
  if (opaque != nullptr) *opaque = (got.flags & kOpaque) != 0;
  return true;
}

void PixelCache::Unusable(const std::string& why) {
  if (unusable_) return;
  unusable_ = true;
  sys::Log("res: pixel cache " + folder_ + " not usable (" + why + "); backgrounds are decoded instead");
}

void PixelCache::Keep(const std::string& png, const PngStamp& stamp, const void* pixels, int pitch, int width,
                      int height) {
  if (!Keeps(width, height) || unusable_ || pixels == nullptr || pitch < width * 4) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return Unusable("cannot make the folder: " + ec.message());
  const std::string copy = CopyOf(png);
  const std::string part = copy + ".part";
  // A fresh file: whatever stands at the name (a link, a copy left by a crash) goes first, and
  // the new file is never opened through anything planted in between.
  if (::unlink(part.c_str()) != 0 && errno == EISDIR) fs::remove_all(part, ec);
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Another run of the game writing the same copy at this moment keeps it.
    if (errno != EEXIST) Unusable("cannot write in it: " + Why(errno));
    return;
  }
  PixelHeader h{};
  std::memcpy(h.magic, kPixelMagic, sizeof h.magic);
  h.fileSize = stamp.size;
  h.fileTime = stamp.time;
  h.width = static_cast<uint32_t>(width);
  h.height = static_cast<uint32_t>(height);
  h.pathBytes = static_cast<uint32_t>(png.size());
  h.flags = AllOpaque(pixels, pitch, width, height) ? kOpaque : 0;
  h.hash = HashOfCopy(h, png, pixels, pitch, width, height);
  std::vector<iovec> pieces{{&h, sizeof h}, {const_cast<char*>(png.data()), png.size()}};
  const std::vector<iovec> rows = Rows(pixels, pitch, width, height);
  pieces.insert(pieces.end(), rows.begin(), rows.end());
  bool ok = Transfer(fd, std::move(pieces), ::writev);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(part.c_str());
    return Unusable("writing a copy failed: " + Why(err != 0 ? err : EIO));
  }
  // A rename replaces a file or a link at the name, not a folder: one standing there is the
  // cache's own leftover and goes, so that it is not met again at every start.
  if (::rename(part.c_str(), copy.c_str()) == 0) return;
  err = errno;
  struct stat st {};
  if ((err == EISDIR || err == ENOTEMPTY || err == EEXIST) && ::lstat(copy.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    fs::remove_all(copy, ec);
    if (!ec && ::rename(part.c_str(), copy.c_str()) == 0) return;
    err = ec ? ec.value() : errno;
  }
  ::unlink(part.c_str());
  Unusable("cannot put a copy in place: " + Why(err));
}

}  // namespace platform::res
