/*
 * Keeps the enabled solids in one list and finds the first that a moving shape meets. Solids
 * describe themselves as world-space pieces, each with a core of three corners and a radius. A ray
 * is cast as a sphere of radius 0, and a sphere as a capsule without an axis, so all casts end in
 * the loop of CastCapsule.
 */
#include "engine/dormant/physics3d/solid.h"

#include "engine/core/service.h"
#include "engine/dormant/orientation.h"
#include "engine/dormant/physics3d/sweep.h"

namespace Pelagon {
namespace {

struct LiveSolids {
  std::vector<Ref<Solid>> list;
};

std::vector<Solid::Piece> PiecesOf(const TriangleMesh& mesh, const SceneObject& object) {
  std::vector<Solid::Piece> pieces;
  // Made anew for each query from the object's present matrix, so a moved object needs no update.
  for (const Triangle& triangle : mesh.Triangles(object.WorldMatrix())) pieces.push_back({triangle});
  return pieces;
}

}  // namespace

void Solid::OnEnable() { Service<LiveSolids>().list.emplace_back(this); }
// CastCapsule uses the listed solids without a null check, so a solid has to leave the list here.
void Solid::OnDisable() { std::erase(Service<LiveSolids>().list, Ref<Solid>(this)); }

void BoxSolid::Fields(FieldVisitor& field) {
  Solid::Fields(field);
  field("center", center);
  field("size", size);
}

std::vector<Solid::Piece> BoxSolid::WorldPieces() const {
  return PiecesOf(*TriangleMesh::Box(center, size), *Object());
}

bool BoxSolid::Encloses(Vec3 worldPoint) const {
  constexpr float kSurface = 1e-4f;
  // How far the point lies past the faces along each of the box's own axes, negative within. For a
  // size of 2, a point at 0.9 gives -0.1. The largest decides, and the small tolerance counts the
  // surface as inside.
  const Vec3 beyond = glm::abs(Object()->ToLocal(worldPoint) - center) - glm::abs(size) / 2.0f;
  return std::max({beyond.x, beyond.y, beyond.z}) <= kSurface;
}

void BallSolid::Fields(FieldVisitor& field) {
  Solid::Fields(field);
  field("center", center);
  field("radius", radius);
}

std::vector<Solid::Piece> BallSolid::WorldPieces() const {
  const Vec3 point = Object()->ToWorld(center);
  const Vec3 scale = glm::abs(Object()->WorldScale());
  // Three equal corners make the core a point. Uneven scale can't stretch the ball, so the largest
  // axis counts: radius 0.5 with scale (1, 2, 1) gives 1.
  return {Piece{{point, point, point}, radius * std::max({scale.x, scale.y, scale.z})}};
}

bool BallSolid::Encloses(Vec3 worldPoint) const {
  const Piece ball = WorldPieces().front();
  return glm::distance(worldPoint, ball.core[0]) <= ball.radius;
}

std::vector<Solid::Piece> MeshSolid::WorldPieces() const {
  const Ref<MeshHolder> holder = Object()->GetComponent<MeshHolder>();
  if (!holder || !holder->mesh) return {};
  return PiecesOf(*holder->mesh, *Object());
}

namespace Solids {

std::optional<SolidHit> CastRay(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  return CastSphere(ray, 0, maxDistance, layerMask);
}

std::optional<SolidHit> CastSphere(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask) {
  return CastCapsule(ray, Vec3(0), radius, maxDistance, [&](const Solid& solid) {
    // The shift comes before the mask, so a mask of 4 lets layer 2 through. A solid around the
    // origin is skipped, which lets a cast start inside it.
    return (layerMask >> solid.Object()->Layer() & 1) != 0 && !solid.Encloses(ray.origin);
  });
}

std::optional<SolidHit> CastCapsule(const Ray& ray, Vec3 axis, float radius, float maxDistance,
                                    const std::function<bool(const Solid&)>& counts) {
  // With a direction of length 1, distances along the ray are in world units.
  const Ray unitRay{ray.origin, DirectionOf(ray.direction)};
  std::optional<SolidHit> first;
  for (const Ref<Solid>& solid : Service<LiveSolids>().list) {
    if (!counts(*solid)) continue;
    for (const Solid::Piece& piece : solid->WorldPieces()) {
      // The nearest distance so far is the limit for the next sweep, so a new hit can replace the
      // old one without a comparison.
      const auto hit = Sweep(unitRay, axis, radius, first ? first->distance : maxDistance, piece);
      if (!hit) continue;
      first = hit;
      first->solid = solid;
    }
  }
  return first;
}

}  // namespace Solids
}  // namespace Pelagon
