// PNG bytes of any shape through the game's own decoder: every chunk's checksum is mended first,
// so that changed bytes reach the header, the chunk walk and the inflate instead of being refused
// at the first checksum. The decoder answers pixels or a refusal, never a read or write outside
// its buffers.
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/res/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> png(data, data + size);
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = static_cast<uint32_t>(png[at]) << 24 | static_cast<uint32_t>(png[at + 1]) << 16 |
                            static_cast<uint32_t>(png[at + 2]) << 8 | png[at + 3];
    if (length > png.size() - at - 12) break;
    const uint32_t crc = libdeflate_crc32(0, &png[at + 4], length + 4u);
    for (int i = 0; i < 4; ++i)
      png[at + 8 + length + static_cast<std::size_t>(i)] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    at += 12u + length;
  }
  platform::res::PngInfo info;
  std::string why;
  if (!platform::res::ReadPngInfo(png.data(), png.size(), info, why) || info.channels == 0) return 0;
  // Pictures of any size the header may claim are refused by the inflate long before their
  // rows; the pixels' buffer is kept to what a fuzz run can hold.
  if (static_cast<long long>(info.width) * info.height > 4LL << 20) return 0;
  const int pitch = info.width * 4;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(info.height));
  platform::res::DecodePng(png.data(), png.size(), pixels.data(), pitch, platform::res::PixelOrder::Bgra, why);
  return 0;
}
