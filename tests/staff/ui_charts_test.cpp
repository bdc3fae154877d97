// Vertex lists of the radar and line charts for given data, and the attribute card that fills
// a radar chart from a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/layout/Layout.h"
#include "platform/scene/Text.h"
#include "staff/LineChat.h"
#include "staff/PeoAttrNode.h"
#include "staff/PeopleInfo.h"
#include "staff/RadarMap.h"

using platform::scene::Color;
using platform::scene::MeshBuilder;
using platform::scene::MeshVertex;
using platform::scene::ToMeshColor;
using platform::scene::Vec2;

namespace {

// An absolute tolerance in chart units. Coordinates here stay near 200 or below, where float
// rounding is far smaller than this, so a wrong offset still shows.
constexpr float kEps = 1e-3f;

// Each axis is checked on its own with a non-fatal check, so one wrong vertex does not end the
// loop that called it.
void ExpectNear(Vec2 a, Vec2 b, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
}
float Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The two vertices at one end of a quad lie on opposite sides of its centre line. Their midpoint
// gives back the line's end whichever side comes first, and their distance gives the thickness.
Vec2 Mid(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The spoke end of index i of a chart with n spokes and the given radius.
Vec2 Spoke(int i, int n, float r) {
  // Sine goes to x and cosine to y, so angles run clockwise from straight up. With n = 5, index 4
  // gives a full turn and lands at (0, r), and index 0 lies at 72 degrees. An index of n or more
  // wraps round.
  double t = 2.0 * M_PI * (i + 1) / n;
  return {static_cast<float>(r * std::sin(t)), static_cast<float>(r * std::cos(t))};
}

std::shared_ptr<RadarMap::Points> Series(std::initializer_list<float> xs) {
  auto p = std::make_shared<RadarMap::Points>();
  // The y value is a filler: the expected positions in the radar tests are worked out from x
  // alone.
  for (float x : xs) p->push_back({x, 100.0f});
  return p;
}

// ---------------------------------------------------------------- radar chart

TEST(RadarMapMesh, WebAloneWithDefaults) {
  RadarMap m;
  const MeshBuilder& mb = m.Current();
  // 5 spokes and 4 rings of 5 segments, each a quad; no data triangles.
  ASSERT_EQ(mb.Vertices().size(), 25u * 4u);
  EXPECT_EQ(mb.TriangleCount(), 50u);
  const auto& v = mb.Vertices();
  // Spokes: from the centre to the spoke ends, 4 units thick, fading towards the centre.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Four vertices per quad: 0 and 1 are the pair at the start of the line, 2 and 3 the pair at
    // its far end. The checks below rely on this order.
    const MeshVertex* q = &v[static_cast<std::size_t>(i) * 4];
    ExpectNear(Mid(q[0].position, q[1].position), {0, 0});
    ExpectNear(Mid(q[2].position, q[3].position), Spoke(i, 5, 100));
    EXPECT_NEAR(Dist(q[0].position, q[1].position), 4.0f, kEps);
    EXPECT_EQ(q[0].color, ToMeshColor({0, 0, 0, 0.4f}));
    EXPECT_EQ(q[1].color, ToMeshColor({0, 0, 0, 0.4f}));
    EXPECT_EQ(q[2].color, ToMeshColor(Color::Black()));
  }
  // The last spoke points straight up; spoke 0 lies one step clockwise of it.
  ExpectNear(Mid(v[18].position, v[19].position), {0, 100});
  // Vertices 2 and 3 are the far end of spoke 0, at x = 100 * sin(72°), about 95. A negative x
  // would mean that the spokes run anticlockwise.
  EXPECT_GT(Mid(v[2].position, v[3].position).x, 0.0f);
  // Rings at 0.25, 0.5, 0.75 (2 units thick) and the outer ring (4 units).
  struct Ring {
    float factor, thick, alpha;
  };
  const Ring rings[] = {{0.25f, 2, 0.3f}, {0.5f, 2, 0.5f}, {0.75f, 2, 0.75f}, {1.0f, 4, 1.0f}};
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "ring " << r << " segment " << i);
      // The five spokes take quads 0 to 4, then each ring takes five. Ring 2, segment 3 is quad 5
      // + 10 + 3 = 18, which starts at vertex 72.
      const MeshVertex* q = &v[static_cast<std::size_t>(5 + r * 5 + i) * 4];
      ExpectNear(Mid(q[0].position, q[1].position), Spoke(i, 5, 100 * rings[r].factor));
      // The modulo closes the ring: segment 4 runs from spoke 4 back to spoke 0.
      ExpectNear(Mid(q[2].position, q[3].position), Spoke((i + 1) % 5, 5, 100 * rings[r].factor));
      EXPECT_NEAR(Dist(q[0].position, q[1].position), rings[r].thick, kEps);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(q[k].color, ToMeshColor({0, 0, 0, rings[r].alpha}));
    }
  }
}

