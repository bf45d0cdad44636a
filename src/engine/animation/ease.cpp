/*
 * Computes the easing curves from their "in" forms alone, mirroring those for out and in-out.
 */
#include "engine/animation/ease.h"

#include <glm/gtx/easing.hpp>

namespace Pelagon {
namespace {

using Shape = float (*)(const float&);

// The "in" form of each shape, in the order of Ease.
constexpr std::array<Shape, 8> kShapes{glm::sineEaseIn<float>,   glm::quadraticEaseIn<float>,
                                       glm::cubicEaseIn<float>,  glm::quarticEaseIn<float>,
                                       glm::backEaseIn<float>,   glm::elasticEaseIn<float>,
                                       glm::bounceEaseIn<float>, glm::exponentialEaseIn<float>};

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // Depends on the order of Ease. OutCubic is 8, so index is 7: 7 / 3 = 2 picks cubic and 7 % 3 =
  // 1 picks out, which at 0.5 gives 1 - 0.125 = 0.875.
  const int index = static_cast<int>(ease) - 1;
  const Shape in = kShapes.at(index / 3);
  switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    // Two half-size copies that meet at 0.5: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace Pelagon
