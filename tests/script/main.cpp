// korsavin-script [--scene game|demo] [--data FOLDER] [--size WxH] FILE
// Runs the harness steps in FILE (see tests/support/Script.h) against the game's real scene in
// the headless harness. Exits 0 when every step passed, 1 at the first failure (printed), 2 on
// a usage error.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "support/Harness.h"
#include "support/Script.h"

namespace {
int Usage() {
  std::cerr << "usage: korsavin-script [--scene game|demo] [--data FOLDER] [--size WxH] FILE\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string scene = "game", data, file;
  int w = 1080, h = 1920;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--scene" || a == "--data" || a == "--size") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--scene")
        scene = v;
      else if (a == "--data")
        data = v;
      else if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
        return Usage();
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else if (file.empty()) {
      file = a;
    } else {
      return Usage();
    }
  }
  if (file.empty()) return Usage();
  std::ifstream in(file);
  if (!in) {
    std::cerr << "korsavin-script: cannot read " << file << "\n";
    return 2;
  }
  kvtest::SceneBuilder builder = kvtest::SceneBuilderByName(scene);
  if (!builder) {
    std::cerr << "korsavin-script: unknown scene '" << scene << "'\n";
    return 2;
  }
  // Headless: no window and no sound device are needed.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  kvtest::HarnessOptions opt;
  opt.width = w;
  opt.height = h;
  opt.dataFolder = data;
  std::string early;
  opt.onFailure = [&early](const std::string& m) {
    if (early.empty()) early = m;
  };
  int result = 0;
  {
    kvtest::Harness harness(builder, opt);
    harness.Frames(1);
    if (!early.empty()) {
      std::cerr << file << ": the scene failed to start: " << early << "\n";
      return 1;
    }
    kvtest::ScriptResult r = kvtest::RunScript(harness, in, std::cerr);
    if (r.failedLine) {
      std::cerr << file << ":" << r.failedLine << ": " << r.message << "\n";
      result = 1;
    } else {
      std::cout << file << ": all steps passed\n";
    }
  }
  return result;
}
