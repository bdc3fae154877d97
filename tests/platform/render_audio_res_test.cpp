// Audio sources over the mixer (dummy driver) and the fake device; resource cache and missing
// resources.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/sys/Log.h"

namespace fs = std::filesystem;
using platform::audio::AudioClip;
using platform::audio::AudioSource;
using platform::audio::FakeAudioDevice;
using platform::audio::MixerAudioDevice;

namespace {

// A mono 16-bit 22050 Hz sine WAV of the given length.
void WriteWav(const fs::path& file, double seconds) {
  const int rate = 22050;
  const int n = static_cast<int>(seconds * rate);
  std::vector<int16_t> pcm(n);
  for (int i = 0; i < n; ++i) pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 0.06));
  auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  put32(o, 36 + n * 2);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);
  put16(o, 1);
  put32(o, rate);
  put32(o, rate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, n * 2);
  o.write(reinterpret_cast<const char*>(pcm.data()), n * 2);
}

// A temporary asset folder that becomes the resource root while the fixture lives.
class RenderResFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = platform::res::AssetRoot();
    dir_ = fs::temp_directory_path() / ("kv_render_res_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sprites" / "ui");
    fs::create_directories(dir_ / "sound");
    platform::res::SetAssetRoot(dir_.string());
  }
  void TearDown() override {
    platform::res::SetAssetRoot(oldRoot_);
    fs::remove_all(dir_);
  }
  void WritePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / (path + ".png")).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  fs::path dir_;
  std::string oldRoot_;
};

bool WaitUntil(const std::function<bool()>& f, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (f()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return f();
}

}  // namespace

// ---------------------------------------------------------------- resources

TEST_F(RenderResFolder, SpriteIsCachedAndCarriesItsSizeAndSliceBorder) {
  WritePng("ui/btn", 40, 30);
  std::ofstream(dir_ / "sprites" / "slices.txt") << "# name l b r t\nui/btn 8 6 8 40\nbroken line\n";
  platform::sys::LogCapture log;
  const auto* s = platform::res::LoadSprite("ui/btn");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, platform::res::LoadSprite("ui/btn"));
  EXPECT_EQ(s->width, 40);
  EXPECT_EQ(s->height, 30);
  EXPECT_EQ(s->borderLeft, 8);
  EXPECT_EQ(s->borderBottom, 6);
  // A top border taller than the sprite is clamped to half its height.
  EXPECT_EQ(s->borderTop, 15);
  EXPECT_TRUE(log.Contains("slices.txt line 3"));
}

TEST_F(RenderResFolder, MissingOrUnsafePathsGiveNullAndLogOncePerPath) {
  WritePng("ui/ok", 4, 4);
  platform::sys::LogCapture log;
  for (const char* path : {"ui/none", "ui/none", "../sprites/ui/ok", "/etc/passwd", "ui//ok", ""}) {
    EXPECT_EQ(platform::res::LoadSprite(path), nullptr) << path;
  }
  int noneLines = 0;
  for (const auto& l : log.Lines()) noneLines += l.text.find("\"ui/none\"") != std::string::npos;
  EXPECT_EQ(noneLines, 1);
  EXPECT_EQ(platform::res::LoadClip("sound/none"), nullptr);
  EXPECT_EQ(platform::res::LoadClip("sound/none"), nullptr);
  EXPECT_TRUE(log.Contains("\"sound/none\""));
}

TEST_F(RenderResFolder, ClipResolvesUnderTheAssetFolderAndSurvivesACacheClear) {
  WriteWav(dir_ / "sound" / "Beep.wav", 0.05);
  const AudioClip* clip = platform::res::LoadClip("sound/Beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "sound/Beep");
  EXPECT_EQ(fs::path(clip->file), dir_ / "sound" / "Beep.wav");
  platform::res::ClearResourceCache();
  EXPECT_EQ(clip->name, "sound/Beep");  // still valid after the clear
  EXPECT_NE(platform::res::LoadClip("sound/Beep"), nullptr);
}

TEST_F(RenderResFolder, RegisteredSpriteReplacesByNameWithANewVersion) {
  SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  const auto* first = platform::res::RegisterSprite("gen/a", a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->surface->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32));
  SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA32);
  const auto* second = platform::res::RegisterSprite("gen/a", b);
  EXPECT_EQ(platform::res::LoadSprite("gen/a"), second);
  EXPECT_EQ(second->width, 5);
  EXPECT_NE(second->id, first->id);
  EXPECT_EQ(second->version, first->version + 1);
}

