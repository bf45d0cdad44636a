#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

inline constexpr Vec3 kWorldUp{0, 1, 0};

// Of length 1, or zero for a vector too short to have a direction.
Vec3 DirectionOf(Vec3 vector);
inline Vec3 ForwardOf(const SceneObject& object) { return object.Rotation() * Vec3(0, 0, 1); }

// The upright rotation whose z axis points that way; nothing without a direction.
std::optional<Quat> Facing(Vec3 direction);
// Turns the object by that share of the way. Without a direction it keeps its heading.
void Face(SceneObject& object, Vec3 direction, float share = 1);
inline void FacePoint(SceneObject& object, Vec3 point) { Face(object, point - object.Position()); }

}  // namespace Pelagon
