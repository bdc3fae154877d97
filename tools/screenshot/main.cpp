// kv_screenshot: loads a layout file into a 1080 x 1920 canvas, draws it with the software
// renderer and writes a PNG, so a layout can be looked at without a display.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/layout/Layout.h"
#include "platform/render/Screenshot.h"
#include "platform/res/Resources.h"
#include "platform/scene/Scene.h"

int main(int argc, char** argv) {
  int width = 1080, height = 1920;
  std::string layoutFile, out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "kv_screenshot: --size takes WIDTHxHEIGHT\n");
        return 2;
      }
    } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      platform::res::SetAssetRoot(argv[++i]);
    } else if (layoutFile.empty()) {
      layoutFile = argv[i];
    } else if (out.empty()) {
      out = argv[i];
    } else {
      std::fprintf(stderr, "kv_screenshot: unexpected argument %s\n", argv[i]);
      return 2;
    }
  }
  if (layoutFile.empty() || out.empty()) {
    std::fprintf(stderr, "usage: kv_screenshot [--size WxH] [--assets DIR] LAYOUT.xml OUT.png\n");
    return 2;
  }
  platform::scene::Scene scene(width, height);
  platform::layout::LoadOptions options;
  options.allowUnknownComponents = true;  // the game's own components are not registered here
  platform::layout::LoadResult loaded = platform::layout::LoadLayoutFile(layoutFile, options);
  for (const std::string& e : loaded.errors) std::fprintf(stderr, "kv_screenshot: %s\n", e.c_str());
  if (!loaded.root) return 1;
  scene.Root()->AddChild(std::move(loaded.root));
  if (!platform::render::WriteScreenshot(scene, out)) return 1;
  std::printf("kv_screenshot: wrote %s (%dx%d)\n", out.c_str(), width, height);
  return 0;
}
