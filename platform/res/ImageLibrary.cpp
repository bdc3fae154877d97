#include "platform/res/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <string>

#include "platform/sys/Library.h"

namespace platform::res {
namespace {

struct ImageApi {
  decltype(&::IMG_Load) Load = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

// Loaded once; null when it cannot be (`why` then says so).
const ImageApi* Api(std::string& why) {
  static std::once_flag once;
  static const ImageApi* loaded = nullptr;
  static std::string failed;
  std::call_once(once, [] {
    std::string err;
    void* lib = sys::OpenLibrary("libSDL2_image-2.0.so.0", err);
    if (lib == nullptr) {
      failed = "cannot load SDL2_image (" + err + ")";
      return;
    }
    static ImageApi api;
    sys::SymbolBinder bind(lib);
    bind(api.Load, "IMG_Load");
    bind(api.SavePNG, "IMG_SavePNG");
    if (!bind.Complete()) {
      failed = "the SDL2_image found lacks IMG_Load or IMG_SavePNG";
      return;
    }
    loaded = &api;
  });
  why = failed;
  return loaded;
}

}  // namespace

SDL_Surface* LoadPicture(const char* file) {
  std::string why;
  const ImageApi* api = Api(why);
  if (api == nullptr) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  return api->Load(file);
}

int SavePicturePng(SDL_Surface* surface, const char* file) {
  std::string why;
  const ImageApi* api = Api(why);
  if (api == nullptr) return SDL_SetError("%s", why.c_str());
  return api->SavePNG(surface, file);
}

}  // namespace platform::res