TEST(RadarMapMesh, DataPolygonsComeFirstAndScaleTo255) {
  RadarMap m;
  m.datelineColor = {1, 0, 0, 1};
  m.AddDatas(Series({300, 255, 12.9f, 0, -5}));
  const MeshBuilder& mb = m.Current();
  ASSERT_EQ(mb.Vertices().size(), 5u * 3u + 25u * 4u);
  const auto& v = mb.Vertices();
  const Vec2 p[5] = {Spoke(0, 5, 100), Spoke(1, 5, 100), Spoke(2, 5, 100 * 12.9f / 255.0f), {0, 0}, {0, 0}};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const MeshVertex* t = &v[static_cast<std::size_t>(k) * 3];
    ExpectNear(t[0].position, {0, 0});
    EXPECT_EQ(t[0].color, ToMeshColor({1, 0, 0, 0.9f}));
    // Triangle k is the centre, then point k + 1, then point k. The modulo joins the last point to
    // the first. Tests that look up point k therefore read vertex 3k + 2.
    ExpectNear(t[1].position, p[(k + 1) % 5]);
    ExpectNear(t[2].position, p[k]);
    EXPECT_EQ(t[1].color, ToMeshColor({1, 0, 0, 1}));
  }
}

// Each point of a series makes one triangle, whatever the number of spokes, so two series of five
// make 10 and a series of six makes 6.
TEST(RadarMapMesh, SeriesShapes) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<RadarMap::Points>> series;
    std::size_t triangles;
  };
  const Case cases[] = {
      {"one point: one flat triangle", {Series({128})}, 1},
      {"two series", {Series({1, 2, 3, 4, 5}), Series({5, 4, 3, 2, 1})}, 10},
      {"longer than the spokes", {Series({10, 10, 10, 10, 10, 255})}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RadarMap m;
    for (auto& s : c.series) m.AddDatas(s);
    const auto& v = m.Current().Vertices();
    // 100 is the web: 25 quads of four vertices, present in each case since the chart keeps its
    // default spokes.
    ASSERT_EQ(v.size(), c.triangles * 3 + 100);
  }
  RadarMap one;
  one.AddDatas(Series({128}));
  const auto& v1 = one.Current().Vertices();
  // With a single point the next point is the same point, so both outer corners coincide and the
  // triangle has no area.
  ExpectNear(v1[1].position, v1[2].position);
  // Point 5 of a 6-point series lies on spoke 0 again.
  RadarMap longer;
  longer.AddDatas(Series({10, 10, 10, 10, 10, 255}));
  // Vertex 17 is point 5 itself. Its angle is six fifths of a turn, the same direction as one
  // fifth, and its value 255 puts it at the full radius.
  ExpectNear(longer.Current().Vertices()[5 * 3 + 2].position, Spoke(0, 5, 100));
}

