// The baseline of the real-process benchmarks (bench/process.cpp): a bare SDL program that opens
// a window of the size the game's window has on the same display, with SDL's software renderer,
// opens the game's font, presents one frame and waits for events until it is closed.
// $KV_BARE_EXIT=1 makes it exit right after presenting (start-up timing). It links SDL2 and
// SDL2_ttf only.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

int main(int, char**) {
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The game's window: 90 % of the usable height at 9:16, narrower when the width is the limit.
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
  int h = usable.h * 9 / 10;
  int w = h * 9 / 16;
  if (w > usable.w * 9 / 10) {
    w = usable.w * 9 / 10;
    h = w * 16 / 9;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (r == nullptr || TTF_Init() != 0) return 1;
  const char* fontFile = std::getenv("KORSAVIN_FONT");
  TTF_Font* font = TTF_OpenFont(
      fontFile != nullptr && *fontFile != '\0' ? fontFile : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 32);
  if (font == nullptr) return 1;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  const char* once = std::getenv("KV_BARE_EXIT");
  if (once == nullptr || once[0] != '1') {
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0)
      if (e.type == SDL_QUIT) break;
  }
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