// A sprite read from a file is decoded when first drawn, and once a renderer holds it as a
// texture the decoded copy goes; a second renderer reads the file again. A file that starts
// like a PNG but does not decode draws nothing and is logged.
TEST_F(RenderResFolder, SpritePixelsAreDecodedOnFirstUseAndHeldOnceByTheRenderer) {
  WritePng("ui/lazy", 12, 7);
  {
    std::ifstream good(dir_ / "sprites" / "ui" / "lazy.png", std::ios::binary);
    std::vector<char> head(33);
    good.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(dir_ / "sprites" / "ui" / "cut.png", std::ios::binary).write(head.data(), 33);
  }
  const auto* s = platform::res::LoadSprite("ui/lazy");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 12);
  EXPECT_EQ(s->height, 7);
  EXPECT_EQ(s->surface, nullptr);
  {
    platform::render::SoftwareRenderer r(20, 20);
    const auto* drawn = r.GetSprite("ui/lazy");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->opaque);
    EXPECT_EQ(s->surface, nullptr);
    r.BeginFrame({0, 0, 0, 255});
    r.DrawSprite(*drawn, {0, 0, 12, 7}, {0, 0, 12, 7}, {255, 255, 255, 255});
    r.EndFrame();
    EXPECT_EQ(r.PixelAt(5, 5), (platform::render::Rgba8{10, 20, 30, 255}));
  }
  platform::render::SoftwareRenderer second(20, 20);
  EXPECT_NE(second.GetSprite("ui/lazy"), nullptr);
  ASSERT_NE(platform::res::SpritePixels(s), nullptr);
  EXPECT_EQ(platform::res::SpritePixels(s)->w, 12);

  platform::sys::LogCapture log;
  const auto* cut = platform::res::LoadSprite("ui/cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->width, 12);
  EXPECT_EQ(second.GetSprite("ui/cut"), nullptr);
  EXPECT_TRUE(log.Contains("cannot read sprite"));
}

// ---------------------------------------------------------------- audio

