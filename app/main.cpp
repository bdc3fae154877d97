// Desktop entry point: opens the game window and runs the loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "core/BuildSettings.h"

int main(int, char**) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); cannot open the game window.\n",
                 BuildSettings::kTitle);
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: cannot start video: %s\n", BuildSettings::kTitle, SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow(BuildSettings::kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  if (!w) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", BuildSettings::kTitle, SDL_GetError());
    SDL_Quit();
    return 1;
  }
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_Delay(16);
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
