// The baseline of the real-process benchmarks (bench/process.cpp): a bare SDL program that opens
// a window of the size the game's window has on the same display, with SDL's software renderer,
// opens the game's font, presents one frame and waits for events until it is closed.
// $KV_BARE_EXIT=1 makes it exit right after presenting (start-up timing). It links SDL2 and
// SDL2_ttf only.
#include "Window.h"

int main(int, char**) {
  if (!bare::StartVideo()) return 1;
  SDL_Window* window = bare::OpenWindow("bare");
  SDL_Renderer* r = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (r == nullptr) return 1;
  TTF_Font* font = bare::OpenFont(32);
  if (font == nullptr) return 1;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  if (!bare::Flag("KV_BARE_EXIT")) {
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
