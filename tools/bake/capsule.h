#pragma once

#include "bake/image.h"

namespace Pelagon::Bake {

// A level capsule, in pixels from the top left. Its width includes the round ends.
struct Capsule {
  double x = 0, y = 0, width = 0, height = 0;
};

// The capsule of the largest area that covers solid pixels only; of no size if there are none.
Capsule FitCapsule(const Image& image);

}  // namespace Pelagon::Bake
