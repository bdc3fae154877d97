/*
 * Loads and saves pictures through SDL2_image, opened at run time. Both entry points take their
 * function pointers from one table that Api fills on its first call. Loading checks the file's
 * header before asking for that table, so a refused file does not bring the library in.
 */
#include "platform/res/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/res/Png.h"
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
  // A failure is final for the process: later calls skip this block and get the same null and
  // reason.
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
    // Set only once both symbols are bound, so no caller gets a half-filled table.
    loaded = &api;
  });
  why = failed;
  return loaded;
}

}  // namespace

SDL_Surface* LoadPicture(const char* file) {
  // Only a PNG goes to SDL2_image, and only one of a size the game draws: its header is read first.
  unsigned char head[8 + 25] = {};
  std::size_t got = 0;
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe.
  if (const int fd = ::open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    for (ssize_t n = 0; got < sizeof head; got += static_cast<std::size_t>(n)) {
      n = ::read(fd, head + got, sizeof head - got);
      // An interrupted read counts as zero bytes and is retried, whereas a real zero is the end of
      // the file and leaves `got` short.
      if (n < 0 && errno == EINTR)
        n = 0;
      else if (n <= 0)
        break;
    }
    ::close(fd);
  } else {
    SDL_SetError("%s", std::strerror(errno));
    return nullptr;
  }
  PngInfo info;
  std::string why;
  if (!ReadPngInfo(head, got, info, why)) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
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
  // SDL_SetError returns -1, the failure value callers expect.
  if (api == nullptr) return SDL_SetError("%s", why.c_str());
  return api->SavePNG(surface, file);
}

}  // namespace platform::res
