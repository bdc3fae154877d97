#pragma once
// Vertical layout group: stacks the active children from the top with padding and spacing.
// Each child's height is its preferred height when controlChildHeight is on (a Text's preferred
// height, a LayoutElement's, a nested group's), otherwise its own. Switch it off and on at run
// time with SetEnabled. Driven children get top-left anchors.
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Node.h"

namespace platform::scene {

class VerticalLayout : public ComponentOf<VerticalLayout, LayoutGroup> {
 public:
  float spacing = 0.0f;
  bool controlChildWidth = true;    // stretch children to the inner width
  bool controlChildHeight = false;  // use preferred heights

  void ApplyLayout() override;
  float PreferredHeight() const override;
};

}  // namespace platform::scene