// The mesh has to follow the data and the fields: 115 vertices are 5 triangles plus the web, and
// Clear takes away the 15 data vertices but leaves the web. Each group of field changes is
// followed by AddDatas or Clear before the mesh is read.
TEST(RadarMapMesh, ClearAndFieldChangesRebuild) {
  RadarMap m;
  m.AddDatas(Series({1, 2, 3, 4, 5}));
  EXPECT_EQ(m.Current().Vertices().size(), 115u);
  m.Clear();
  EXPECT_TRUE(m.VerticesDirty());
  EXPECT_EQ(m.Current().Vertices().size(), 100u);
  // No spokes: no web, and no data either.
  m.attrPoint = 0;
  m.AddDatas(Series({1, 2}));
  EXPECT_TRUE(m.Current().Vertices().empty());
  m.attrPoint = 3;
  m.radius = 50;
  m.bglineWidth = 1;
  m.Clear();
  const auto& v = m.Current().Vertices();
  // Three spokes plus four rings of three segments make 15 quads. The two-point series added while
  // there were no spokes is gone after Clear, otherwise six more vertices would appear.
  ASSERT_EQ(v.size(), (3u + 4u * 3u) * 4u);
  // Quad 2 is the last of the three spokes, so its far pair is at 2 * 4 + 2 = 10 and points
  // straight up at the new radius.
  ExpectNear(Mid(v[10].position, v[11].position), {0, 50});
  // The width counts to each side of the line, so a bglineWidth of 1 draws a spoke 2 units thick.
  EXPECT_NEAR(Dist(v[0].position, v[1].position), 2.0f, kEps);
}

// The two helpers order the corners differently. GetRect gives both start corners and then the end
// corners in the same side order, while SetVerts swaps the last two so that the quad's corners run
// round its outline. Swapping one for the other would cross the quad's edges.
TEST(RadarMapMesh, SegmentBand) {
  auto r = RadarMap::GetRect({0, 0}, {10, 0}, 2);
  ExpectNear(r[0], {0, -2});
  ExpectNear(r[1], {0, 2});
  ExpectNear(r[2], {10, -2});
  ExpectNear(r[3], {10, 2});
  RadarMap::Quad q{};
  // The colour is set first and checked after SetVerts, which must write positions and leave the
  // colour as it was.
  q[0].color = ToMeshColor({1, 0, 0, 1});
  RadarMap::SetVerts({0, 0}, {10, 0}, 2, q);
  ExpectNear(q[0].position, {0, -2});
  ExpectNear(q[2].position, {10, 2});
  ExpectNear(q[3].position, {10, -2});
  EXPECT_EQ(q[0].color, ToMeshColor({1, 0, 0, 1}));
  // A segment of zero length gives a band of zero area.
  RadarMap::SetVerts({3, 3}, {3, 3}, 2, q);
  // Dividing by a zero length would give NaN here, and a NaN coordinate fails the near check.
  for (auto& vtx : q) ExpectNear(vtx.position, {3, 3});
  // The result is a unit vector square to the input, turned clockwise: up gives right, and the
  // length 5 drops out.
  ExpectNear(RadarMap::GetHorizontalDir({0, 5}), {1, 0});
}

// ---------------------------------------------------------------- attribute card

constexpr const char* kCard = R"(<node name="card" size="400,400">
  <PeoAttrNode/>
  <bind field="attrNodeText" path="labels"/>
  <bind field="radarmap" path="chart"/>
  <node name="chart" size="200,200"><RadarMap radius="80"/></node>
  <node name="labels" stretch="true">
    <text name="attrtext_0" size="100,30" text=""/>
    <text name="attrtext_1" size="100,30" text=""/>
    <text name="attrtext_2" size="100,30" text=""/>
    <text name="attrtext_3" size="100,30" text=""/>
    <text name="attrtext_4" size="100,30" text=""/>
  </node>
</node>)";

