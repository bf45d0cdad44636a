#pragma once

#include "bake/image.h"

namespace Pelagon::Bake {

// A level capsule, in pixels from the top left. Its width includes the round ends.
struct Capsule {
  double x = 0, y = 0, width = 0, height = 0;
};

// The biggest capsule that covers solid pixels only; of no size if there are none. Length counts for more
// than height, so that it reaches into a tapering snout.
Capsule FitCapsule(const Image& image);

}  // namespace Pelagon::Bake
