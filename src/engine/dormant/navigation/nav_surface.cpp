/*
 * Keeps a baked mesh for each surface and finds ways across it with Detour. The surfaces share one
 * list, which Navigation asks in the order they were added, and one revision number. Users compare
 * that number with the one they planned under to learn that a path is stale.
 */
#include "engine/dormant/navigation/nav_surface.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/service.h"
#include "engine/dormant/navigation/nav_bake.h"

namespace Pelagon {
namespace {

constexpr int kMaxSearchNodes = 4096;
// Bounds the polygons of a path as well as its corners.
constexpr int kMaxCorners = 1024;
// Half the size of the search box, so ground up to 4 units away along an axis is found.
constexpr Vec3 kReach{4, 4, 4};  // how far from a point its ground is looked for

struct Surfaces {
  std::vector<Ref<NavSurface>> list;
  int revision = 0;
};

}  // namespace

void NavSurface::Build(const std::vector<NavSource>& sources, const NavBody& body, Vec3 center, Vec3 size) {
  // If the bake throws, the old mesh and the revision stay as they were.
  _mesh = BakeNavMesh(sources, body, center - size / 2.0f, center + size / 2.0f);
  ++Service<Surfaces>().revision;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) const {
  dtNavMeshQuery query;
  if (!_mesh || dtStatusFailed(query.init(_mesh.get(), kMaxSearchNodes))) return {};

  const dtQueryFilter filter;
  dtPolyRef first = 0, last = 0;
  Vec3 start, end;
  query.findNearestPoly(&from.x, &kReach.x, &filter, &first, &start.x);
  query.findNearestPoly(&to.x, &kReach.x, &filter, &last, &end.x);
  // A reference is still 0 when no ground lies within reach.
  if (!first || !last) return {};

  std::vector<dtPolyRef> polygons(kMaxCorners);
  int count = 0;
  query.findPath(first, last, &start.x, &end.x, &filter, polygons.data(), &count, kMaxCorners);
  if (count == 0) return {};
  // When the goal can't be reached, findPath ends at the polygon nearest to it. The end point then
  // has to move onto that polygon.
  if (polygons[count - 1] != last) query.closestPointOnPoly(polygons[count - 1], &to.x, &end.x, nullptr);

  // A corner at every edge that is crossed keeps the way on sloping ground.
  std::vector<Vec3> corners(kMaxCorners);
  int cornerCount = 0;
  query.findStraightPath(&start.x, &end.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                         &cornerCount, kMaxCorners, DT_STRAIGHTPATH_ALL_CROSSINGS);
  corners.resize(cornerCount);
  return corners;
}

namespace Navigation {

Ref<NavSurface> Add(NavSurface& surface) {
  Surfaces& surfaces = Service<Surfaces>();
  std::erase(surfaces.list, Ref<NavSurface>());
  ++surfaces.revision;
  return surfaces.list.emplace_back(&surface);
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
  for (const Ref<NavSurface>& surface : Service<Surfaces>().list) {
    if (!surface) continue;
    // The first surface with a way wins, even if a later one has a shorter way.
    if (std::vector<Vec3> path = surface->FindPath(from, to); !path.empty()) return path;
  }
  return {};
}

int Revision() { return Service<Surfaces>().revision; }

}  // namespace Navigation
}  // namespace Pelagon
