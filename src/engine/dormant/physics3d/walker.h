#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Moves its object as an upright capsule that slides along solids. It doesn't fall by itself.
class Walker : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  void Move(Vec3 motion);

  // In world units, whatever the object's turn and scale.
  Vec3 center{0};
  float height = 2;
  float radius = 0.5f;
  float steepestSlope = 45;  // degrees; anything steeper is a wall
};

}  // namespace Pelagon
