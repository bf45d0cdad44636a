#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Its front is the side of cross(b - a, c - a).
using Triangle = std::array<Vec3, 3>;

// A 3D shape, read from JSON: {"vertices": [[x, y, z], ...], "indices": [three for each triangle]}.
class TriangleMesh : public AssetBase {
 public:
  static Asset<TriangleMesh> Load(const std::string& path);
  static Asset<TriangleMesh> Box(Vec3 center, Vec3 size);

  void Fields(FieldVisitor& field);
  // Fronts stay outside under a matrix that mirrors.
  std::vector<Triangle> Triangles(const Mat4& toWorld) const;

 private:
  std::vector<Vec3> _vertices;
  std::vector<int> _indices;
};

// Gives its object a mesh, for solids and navigation.
class MeshHolder : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("mesh", mesh); }

  Asset<TriangleMesh> mesh;
};

}  // namespace Pelagon
