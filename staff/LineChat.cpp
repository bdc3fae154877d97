/*
 * Builds the chart's mesh from its public settings and the stored series. AddDatas, Clear and
 * Refresh only mark the vertices dirty; the drawing itself happens in OnPopulateMesh, which lays
 * down axes, ticks and arrowheads and then the data lines, each as four-cornered quads. Ticks,
 * arrowheads and data points share the same horizontal step, so a point with x = 3 stands at the
 * tick with k = 3. The end of the code copies a fixed-size series into the vector form the chart
 * takes.
 */
#include "staff/LineChat.h"

#include "platform/scene/Text.h"
#include "staff/RadarMap.h"

using platform::scene::MeshBuilder;
using platform::scene::Node;
using platform::scene::ToMeshColor;

namespace {
// Sets positions only, so a colour given to the quad once carries over to each shape placed with
// it. The corners must run around the outline in order.
void Place(LineChat::Quad& q, LineChat::Point a, LineChat::Point b, LineChat::Point c, LineChat::Point d) {
  q[0].position = a;
  q[1].position = b;
  q[2].position = c;
  q[3].position = d;
}
}  // namespace

void LineChat::UpdateTitle(const std::vector<std::string>& titlelistX, const std::vector<std::string>& titlelistY) {
  Node* n = GetNode();
  if (!n) return;
  auto put = [n](const std::string& name, const std::string& text) {
    Node* c = n->Require(name);
    if (!c) return;
    if (auto* t = c->GetComponentInChildren<platform::scene::Text>()) t->SetText(text);
  };
  for (std::size_t i = 0; i < titlelistX.size(); ++i) put("x" + std::to_string(i), titlelistX[i]);
  for (std::size_t j = 0; j < titlelistY.size(); ++j) put("y" + std::to_string(j), titlelistY[j]);
}

// The chart shares the vector with the caller instead of copying it; points changed later show up
// after Refresh.
void LineChat::AddDatas(std::shared_ptr<Points> points) {
  if (!points) return;
  datas.push_back(std::move(points));
  SetVerticesDirty();
}

void LineChat::Clear() {
  datas.clear();
  SetVerticesDirty();
}

void LineChat::Refresh() {
  SetVerticesDirty();
  MarkLayoutDirty();
}

// The band geometry is the radar chart's: both charts draw their lines as the same bands.
std::array<LineChat::Point, 4> LineChat::GetRect(Point start, Point end, float w) {
  return RadarMap::GetRect(start, end, w);
}

void LineChat::SetVerts(Point start, Point end, float w, Quad& verts) { RadarMap::SetVerts(start, end, w, verts); }

LineChat::Point LineChat::GetHorizontalDir(Point dir) { return RadarMap::GetHorizontalDir(dir); }

void LineChat::OnPopulateMesh(MeshBuilder& mb) {
  // The mesh is rebuilt from nothing each time; without the clear, the quads of the previous build
  // would stay in it.
  mb.Clear();
  DrawAxle(mb);
  DrawLine(mb);
}

void LineChat::DrawAxle(MeshBuilder& mb) {
  Quad q{};
  for (auto& v : q) v.color = ToMeshColor(axleColor);
  const float ox = offset.x, oy = offset.y, a = axlelineWidth;
  Place(q, {ox, oy}, {ox + a, oy}, {ox + a, oy + height}, {ox, oy + height});
  mb.AddQuad(q);
  Place(q, {ox, oy}, {ox + width, oy}, {ox + width, oy + a}, {ox, oy + a});
  mb.AddQuad(q);
  ScaleLine(mb, q);
  Arrow(mb, q);
}

// One horizontal step of the grid; with no horizontal subdivisions the whole width is one step,
// so the arrowheads and data points stay finite.
float LineChat::CellWidth() const { return subdivisions.x > 0.0f ? width / subdivisions.x : width; }

