#pragma once

#include "engine/dormant/physics3d/solid.h"

namespace Pelagon {

// Where a capsule (from the ray's origin to origin + axis) that travels along the ray first touches the
// piece. One that starts in touch is stopped only when it heads further in. The hit names no solid.
std::optional<SolidHit> Sweep(const Ray& ray, Vec3 axis, float radius, float maxDistance,
                              const Solid::Piece& piece);

}  // namespace Pelagon
