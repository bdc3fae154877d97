/*
 * Builds the mesh of a radar chart, a web of spokes and rings with one filled shape per data
 * series, and registers the staff widgets with the layout system. Changes to the data just mark
 * the mesh dirty; OnPopulateMesh later rebuilds it from nothing. Web and data both take their
 * positions from GetPosbyIndex, which keeps them aligned. A series is held by shared pointer, so
 * editing its points afterwards needs a Refresh.
 */
#include "staff/RadarMap.h"

#include <algorithm>
#include <cmath>

#include "platform/layout/Layout.h"
#include "staff/LineChat.h"
#include "staff/PeoAttrNode.h"

using platform::scene::Color;
using platform::scene::MeshVertex;
using platform::scene::ToMeshColor;

namespace {
Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}
// Unit direction across a segment (zero for a segment of zero length).
RadarMap::Point Across(RadarMap::Point s, RadarMap::Point e) {
  // The segment turned a quarter clockwise: (0,0) to (0,10) gives (10,0), which is scaled to
  // (1,0).
  RadarMap::Point d{e.y - s.y, -(e.x - s.x)};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Written as a negation so that a NaN length also ends here instead of spreading into the
  // vertices.
  if (!(len > 1e-5f)) return {0.0f, 0.0f};
  return {d.x / len, d.y / len};
}
}  // namespace

void RadarMap::AddDatas(std::shared_ptr<Points> points) {
  if (!points) return;
  datas.push_back(std::move(points));
  SetVerticesDirty();
}

void RadarMap::Clear() {
  datas.clear();
  SetVerticesDirty();
}

void RadarMap::Refresh() {
  SetVerticesDirty();
  MarkLayoutDirty();
}

// With five points and radius 100, index 0 lies at -72 degrees, about (95.1, 30.9), and index 4 at
// the top, (0, 100). Callers make sure attrPoint is at least 1, as it is the divisor.
RadarMap::Point RadarMap::GetPosbyIndex(int index) const {
  // The up vector turned clockwise by 360/n degrees per step, one step for index 0.
  const float deg = -360.0f / static_cast<float>(attrPoint) * static_cast<float>(index + 1);
  const float rad = deg * (3.14159265f / 180.0f);
  const float r = static_cast<float>(radius);
  return {-std::sin(rad) * r, std::cos(rad) * r};
}

std::array<RadarMap::Point, 4> RadarMap::GetRect(Point start, Point end, float width) {
  Point o = Across(start, end) * width;
  return {start + o, start - o, end + o, end - o};
}

// The offset goes to both sides, so the line is 2 * width thick. Corners run round the outline,
// start pair first, unlike GetRect, which lists them pair by pair.
void RadarMap::SetVerts(Point start, Point end, float width, Quad& verts) {
  Point o = Across(start, end) * width;
  verts[0].position = start + o;
  verts[1].position = start - o;
  verts[2].position = end - o;
  verts[3].position = end + o;
}

RadarMap::Point RadarMap::GetHorizontalDir(Point dir) { return Across({0.0f, 0.0f}, dir); }

void RadarMap::AddRing(float factor, float width, float alpha) {
  const int n = attrPoint;
  for (int i = 0; i < n; ++i) {
    Quad q{};
    for (auto& v : q) v.color = ToMeshColor(WithAlpha(bglineColor, alpha));
    // The modulo closes the ring: with five points, the last side joins index 4 to index 0.
    SetVerts(GetPosbyIndex(i) * factor, GetPosbyIndex((i + 1) % n) * factor, width, q);
    tQuadList.push_back(q);
  }
}

void RadarMap::DrawBgLine() {
  const int n = attrPoint;
  if (n < 1) return;
  for (int i = 0; i < n; ++i) {
    Quad q{};
    // Corners 0 and 1 are the pair SetVerts puts at the centre, so a spoke starts faint there and
    // reaches the full line colour at the rim.
    q[0].color = ToMeshColor(WithAlpha(bglineColor, 0.4f));
    q[1].color = q[0].color;
    q[2].color = ToMeshColor(bglineColor);
    q[3].color = q[2].color;
    SetVerts({0.0f, 0.0f}, GetPosbyIndex(i), bglineWidth, q);
    tQuadList.push_back(q);
  }
  AddRing(0.25f, 0.5f * bglineWidth, 0.3f);
  AddRing(0.5f, 0.5f * bglineWidth, 0.5f);
  AddRing(0.75f, 0.5f * bglineWidth, 0.75f);
  AddRing(1.0f, bglineWidth, bglineColor.a);
}

