#pragma once
// A radar (spider) chart drawn as a UI mesh: one filled polygon per data series, fanned from the
// centre, with a web of spokes and four rings drawn over all series. Values run from 0 at the
// centre to 255 on the outer ring; larger values stay on the ring.
#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Mesh.h"

class RadarMap : public platform::scene::ComponentOf<RadarMap, platform::scene::Mesh> {
 public:
  using Point = platform::scene::Vec2;
  using Points = std::vector<Point>;
  using Quad = std::array<platform::scene::MeshVertex, 4>;

  RadarMap() = default;

  float bglineWidth = 2.0f;  // half-thickness of the spokes and the outer ring
  float datalineWidth = 3.0f;
  platform::scene::Color axleColor = platform::scene::Color::White();
  platform::scene::Color bglineColor = platform::scene::Color::Black();
  platform::scene::Color datelineColor = {0.0f, 0.0f, 1.0f, 1.0f};
  int attrPoint = 5;  // number of spokes
  int radius = 100;   // spoke length in local units

  // Appends one series (the chart keeps the caller's array) and marks the mesh dirty.
  void AddDatas(std::shared_ptr<Points> points);
  void Clear();
  // Marks the whole graphic dirty (layout and mesh).
  void Refresh();
  const std::vector<std::shared_ptr<Points>>& Datas() const { return datas; }

  // Outer end of spoke `index`: index 0 one step clockwise from straight up, n - 1 straight up.
  Point GetPosbyIndex(int index) const;
  // The corners of a segment's band of half-width `width`: s + o, s - o, e + o, e - o.
  static std::array<Point, 4> GetRect(Point start, Point end, float width);
  // Writes the band into the positions of `verts` (0 = s + o, 1 = s - o, 2 = e - o, 3 = e + o).
  static void SetVerts(Point start, Point end, float width, Quad& verts);
  static Point GetHorizontalDir(Point dir);

 protected:
  void OnPopulateMesh(platform::scene::MeshBuilder& mb) override;

 private:
  void DrawBgLine();
  void DrawDataLine();
  void AddRing(float factor, float width, float alpha);

  std::vector<std::shared_ptr<Points>> datas;
  std::vector<platform::scene::MeshVertex> tTriangleList;
  std::vector<Quad> tQuadList;
};

// Registers the staff module's layout components (RadarMap, PeoAttrNode, LineChat) once.
void RegisterStaffUiComponents();
