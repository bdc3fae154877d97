// kv_assetgen: draws the game's sprites and synthesizes its sounds into an asset folder.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {
// Declared here by hand, so the signatures must stay in step with the definitions; each returns
// the count that main prints.
int WriteSprites(const std::string& root);
int WriteSounds(const std::string& root);
}  // namespace assetgen

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <assets folder> [font file] [emoji font file]\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  const std::string font = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // Arguments are positional: to pass an emoji font, the text font must be given too, as in "out
  // a.ttf b.ttf", where argc is 4.
  const std::string emoji = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "assetgen: TTF_Init failed: %s\n", TTF_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // Set on the class, not on a canvas object, and before WriteSprites runs.
  assetgen::Canvas::SetFont(font);
  assetgen::Canvas::SetEmojiFont(emoji);
  const int sprites = assetgen::WriteSprites(root);
  const int sounds = assetgen::WriteSounds(root);
  std::printf("assetgen: %d sprites, %d sounds written to %s\n", sprites, sounds, root.c_str());
  IMG_Quit();
  TTF_Quit();
  return 0;
}