TEST(PeoAttrCard, LabelsShowTrueValuesAndChartHoldsOneSeries) {
  // The component tags in kCard have to be registered before the layout is loaded.
  RegisterStaffUiComponents();
  auto loaded = platform::layout::LoadLayoutText(kCard);
  ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors[0]);
  // Each list cell is a clone of its template: the card must work in a clone too.
  auto clone = platform::scene::CloneTree(*loaded.root, nullptr);
  for (platform::scene::Node* root : {loaded.root.get(), clone.get()}) {
    auto* card = root->GetComponent<PeoAttrNode>();
    ASSERT_TRUE(card);
    PeopleInfo p(7);
    // Two values lie outside 0..255 on purpose: the labels must show them as they are, while the
    // chart limits them.
    const int values[5] = {300, 12, -4, 0, 255};
    for (int i = 0; i < 5; ++i) p.SetPeoAttr(static_cast<PeoAttr>(i), values[i]);
    // The second round shows that a refresh replaces the series. If it appended, the chart would
    // hold two.
    for (int round = 0; round < 2; ++round) {
      card->Init();
      card->UpdatePeoAttr(p);
    }
    const char* expected[5] = {"能力(300)", "颜值(12)", "忠诚(-4)", "良心(0)", "健康(255)"};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(root->Find("labels/attrtext_" + std::to_string(i))->GetComponent<platform::scene::Text>()->GetText(),
                expected[i]);
    RadarMap* chart = root->Find("chart")->GetComponent<RadarMap>();
    // In the clone's turn this proves that the card's field refers to the clone's own chart and
    // not to the one it was copied from.
    ASSERT_EQ(card->Radar(), chart);
    ASSERT_EQ(chart->Datas().size(), 1u);
    const auto& v = chart->Current().Vertices();
    // 300 and 255 both sit on the outer ring (radius 80 from the layout), -4 and 0 at the centre.
    ExpectNear(v[2].position, Spoke(0, 5, 80));
    // Point k sits at vertex 3k + 2, so 2, 14, 8 and 5 are points 0, 4, 2 and 1. The value 12
    // lands at 80 * 12 / 255, about 3.76.
    ExpectNear(v[14].position, Spoke(4, 5, 80));
    ExpectNear(v[8].position, {0, 0});
    ExpectNear(v[5].position, Spoke(1, 5, 80 * 12 / 255.0f));
  }
}

// The label drops the fraction without rounding, so 99.99 reads 99, but the chart still plots the
// full value: 12.9 lies at about 4.05, not at the 3.76 of 12.
TEST(PeoAttrCard, FractionalValuesAreCutInTheLabel) {
  RegisterStaffUiComponents();
  auto loaded = platform::layout::LoadLayoutText(kCard);
  ASSERT_TRUE(loaded.ok());
  auto* card = loaded.root->GetComponent<PeoAttrNode>();
  card->Init();
  card->UpdateValues({12.9f, 0.5f, 99.99f, 1, 2});
  EXPECT_EQ(loaded.root->Find("labels/attrtext_0")->GetComponent<platform::scene::Text>()->GetText(), "能力(12)");
  EXPECT_EQ(loaded.root->Find("labels/attrtext_2")->GetComponent<platform::scene::Text>()->GetText(), "忠诚(99)");
  ExpectNear(loaded.root->Find("chart")->GetComponent<RadarMap>()->Current().Vertices()[2].position,
             Spoke(0, 5, 80 * 12.9f / 255.0f));
}

// ---------------------------------------------------------------- line chart

struct QuadView {
  // Borrowed from the mesh's vertex array, so a view must be read before the chart rebuilds its
  // mesh.
  const MeshVertex* v;
  Vec2 operator[](int i) const { return v[i].position; }
};
QuadView QuadAt(const MeshBuilder& mb, std::size_t i) { return {&mb.Vertices()[i * 4]}; }

