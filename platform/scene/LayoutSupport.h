#pragma once
// Shared pieces of automatic layout: the layout-group base, the per-child LayoutElement, the
// ContentSizeFitter that sizes a node to its preferred height, the RectMask that clips children
// (scroll viewports) and the SafeArea frame.
#include "platform/scene/Node.h"

namespace platform::scene {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// 0..1 factors of where the block of children sits (x: 0 left .. 1 right, y: 0 top .. 1 bottom).
Vec2 AlignmentFactors(int alignment);

class LayoutGroup : public Component {
 public:
  bool AffectsLayout() const override { return true; }
  Padding padding;
  // 0 upper-left, 1 upper-center, 2 upper-right, 3 middle-left, ... 8 lower-right.
  int childAlignment = 0;
  // Positions and sizes the active children.
  virtual void ApplyLayout() = 0;
  // Height the group needs for its children at its current width.
  virtual float PreferredHeight() const = 0;

 protected:
  // The children taking part in layout: active and not ignoring layout.
  std::vector<Node*> LayoutChildren() const;
};

class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  bool AffectsLayout() const override { return true; }
  bool ignoreLayout = false;
  float preferredHeight = -1.0f;  // < 0: not set
  float preferredWidth = -1.0f;
  float minHeight = -1.0f;
};

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  bool AffectsLayout() const override { return true; }
  bool fitHeight = true;  // height = preferred height
  bool fitWidth = false;  // width = preferred width (texts)
};

// Clips drawing and hit testing of the node's subtree to its rect.
class RectMask : public ComponentOf<RectMask> {};

// Sets its node's anchors to the screen's safe area (in the scene's canvas) at each layout pass.
class SafeArea : public ComponentOf<SafeArea> {
 public:
  bool AffectsLayout() const override { return true; }
};

// The preferred height of a node at a given width: a LayoutElement's value, a layout group's
// need, a Text's height for that width, else the node's own height.
float PreferredHeightOf(const Node& node, float width);
float PreferredWidthOf(const Node& node);

}  // namespace platform::scene