TEST(RenderAudioFake, SourcesRecordPlaysLoopsAndReplacedClips) {
  FakeAudioDevice dev;
  AudioClip a{"sound/A", "/x/A.wav"}, b{"sound/B", "/x/B.wav"}, missing{"sound/M", ""};
  AudioSource fx(&dev), music(&dev);
  music.SetLoop(true);
  music.SetClip(&a);
  music.Play();
  fx.SetClip(&a);
  fx.Play();
  fx.SetClip(&b);
  fx.Play();
  dev.FinishAll();
  EXPECT_TRUE(music.IsPlaying());  // loops survive the end of one-shots
  EXPECT_FALSE(fx.IsPlaying());
  fx.SetClip(&missing);
  fx.Play();
  EXPECT_FALSE(fx.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(dev.PlaysOn(1), (std::vector<std::string>{"sound/A", "sound/B", "sound/M"}));
  EXPECT_EQ(dev.PlaysOn(0), (std::vector<std::string>{"sound/A"}));
}

TEST(RenderAudioFake, DefaultDeviceCanBeSwappedForTests) {
  FakeAudioDevice dev;
  platform::audio::SetDefaultAudioDevice(&dev);
  AudioClip a{"sound/A", "/x/A.wav"};
  AudioSource s;
  s.SetClip(&a);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  platform::audio::SetDefaultAudioDevice(nullptr);
  ASSERT_EQ(dev.events.size(), 1u);
  EXPECT_EQ(dev.events[0].clip, "sound/A");
}

// Large sprites keep their pixels in the cache folder between runs, in the renderers' ARGB8888:
// a later run reads the same pixels back (into rows packed or padded), and a copy that no
// longer matches its PNG or its own length (changed, cut short, grown, of another format, not a
// copy at all) is reported and never shown: the PNG is decoded again and kept afresh.
TEST_F(RenderResFolder, KeptPixelsMatchThePngAndAStaleOrBrokenCopyIsReportedAndNotUsed) {
  const fs::path kept = dir_ / "kept";
  const int w = 600, h = 520;
  auto writeBg = [&](uint8_t shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < w; ++x) {
        uint8_t* p = row + x * 4;
        p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = shade,
        p[3] = static_cast<uint8_t>(x ^ y);
      }
    }
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / "ui" / "bg.png").string().c_str()), 0);
    SDL_FreeSurface(s);
  };
  // Reads the sprite as a new run would, with `pad` spare bytes after each row, checks every
  // pixel, and tells whether a kept copy was refused on the log.
  auto readBack = [&](uint8_t shade, const std::string& why, int pad) {
    platform::res::ClearResourceCache();
    platform::res::SetPixelCacheFolder(kept.string());
    platform::sys::LogCapture log;
    const int pitch = w * 4 + pad;
    std::vector<uint8_t> px(static_cast<size_t>(pitch) * h, 0xEE);
    EXPECT_TRUE(platform::res::ReadSpritePixels(platform::res::LoadSprite("ui/bg"), px.data(), pitch)) << why;
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint32_t argb;
        std::memcpy(&argb, px.data() + y * pitch + x * 4, 4);
        const uint32_t want = static_cast<uint32_t>(static_cast<uint8_t>(x ^ y)) << 24 |
                              static_cast<uint32_t>(static_cast<uint8_t>(x)) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(y)) << 8 | shade;
        wrong += argb != want;
      }
      for (int i = 0; i < pad; ++i) wrong += px[y * pitch + w * 4 + i] != 0xEE;
    }
    EXPECT_EQ(wrong, 0) << why;
    return log.Contains("not used");
  };
  auto copyFile = [&] {
    for (const auto& e : fs::directory_iterator(kept)) return e.path();
    return fs::path();
  };
  auto patch = [&](std::streamoff at, const std::string& bytes) {
    std::fstream f(copyFile(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at < 0 ? static_cast<std::streamoff>(fs::file_size(copyFile())) + at : at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  writeBg(7);
  // Kept from padded rows here; from packed rows after each spoiled copy below.
  EXPECT_FALSE(readBack(7, "first run", 12));
  ASSERT_FALSE(copyFile().empty()) << "no copy kept";
  for (int pad : {0, 12}) EXPECT_FALSE(readBack(7, "from the kept copy, pad " + std::to_string(pad), pad));
  struct Case {
    const char* why;
    std::function<void()> spoil;
    uint8_t shade;
    bool reported;
  };
  const Case cases[] = {
      {"png changed",
       [&] {
         writeBg(99), fs::last_write_time(dir_ / "sprites" / "ui" / "bg.png",
                                          fs::file_time_type::clock::now() + std::chrono::hours(1));
       },
       99, true},
      {"copy cut short", [&] { fs::resize_file(copyFile(), fs::file_size(copyFile()) / 2); }, 99, true},
      {"copy with bytes after it", [&] { std::ofstream(copyFile(), std::ios::app | std::ios::binary) << "x"; }, 99,
       true},
      {"an older kind of copy", [&] { patch(4, "1"); }, 99, true},
      // Same stamp, same length: only the hash tells.
      {"one pixel byte changed",
       [&] {
         const auto at = static_cast<std::streamoff>(fs::file_size(copyFile()) / 2 + 1);
         std::ifstream in(copyFile(), std::ios::binary);
         in.seekg(at);
         const char b = static_cast<char>(in.get() ^ 0x20);
         in.close();
         patch(at, std::string(1, b));
       },
       99, true},
      {"blocks zeroed by a power cut", [&] { patch(8192, std::string(3 * 4096, '\0')); }, 99, true},
      {"not a copy", [&] { std::ofstream(copyFile(), std::ios::binary | std::ios::trunc) << std::string(40, 'z'); }, 99,
       true},
      {"copy removed", [&] { fs::remove(copyFile()); }, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.spoil();
    EXPECT_EQ(readBack(c.shade, c.why, 0), c.reported);
    // The PNG decoded again is kept afresh.
    EXPECT_FALSE(readBack(c.shade, std::string(c.why) + ", read once more", 0));
  }
  // Small sprites are decoded every time.
  WritePng("ui/small", 40, 30);
  fs::remove_all(kept);
  std::vector<uint32_t> small(40 * 30);
  EXPECT_TRUE(platform::res::ReadSpritePixels(platform::res::LoadSprite("ui/small"), small.data(), 40 * 4));
  EXPECT_FALSE(fs::exists(kept));
  platform::res::SetPixelCacheFolder("");
}

// A software renderer draws a sprite with kept pixels straight from their mapping (no texture
// until SDL itself must draw it): every kind of draw comes out pixel for pixel as from the
// sprite's texture, each on a fresh renderer (first sight), and again once a texture was made.
TEST_F(RenderResFolder, SpritesDrawnFromKeptPixelsMatchThoseDrawnFromTheirTexture) {
  const fs::path kept = dir_ / "kept";
  const int w = 600, h = 520;
  auto writePng = [&](const std::string& name, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < w; ++x) {
        uint8_t* p = row + x * 4;
        p[0] = static_cast<uint8_t>(x * 3), p[1] = static_cast<uint8_t>(y * 5), p[2] = static_cast<uint8_t>(x ^ y);
        p[3] = opaque ? 255 : static_cast<uint8_t>((x + y) * 7);
      }
    }
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / "ui" / (name + ".png")).string().c_str()), 0);
    SDL_FreeSurface(s);
  };
  writePng("bg", true);
  writePng("glass", false);
  using platform::render::PixelRect;
  using platform::render::Rgba8;
  using platform::render::SoftwareRenderer;
  using platform::render::Sprite;
  using platform::render::Vertex;
  const Rgba8 white{255, 255, 255, 255};
  using Draw = std::function<void(SoftwareRenderer&, const Sprite&)>;
  const Draw unscaled = [&](SoftwareRenderer& r, const Sprite& s) {
    r.DrawSprite(s, {0, 0, 600, 520}, {13, -7, 600, 520}, white);
  };
  // One colour: blended directly; several: drawn by SDL, from a texture.
  auto triangle = [&](Rgba8 second) {
    return [second](SoftwareRenderer& r, const Sprite& s) {
      const Vertex v[3] = {
          {10, 10, {255, 255, 255, 255}, 0, 0}, {400, 30, second, 1, 0}, {50, 380, {255, 255, 255, 255}, 0, 1}};
      const int idx[3] = {0, 1, 2};
      r.DrawGeometry(&s, v, idx);
    };
  };
  struct Case {
    const char* what;
    const char* sprite;
    Draw draw;
  };
  const Case cases[] = {
      {"unscaled, partly off the output", "ui/bg", unscaled},
      {"unscaled inside a clip", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         const PixelRect clip{40, 30, 200, 150};
         r.SetClip(&clip);
         r.DrawSprite(s, {0, 0, 600, 520}, {2.6f, 3.2f, 600, 520}, white);
         r.SetClip(nullptr);
       }},
      {"a part, unscaled", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {50, 40, 200, 100}, {0, 0, 200, 100}, white);
       }},
      {"scaled down", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 600, 520}, {5, 5, 300, 260}, white);
       }},
      {"scaled to a fractional size", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 600, 520}, {3.5f, 2.25f, 300.4f, 259.6f}, white);
       }},
      {"tinted", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 600, 520}, {0, 0, 600, 520}, {200, 150, 100, 255});
       }},
      {"faded", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 600, 520}, {0, 0, 600, 520}, {255, 255, 255, 128});
       }},
      {"a fractional part", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 300.5f, 520}, {0, 0, 300.5f, 520}, white);
       }},
      {"textured triangle of one colour", "ui/bg", triangle(white)},
      {"textured triangle of several colours, then unscaled from the texture it made", "ui/bg",
       [&](SoftwareRenderer& r, const Sprite& s) {
         triangle({90, 200, 255, 160})(r, s);
         unscaled(r, s);
       }},
      {"blended, unscaled", "ui/glass", unscaled},
      {"blended, scaled", "ui/glass",
       [&](SoftwareRenderer& r, const Sprite& s) {
         r.DrawSprite(s, {0, 0, 600, 520}, {5, 5, 300, 260}, white);
       }},
  };
  // Draws the case on a fresh renderer; its output, and how many scaled pieces it made.
  auto render = [&](const Case& c, const std::string& folder) {
    platform::res::ClearResourceCache();
    platform::res::SetPixelCacheFolder(folder);
    SoftwareRenderer r(640, 560);
    const Sprite* s = r.GetSprite(c.sprite);
    EXPECT_NE(s, nullptr);
    r.BeginFrame({40, 80, 120, 255});
    if (s != nullptr) c.draw(r, *s);
    r.EndFrame();
    SDL_Surface* out = r.Surface();
    std::vector<uint8_t> px(static_cast<size_t>(out->pitch) * out->h);
    std::memcpy(px.data(), out->pixels, px.size());
    return std::make_pair(px, r.Pieces().Count());
  };
  // The kept copies are written by a first run.
  for (const char* name : {"ui/bg", "ui/glass"}) render(Case{"keep", name, unscaled}, kept.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fromTexture = render(c, "");
    const auto fromMapping = render(c, kept.string());
    EXPECT_TRUE(fromTexture.first == fromMapping.first);
    if (std::string(c.what) == "scaled down") {
      // A scaled sprite with kept pixels is stretched into its piece at first sight.
      EXPECT_EQ(fromTexture.second, 0u);
      EXPECT_EQ(fromMapping.second, 1u);
    }
  }
  platform::res::SetPixelCacheFolder("");
}

