// The floor of the game's start-up (bench/process.cpp): a bare SDL program that shows the game's
// first screen, the load screen, as a careful program would, then exits. It opens a window of
// the game's size, draws the screen's full-screen background scaled to the window and the
// screen's texts (the title, the motto, the progress and the version line, at the sizes the
// game shows them) with the game's font, sends the window to the X server once and quits.
//   $KV_FIRST_PNG     the background's PNG, decoded with libpng (a cold start)
//   $KV_FIRST_PIXELS  its pixels kept raw by an earlier run, read back instead (a warm start)
//   $KV_FIRST_KEEP    decodes the PNG and keeps its pixels raw in this file, opens no window
// Raw pixels: the width and the height (32 bits each), then the rows in ARGB8888. It links
// SDL2, SDL2_ttf and libpng only.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Window.h"

namespace {

SDL_Surface* DecodePng(const char* file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file) == 0) return nullptr;
  image.format = PNG_FORMAT_BGRA;  // ARGB8888 in memory
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr || png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr) == 0) {
    png_image_free(&image);
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// Moves `size` bytes through read or write; false when they could not all be moved.
template <class Step, class Bytes>
bool Whole(int fd, Bytes* bytes, std::size_t size, Step step) {
  while (size > 0) {
    const ssize_t n = step(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::size_t PixelBytes(const SDL_Surface* s) {
  return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
}

SDL_Surface* ReadPixels(const char* file) {
  const int fd = open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  uint32_t size[2] = {0, 0};
  SDL_Surface* s = nullptr;
  if (Whole(fd, reinterpret_cast<char*>(size), sizeof size, read) && size[0] > 0 && size[1] > 0 && size[0] <= 16384 &&
      size[1] <= 16384)
    s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size[0]), static_cast<int>(size[1]), 32,
                                       SDL_PIXELFORMAT_ARGB8888);
  if (s != nullptr && !Whole(fd, static_cast<char*>(s->pixels), PixelBytes(s), read)) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  close(fd);
  return s;
}

bool KeepPixels(const SDL_Surface* s, const char* file) {
  const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const uint32_t size[2] = {static_cast<uint32_t>(s->w), static_cast<uint32_t>(s->h)};
  const bool ok = Whole(fd, reinterpret_cast<const char*>(size), sizeof size, write) &&
                  Whole(fd, static_cast<const char*>(s->pixels), PixelBytes(s), write);
  return close(fd) == 0 && ok;
}

// The background scaled into the whole window surface.
bool DrawBackground(SDL_Surface* background, SDL_Surface* target) {
  const Uint32 f = target->format->format;
  if (f != SDL_PIXELFORMAT_RGB888 && f != SDL_PIXELFORMAT_ARGB8888)
    return SDL_BlitScaled(background, nullptr, target, nullptr) == 0;
  // The same bytes in the window's own format: stretched straight in.
  SDL_Surface* same =
      SDL_CreateRGBSurfaceWithFormatFrom(background->pixels, background->w, background->h, 32, background->pitch, f);
  const bool ok = same != nullptr && SDL_SoftStretchLinear(same, nullptr, target, nullptr) == 0;
  SDL_FreeSurface(same);
  return ok;
}

// One line of the screen: its text, its size and the centre of its box on a 1080 x 1920 canvas.
struct Line {
  const char* text;
  int size;
  int centreY;
  int left;  // -1: centred
};
constexpr Line kLines[] = {
    {"Korsavin", 110, 225, -1},
    {"一锅红汤，煮沸人间烟火", 44, 345, -1},
    {"0%", 40, 1570, -1},
    {"Android v0.4", 30, 1865, 30},
};

bool DrawTexts(TTF_Font* font, SDL_Surface* target) {
  const double scale = target->h / 1920.0;
  for (const Line& line : kLines) {
    if (TTF_SetFontSize(font, static_cast<int>(line.size * scale + 0.5)) != 0) return false;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.text, SDL_Color{255, 246, 224, 255});
    if (text == nullptr) return false;
    SDL_Rect at{line.left < 0 ? (target->w - text->w) / 2 : static_cast<int>(line.left * scale),
                static_cast<int>(line.centreY * scale) - text->h / 2, text->w, text->h};
    SDL_BlitSurface(text, nullptr, target, &at);
    SDL_FreeSurface(text);
  }
  return true;
}

}  // namespace

int main(int, char**) {
  const char* png = std::getenv("KV_FIRST_PNG");
  const char* pixels = std::getenv("KV_FIRST_PIXELS");
  const char* keep = std::getenv("KV_FIRST_KEEP");
  if (keep != nullptr) {
    SDL_Surface* s = png != nullptr ? DecodePng(png) : nullptr;
    const bool ok = s != nullptr && KeepPixels(s, keep);
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
  }
  if (!bare::StartVideo()) return 1;
  SDL_Window* window = bare::OpenWindow("first");
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  TTF_Font* font = target != nullptr ? bare::OpenFont(32) : nullptr;
  SDL_Surface* background = pixels != nullptr ? ReadPixels(pixels) : png != nullptr ? DecodePng(png) : nullptr;
  if (font == nullptr || background == nullptr) {
    std::fprintf(stderr, "first: no window, font or background\n");
    return 1;
  }
  const bool ok = DrawBackground(background, target) && DrawTexts(font, target) && SDL_UpdateWindowSurface(window) == 0;
  SDL_FreeSurface(background);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return ok ? 0 : 1;
}
