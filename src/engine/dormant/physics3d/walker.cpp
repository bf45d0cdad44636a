#include "engine/dormant/physics3d/walker.h"

#include "engine/dormant/orientation.h"
#include "engine/dormant/physics3d/solid.h"

namespace Pelagon {
namespace {

constexpr int kMaxSlides = 4;
// Kept from what it touched, so that the seams between triangles don't catch it.
constexpr float kClearance = 0.002f;

}  // namespace

void Walker::Fields(FieldVisitor& field) {
  field("center", center);
  field("height", height);
  field("radius", radius);
  field("steepestSlope", steepestSlope);
}

void Walker::Move(Vec3 motion) {
  if (!IsLive()) return;
  const auto blocks = [this](const Solid& solid) {
    return !solid.trigger && !solid.Object()->IsWithin(Object());
  };
  const Vec3 axis = kWorldUp * std::max(height - 2 * radius, 0.0f);
  Vec3 position = Object()->Position();
  Vec3 rest = motion;
  // A slide that turns against the motion would make it shake in corners.
  for (int slide = 0; slide < kMaxSlides && glm::dot(rest, motion) > 0; ++slide) {
    const Ray ray{position + center - axis / 2.0f, DirectionOf(rest)};
    const auto hit = Solids::CastCapsule(ray, axis, radius, glm::length(rest), blocks);
    if (!hit) {
      position += rest;
      break;
    }
    Vec3 normal = hit->normal;
    const bool tooSteep = normal.y > 0 && normal.y < std::cos(glm::radians(steepestSlope));
    const Vec3 wall = DirectionOf({normal.x, 0, normal.z});
    if (tooSteep && glm::dot(rest, wall) < 0) normal = wall;
    position += ray.direction * hit->distance + normal * kClearance;
    rest -= ray.direction * hit->distance;
    rest -= normal * glm::dot(rest, normal);
  }
  Object()->SetPosition(position);
}

}  // namespace Pelagon
