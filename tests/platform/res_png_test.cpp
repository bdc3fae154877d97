// The game's own PNG decoder against SDL2_image (libpng): the same pixels for every kind it
// reads, a refusal for every file that is not whole, and the pictures it leaves to SDL2_image
// still shown through the sprite path.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/res/PixelCache.h"
#include "platform/res/Png.h"
#include "platform/res/Resources.h"
#include "platform/sys/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::res::DecodePng;
using platform::res::PixelOrder;

namespace {

std::vector<unsigned char> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What SDL2_image reads from the file, in the given four-byte order, rows packed.
std::vector<uint8_t> Reference(const fs::path& file, Uint32 format) {
  SDL_Surface* s = IMG_Load(file.c_str());
  EXPECT_NE(s, nullptr);
  if (s == nullptr) return {};
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_FreeSurface(s);
  std::vector<uint8_t> px(static_cast<size_t>(c->w) * c->h * 4);
  for (int y = 0; y < c->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * c->w * 4, static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<size_t>(c->w) * 4);
  SDL_FreeSurface(c);
  return px;
}

// Noise that defeats every filter but one here and there, and smooth runs that suit Sub, Up,
// Average and Paeth: libpng picks a filter per row, so a picture of both uses them all.
SDL_Color Mixed(int x, int y) {
  const uint32_t n = static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u;
  if ((y / 8) % 2 == 0)
    return {static_cast<Uint8>(n >> 24), static_cast<Uint8>(n >> 16), static_cast<Uint8>(n >> 8),
            static_cast<Uint8>(n)};
  return {static_cast<Uint8>(x), static_cast<Uint8>(y * 3), static_cast<Uint8>(x + y), static_cast<Uint8>(255 - x)};
}

// A chunk put between the header and the pixels.
struct ExtraChunk {
  const char* type;
  std::vector<uint8_t> data;
};

// A PNG made here, so that every row filter is used (libpng picks only some): row y filtered by
// filter y % 5, the stream cut into data chunks of `chunk` bytes, `extra` chunks before them.
std::vector<unsigned char> MakePng(int w, int h, int channels, const std::function<SDL_Color(int, int)>& shade,
                                   std::size_t chunk, const std::vector<ExtraChunk>& extra = {}) {
  const std::size_t rowBytes = static_cast<std::size_t>(w) * channels;
  std::vector<uint8_t> plain(rowBytes * h), filtered;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const SDL_Color c = shade(x, y);
      const uint8_t v[4] = {c.r, c.g, c.b, c.a};
      std::memcpy(&plain[y * rowBytes + static_cast<std::size_t>(x) * channels], v, static_cast<std::size_t>(channels));
    }
  for (int y = 0; y < h; ++y) {
    const int filter = y % 5;
    filtered.push_back(static_cast<uint8_t>(filter));
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int cur = plain[y * rowBytes + i];
      const int left = i >= static_cast<std::size_t>(channels) ? plain[y * rowBytes + i - channels] : 0;
      const int up = y > 0 ? plain[(y - 1) * rowBytes + i] : 0;
      const int corner =
          y > 0 && i >= static_cast<std::size_t>(channels) ? plain[(y - 1) * rowBytes + i - channels] : 0;
      const int p = left + up - corner, pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - corner);
      const int paeth = pa <= pb && pa <= pc ? left : (pb <= pc ? up : corner);
      const int pred[5] = {0, left, up, (left + up) / 2, paeth};
      filtered.push_back(static_cast<uint8_t>(cur - pred[filter]));
    }
  }
  libdeflate_compressor* z = libdeflate_alloc_compressor(6);
  std::vector<uint8_t> packed(libdeflate_zlib_compress_bound(z, filtered.size()));
  packed.resize(libdeflate_zlib_compress(z, filtered.data(), filtered.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(z);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto put32 = [&](std::vector<unsigned char>& to, uint32_t v) {
    for (int i = 0; i < 4; ++i) to.push_back(static_cast<unsigned char>(v >> (24 - 8 * i)));
  };
  auto add = [&](const char* type, const uint8_t* data, std::size_t n) {
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data, data + n);
    put32(png, static_cast<uint32_t>(n));
    png.insert(png.end(), body.begin(), body.end());
    put32(png, libdeflate_crc32(0, body.data(), body.size()));
  };
  std::vector<unsigned char> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, static_cast<unsigned char>(channels == 4 ? 6 : 2), 0, 0, 0});
  add("IHDR", ihdr.data(), ihdr.size());
  for (const ExtraChunk& e : extra) add(e.type, e.data.data(), e.data.size());
  for (std::size_t at = 0; at < packed.size(); at += chunk)
    add("IDAT", packed.data() + at, std::min(chunk, packed.size() - at));
  add("IEND", nullptr, 0);
  return png;
}

class PngDecode : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return fs::path(dir_.Path()) / name; }
  kvtest::TempFolder dir_{"kv-png"};
};

