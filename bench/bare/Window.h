#pragma once
// What the bare programs of the real-process benchmarks (bench/process.cpp) share: a window of
// the size the game's window has on the same display and the game's font. SDL2 and SDL2_ttf only.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace bare {

// SDL with its video started and the window sent to the X server directly (never through an
// OpenGL context), as the game does; false when SDL cannot start.
inline bool StartVideo() {
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// The game's window: 90 % of the usable height at 9:16, narrower when the width is the limit.
// Null when it cannot be opened.
inline SDL_Window* OpenWindow(const char* title) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return nullptr;
  int h = usable.h * 9 / 10;
  int w = h * 9 / 16;
  if (w > usable.w * 9 / 10) {
    w = usable.w * 9 / 10;
    h = w * 16 / 9;
  }
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                          SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
}

// The game's font ($KORSAVIN_FONT, else the system's WenQuanYi Micro Hei) at `size` points, with
// SDL_ttf started; null when it cannot be opened.
inline TTF_Font* OpenFont(int size) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  const char* file = std::getenv("KORSAVIN_FONT");
  return TTF_OpenFont(file != nullptr && *file != '\0' ? file : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", size);
}

// Whether the environment variable `name` is "1".
inline bool Flag(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && v[0] == '1';
}

}  // namespace bare
