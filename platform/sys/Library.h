#pragma once
// Shared libraries loaded when first needed (dlopen), and their functions looked up by name.
#include <dlfcn.h>

#include <string>

namespace platform::sys {

// Opens the library by its file name; null when it cannot be, with the loader's reason in `why`.
inline void* OpenLibrary(const char* soname, std::string& why) {
  void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    const char* err = dlerror();
    why = err != nullptr ? err : "?";
  }
  return lib;
}

// Sets function pointers to a library's functions; Complete() is false once one was missing.
class SymbolBinder {
 public:
  explicit SymbolBinder(void* lib) : lib_(lib) {}
  template <class Fn>
  void operator()(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(dlsym(lib_, name));
    if (fn == nullptr) complete_ = false;
  }
  bool Complete() const { return complete_; }

 private:
  void* lib_;
  bool complete_ = true;
};

}  // namespace platform::sys
