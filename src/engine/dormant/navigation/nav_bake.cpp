/*
 * Bakes triangles into a single-tile Detour mesh with Recast. Faces are marked as ground or
 * obstacle and rasterized into cells, and the open space above them is shrunk by the body's
 * radius. That space is split into regions, whose outlines become polygons with added height
 * detail, and Assemble packs these for queries. A step that fails throws through Require, while a
 * box without ground gives null.
 */
#include "engine/dormant/navigation/nav_bake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

#include "engine/dormant/orientation.h"

namespace Pelagon {
namespace {

// Sets the cell's width and also how many cells are eroded, so the two together come to one
// radius. A radius of 0.5 gives cells of about 0.167.
constexpr float kCellsPerRadius = 3;
constexpr float kCellHeight = 0.05f;
constexpr int kSmallestRegion = 16;  // in cells, as are the next four
constexpr int kMergedRegion = 400;
// How far a simplified outline may stray from the cells' true border.
constexpr float kOutlineError = 1.3f;
constexpr int kLongestEdge = 72;
// Distance between height samples: with a radius of 0.5, six cells are 1 unit.
constexpr float kDetailSpacing = 6;

// Recast's objects must go back through the free function that matches their allocator, which is
// the deleter here.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
  if (!done) throw std::runtime_error("the navigation mesh could not be built");
}

struct AreaTriangle {
  Triangle corners;
  unsigned char area;
};

// The body in cells.
struct Grid {
  // Height rounds up and climb down, so rounding doesn't let a body through where it would not
  // fit. A height of 1.93 is 38.6 cells and becomes 39; a step of 0.42 is 8.4 and becomes 8.
  explicit Grid(const NavBody& body)
      : cell(body.radius / kCellsPerRadius),
        height(static_cast<int>(std::ceil(body.height / kCellHeight))),
        climb(static_cast<int>(body.highestStep / kCellHeight)) {}

  float cell;
  int height;
  int climb;
};

std::vector<AreaTriangle> FacesOf(const std::vector<NavSource>& sources, const NavBody& body) {
  std::vector<AreaTriangle> faces;
  for (const NavSource& source : sources) {
    if (!source.mesh) continue;
    for (const Triangle& t : source.mesh->Triangles(source.toWorld)) {
      // The upward part of the face's unit normal: 1 for level ground, 0 for a wall, negative for
      // a face that looks down. With a steepest slope of 45 degrees it must exceed 0.707. The
      // winding of the corners thus matters, and a face without area gets 0.
      const float level = DirectionOf(glm::cross(t[1] - t[0], t[2] - t[0])).y;
      const bool ground = source.area == 0 && level > std::cos(glm::radians(body.steepestSlope));
      // Steep faces and obstacles stay in the list, because they still fill cells and block the
      // way.
      faces.push_back({t, ground ? RC_WALKABLE_AREA : RC_NULL_AREA});
    }
  }
  return faces;
}

Owned<rcCompactHeightfield> OpenSpace(rcContext& context, const std::vector<AreaTriangle>& faces,
                                      const Grid& grid, Vec3 min, Vec3 max) {
  int columns = 0, rows = 0;
  rcCalcGridSize(&min.x, &max.x, grid.cell, &columns, &rows);
  const Owned<rcHeightfield> filled(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *filled, columns, rows, &min.x, &max.x, grid.cell, kCellHeight));
  for (const auto& [t, area] : faces) {
    Require(rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, area, *filled, grid.climb));
  }
  // The order matters. The first filter adds walkable spans, such as kerbs within one step's
  // height; the other two then take away ledges and places too low to stand in.
  rcFilterLowHangingWalkableObstacles(&context, grid.climb, *filled);
  rcFilterLedgeSpans(&context, grid.height, grid.climb, *filled);
  rcFilterWalkableLowHeightSpans(&context, grid.height, *filled);

  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, grid.height, grid.climb, *filled, *open));
  // Keeps the body's middle a radius away from walls and edges, so that queries can treat the body
  // as a point.
  Require(rcErodeWalkableArea(&context, static_cast<int>(kCellsPerRadius), *open));
  return open;
}

std::shared_ptr<dtNavMesh> Assemble(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                    const NavBody& body) {
  // Queries skip polygons that have no flag.
  const std::vector<unsigned short> flags(polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = flags.data();
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // These three are in world units, unlike the cell counts in Grid.
  params.walkableHeight = body.height;
  params.walkableRadius = body.radius;
  params.walkableClimb = body.highestStep;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;

  unsigned char* data = nullptr;
  int size = 0;
  // Copies the arrays into one block, so the polygons and the detail may be freed after this.
  Require(dtCreateNavMeshData(&params, &data, &size));
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  const bool taken = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
  // The flag gives the block to the mesh only when init succeeds. Otherwise it is still ours, and
  // has to be freed before Require throws.
  if (!taken) dtFree(data);
  Require(taken);
  return mesh;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(const std::vector<NavSource>& sources, const NavBody& body, Vec3 min,
                                       Vec3 max) {
  // The cost goes with the area, so the box shrinks to what is in it.
  const std::vector<AreaTriangle> faces = FacesOf(sources, body);
  // With no faces these stay infinite and inverted, and the size test below then returns null.
  Vec3 low(INFINITY), high(-INFINITY);
  for (const AreaTriangle& face : faces) {
    for (const Vec3& corner : face.corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  const Grid grid(body);
  // The margin of a cell also gives flat ground some height. A floor at y = 0 spans no height by
  // itself and would fail the test below; with cells of 0.167 it gets 0.333, if the given box
  // reaches that far.
  min = glm::max(min, low - grid.cell);
  max = glm::min(max, high + grid.cell);
  if (glm::any(glm::lessThan(max - min, Vec3(grid.cell)))) return nullptr;

  rcContext context(false);
  const Owned<rcCompactHeightfield> open = OpenSpace(context, faces, grid, min, max);
  // The regions grow from this distance field, so it has to be built first, and after the erosion
  // that shapes it.
  Require(rcBuildDistanceField(&context, *open));
  Require(rcBuildRegions(&context, *open, 0, kSmallestRegion, kMergedRegion));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines));
  // Nothing walkable is left, which is an ordinary outcome and not an error.
  if (outlines->nconts == 0) return nullptr;

  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Samples heights from the open space, so that the polygons follow slopes and steps to within
  // about one cell's height.
  Require(
      rcBuildPolyMeshDetail(&context, *polygons, *open, grid.cell * kDetailSpacing, kCellHeight, *detail));
  return Assemble(*polygons, *detail, body);
}

}  // namespace Pelagon
