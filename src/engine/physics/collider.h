#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// A 2D trigger in the shape of a capsule that fills `size` (a circle when it is square). It follows its
// object's position, turn and scale; depth is ignored.
class CapsuleCollider : public Component {
 public:
  // A segment with a radius, in the world.
  struct Shape {
    Vec2 from, to;
    float radius = 0;

    // The gap between the two outlines; 0 or less when they overlap.
    float DistanceTo(const Shape& other) const;
  };

  void Fields(FieldVisitor& field) override;
  Shape WorldShape() const;

  Vec2 offset{0};
  Vec2 size{1};

  // Raised with each other collider that this one overlaps, on every physics step. Only colliders that
  // have a listener are tested, so a school of fish costs nothing among itself.
  Signal<Ref<CapsuleCollider>> onContact;

 protected:
  void OnCreate() override;
};

}  // namespace Pelagon
