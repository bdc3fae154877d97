// The pixel cache folder as the game sets it up ($XDG_CACHE_HOME/mavelo/pixels), read the way the
// game's software renderer reads a background: whatever is planted in the folder or wrong with
// it costs a decode and a line, never a file outside it, a wrong picture or a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 600, kH = 520;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PixelCacheStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.ok());
    oldRoot_ = platform::res::AssetRoot();
    if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCache_ = old;
    fs::create_directories(Assets() / "sprites" / "ui");
    platform::res::SetAssetRoot(Assets().string());
    WriteBg("bg", 0);
    WriteBg("bg2", 1);
    SetCacheHome(root_.Path() + "/cache");
    for (const char* name : {"ui/bg", "ui/bg2"}) reference_.push_back(Draw(name, ""));
  }
  void TearDown() override {
    if (oldCache_.empty()) {
      ::unsetenv("XDG_CACHE_HOME");
    } else {
      ::setenv("XDG_CACHE_HOME", oldCache_.c_str(), 1);
    }
    platform::res::SetPixelCacheFolder("");
    platform::res::SetAssetRoot(oldRoot_);
  }
  fs::path Assets() const { return fs::path(root_.Path()) / "assets"; }
  void SetCacheHome(const std::string& home) { ::setenv("XDG_CACHE_HOME", home.c_str(), 1); }
  // The folder the game keeps its pixels in, as it names it at start.
  static std::string GameFolder() { return platform::storage::DefaultCacheFolder("mavelo") + "/pixels"; }

  void WriteBg(const std::string& name, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kH; ++y) {
      auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < kW; ++x) {
        uint8_t* p = row + x * 4;
        p[0] = static_cast<uint8_t>(x + seed * 40), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(x ^ y);
        p[3] = 255;
      }
    }
    ASSERT_EQ(IMG_SavePNG(s, (Assets() / "sprites" / "ui" / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }

  // The output of a fresh software renderer that draws `sprite` whole at the origin, with the
  // pixel cache in `folder`; `between` runs after the sprite is loaded and before it is drawn.
  std::vector<uint8_t> Draw(const std::string& sprite, const std::string& folder,
                            const std::function<void()>& between = {}) {
    platform::res::ClearResourceCache();
    platform::res::SetPixelCacheFolder(folder);
    return Drawn(sprite, between);
  }
  // The same with the pixel cache as it is (within one start).
  std::vector<uint8_t> Drawn(const std::string& sprite, const std::function<void()>& between = {}) {
    platform::render::SoftwareRenderer r(kW, kH);
    const platform::render::Sprite* s = r.GetSprite(sprite);
    EXPECT_NE(s, nullptr);
    if (between) between();
    r.BeginFrame({0, 0, 0, 255});
    if (s != nullptr) r.DrawSprite(*s, {0, 0, kW, kH}, {0, 0, kW, kH}, {255, 255, 255, 255});
    r.EndFrame();
    const SDL_Surface* out = r.Surface();
    const auto* px = static_cast<const uint8_t*>(out->pixels);
    return std::vector<uint8_t>(px, px + static_cast<size_t>(out->pitch) * out->h);
  }

  // One start of the game with both backgrounds: each must come out as decoded from its PNG.
  // The lines the start logged about the cache.
  std::vector<std::string> Start() {
    platform::sys::LogCapture log;
    platform::res::ClearResourceCache();
    platform::res::SetPixelCacheFolder(GameFolder());
    const char* names[] = {"ui/bg", "ui/bg2"};
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Drawn(names[i]) == reference_[static_cast<size_t>(i)]) << names[i];
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
      if (l.text.find("pixel") != std::string::npos) lines.push_back(l.text);
    return lines;
  }
  // The kept copy of ui/bg, found by a start with an empty folder.
  fs::path CopyOfBg() {
    fs::remove_all(GameFolder());
    platform::sys::LogCapture quiet;
    Draw("ui/bg", GameFolder());
    for (const auto& e : fs::directory_iterator(GameFolder())) return e.path();
    return {};
  }

  kvtest::TempFolder root_{"kv-pixel-cache"};
  std::string oldRoot_, oldCache_;
  std::vector<std::vector<uint8_t>> reference_;
};

