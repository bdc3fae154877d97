#include "platform/res/Png.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace platform::res {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures than any sprite (LoadSprite refuses them too).
constexpr uint32_t kMaxSide = 32768;

uint32_t Be32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         static_cast<uint32_t>(p[3]);
}

// A chunk at `at`: its data's length and place, checked to lie in the file with its checksum.
struct Chunk {
  uint32_t length = 0;
  const unsigned char* type = nullptr;
  const unsigned char* data = nullptr;
};
bool ChunkAt(const unsigned char* png, std::size_t size, std::size_t at, Chunk& c, std::string& why) {
  if (size - at < 12) {
    why = "cut short";
    return false;
  }
  c.length = Be32(png + at);
  if (c.length > size - at - 12) {
    why = "cut short";
    return false;
  }
  c.type = png + at + 4;
  c.data = png + at + 8;
  // The checksum covers the type and the data.
  if (libdeflate_crc32(0, c.type, c.length + 4u) != Be32(c.data + c.length)) {
    why = "damaged: a chunk's checksum does not match";
    return false;
  }
  return true;
}

bool Is(const Chunk& c, const char* type) { return std::memcmp(c.type, type, 4) == 0; }

uint8_t Paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes a row's filter in place; `prev` is the row above, already unfiltered (null for the first).
// The first pixel of a row has no left neighbour; the rest are done without that test.
bool Unfilter(uint8_t filter, uint8_t* __restrict row, const uint8_t* __restrict prev, std::size_t bytes,
              std::size_t bpp) {
  switch (filter) {
    case 0: return true;
    case 1:
      for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
      return true;
    case 2: {
      if (prev == nullptr) return true;
      // Sixteen bytes a step in vector registers: most rows of a background are of this filter.
      typedef uint8_t Bytes16 __attribute__((vector_size(16)));
      std::size_t i = 0;
      for (; i + 16 <= bytes; i += 16) {
        Bytes16 a, b;
        std::memcpy(&a, row + i, 16);
        std::memcpy(&b, prev + i, 16);
        a += b;
        std::memcpy(row + i, &a, 16);
      }
      for (; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
      return true;
    }
    case 3:
      if (prev == nullptr) {
        for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (row[i - bpp] >> 1));
        return true;
      }
      for (std::size_t i = 0; i < bpp && i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (prev[i] >> 1));
      for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + ((row[i - bpp] + prev[i]) >> 1));
      return true;
    case 4:
      if (prev == nullptr) {  // Paeth of a first row is Sub
        for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
        return true;
      }
      for (std::size_t i = 0; i < bpp && i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
      for (std::size_t i = bpp; i < bytes; ++i)
        row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - bpp], prev[i], prev[i - bpp]));
      return true;
    default: return false;
  }
}

// One unfiltered row of `width` pixels of `channels` bytes written as four bytes a pixel.
void WriteRow(const uint8_t* in, uint8_t* out, int width, int channels, PixelOrder order) {
  const bool swap = order == PixelOrder::Bgra;
  const auto n = static_cast<std::size_t>(width);
  if (channels == 4 && !swap) {
    std::memcpy(out, in, n * 4);
    return;
  }
  if (channels == 4) {
    // R and B change places: four pixels a step in vector registers, then one at a time.
    typedef uint32_t Quad __attribute__((vector_size(16)));
    std::size_t x = 0;
    for (; x + 4 <= n; x += 4) {
      Quad v;
      std::memcpy(&v, in + x * 4, 16);
      v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
      std::memcpy(out + x * 4, &v, 16);
    }
    for (; x < n; ++x) {
      uint32_t v;
      std::memcpy(&v, in + x * 4, 4);
      v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
      std::memcpy(out + x * 4, &v, 4);
    }
    return;
  }
  for (std::size_t x = 0; x < n; ++x, in += 3, out += 4) {
    out[0] = swap ? in[2] : in[0];
    out[1] = in[1];
    out[2] = swap ? in[0] : in[2];
    out[3] = 255;
  }
}

