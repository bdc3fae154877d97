#pragma once
// The attribute card of a person: a radar chart of the five attributes and five labels
// "能力(123)" ... around it. Layout: <PeoAttrNode/> on the card's node with the fields
// attrNodeText (parent of the labels attrtext_0 .. attrtext_4) and radarmap (the node with the
// RadarMap) bound by <bind field=".." path=".."/>.
#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "staff/RadarMap.h"

namespace platform::scene {
class Text;
}
class PeopleInfo;

class PeoAttrNode : public platform::scene::ComponentOf<PeoAttrNode> {
 public:
  PeoAttrNode() = default;
  PeoAttrNode(const PeoAttrNode&) : ComponentOf() {}

  // Binds the five label widgets; callers call it before every update.
  void Init();
  // Shows the person's five attributes (the chart holds exactly this one series).
  void UpdatePeoAttr(const PeopleInfo& person);
  // Shows five values directly (the staff averages).
  void UpdateValues(const std::array<float, 5>& values);

  RadarMap* Radar() const;

 private:
  void UpdateInfo(std::shared_ptr<RadarMap::Points> points);
  platform::scene::Node* AttrNodeText() const;

  std::array<platform::scene::Text*, 5> peoAttrTextarr{};
};