// Whether SDL2_mixer is among the libraries of this process now.
bool MixerLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libSDL2_mixer") != std::string::npos) return true;
  return false;
}
// Taken before any test runs: the program links the audio code, not the library.
const bool kMixerLoadedAtStart = MixerLoaded();

TEST_F(RenderResFolder, MixerOnTheDummyDriverPlaysOnceLoopsAndStops) {
  EXPECT_FALSE(kMixerLoadedAtStart);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  WriteWav(dir_ / "sound" / "Short.wav", 0.05);
  WriteWav(dir_ / "sound" / "Loop.wav", 0.05);
  // Long enough that it still plays when it is first looked at, however slowly the test runs.
  WriteWav(dir_ / "sound" / "Once.wav", 1.0);
  MixerAudioDevice dev;
  ASSERT_TRUE(dev.Available());
  EXPECT_TRUE(MixerLoaded());  // loaded by the first device
  AudioSource once(&dev), loop(&dev);
  once.SetClip(platform::res::LoadClip("sound/Once"));
  loop.SetClip(platform::res::LoadClip("sound/Loop"));
  loop.SetLoop(true);
  once.Play();
  loop.Play();
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_TRUE(WaitUntil([&] { return !once.IsPlaying(); }, 10.0));
  // The loop has run past several lengths of its clip and still plays.
  EXPECT_TRUE(loop.IsPlaying());
  // A second loop sounds beside the first, and each stops on its own.
  AudioSource second(&dev);
  second.SetClip(platform::res::LoadClip("sound/Short"));
  second.SetLoop(true);
  second.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // past the clip's length
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  second.Stop();
  EXPECT_FALSE(second.IsPlaying());
  // A loop played again after a stop starts again; a one-shot on its source replaces it.
  loop.Play();
  EXPECT_TRUE(loop.IsPlaying());
  loop.SetLoop(false);
  loop.Play();
  EXPECT_TRUE(WaitUntil([&] { return !loop.IsPlaying(); }, 10.0));
  // A clip that is not a sound plays nothing and raises nothing.
  std::ofstream(dir_ / "sound" / "Bad.wav") << "not a wav";
  once.SetClip(platform::res::LoadClip("sound/Bad"));
  once.Play();
  EXPECT_FALSE(once.IsPlaying());
}