TEST_F(PngDecode, EveryKindItReadsComesOutAsSdlImageReadsIt) {
  struct Case {
    const char* what;
    int w, h, channels;
    std::size_t chunk;  // bytes of a data chunk
    std::function<SDL_Color(int, int)> shade;
  };
  const Case cases[] = {
      {"RGBA, every filter, many data chunks", 300, 160, 4, 1000, Mixed},
      {"RGB, every filter, one data chunk", 211, 97, 3, 1 << 30, Mixed},
      {"one pixel", 1, 1, 4, 1 << 30,
       [](int, int) {
         return SDL_Color{9, 8, 7, 6};
       }},
      {"one column, data chunks of a byte", 1, 300, 3, 1, Mixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = File("pic.png");
    const auto png = MakePng(c.w, c.h, c.channels, c.shade, c.chunk);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    platform::res::PngInfo info;
    std::string why;
    ASSERT_TRUE(platform::res::ReadPngInfo(png.data(), png.size(), info, why)) << why;
    EXPECT_EQ(info.width, c.w);
    EXPECT_EQ(info.height, c.h);
    EXPECT_EQ(info.channels, c.channels);
    for (const auto& [order, format] :
         {std::pair{PixelOrder::Rgba, SDL_PIXELFORMAT_RGBA32}, std::pair{PixelOrder::Bgra, SDL_PIXELFORMAT_ARGB8888}}) {
      // Rows with spare bytes after them, which stay as they were.
      const int pitch = c.w * 4 + 8;
      std::vector<uint8_t> got(static_cast<size_t>(pitch) * c.h, 0xEE);
      ASSERT_TRUE(DecodePng(png.data(), png.size(), got.data(), pitch, order, why)) << why;
      const auto want = Reference(file, format);
      int wrong = 0;
      for (int y = 0; y < c.h; ++y) {
        wrong += std::memcmp(got.data() + static_cast<size_t>(y) * pitch,
                             want.data() + static_cast<size_t>(y) * c.w * 4, static_cast<size_t>(c.w) * 4) != 0;
        for (int i = 0; i < 8; ++i) wrong += got[static_cast<size_t>(y) * pitch + c.w * 4 + i] != 0xEE;
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// A file cut anywhere, one byte changed (caught by its chunk's checksum), or changed with the
// checksum made to match (caught by the stream's own), is refused: never a half-drawn picture,
// never a read outside the file.
TEST_F(PngDecode, AFileNotWholeIsRefused) {
  const auto whole = MakePng(120, 90, 4, Mixed, 1 << 30);
  std::vector<uint8_t> px(120 * 90 * 4);
  std::string why;
  ASSERT_TRUE(DecodePng(whole.data(), whole.size(), px.data(), 120 * 4, PixelOrder::Rgba, why));
  for (std::size_t len = 0; len < whole.size(); len += 1 + len / 3) {
    SCOPED_TRACE(len);
    // Its own copy, so that a read past the cut is a read past the buffer (ASan tells).
    const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(len));
    EXPECT_FALSE(DecodePng(cut.data(), cut.size(), px.data(), 120 * 4, PixelOrder::Rgba, why));
  }
  // The first data chunk starts after the signature and the 25-byte header chunk.
  const std::size_t inData = 8 + 25 + 8 + 40;
  auto changed = whole;
  changed[inData] ^= 0x10;
  EXPECT_FALSE(DecodePng(changed.data(), changed.size(), px.data(), 120 * 4, PixelOrder::Rgba, why));
  EXPECT_NE(why.find("checksum"), std::string::npos) << why;
  // The same change with its chunk's checksum mended.
  const uint32_t length = static_cast<uint32_t>(changed[33]) << 24 | static_cast<uint32_t>(changed[34]) << 16 |
                          static_cast<uint32_t>(changed[35]) << 8 | changed[36];
  ASSERT_EQ(std::memcmp(&changed[37], "IDAT", 4), 0);
  const uint32_t crc = libdeflate_crc32(0, &changed[37], length + 4);
  for (int i = 0; i < 4; ++i)
    changed[41 + length + static_cast<std::size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  EXPECT_FALSE(DecodePng(changed.data(), changed.size(), px.data(), 120 * 4, PixelOrder::Rgba, why));
  EXPECT_EQ(why.find("checksum"), std::string::npos) << why;
}

// A picture the game's decoder leaves to SDL2_image (a palette PNG here) still reaches the
// renderers through the sprite path, and says nothing.
TEST_F(PngDecode, APaletteSpriteIsReadThroughSdlImage) {
  const std::string oldRoot = platform::res::AssetRoot();
  fs::create_directories(File("assets/sprites/ui"));
  platform::res::SetAssetRoot(File("assets").string());
  const fs::path file = File("assets/sprites/ui/pal.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(s, nullptr);
  const SDL_Color colours[3] = {{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}};
  SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) static_cast<uint8_t*>(s->pixels)[y * s->pitch + x] = static_cast<uint8_t>((x + y) % 3);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
  const auto png = Bytes(file);
  platform::res::PngInfo info;
  std::string why;
  ASSERT_TRUE(platform::res::ReadPngInfo(png.data(), png.size(), info, why));
  EXPECT_EQ(info.channels, 0);  // not the decoder's kind
  platform::sys::LogCapture log;
  std::vector<uint8_t> got(40 * 30 * 4);
  EXPECT_TRUE(platform::res::ReadSpritePixels(platform::res::LoadSprite("ui/pal"), got.data(), 40 * 4));
  EXPECT_TRUE(got == Reference(file, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_TRUE(log.Lines().empty());
  platform::res::SetAssetRoot(oldRoot);
}

// An RGB picture with a colour key (tRNS) has transparent pixels: the sprite shows them as
// SDL2_image reads them, not opaque.
TEST_F(PngDecode, AnRgbPictureWithAColourKeyKeepsItsTransparentPixels) {
  const std::string oldRoot = platform::res::AssetRoot();
  fs::create_directories(File("assets/sprites/ui"));
  platform::res::SetAssetRoot(File("assets").string());
  const fs::path file = File("assets/sprites/ui/keyed.png");
  // The key is pure green (16-bit samples: 0, 255, 0); every third pixel has it.
  auto shade = [](int x, int y) {
    return (x + y) % 3 == 0 ? SDL_Color{0, 255, 0, 255} : SDL_Color{static_cast<Uint8>(x * 5), 40, 90, 255};
  };
  const auto png = MakePng(40, 30, 3, shade, 1 << 30, {{"tRNS", {0, 0, 0, 255, 0, 0}}});
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  platform::res::PngInfo info;
  std::string why;
  ASSERT_TRUE(platform::res::ReadPngInfo(png.data(), png.size(), info, why)) << why;
  EXPECT_EQ(info.channels, 0);  // left to SDL2_image
  platform::sys::LogCapture log;
  std::vector<uint8_t> got(40 * 30 * 4);
  ASSERT_TRUE(platform::res::ReadSpritePixels(platform::res::LoadSprite("ui/keyed"), got.data(), 40 * 4));
  const auto want = Reference(file, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(got == want);
  // ARGB8888 on a little-endian machine: alpha is the fourth byte.
  int clear = 0;
  for (std::size_t i = 3; i < got.size(); i += 4) clear += got[i] == 0;
  EXPECT_EQ(clear, 400);
  EXPECT_TRUE(log.Lines().empty());
  platform::res::SetAssetRoot(oldRoot);
}

// A picture whose header says more pixels than any the game draws is refused unread, with one
// line, whichever decoder its kind goes to; the bound is the same everywhere a picture is held.
TEST_F(PngDecode, APictureOfMorePixelsThanAnyTheGameDrawsIsRefusedWithOneLine) {
  using platform::res::kMostPicturePixels;
  // The header alone answers: 4096 x 4096 is the most.
  for (const auto& [w, h, ok] : {std::tuple{4096, 4096, true}, std::tuple{4097, 4096, false},
                                 std::tuple{512, 32768, true}, std::tuple{32768, 32768, false}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    auto png = MakePng(1, 1, 4, Mixed, 1 << 30);
    for (int i = 0; i < 4; ++i) {
      png[16 + i] = static_cast<unsigned char>(static_cast<uint32_t>(w) >> (24 - 8 * i));
      png[20 + i] = static_cast<unsigned char>(static_cast<uint32_t>(h) >> (24 - 8 * i));
    }
    const uint32_t crc = libdeflate_crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    platform::res::PngInfo info;
    std::string why;
    // Only the signature and the header chunk.
    EXPECT_EQ(platform::res::ReadPngInfo(png.data(), 33, info, why), ok) << why;
    EXPECT_EQ(platform::res::PixelCache("kept").Keeps(w, h), ok);
  }
  EXPECT_EQ(kMostPicturePixels, 4096 * 4096);

  const std::string oldRoot = platform::res::AssetRoot();
  fs::create_directories(File("assets/sprites/bg"));
  platform::res::SetAssetRoot(File("assets").string());
  struct Case {
    const char* what;
    int colourType;  // 6: the game's own decoder's kind; 3 (palette): SDL2_image's
  };
  for (const Case& c : {Case{"RGBA", 6}, Case{"palette", 3}}) {
    SCOPED_TRACE(c.what);
    // A small file of a 32768 x 32768 picture: a few rows of pixels, then the end.
    auto png = MakePng(64, 4, 4, Mixed, 1 << 30);
    const uint8_t size[8] = {0, 0, 0x80, 0, 0, 0, 0x80, 0};
    std::memcpy(&png[16], size, 8);
    png[25] = static_cast<unsigned char>(c.colourType);
    const uint32_t crc = libdeflate_crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    const std::string name = std::string("bg/huge-") + std::to_string(c.colourType);
    const fs::path file = File("assets/sprites/" + name + ".png");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    platform::sys::LogCapture log;
    EXPECT_EQ(platform::res::LoadSprite(name), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("cannot read sprite " + file.string() +
                                       ": 32768 x 32768 pixels, more than the 16777216 of any picture the game draws"),
              std::string::npos)
        << log.Lines()[0].text;
    // Asked again, it is not read again.
    EXPECT_EQ(platform::res::LoadSprite(name), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  platform::res::SetAssetRoot(oldRoot);
}

}  // namespace
