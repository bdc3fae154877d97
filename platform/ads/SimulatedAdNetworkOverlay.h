#pragma once
// The simulated ad's full-screen overlay as widgets: a dark modal layer above everything with
// "广告", the countdown, a skip button while it runs and a close button once it is over.
#include "platform/ads/SimulatedAdNetwork.h"

namespace platform::scene {
class Node;
class Text;
}  // namespace platform::scene

namespace platform::ads {

class SceneAdOverlay : public AdOverlay {
 public:
  // Builds the (hidden) overlay as the last child of `parent`, normally the canvas root.
  explicit SceneAdOverlay(scene::Node* parent);

  void Open(int seconds) override;
  void SetSecondsLeft(int seconds) override;
  void Close() override;

  // "AdOverlay" with children "title", "countdown", "skip" and "close".
  scene::Node* Root() const { return root_; }

 private:
  scene::Node* root_ = nullptr;
  scene::Text* countdown_ = nullptr;
  scene::Node* skip_ = nullptr;
  scene::Node* close_ = nullptr;
};

}  // namespace platform::ads