// While the mixer device is held nothing is opened; each source keeps the latest play asked
// for (reported as playing, a stop forgets it), and those start when it is released.
TEST_F(RenderResFolder, AHeldMixerStartsTheLatestPlayOfEachSourceOnRelease) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  WriteWav(dir_ / "sound" / "Short.wav", 0.05);
  WriteWav(dir_ / "sound" / "Loop.wav", 0.05);
  platform::audio::LazyMixerAudioDevice dev;
  dev.Hold(true);
  AudioSource music(&dev), replaced(&dev), stopped(&dev);
  music.SetClip(platform::res::LoadClip("sound/Loop"));
  music.SetLoop(true);
  music.Play();
  replaced.SetClip(platform::res::LoadClip("sound/Loop"));
  replaced.SetLoop(true);
  replaced.Play();
  replaced.SetClip(platform::res::LoadClip("sound/Short"));
  replaced.SetLoop(false);
  replaced.Play();
  stopped.SetClip(platform::res::LoadClip("sound/Short"));
  stopped.Play();
  stopped.Stop();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(replaced.IsPlaying());
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO, 0u);

  dev.Hold(false);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO, 0u);
  ASSERT_TRUE(dev.Available());
  EXPECT_FALSE(stopped.IsPlaying());
  // The one-shot that replaced a loop ends; the loop plays on past its clip's length.
  EXPECT_TRUE(WaitUntil([&] { return !replaced.IsPlaying(); }, 10.0));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST(RenderAudioMixer, NoSoundDeviceMeansSoundOffNotAnError) {
  const char* old = SDL_getenv("SDL_AUDIODRIVER");
  std::string saved = old != nullptr ? old : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    platform::sys::LogCapture log;
    MixerAudioDevice dev;
    EXPECT_FALSE(dev.Available());
    EXPECT_TRUE(log.Contains("sound off"));
    AudioClip a{"sound/A", "/nowhere/A.wav"};
    AudioSource s(&dev);
    s.SetClip(&a);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.Stop();
  }
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}