void RadarMap::DrawDataLine() {
  const auto centreColor = ToMeshColor(WithAlpha(datelineColor, 0.9f));
  const auto fullColor = ToMeshColor(datelineColor);
  for (const auto& series : datas) {
    if (!series || series->empty()) continue;
    const std::size_t m = series->size();
    std::vector<Point> p(m);
    for (std::size_t k = 0; k < m; ++k) {
      // Just x is read, and 255 is the rim: 51 lies at a fifth of the radius, while an attribute
      // of 300 is drawn no further out than 255.
      float x = std::clamp((*series)[k].x, 0.0f, 255.0f);
      // Comparisons with NaN are false, so it would pass through the clamp.
      if (std::isnan((*series)[k].x)) x = 0.0f;
      p[k] = GetPosbyIndex(static_cast<int>(k)) * (x / 255.0f);
    }
    for (std::size_t k = 0; k < m; ++k) {
      tTriangleList.push_back(MeshVertex{{0.0f, 0.0f}, centreColor});
      tTriangleList.push_back(MeshVertex{p[(k + 1) % m], fullColor});
      tTriangleList.push_back(MeshVertex{p[k], fullColor});
    }
  }
}

void RadarMap::OnPopulateMesh(platform::scene::MeshBuilder& mb) {
  mb.Clear();
  tTriangleList.clear();
  tQuadList.clear();
  DrawBgLine();
  // Without spokes there is no circle to place the points on.
  if (attrPoint >= 1) DrawDataLine();
  // The web is drawn up first but added last: the order of these two lines, not of the Draw calls,
  // sets the order in the mesh.
  mb.AddTriangleStream(tTriangleList);
  for (const auto& q : tQuadList) mb.AddQuad(q);
}

void RegisterStaffUiComponents() {
  // Panels call this from their constructors, so repeated calls must not register the names again.
  static bool done = false;
  if (done) return;
  done = true;
  using platform::layout::Attributes;
  using platform::scene::Component;
  auto& reg = platform::layout::ComponentRegistry::Default();
  reg.Register("RadarMap", [](const Attributes& a) -> std::unique_ptr<Component> {
    auto m = std::make_unique<RadarMap>();
    // The field's own value is the fallback, so an attribute left out of the layout keeps the
    // class default. A new layout setting has to be read here to take effect.
    m->bglineWidth = a.Float("bglineWidth", m->bglineWidth);
    m->datalineWidth = a.Float("datalineWidth", m->datalineWidth);
    m->axleColor = a.Color("axleColor", m->axleColor);
    m->bglineColor = a.Color("bglineColor", m->bglineColor);
    m->datelineColor = a.Color("datelineColor", m->datelineColor);
    m->attrPoint = a.Int("attrPoint", m->attrPoint);
    m->radius = a.Int("radius", m->radius);
    return m;
  });
  reg.Register("PeoAttrNode",
               [](const Attributes&) -> std::unique_ptr<Component> { return std::make_unique<PeoAttrNode>(); });
  reg.Register("LineChat", [](const Attributes& a) -> std::unique_ptr<Component> {
    auto m = std::make_unique<LineChat>();
    m->width = a.Float("width", m->width);
    m->height = a.Float("height", m->height);
    m->axlelineWidth = a.Float("axlelineWidth", m->axlelineWidth);
    m->datalineWidth = a.Float("datalineWidth", m->datalineWidth);
    m->offset = a.Vec2("offset", m->offset);
    m->axleColor = a.Color("axleColor", m->axleColor);
    m->axleMaxValue = a.Vec2("axleMaxValue", m->axleMaxValue);
    m->axleMinValue = a.Vec2("axleMinValue", m->axleMinValue);
    m->scaleLineHeight = a.Int("scaleLineHeight", m->scaleLineHeight);
    m->subdivisions = a.Vec2("subdivisions", m->subdivisions);
    m->lineColor = a.Color("lineColor", m->lineColor);
    return m;
  });
}
