#pragma once
// SDL2_image, loaded the first time something needs it: a picture the game's own PNG decoder
// (Png.h) does not read, or a PNG written (screenshots). The game's own pictures never need it,
// so its libraries (tiff, webp, jpeg, jbig, Lerc and more) stay out of a start.
struct SDL_Surface;

namespace platform::res {

// IMG_Load of a PNG: the picture in `file`, or null with SDL_GetError() saying why (also when
// SDL2_image cannot be loaded). A file that is not a PNG, or whose header says more than
// kMostPicturePixels (Png.h), is refused before SDL2_image sees it.
SDL_Surface* LoadPicture(const char* file);
// IMG_SavePNG: 0 on success, else -1 with SDL_GetError() saying why.
int SavePicturePng(SDL_Surface* surface, const char* file);

}  // namespace platform::res
