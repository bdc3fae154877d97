// The harness on the real game scene: it boots without a missing child path or handler, and
// once the game has registered its components every layout file builds strictly.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/layout/Layout.h"
#include "support/Harness.h"

namespace {

TEST(GameScene, BootsInTheHarnessWithoutLookupFailures) {
  kvtest::Harness h(kvtest::GameSceneBuilder());
  h.Frames(3);
  h.Advance(1.0);
  EXPECT_EQ(h.FailureCount(), 0);
  EXPECT_GT(h.Root()->ChildCount(), 0u);
}

TEST(GameScene, EveryLayoutBuildsWithTheGameComponentsRegistered) {
  kvtest::HarnessOptions quiet;
  quiet.onFailure = [](const std::string&) {};  // the boot itself is checked above
  kvtest::Harness h(kvtest::GameSceneBuilder(), quiet);
  h.Frames(1);
  namespace fs = std::filesystem;
  int files = 0;
  for (auto& e : fs::recursive_directory_iterator(platform::layout::LayoutFolder())) {
    if (e.path().extension() != ".xml") continue;
    ++files;
    platform::layout::LoadResult r = platform::layout::LoadLayoutFile(e.path().string());
    EXPECT_NE(r.root, nullptr) << e.path();
    for (auto& err : r.errors) ADD_FAILURE() << err;
  }
  EXPECT_GE(files, 1);
}

}  // namespace
