/*
 * Builds the ad screen once as a hidden node tree, then only switches visibility and text. Open
 * passes its seconds to SetSecondsLeft, which chooses the message and the button to show. Both
 * buttons merely call onClose; the simulated network decides whether the tap was a skip or a
 * normal close, then calls Close to hide the layer.
 */
#include "platform/ads/SimulatedAdNetworkOverlay.h"

#include <string>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"

namespace platform::ads {
namespace {

using scene::Color;
using scene::Node;
using scene::Vec2;

// Anchors on opposite corners with a zero size delta make the node fill its parent.
void Stretch(Node* n) {
  n->SetAnchors({0, 0}, {1, 1});
  n->SetPivot({0.5f, 0.5f});
  n->SetAnchoredPosition({0, 0});
  n->SetSizeDelta({0, 0});
}

scene::Text* AddLabel(Node* n, const std::string& text, float size, Color color) {
  auto* t = n->AddComponent<scene::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(scene::TextAnchor::MiddleCenter);
  // Keeps the label from being the target of taps meant for the button under it.
  t->SetRaycastTarget(false);
  return t;
}

Node* AddButton(Node* parent, const char* name, const char* label, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size,
                AdOverlay* overlay) {
  Node* b = parent->CreateChild(name);
  b->SetAnchors(anchor, anchor);
  b->SetAnchoredPosition(pos);
  b->SetSizeDelta(size);
  auto* img = b->AddComponent<scene::Image>();
  img->SetSprite(sprite);
  img->SetType(scene::Image::Type::Sliced);
  auto* button = b->AddComponent<scene::Button>();
  // onClose is looked up at each tap, so a network can attach or detach after the buttons are
  // built. The overlay must outlive any tap.
  button->OnClickSignal().Add([overlay] {
    if (overlay->onClose) overlay->onClose();
  });
  Node* text = b->CreateChild("text");
  Stretch(text);
  // The font follows the button height: 90 gives 40.5 and 130 gives 58.5.
  AddLabel(text, label, size.y * 0.45f, Color::White());
  return b;
}

}  // namespace

SceneAdOverlay::SceneAdOverlay(Node* parent) {
  root_ = parent->CreateChild("AdOverlay");
  Stretch(root_);
  // Opaque (no blending cost) and a raycast target, so nothing below takes taps.
  root_->AddComponent<scene::Image>()->SetColor({0.07f, 0.07f, 0.09f, 1.0f});

  Node* title = root_->CreateChild("title");
  title->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  title->SetAnchoredPosition({0, 220});
  title->SetSizeDelta({900, 200});
  AddLabel(title, "广告", 140, Color::White());

  Node* count = root_->CreateChild("countdown");
  count->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  count->SetAnchoredPosition({0, 20});
  count->SetSizeDelta({900, 90});
  countdown_ = AddLabel(count, "", 48, {0.85f, 0.85f, 0.85f, 1});

  // Anchored at the parent's {1, 1} corner, hence the negative offsets that move it inward.
  skip_ = AddButton(root_, "skip", "跳过", "ui/btn_gray", {1, 1}, {-130, -110}, {200, 90}, this);
  close_ = AddButton(root_, "close", "关闭", "ui/btn_red", {0.5f, 0.5f}, {0, -220}, {360, 130}, this);
  root_->SetActive(false);
}

void SceneAdOverlay::Open(int seconds) {
  root_->SetAsLastSibling();
  root_->SetActive(true);
  // Needed on every opening, because the buttons and text still hold the state of the previous ad.
  SetSecondsLeft(seconds);
}

void SceneAdOverlay::SetSecondsLeft(int seconds) {
  // Stay above panels opened while the ad runs.
  root_->SetAsLastSibling();
  if (seconds > 0) {
    countdown_->SetText(std::to_string(seconds) + " 秒后可获得奖励");
  } else {
    countdown_->SetText("奖励已获得");
  }
  // Opposite conditions keep exactly one button active; a negative value counts as finished.
  skip_->SetActive(seconds > 0);
  close_->SetActive(seconds <= 0);
}

void SceneAdOverlay::Close() { root_->SetActive(false); }

}  // namespace platform::ads
