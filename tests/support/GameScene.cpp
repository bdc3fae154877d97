// The real game for the harness: the scene root (GameManager with every panel) built on the
// harness's canvas, its frame-stepped routines on the harness's scheduler.
#include <memory>

#include "core/GameManager.h"
#include "core/SceneRoot.h"
#include "support/Harness.h"

namespace kvtest {

namespace {
class GameScene : public BuiltScene {
 public:
  GameScene(Harness& h, bool deferPanels) : root_(h.Root(), &h.Scheduler(), deferPanels) {
    h.Scene().SetMatchWidthOrHeight(root_.Game().matchWidthOrHeight);
  }
  platform::app::Lifecycle* Lifecycle() override { return &root_; }

 private:
  SceneRoot root_;
};
}  // namespace

SceneBuilder GameSceneBuilder(bool deferPanels) {
  return
      [deferPanels](Harness& h) -> std::unique_ptr<BuiltScene> { return std::make_unique<GameScene>(h, deferPanels); };
}

}  // namespace kvtest
