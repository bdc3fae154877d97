// Compares two folders of PNGs pixel for pixel: kv_screendiff <before-dir> <after-dir>.
// Prints one line per file that differs (size, or how many pixels, their bounding box and the
// largest difference of a channel) or is missing on one side; exits 0 when every file matches.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

SDL_Surface* LoadArgb(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (s == nullptr) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

std::set<std::string> Pngs(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".png") names.insert(e.path().filename().string());
  return names;
}

// 0 when equal; prints the difference otherwise.
int Compare(const std::string& name, SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) {
    std::printf("%s: size %dx%d -> %dx%d\n", name.c_str(), a->w, a->h, b->w, b->h);
    return 1;
  }
  long count = 0;
  int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
  int worst = 0;  // largest difference of one channel
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      if (ra[x] == rb[x]) continue;
      ++count;
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF);
        worst = std::max(worst, d < 0 ? -d : d);
      }
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (count == 0) return 0;
  std::printf("%s: %ld pixels differ in (%d,%d)-(%d,%d), by up to %d in a channel\n", name.c_str(), count, x0, y0, x1,
              y1, worst);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kv_screendiff <before-dir> <after-dir>\n");
    return 2;
  }
  const fs::path before = argv[1], after = argv[2];
  std::set<std::string> names = Pngs(before);
  for (const std::string& n : Pngs(after)) names.insert(n);
  int differing = 0;
  for (const std::string& n : names) {
    SDL_Surface* a = LoadArgb(before / n);
    SDL_Surface* b = LoadArgb(after / n);
    if (a == nullptr || b == nullptr) {
      std::printf("%s: only in %s\n", n.c_str(), a != nullptr ? argv[1] : argv[2]);
      ++differing;
    } else {
      differing += Compare(n, a, b);
    }
    if (a != nullptr) SDL_FreeSurface(a);
    if (b != nullptr) SDL_FreeSurface(b);
  }
  std::printf("%zu files, %d differ\n", names.size(), differing);
  return differing == 0 ? 0 : 1;
}
