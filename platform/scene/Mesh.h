#pragma once
// Mesh: a graphic that rebuilds its vertex list on request. Derive and override OnPopulateMesh,
// or set a builder function. Positions are in the node's local space (x right, y up, origin at
// the pivot); colours are 8-bit RGBA. Quads are drawn as triangles (0,1,2) and (2,3,0).
#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Graphic.h"

namespace platform::scene {

struct MeshVertex {
  Vec2 position;
  render::Rgba8 color;
};

class MeshBuilder {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  // Each three consecutive vertices form one triangle.
  void AddTriangleStream(const std::vector<MeshVertex>& stream);
  void AddQuad(const std::array<MeshVertex, 4>& quad);
  void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  std::size_t TriangleCount() const { return indices_.size() / 3; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
};

// The 8-bit form of a float colour, as meshes store it.
render::Rgba8 ToMeshColor(const Color& c);

class Mesh : public ComponentOf<Mesh, Graphic> {
 public:
  Mesh() { SetRaycastTarget(false); }
  // The mesh is rebuilt before it is next drawn (or read).
  void SetVerticesDirty();
  bool VerticesDirty() const { return dirty_; }
  // Rebuilds now when dirty and returns the current mesh.
  const MeshBuilder& Current();
  // Used when OnPopulateMesh is not overridden.
  void SetBuilder(std::function<void(MeshBuilder&)> fn) {
    builder_ = std::move(fn);
    SetVerticesDirty();
  }

  void Draw(DrawContext& ctx) override;

 protected:
  virtual void OnPopulateMesh(MeshBuilder& mb);

 private:
  MeshBuilder mesh_;
  std::function<void(MeshBuilder&)> builder_;
  bool dirty_ = true;
};

}  // namespace platform::scene