struct Decompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool ReadPngInfo(const unsigned char* data, std::size_t size, PngInfo& info, std::string& why) {
  info = PngInfo{};
  Chunk ihdr;
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
    why = "not a PNG";
    return false;
  }
  if (!ChunkAt(data, size, 8, ihdr, why)) return false;
  if (!Is(ihdr, "IHDR") || ihdr.length != 13) {
    why = "not a PNG: no header first";
    return false;
  }
  const uint32_t w = Be32(ihdr.data), h = Be32(ihdr.data + 4);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    why = "a size no picture has";
    return false;
  }
  if (uint64_t{w} * h > static_cast<uint64_t>(kMostPicturePixels)) {
    why = std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the " +
          std::to_string(kMostPicturePixels) + " of any picture the game draws";
    return false;
  }
  info.width = static_cast<int>(w);
  info.height = static_cast<int>(h);
  const uint8_t depth = ihdr.data[8], colour = ihdr.data[9];
  const bool plain = ihdr.data[10] == 0 && ihdr.data[11] == 0 && ihdr.data[12] == 0;  // deflate, filter 0, no interlace
  if (depth == 8 && plain && (colour == 2 || colour == 6)) info.channels = colour == 6 ? 4 : 3;
  // A colour key (tRNS, before the pixels) makes pixels of an RGB picture transparent: left to
  // SDL2_image. The chunks up to the pixels are few and small; a damaged one is told by the decode.
  for (std::size_t at = 8 + 25; info.channels == 3;) {
    Chunk c;
    std::string ignored;
    if (!ChunkAt(data, size, at, c, ignored) || Is(c, "IDAT") || Is(c, "IEND")) break;
    if (Is(c, "tRNS")) info.channels = 0;
    at += 12u + c.length;
  }
  return true;
}

bool DecodePng(const unsigned char* data, std::size_t size, void* dst, int pitch, PixelOrder order, std::string& why) {
  PngInfo info;
  if (!ReadPngInfo(data, size, info, why)) return false;
  if (info.channels == 0) {
    why = "a kind of PNG read elsewhere";
    return false;
  }
  if (dst == nullptr || pitch < info.width * 4) {
    why = "no room for the pixels";
    return false;
  }
  // The compressed stream: the data of every IDAT chunk, in order, up to IEND.
  std::vector<unsigned char> joined;
  const unsigned char* stream = nullptr;
  std::size_t streamBytes = 0;
  int idats = 0;
  bool ended = false;
  for (std::size_t at = 8; !ended;) {
    Chunk c;
    if (!ChunkAt(data, size, at, c, why)) return false;
    at += 12u + c.length;
    if (Is(c, "IEND")) {
      ended = true;
    } else if (Is(c, "IDAT")) {
      if (++idats == 2) joined.assign(stream, stream + streamBytes);
      if (idats >= 2) {
        joined.insert(joined.end(), c.data, c.data + c.length);
      } else {
        stream = c.data;
        streamBytes = c.length;
      }
    } else if ((c.type[0] & 0x20) == 0 && !Is(c, "IHDR")) {
      // A critical chunk this decoder does not know (PLTE belongs to palette pictures, read
      // elsewhere).
      why = "a chunk this decoder does not read";
      return false;
    }
  }
  if (idats == 0) {
    why = "no pixels";
    return false;
  }
  if (idats >= 2) {
    stream = joined.data();
    streamBytes = joined.size();
  }
  const auto channels = static_cast<std::size_t>(info.channels);
  const std::size_t rowBytes = static_cast<std::size_t>(info.width) * channels;
  const std::size_t stride = rowBytes + 1;  // a filter byte, then the row
  const std::size_t total = stride * static_cast<std::size_t>(info.height);
  std::unique_ptr<unsigned char[]> raw(new (std::nothrow) unsigned char[total]);
  std::unique_ptr<libdeflate_decompressor, Decompressor> inflater(libdeflate_alloc_decompressor());
  if (!raw || !inflater) {
    why = "out of memory";
    return false;
  }
  std::size_t got = 0;
  const libdeflate_result r = libdeflate_zlib_decompress(inflater.get(), stream, streamBytes, raw.get(), total, &got);
  if (r != LIBDEFLATE_SUCCESS || got != total) {
    why = r == LIBDEFLATE_INSUFFICIENT_SPACE ? "more pixels than the picture holds"
          : r == LIBDEFLATE_SUCCESS          ? "cut short"
                                             : "damaged: the pixels do not inflate";
    return false;
  }
  auto* out = static_cast<uint8_t*>(dst);
  const uint8_t* prev = nullptr;
  for (int y = 0; y < info.height; ++y) {
    uint8_t* row = raw.get() + static_cast<std::size_t>(y) * stride;
    if (!Unfilter(row[0], row + 1, prev, rowBytes, channels)) {
      why = "damaged: a row of an unknown filter";
      return false;
    }
    WriteRow(row + 1, out + static_cast<std::ptrdiff_t>(y) * pitch, info.width, info.channels, order);
    prev = row + 1;
  }
  return true;
}

bool ReadWholeFile(const std::string& file, std::vector<unsigned char>& bytes, std::string& why, std::size_t maxBytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) why = "not a file";
  if (ok && static_cast<uint64_t>(st.st_size) > maxBytes) {
    ok = false;
    why = "larger than any picture";
  }
  if (ok) {
    try {
      bytes.resize(static_cast<std::size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
      ok = false;
      why = "out of memory";
    }
  }
  std::size_t got = 0;
  while (ok && got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      why = n < 0 ? std::strerror(errno) : "cut short while read";
    } else {
      got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace platform::res
