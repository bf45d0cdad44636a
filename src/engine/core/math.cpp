/*
 * Converts Euler angles in degrees to quaternions and back, with the same order of turns both
 * ways.
 */
#include "engine/core/math.h"

namespace Pelagon {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  const Quat roll = glm::angleAxis(angles.z, Vec3(0, 0, 1));
  if (angles.x == 0 && angles.y == 0) return roll;
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can carry this entry slightly past 1, where asin gives NaN and the pitch would be
  // lost.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  // Looking straight up or down, yaw and roll are the same turn.
  if (std::abs(sinPitch) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace Pelagon
