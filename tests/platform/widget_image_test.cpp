// Image fill amounts and fill modes, missing sprites, 9-slicing and custom meshes, as drawn
// through the null renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/NullRenderer.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Scene.h"
#include "platform/sys/Log.h"

using namespace platform::scene;
using platform::render::NullRenderer;

namespace {

// The fixture places one image at canvas (100, 100) to (300, 200). The window has scale 1, so
// canvas units are pixels, with y flipped: the image's top edge is at pixel 1920 - 200 = 1720.
class WidgetImage : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::render::SetCurrentRenderer(&r);
    n = scene.Root()->CreateChild("img");
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({100, 100});
    n->SetSizeDelta({200, 100});
    img = n->AddComponent<Image>();
    r.SetUseResources(false);  // only the sprites registered here exist
    r.AddSprite("ui/ring", 64, 32);
  }
  void TearDown() override { platform::render::SetCurrentRenderer(nullptr); }
  // Draws a frame and expects a single command from it. The reference points into the renderer's
  // list, which the next draw replaces, so use it before drawing again.
  const NullRenderer::Command& Only() {
    scene.Draw(r);
    EXPECT_EQ(r.Commands().size(), 1u);
    return r.Commands().front();
  }
  Scene scene{1080, 1920};
  NullRenderer r{1080, 1920};
  Node* n = nullptr;
  Image* img = nullptr;
};

TEST_F(WidgetImage, FillAmountIsClampedAndReadBack) {
  // NaN compares false with both limits and would slip through a plain range check; it must be
  // stored as 0.
  const float cases[][2] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
  for (auto& c : cases) {
    img->SetFillAmount(c[0]);
    EXPECT_FLOAT_EQ(img->FillAmount(), c[1]) << c[0];
  }
}

TEST_F(WidgetImage, HorizontalAndVerticalFillsCropTheSprite) {
  img->SetSprite("ui/ring");
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(0.25f);
  // The fill crops screen rect and sprite by the same share, so the picture is cut and not
  // squeezed. From the right, a quarter keeps the last 50 of 200 pixels and the last 16 of 64
  // texels, starting at 48. Source y also counts from the top, so a bottom fill starts at 24.
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    platform::render::PixelRect dst, src;
  };
  // The rect covers pixels x 100..300, y (from the top) 1720..1820.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Left, {100, 1720, 50, 100}, {0, 0, 16, 32}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Right, {250, 1720, 50, 100}, {48, 0, 16, 32}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, {100, 1795, 200, 25}, {0, 24, 64, 8}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Top, {100, 1720, 200, 25}, {0, 0, 64, 8}},
  };
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    const auto& cmd = Only();
    EXPECT_EQ(cmd.kind, NullRenderer::Kind::Sprite);
    EXPECT_EQ(cmd.dst, c.dst);
    EXPECT_EQ(cmd.src, c.src);
  }
  // An empty fill must issue no command at all, not one with a zero-width rect.
  img->SetFillAmount(0);
  scene.Draw(r);
  EXPECT_TRUE(r.Commands().empty());
}

TEST_F(WidgetImage, RadialFillSweepsAFanFromTheCentre) {
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Radial360);
  img->SetFillOrigin(Image::FillOrigin::Top);
  img->SetFillClockwise(true);
  // A quarter turn clockwise from the top ends at the middle of the right edge, (300, 1770).
  img->SetFillAmount(0.25f);
  const auto& cmd = Only();
  ASSERT_EQ(cmd.kind, NullRenderer::Kind::Geometry);
  ASSERT_GE(cmd.vertices.size(), 3u);
  // Centre first, then from the top-centre edge clockwise to the right edge.
  EXPECT_FLOAT_EQ(cmd.vertices[0].x, 200);
  EXPECT_FLOAT_EQ(cmd.vertices[0].y, 1770);
  EXPECT_NEAR(cmd.vertices[1].x, 200, 1e-3);
  EXPECT_NEAR(cmd.vertices[1].y, 1720, 1e-3);
  EXPECT_NEAR(cmd.vertices.back().x, 300, 1e-3);
  EXPECT_NEAR(cmd.vertices.back().y, 1770, 1e-3);
  EXPECT_EQ(cmd.indices.size() % 3, 0u);
  // Full: the plain rect.
  img->SetFillAmount(1);
  // A full fill leaves the fan path. The image has no sprite, so it becomes a plain filled rect.
  EXPECT_EQ(Only().kind, NullRenderer::Kind::FillRect);
}

