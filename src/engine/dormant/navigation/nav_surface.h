#pragma once

#include "engine/dormant/physics3d/triangle_mesh.h"

class dtNavMesh;

namespace Pelagon {

// A mesh to walk on or around.
struct NavSource {
  Asset<TriangleMesh> mesh;
  Mat4 toWorld{1};
  int area = 0;  // 0 is ground; any other is only an obstacle

  bool operator==(const NavSource&) const = default;
};

// The body that a surface is made for.
struct NavBody {
  float radius = 0.5f;
  float height = 2;
  float highestStep = 0.4f;
  float steepestSlope = 45;  // degrees
};

// Where a body can walk.
class NavSurface : public Tracked {
 public:
  // From what the sources have inside that box. Throws std::runtime_error when it is too large to build.
  void Build(const std::vector<NavSource>& sources, const NavBody& body, Vec3 center, Vec3 size);
  // The corners of the way, from the ground at `from` to as near to `to` as one gets. Empty when either
  // point is far from the surface.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  std::shared_ptr<dtNavMesh> _mesh;
};

// The surfaces that navigators use.
namespace Navigation {

// It stays listed for as long as it lives.
Ref<NavSurface> Add(NavSurface& surface);
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
// Changes whenever a surface is added or built, which makes earlier paths stale.
int Revision();

}  // namespace Navigation
}  // namespace Pelagon
