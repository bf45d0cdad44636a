/*
 * Makes rotations from directions, with yaw and pitch but no roll; a vector of almost no length
 * leaves an object unturned.
 */
#include "engine/dormant/orientation.h"

namespace Pelagon {

Vec3 DirectionOf(Vec3 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec3(0);
}

std::optional<Quat> Facing(Vec3 direction) {
  if (DirectionOf(direction) == Vec3(0)) return std::nullopt;
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  // Yaw is measured from the z axis toward x: (1, 0, 1) gives 45 degrees.
  return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

void Face(SceneObject& object, Vec3 direction, float share) {
  if (const auto facing = Facing(direction)) {
    object.SetRotation(glm::normalize(glm::slerp(object.Rotation(), *facing, Clamp01(share))));
  }
}

}  // namespace Pelagon
