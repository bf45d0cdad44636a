#include "engine/dormant/physics3d/sweep.h"

namespace Pelagon {
namespace {

// Casts start hundreds of units away and must end within a hair of the surface.
using Point = glm::dvec3;

constexpr double kTouching = 1e-5;
constexpr double kGrazing = 1e-5;
constexpr int kMaxSteps = 48;

// A point of the capsule's axis and one of the triangle.
struct Pair {
  Point ours, theirs;

  double Gap() const { return glm::distance(ours, theirs); }
};

double Share(double part, double whole) { return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0; }

// Of the segments from p along u and from q along v.
Pair NearestOfSegments(Point p, Point u, Point q, Point v) {
  const double uu = glm::dot(u, u), vv = glm::dot(v, v), uv = glm::dot(u, v);
  const double up = glm::dot(u, q - p), vp = glm::dot(v, q - p);
  const double onLines = Share(up * vv - vp * uv, uu * vv - uv * uv);
  const double t = Share(onLines * uv - vp, vv);
  return {p + u * Share(t * uv + up, uu), q + v * t};
}

Pair Nearest(Point from, Point axis, const Triangle& triangle) {
  const std::array<Point, 3> corners{Point(triangle[0]), Point(triangle[1]), Point(triangle[2])};
  const auto edge = [&](int i) { return corners[(i + 1) % 3] - corners[i]; };
  Pair best{from, corners[0]};
  const auto consider = [&](Pair pair) {
    if (pair.Gap() < best.Gap()) best = pair;
  };
  for (int i = 0; i < 3; ++i) consider(NearestOfSegments(from, axis, corners[i], edge(i)));

  const Point normal = glm::cross(edge(0), edge(1));
  if (normal == Point(0)) return best;
  for (const Point& end : {from, from + axis}) {
    const auto inside = [&](int i) { return glm::dot(glm::cross(edge(i), end - corners[i]), normal) >= 0; };
    if (!inside(0) || !inside(1) || !inside(2)) continue;
    consider({end, end - normal * (glm::dot(end - corners[0], normal) / glm::dot(normal, normal))});
  }
  return best;
}

Point FaceAgainst(const Triangle& triangle, Point direction) {
  const Point normal = glm::cross(Point(triangle[1] - triangle[0]), Point(triangle[2] - triangle[0]));
  if (normal == Point(0)) return -direction;
  return glm::normalize(glm::dot(normal, direction) > 0 ? -normal : normal);
}

}  // namespace

// The gap between two convex shapes is convex in the distance travelled, so Newton's steps close it
// without ever passing through.
std::optional<SolidHit> Sweep(const Ray& ray, Vec3 axis, float radius, float maxDistance,
                              const Solid::Piece& piece) {
  const Point direction(ray.direction);
  double distance = 0;
  for (int step = 0; step < kMaxSteps && distance <= maxDistance; ++step) {
    const Pair pair = Nearest(Point(ray.origin) + direction * distance, Point(axis), piece.core);
    // On the triangle itself the two points give no direction.
    const Point normal =
        pair.Gap() > kTouching ? (pair.ours - pair.theirs) / pair.Gap() : FaceAgainst(piece.core, direction);
    const double closing = -glm::dot(normal, direction);
    if (closing < kGrazing) break;

    const double gap = pair.Gap() - radius - piece.radius;
    if (gap <= kTouching) {
      return SolidHit{nullptr, Vec3(pair.theirs) + Vec3(normal) * piece.radius, Vec3(normal),
                      static_cast<float>(distance)};
    }
    distance += gap / closing;
  }
  return std::nullopt;
}

}  // namespace Pelagon