TEST(LineChatMesh, AxesTicksAndArrowsWithDefaults) {
  LineChat c;
  const MeshBuilder& mb = c.Current();
  // 2 axes, 10 horizontal ticks, 9 vertical ticks, 4 arrow arms.
  ASSERT_EQ(mb.Vertices().size(), 25u * 4u);
  // Quads are found by drawing order: 0 and 1 are the axes, 2 to 11 the horizontal ticks, 12 to 20
  // the vertical ticks, 21 to 24 the arrow arms.
  QuadView vert = QuadAt(mb, 0), hori = QuadAt(mb, 1);
  ExpectNear(vert[0], {2, 2});
  ExpectNear(vert[2], {5, 202});
  ExpectNear(hori[1], {202, 2});
  ExpectNear(hori[3], {2, 5});
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    QuadView t = QuadAt(mb, 2 + static_cast<std::size_t>(k));
    // Every fifth tick is half as long again. This loop counts from 0, so the fifth and tenth
    // ticks are k = 4 and k = 9.
    float len = (k == 4 || k == 9) ? 7.5f : 5.0f;
    ExpectNear(t[0], {2.0f + 20.0f * k, 2});
    ExpectNear(t[2], {5.0f + 20.0f * k, 2 + len});
  }
  for (int k = 1; k < 10; ++k) {
    SCOPED_TRACE(k);
    // Vertical ticks count from 1, with none at the origin, so k = 1 is quad 12 and the long one
    // is k = 5.
    QuadView t = QuadAt(mb, 11 + static_cast<std::size_t>(k));
    float len = k == 5 ? 7.5f : 5.0f;
    ExpectNear(t[0], {2, 2.0f + 20.0f * k});
    ExpectNear(t[2], {2 + len, 5.0f + 20.0f * k});
  }
  // Arrow arms of depth 10 at both axis ends.
  QuadView up = QuadAt(mb, 21), down = QuadAt(mb, 22), right = QuadAt(mb, 23), left = QuadAt(mb, 24);
  // The axis ends at 202 and the arms reach 10 back from it, hence 192: in x for the horizontal
  // axis, in y for the vertical one.
  ExpectNear(up[2], {192, 10});
  ExpectNear(up[3], {192, 7});
  ExpectNear(down[2], {192, -6});
  ExpectNear(right[2], {10, 192});
  ExpectNear(left[3], {-3, 192});
  for (auto& vtx : mb.Vertices()) EXPECT_EQ(vtx.color, ToMeshColor(Color::White()));
}

TEST(LineChatMesh, TickCountsFollowSubdivisions) {
  struct Case {
    Vec2 sub;
    std::size_t horizontal, vertical;
    std::vector<int> longVertical;
  };
  // Horizontal ticks start at 0 and vertical ones at 1, so 20 vertical subdivisions give 19 ticks
  // and 1 gives none. A fraction still earns a tick: 2.5 gives k = 0, 1 and 2.
  const Case cases[] = {{{100, 20}, 100, 19, {5, 10, 15}}, {{0, 1}, 0, 0, {}}, {{2.5f, 3}, 3, 2, {}}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(testing::Message() << cs.sub.x << "," << cs.sub.y);
    LineChat c;
    c.subdivisions = cs.sub;
    const MeshBuilder& mb = c.Current();
    ASSERT_EQ(mb.Vertices().size(), (2 + cs.horizontal + cs.vertical + 4) * 4);
    for (std::size_t k = 1; k <= cs.vertical; ++k) {
      QuadView t = QuadAt(mb, 2 + cs.horizontal + k - 1);
      bool isLong =
          std::find(cs.longVertical.begin(), cs.longVertical.end(), static_cast<int>(k)) != cs.longVertical.end();
      // A tick on the vertical axis extends in x, so corners 0 and 1 differ by its length.
      EXPECT_NEAR(t[1].x - t[0].x, isLong ? 7.5f : 5.0f, kEps) << k;
    }
  }
  LineChat c;
  c.subdivisions = {100, 20};
  const MeshBuilder& mb = c.Current();
  // Quads 6, 7 and 101 are the fifth, sixth and hundredth horizontal ticks: long, short, long.
  EXPECT_NEAR(QuadAt(mb, 2 + 4)[2].y - 2, 7.5f, kEps);
  EXPECT_NEAR(QuadAt(mb, 2 + 5)[2].y - 2, 5.0f, kEps);
  EXPECT_NEAR(QuadAt(mb, 2 + 99)[2].y - 2, 7.5f, kEps);
}

// A step found by dividing the axis length by zero would be infinite, and multiplied by a step
// number of 0 it would be NaN. The series includes x = 0 to cover that case.
TEST(LineChatMesh, NoHorizontalSubdivisionsKeepsEveryVertexFinite) {
  for (float sub : {0.0f, -3.0f}) {
    LineChat c;
    c.subdivisions = {sub, 4};
    c.AddDatas(std::make_shared<LineChat::Points>(LineChat::Points{{0, 10}, {1, 20}}));
    for (const auto& v : c.Current().Vertices()) {
      EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << sub;
    }
  }
}

