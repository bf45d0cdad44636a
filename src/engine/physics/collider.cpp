/*
 * Finds overlapping capsules once per contacts phase and raises the signal of those that have a
 * listener. Colliders enter the shared Contacts service when they are created. Each step lists the
 * live ones, then compares every listening one with the rest; a pair in which both listen is
 * tested from each side.
 */
#include "engine/physics/collider.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // A circle's segment has no length, so its one point is used and nothing is divided by zero.
  const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
  return glm::distance(point, from + along * t);
}

// Whether b's ends lie on either side of a's line.
bool Straddles(const CapsuleCollider::Shape& a, const CapsuleCollider::Shape& b) {
  // The product is negative only when the signs differ. An end exactly on the line gives 0 and is
  // left to the distances between ends and segments.
  return Cross(a.to - a.from, b.from - a.from) * Cross(a.to - a.from, b.to - a.from) < 0;
}

class Contacts : public Tracked {
 public:
  Contacts() { OnPhase(Phase::Contacts).Add(this, &Contacts::Step); }

  std::vector<Ref<CapsuleCollider>> colliders;

 private:
  void Step() {
    std::erase(colliders, Ref<CapsuleCollider>());
    // Handlers switch pooled objects off and on. What was off when the step began sits it out.
    _live.clear();
    for (const Ref<CapsuleCollider>& collider : colliders) {
      if (collider->IsLive()) _live.push_back(collider.Get());
    }
    // Walks the copy, because a handler that creates a collider makes the registered list grow.
    for (CapsuleCollider* collider : _live) {
      if (!collider->onContact.Empty()) Report(*collider);
    }
  }

  void Report(CapsuleCollider& collider) {
    // Taken once, so a handler that moves this collider doesn't change what it meets in this step.
    const CapsuleCollider::Shape shape = collider.WorldShape();
    for (CapsuleCollider* other : _live) {
      // Asked again for each pair, since its own handler may have switched it off.
      if (!collider.IsLive()) return;
      if (other == &collider || !other->IsLive() || shape.DistanceTo(other->WorldShape()) > 0) continue;
      Guarded([&] { collider.onContact.Raise(other); });
    }
  }

  std::vector<CapsuleCollider*> _live;
};

}  // namespace

float CapsuleCollider::Shape::DistanceTo(const Shape& other) const {
  const float radii = radius + other.radius;
  // Crossing segments need their own case, as their ends may all be far apart. In a plus of two
  // segments of length 2, each end is 1 away from the other segment, which would look like a gap.
  if (Straddles(*this, other) && Straddles(other, *this)) return -radii;
  return std::min({DistanceToSegment(from, other.from, other.to), DistanceToSegment(to, other.from, other.to),
                   DistanceToSegment(other.from, from, to), DistanceToSegment(other.to, from, to)}) -
         radii;
}

void CapsuleCollider::Fields(FieldVisitor& field) {
  field("offset", offset);
  field("size", size);
}

void CapsuleCollider::OnCreate() { Service<Contacts>().colliders.emplace_back(this); }

CapsuleCollider::Shape CapsuleCollider::WorldShape() const {
  const Mat4& world = Object()->WorldMatrix();
  const Vec2 center(world * Vec4(offset, 0, 1));
  Vec2 longHalf = Vec2(world[0]) * size.x / 2.0f;
  Vec2 shortHalf = Vec2(world[1]) * size.y / 2.0f;
  // The longer side becomes the segment, so a size of 1 by 4 stands upright.
  if (glm::length(longHalf) < glm::length(shortHalf)) std::swap(longHalf, shortHalf);

  const float radius = glm::length(shortHalf);
  const float length = glm::length(longHalf);
  // Pulls the ends in by the radius, so that the round caps stay within the size. For 4 by 2, the
  // long half is 2 and the radius 1; the reach is 1, and with the caps the whole is 4 long again.
  // A square gives 0, a circle.
  const Vec2 reach = length > 0 ? longHalf * (1 - radius / length) : Vec2(0);
  return {center - reach, center + reach, radius};
}

}  // namespace Pelagon
