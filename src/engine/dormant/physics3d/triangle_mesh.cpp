/*
 * Builds meshes from JSON content or as a box, and turns them into world-space triangles. Load
 * checks the indices once, so Triangles can look up vertices without checking again.
 */
#include "engine/dormant/physics3d/triangle_mesh.h"

#include <glm/matrix.hpp>

#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {

Asset<TriangleMesh> TriangleMesh::Load(const std::string& path) {
  const std::optional<std::string> json = ReadContent(path + ".json");
  // A file that isn't there gives null, while bad indices throw.
  if (!json) return nullptr;
  auto mesh = std::make_shared<TriangleMesh>();
  Decode(ParseJson(*json), *mesh, {.rejectUnknown = true});
  const auto missing = [&](int index) { return index < 0 || index >= std::ssize(mesh->_vertices); };
  if (mesh->_indices.size() % 3 != 0 || std::ranges::any_of(mesh->_indices, missing)) {
    throw FieldError("a triangle needs three of the vertices");
  }
  return mesh;
}

Asset<TriangleMesh> TriangleMesh::Box(Vec3 center, Vec3 size) {
  auto mesh = std::make_shared<TriangleMesh>();
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the corner choose its side on x, y and z: corner 5 is 101 in binary, so it lies
    // at center + size * (0.5, -0.5, 0.5).
    mesh->_vertices.push_back(center + size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
  }
  // Two triangles for each face, wound so that fronts point outwards for a positive size. In 0, 2,
  // 1 the edges run along +y and +x, and their cross product points to -z.
  mesh->_indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return mesh;
}

void TriangleMesh::Fields(FieldVisitor& field) {
  field("vertices", _vertices);
  field("indices", _indices);
}

std::vector<Triangle> TriangleMesh::Triangles(const Mat4& toWorld) const {
  // A negative determinant means that the matrix turns the winding round; swapping two corners
  // turns it back.
  const bool mirrors = glm::determinant(toWorld) < 0;
  const auto corner = [&](std::size_t i) { return Vec3(toWorld * Vec4(_vertices[_indices[i]], 1)); };
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    if (mirrors) std::swap(triangles.back()[1], triangles.back()[2]);
  }
  return triangles;
}

}  // namespace Pelagon
