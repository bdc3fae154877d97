#pragma once
// The PNGs the game ships (8-bit RGB or RGBA, not interlaced) decoded straight into a caller's
// rows: the compressed stream is inflated whole by libdeflate, several times faster than zlib's
// inflate (a full-screen background in a few milliseconds instead of about thirty), then each row
// is unfiltered and written in the order asked for.
//
// Anything else (other depths and colour types, interlacing) is left to SDL2_image
// (ImageLibrary.h), loaded only when one is met. A file that is not whole (a bad chunk checksum,
// a cut or overlong stream) is refused, never half drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::res {

// The most pixels of any picture the game reads: 16 Mi (a 4096 x 4096 square, 64 MiB decoded),
// eight times the largest it ships (a 1080 x 1920 background). A picture whose header says more
// is refused before anything is decoded or held, by this decoder, by SDL2_image and by the pixel
// cache alike, as a picture that cannot be read.
inline constexpr int64_t kMostPicturePixels = int64_t{16} << 20;

struct PngInfo {
  int width = 0;
  int height = 0;
  // 3 (RGB) or 4 (RGBA); 0 when this decoder does not read the file (another depth or colour
  // type, interlacing, or a colour key: an RGB picture with a tRNS chunk)
  int channels = 0;
};

// The order of a pixel's four bytes in memory.
enum class PixelOrder {
  Rgba,  // SDL_PIXELFORMAT_RGBA32
  Bgra,  // SDL_PIXELFORMAT_ARGB8888 on a little-endian machine
};

// The header of a PNG in memory; false (with `why`) when it is not a PNG or has more than
// kMostPicturePixels. `info.channels` is 0 for a PNG of a kind this decoder leaves to SDL2_image.
// `data` may hold only the start of the file (the header chunk at least).
bool ReadPngInfo(const unsigned char* data, std::size_t size, PngInfo& info, std::string& why);

// Decodes a PNG this decoder reads into `dst` (rows `pitch` bytes apart, width * 4 bytes each),
// opaque where the PNG has no alpha. False (with `why`) when it cannot; `dst` may be written then.
bool DecodePng(const unsigned char* data, std::size_t size, void* dst, int pitch, PixelOrder order, std::string& why);

// The bytes of a file, or false with `why` (at most `maxBytes`).
bool ReadWholeFile(const std::string& file, std::vector<unsigned char>& bytes, std::string& why,
                   std::size_t maxBytes = 256u << 20);

}  // namespace platform::res