TEST(LineChatMesh, DataLinesMapStepsAndValueRange) {
  LineChat c;
  c.axleMinValue = {0, 50};
  c.axleMaxValue = {0, 150};
  c.lineColor = {0, 1, 0, 1};
  // The repeated point makes a segment of zero length, and the last value lies below the axis
  // minimum.
  auto s = std::make_shared<LineChat::Points>(LineChat::Points{{0, 50}, {1, 100}, {3, 150}, {3, 150}, {4, 0}});
  c.AddDatas(s);
  c.AddDatas(std::make_shared<LineChat::Points>(LineChat::Points{{5, 5}}));  // one point: nothing
  const MeshBuilder& mb = c.Current();
  // Data quads come after the 25 of the axes, unlike in the radar chart. Five points make four
  // segments, and a single point makes none.
  ASSERT_EQ(mb.Vertices().size(), (25u + 4u) * 4u);
  // A step is 20 units wide from the origin at 2, so x = 3 gives 62. The range 50..150 covers 200
  // units, so 100 gives 2 + 200 * 50 / 100 = 102. Values are not limited to the range: 0 gives
  // -98.
  const Vec2 p[5] = {{2, 2}, {22, 102}, {62, 202}, {62, 202}, {82, -98}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    QuadView q = QuadAt(mb, 25 + static_cast<std::size_t>(k));
    ExpectNear(Mid(q[0], q[1]), p[k]);
    ExpectNear(Mid(q[2], q[3]), p[k + 1]);
    if (k != 2) {
      EXPECT_NEAR(Dist(q[0], q[1]), 4.0f, kEps);
    }
    EXPECT_EQ(q.v[0].color, ToMeshColor({0, 1, 0, 1}));
  }
  // Two equal points: a band of zero area.
  QuadView flat = QuadAt(mb, 27);
  ExpectNear(flat[0], flat[1]);
  c.Clear();
  EXPECT_EQ(c.Current().Vertices().size(), 25u * 4u);
}

TEST(LineChatMesh, TitlesGoToNumberedChildren) {
  RegisterStaffUiComponents();
  auto loaded = platform::layout::LoadLayoutText(R"(<node name="chart" size="300,300">
    <LineChat width="250"/>
    <text name="x0" size="50,20" text="a"/><text name="x1" size="50,20" text="b"/><text name="x2" size="50,20" text="c"/>
    <text name="y0" size="50,20" text="d"/><text name="y1" size="50,20" text="e"/>
  </node>)");
  ASSERT_TRUE(loaded.ok());
  auto* c = loaded.root->GetComponent<LineChat>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->width, 250.0f);
  // The first list goes to the children x0, x1 and so on, the second to y0, y1 and so on, matched
  // by position.
  c->UpdateTitle({"1月", "2月"}, {"0", "50"});
  auto text = [&](const char* n) { return loaded.root->Find(n)->GetComponent<platform::scene::Text>()->GetText(); };
  EXPECT_EQ(text("x0"), "1月");
  EXPECT_EQ(text("x1"), "2月");
  EXPECT_EQ(text("x2"), "c");  // a shorter list leaves the rest
  EXPECT_EQ(text("y1"), "50");
}

// A null array is created by the call. With no valid points the result is 0, yet the array holds
// one point at the origin, so the return value and the array size differ. The second call passes
// the filled array and gets two points, not three: old contents are replaced.
TEST(MoveIntoRate, DataArrayCopiesValidPoints) {
  MoveIntoRateInfo info;
  std::shared_ptr<std::vector<Vec2>> arr;
  EXPECT_EQ(info.GetDataArr(arr), 0);
  ASSERT_EQ(arr->size(), 1u);
  ExpectNear((*arr)[0], {0, 0});
  info.vec[0] = {1, 2};
  info.vec[1] = {3, 4};
  info.count = 2;
  EXPECT_EQ(info.GetDataArr(arr), 2);
  ASSERT_EQ(arr->size(), 2u);
  info.vec[1] = {9, 9};
  ExpectNear((*arr)[1], {3, 4});  // a copy
}

}  // namespace
