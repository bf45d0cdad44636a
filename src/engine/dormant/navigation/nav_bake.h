#pragma once

#include "engine/dormant/navigation/nav_surface.h"

namespace Pelagon {

// Null when there is nowhere to walk between the two corners.
std::shared_ptr<dtNavMesh> BakeNavMesh(const std::vector<NavSource>& sources, const NavBody& body, Vec3 min,
                                       Vec3 max);

}  // namespace Pelagon