// Nothing is written or read through a link planted in the folder: the data go to a fresh file
// of the player's own (mode 0600), the file the link names is left as it was, and a kept copy
// that is a link is refused with a line and replaced.
TEST_F(PixelCacheStart, LinksPlantedAtACopyOrItsPartAreNeitherWrittenNorReadThrough) {
  const fs::path copy = CopyOfBg();
  ASSERT_FALSE(copy.empty());
  const fs::path outside = fs::path(root_.Path()) / "outside.txt";
  struct Case {
    const char* what;
    fs::path at;    // where the link is planted
    bool reported;  // the start says so
  };
  const Case cases[] = {
      {"a link at the part file", fs::path(copy.string() + ".part"), false},
      {"a link at the copy, to a whole copy", copy, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The link's target: a whole, matching copy for the second case (reading through it would
    // show the right picture and say nothing), a file of someone else's otherwise.
    { std::ofstream(outside, std::ios::binary | std::ios::trunc) << "not the game's"; }
    if (c.at == copy) fs::copy_file(copy, outside, fs::copy_options::overwrite_existing);
    const std::string before = Slurp(outside);
    fs::remove(copy);
    fs::remove(c.at);
    fs::create_symlink(outside, c.at);
    const auto lines = Start();
    EXPECT_EQ(lines.size(), c.reported ? 1u : 0u);
    if (c.reported && !lines.empty()) {
      EXPECT_NE(lines[0].find("a link, not followed"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(Slurp(outside) == before) << "the file the link names was written";
    struct stat st {};
    ASSERT_EQ(::lstat(copy.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(copy.string() + ".part"))));
    // The next start reads the copy it kept, and says nothing.
    EXPECT_TRUE(Start().empty());
  }
}

// A folder that cannot be used says so once per start, names why, and costs only the decode; a
// folder standing where a copy goes is removed, so that only the start that met it says so.
TEST_F(PixelCacheStart, AnUnusableFolderIsNamedOncePerStartAndAFolderInTheWayOnlyOnce) {
  const bool root = ::geteuid() == 0;  // permissions do not stop root
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* firstLine;  // what the first start's one line says ("" none)
    const char* laterLine;  // what each later start's one line says ("" none)
    std::function<void()> mend;
    bool needsUser;
  };
  rlimit oldLimit{};
  ::getrlimit(RLIMIT_FSIZE, &oldLimit);
  const Case cases[] = {
      {"the cache home is a plain file",
       [&] {
         fs::remove_all(root_.Path() + "/cache");
         std::ofstream(root_.Path() + "/cache") << "x";
       },
       "cannot make the folder: Not a directory", "cannot make the folder: Not a directory",
       [&] { fs::remove(root_.Path() + "/cache"); }, false},
      {"no room for a copy",
       [&] {
         fs::remove_all(GameFolder());
         ::signal(SIGXFSZ, SIG_IGN);
         rlimit small = oldLimit;
         small.rlim_cur = 100000;
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       "writing a copy failed: File too large", "writing a copy failed: File too large",
       [&] { ::setrlimit(RLIMIT_FSIZE, &oldLimit); }, false},
      {"a folder where a copy goes",
       [&] {
         const fs::path copy = CopyOfBg();
         fs::remove(copy);
         fs::create_directories(copy / "inside");
         std::ofstream(copy / "inside" / "file") << "x";
       },
       "a folder is in its place", "", [] {}, false},
      {"a read-only folder",
       [&] {
         fs::remove_all(GameFolder());
         fs::create_directories(GameFolder());
         fs::permissions(GameFolder(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       "cannot write in it: Permission denied", "cannot write in it: Permission denied",
       [&] { fs::permissions(GameFolder(), fs::perms::owner_all); }, true},
      {"an unreadable copy", [&] { fs::permissions(CopyOfBg(), fs::perms::none); },
       "cannot be opened: Permission denied", "", [] {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsUser && root) continue;
    c.spoil();
    for (int start = 0; start < 3; ++start) {
      SCOPED_TRACE(start);
      const std::string want = start == 0 ? c.firstLine : c.laterLine;
      const auto lines = Start();
      ASSERT_EQ(lines.size(), want.empty() ? 0u : 1u) << (lines.empty() ? "" : lines[0]);
      if (!want.empty()) {
        EXPECT_NE(lines[0].find(want), std::string::npos) << lines[0];
      }
    }
    c.mend();
    // Mended, a start keeps the copies again and the one after reads them silently.
    Start();
    EXPECT_TRUE(Start().empty());
  }
  if (root) std::printf("note: running as root, the permission cases were not run\n");
}

// A kept copy that is cut or rewritten while the game holds its pixels does not reach them: the
// background still draws as decoded (a mapping of the file would fault on the cut pages).
TEST_F(PixelCacheStart, ACopyCutWhileItsPixelsAreHeldDrawsAsBefore) {
  const fs::path copy = CopyOfBg();
  ASSERT_FALSE(copy.empty());
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"cut to nothing", [&] { fs::resize_file(copy, 0); }},
      {"cut to a tenth", [&] { fs::resize_file(copy, fs::file_size(copy) / 10); }},
      {"rewritten with zeros",
       [&] {
         const auto size = fs::file_size(copy);
         std::ofstream(copy, std::ios::binary | std::ios::in | std::ios::out) << std::string(size, '\0');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(GameFolder());
    Start();  // keeps the copies
    platform::sys::LogCapture log;
    EXPECT_TRUE(Draw("ui/bg", GameFolder(), c.change) == reference_[0]);
    EXPECT_FALSE(log.Contains("not used"));  // the pixels were read before the change
  }
}

// While writes are held (the game holds them until its first frame is shown), a first start
// draws its backgrounds as decoded and writes nothing; released, it keeps each copy, which the
// next start reads silently. A PNG changed in between is not kept from the older decode.
TEST_F(PixelCacheStart, HeldWritesAreMadeWhenReleasedAndNotForAChangedPng) {
  for (bool changeBetween : {false, true}) {
    SCOPED_TRACE(changeBetween ? "the PNG changed before the release" : "as the game runs");
    fs::remove_all(GameFolder());
    platform::res::HoldPixelCacheWrites(true);
    EXPECT_TRUE(Start().empty());
    EXPECT_FALSE(fs::exists(GameFolder()) && !fs::is_empty(GameFolder()));
    if (changeBetween) {
      WriteBg("bg", 2);
      fs::last_write_time(Assets() / "sprites" / "ui" / "bg.png",
                          fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
    platform::res::HoldPixelCacheWrites(false);
    int copies = 0;
    for (const auto& e : fs::directory_iterator(GameFolder())) copies += e.path().extension() == ".px";
    EXPECT_EQ(copies, changeBetween ? 1 : 2);
    if (!changeBetween) {
      EXPECT_TRUE(Start().empty());  // read back, nothing refused
    }
  }
  WriteBg("bg", 0);
}

}  // namespace
