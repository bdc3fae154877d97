/*
 * Shows five person attributes as texts and as one shape on a radar chart. UpdatePeoAttr and
 * UpdateValues both bring their source into the same five points, value in x and a constant 100 in
 * y, and UpdateInfo draws them. Init must run first, since it finds the text components that
 * UpdateInfo writes to.
 */
#include "staff/PeoAttrNode.h"

#include <string>

#include "core/common/DataEnum.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/scene/Text.h"
#include "staff/PeopleInfo.h"

using platform::scene::Node;

Node* PeoAttrNode::AttrNodeText() const {
  Node* n = GetNode();
  return n ? n->Bound("attrNodeText") : nullptr;
}

RadarMap* PeoAttrNode::Radar() const {
  Node* n = GetNode();
  return n ? n->BoundComponent<RadarMap>("radarmap") : nullptr;
}

void PeoAttrNode::Init() {
  Node* parent = AttrNodeText();
  for (int i = 0; i < 5; ++i) {
    Node* t = parent ? parent->Require("attrtext_" + std::to_string(i)) : nullptr;
    // A missing text is stored as null, and UpdateInfo skips that slot while the others still
    // update.
    peoAttrTextarr[static_cast<std::size_t>(i)] = t ? t->GetComponent<platform::scene::Text>() : nullptr;
  }
}

void PeoAttrNode::UpdatePeoAttr(const PeopleInfo& person) {
  auto v = std::make_shared<RadarMap::Points>(5);
  for (int i = 0; i < 5; ++i)
    (*v)[static_cast<std::size_t>(i)] = {static_cast<float>(person.GetPeoAttr(static_cast<PeoAttr>(i))), 100.0f};
  UpdateInfo(std::move(v));
}

void PeoAttrNode::UpdateValues(const std::array<float, 5>& values) {
  auto v = std::make_shared<RadarMap::Points>(5);
  for (std::size_t i = 0; i < 5; ++i) (*v)[i] = {values[i], 100.0f};
  UpdateInfo(std::move(v));
}

void PeoAttrNode::UpdateInfo(std::shared_ptr<RadarMap::Points> points) {
  RadarMap* chart = Radar();
  // The old shape goes first, so the chart holds one person's values at a time.
  if (chart) chart->Clear();
  for (std::size_t i = 0; i < 5 && i < points->size(); ++i) {
    if (!peoAttrTextarr[i]) continue;
    peoAttrTextarr[i]->SetText(
        FormatText("{0}({1})", DataEnum::PeoAttrName(static_cast<PeoAttr>(i)), TruncToInt32((*points)[i].x)));
  }
  // Handed over last because the loop above still reads the points, and the move empties the
  // pointer.
  if (chart) chart->AddDatas(std::move(points));
}
