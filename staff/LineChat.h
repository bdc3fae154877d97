#pragma once
// A line chart drawn as a UI mesh: two axes with tick marks and arrowheads, and one polyline per
// data series. A point's x counts tick steps from the corner; its y maps axleMinValue.y ..
// axleMaxValue.y onto the vertical axis (no clipping).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "platform/scene/Mesh.h"

class LineChat : public platform::scene::ComponentOf<LineChat, platform::scene::Mesh> {
 public:
  using Point = platform::scene::Vec2;
  using Points = std::vector<Point>;
  using Quad = std::array<platform::scene::MeshVertex, 4>;

  LineChat() = default;

  float width = 200.0f;
  float height = 200.0f;
  float axlelineWidth = 3.0f;
  float datalineWidth = 2.0f;
  Point offset{2.0f, 2.0f};
  platform::scene::Color axleColor = platform::scene::Color::White();
  Point axleMaxValue{100.0f, 100.0f};
  Point axleMinValue{0.0f, 0.0f};
  int scaleLineHeight = 5;
  Point subdivisions{10.0f, 10.0f};
  platform::scene::Color lineColor = {0.0f, 0.0f, 1.0f, 1.0f};

  // Sets the texts of the chart's children "x0", "x1", ... and "y0", "y1", ...
  void UpdateTitle(const std::vector<std::string>& titlelistX, const std::vector<std::string>& titlelistY);
  void AddDatas(std::shared_ptr<Points> points);
  void Clear();
  void Refresh();
  const std::vector<std::shared_ptr<Points>>& Datas() const { return datas; }

  static std::array<Point, 4> GetRect(Point start, Point end, float width);
  static void SetVerts(Point start, Point end, float width, Quad& verts);
  static Point GetHorizontalDir(Point dir);

 protected:
  void OnPopulateMesh(platform::scene::MeshBuilder& mb) override;

 private:
  void DrawAxle(platform::scene::MeshBuilder& mb);
  float CellWidth() const;
  void ScaleLine(platform::scene::MeshBuilder& mb, Quad& q);
  void Arrow(platform::scene::MeshBuilder& mb, Quad& q);
  void DrawLine(platform::scene::MeshBuilder& mb);

  std::vector<std::shared_ptr<Points>> datas;
};

// A titled series of up to 30 points in the form the line chart takes.
class MoveIntoRateInfo : public CellDataInfo {
 public:
  std::string title;
  std::array<platform::scene::Vec2, 30> vec{};
  int count = 0;

  // Copies the valid points into a new array (one point (0, 0) when there is none); returns
  // how many points are valid. A count above 30 is read as 30.
  int GetDataArr(std::shared_ptr<std::vector<platform::scene::Vec2>>& vecArr) const;
};