void LineChat::ScaleLine(MeshBuilder& mb, Quad& q) {
  const float ox = offset.x, oy = offset.y, a = axlelineWidth;
  const float h = static_cast<float>(scaleLineHeight);
  const float sx = subdivisions.x, sy = subdivisions.y;
  // With width 200 and 10 subdivisions the ticks stand 20 apart, and those at k = 4 and k = 9 are
  // half as long again, 7.5 for a scaleLineHeight of 5. A subdivision count of 0 never enters the
  // loop, so the division by sx is not reached.
  for (int k = 0; static_cast<float>(k) < sx; ++k) {
    float x = ox + static_cast<float>(k) * (width / sx);
    float t = ((k + 1) % 5 == 0) ? 1.5f * h : h;
    Place(q, {x, oy}, {x + a, oy}, {x + a, oy + t}, {x, oy + t});
    mb.AddQuad(q);
  }
  // Starts at 1, so no tick is laid over the horizontal axis itself.
  for (int k = 1; static_cast<float>(k) < sy; ++k) {
    float y = oy + static_cast<float>(k) * (height / sy);
    float t = (k % 5 == 0) ? 1.5f * h : h;
    Place(q, {ox, y}, {ox + t, y}, {ox + t, y + a}, {ox, y + a});
    mb.AddQuad(q);
  }
}

void LineChat::Arrow(MeshBuilder& mb, Quad& q) {
  const float ox = offset.x, oy = offset.y, a = axlelineWidth;
  const float h = static_cast<float>(scaleLineHeight);
  // Negative, because the wings run back from the tip by half a step: 200 wide with 10
  // subdivisions gives -10.
  const float d = -0.5f * CellWidth();
  const float xe = ox + width, ye = oy + height;
  Place(q, {xe, oy}, {xe, oy + a}, {xe + d, oy + a + h}, {xe + d, oy + h});
  mb.AddQuad(q);
  Place(q, {xe, oy + a}, {xe, oy}, {xe + d, oy - a - h}, {xe + d, oy - h});
  mb.AddQuad(q);
  Place(q, {ox, ye}, {ox + a, ye}, {ox + a + h, ye + d}, {ox + h, ye + d});
  mb.AddQuad(q);
  Place(q, {ox, ye}, {ox + a, ye}, {ox + a - h, ye + d}, {ox - h, ye + d});
  mb.AddQuad(q);
}

void LineChat::DrawLine(MeshBuilder& mb) {
  const float step = CellWidth();
  const float ymin = axleMinValue.y, ymax = axleMaxValue.y;
  const float span = ymax - ymin;
  for (const auto& series : datas) {
    // A line needs two points, so a shorter series draws nothing.
    if (!series || series->size() < 2) continue;
    std::vector<Point> p(series->size());
    for (std::size_t k = 0; k < series->size(); ++k) {
      const Point& v = (*series)[k];
      // An empty value range puts every point on the horizontal axis.
      float fy = span != 0.0f ? height * (v.y - ymin) / span : 0.0f;
      // With the default settings, the value (3, 50) lands at x = 2 + 20 * 3 = 62 and y = 2 + 200
      // * 50 / 100 = 102.
      p[k] = {offset.x + step * v.x, offset.y + fy};
    }
    Quad q{};
    for (auto& vtx : q) vtx.color = ToMeshColor(lineColor);
    // Each pair of neighbours gets its own band, so n points make n - 1 quads.
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
      SetVerts(p[k], p[k + 1], datalineWidth, q);
      mb.AddQuad(q);
    }
  }
}

int MoveIntoRateInfo::GetDataArr(std::shared_ptr<std::vector<platform::scene::Vec2>>& vecArr) const {
  if (count <= 0) {
    vecArr = std::make_shared<std::vector<platform::scene::Vec2>>(1, platform::scene::Vec2{0.0f, 0.0f});
    return 0;
  }
  // The cap keeps the copy inside the 30-element array. With no valid points the result is 0
  // although the vector holds one point, so the return value is not always the vector's size.
  const int n = count > 30 ? 30 : count;
  vecArr = std::make_shared<std::vector<platform::scene::Vec2>>(vec.begin(), vec.begin() + n);
  return n;
}