// SDL refuses a whole textured mesh when one texture coordinate leaves 0..1, so a fan whose edge
// lands a rounding error past its rect would vanish for that frame.
TEST_F(WidgetImage, RadialFillTextureCoordinatesStayInsideTheSprite) {
  img->SetSprite("ui/ring");
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Radial360);
  int outside = 0, fans = 0;
  for (Vec2 size : {Vec2{34.3f, 34.3f}, Vec2{67.9f, 41.1f}, Vec2{200, 100}})
    for (Image::FillOrigin origin :
         {Image::FillOrigin::Bottom, Image::FillOrigin::Right, Image::FillOrigin::Top, Image::FillOrigin::Left})
      for (int step = 1; step < 64; ++step) {
        // Fractional positions and sizes make the sums round differently at each step, which
        // brings out coordinates just past the edge.
        n->SetAnchoredPosition({100.37f + static_cast<float>(step), 100.71f});
        n->SetSizeDelta(size);
        img->SetFillOrigin(origin);
        // The amounts run from about 0.013 to 0.981, never empty or full, so the radial path is
        // used at each step.
        img->SetFillAmount(static_cast<float>(step) / 64.0f - 0.003f);
        scene.Draw(r);
        for (const auto& cmd : r.Commands()) {
          if (cmd.kind != NullRenderer::Kind::Geometry) continue;
          ++fans;
          // Each vertex with a coordinate outside 0..1 adds one. There is no tolerance, since the
          // smallest excess already matters.
          for (const auto& v : cmd.vertices) outside += v.u < 0 || v.u > 1 || v.v < 0 || v.v > 1;
        }
      }
  // Without this check the test would also pass if no fan had been drawn.
  EXPECT_GT(fans, 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(WidgetImage, MissingSpriteDrawsNothingAndLogsOnce) {
  platform::sys::LogCapture log;
  img->SetSprite("bg/nosuch");
  scene.Draw(r);
  // The node is marked changed so that the second draw has a reason to handle it afresh; the
  // missing path must still not be logged again.
  n->MarkChanged();
  scene.Draw(r);
  EXPECT_TRUE(r.Commands().empty());
  int lines = 0;
  for (auto& l : log.Lines())
    if (l.text.find("bg/nosuch") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(WidgetImage, TintAlphaNativeSizeAndSlicing) {
  img->SetSprite("ui/ring");
  img->SetColor({1, 1, 1, 0.5f});
  // Half alpha is 127.5 of 255 and rounds up to 128.
  EXPECT_EQ(Only().color, (platform::render::Rgba8{255, 255, 255, 128}));
  img->SetNativeSize();
  EXPECT_EQ(n->Size(), (Vec2{64, 32}));
  // A 30 x 30 sprite with borders of 10 on each side, which splits into nine patches.
  r.AddSprite("ui/panel", 30, 30, 10, 10, 10, 10);
  img->SetSprite("ui/panel");
  img->SetType(Image::Type::Sliced);
  n->SetSizeDelta({300, 100});
  scene.Draw(r);
  ASSERT_EQ(r.Commands().size(), 9u);
  EXPECT_EQ(r.Commands()[0].dst, (platform::render::PixelRect{100, 1810, 10, 10}));   // bottom-left corner
  // Patches come row by row from the bottom left, so index 4 is the middle: 300 - 20 = 280 wide
  // and 100 - 20 = 80 high, with its top at 1820 - 10 - 80 = 1730.
  EXPECT_EQ(r.Commands()[4].dst, (platform::render::PixelRect{110, 1730, 280, 80}));  // stretched middle
}

// A chart-like mesh: one quad and a triangle stream, rebuilt only when marked dirty.
class Chart : public ComponentOf<Chart, Mesh> {
 public:
  int builds = 0;
  // Changing this field alone rebuilds nothing; the caller must also call SetVerticesDirty.
  float size = 10;

 protected:
  // Runs only when the mesh is rebuilt; builds counts those runs. The stream keeps three of its
  // four vertices, so the quad's vertices start at index 3.
  void OnPopulateMesh(MeshBuilder& mb) override {
    ++builds;
    platform::render::Rgba8 c = ToMeshColor({0, 0, 1, 0.9f});
    mb.AddTriangleStream({{{0, 0}, c}, {{size, 0}, c}, {{0, size}, c}, {{9, 9}, c}});  // the extra vertex is dropped
    mb.AddQuad({MeshVertex{{0, 0}, c}, {{1, 0}, c}, {{1, 1}, c}, {{0, 1}, c}});
  }
};

TEST_F(WidgetImage, MeshRebuildsOnRequestAndDrawsQuadsAsTwoTriangles) {
  Node* mn = scene.Root()->CreateChild("chart");
  mn->SetAnchors({0, 0}, {0, 0});
  mn->SetAnchoredPosition({500, 500});  // pivot position in canvas units
  auto* chart = mn->AddComponent<Chart>();
  // With the fixture's image off, the chart is the only thing drawn.
  img->SetEnabled(false);
  scene.Draw(r);
  ASSERT_EQ(r.Commands().size(), 1u);
  const auto& g = r.Commands()[0];
  EXPECT_EQ(g.kind, NullRenderer::Kind::Geometry);
  // The triangle uses vertices 0 to 2. The quad's four vertices, 3 to 6, are shared by two
  // triangles along the diagonal from 5 to 3.
  EXPECT_EQ(g.indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 6, 3}));
  EXPECT_FLOAT_EQ(g.vertices[1].x, 510);
  // Mesh points are relative to the node's pivot with y upward: 500 + 10 = 510 canvas units up is
  // pixel row 1920 - 510.
  EXPECT_FLOAT_EQ(g.vertices[2].y, 1920 - 510);
  EXPECT_EQ(g.vertices[0].color, (platform::render::Rgba8{0, 0, 255, 230}));
  EXPECT_EQ(chart->builds, 1);
  // Marking the node changed asks for a redraw, but the mesh built before is used again.
  mn->MarkChanged();
  scene.Draw(r);
  EXPECT_EQ(chart->builds, 1);
  chart->size = 20;
  chart->SetVerticesDirty();
  EXPECT_TRUE(scene.NeedsRedraw());
  scene.Draw(r);
  EXPECT_EQ(chart->builds, 2);
  // The commands are read afresh here, because the reference taken earlier belongs to a previous
  // frame.
  EXPECT_FLOAT_EQ(r.Commands()[0].vertices[1].x, 520);
}

}  // namespace
