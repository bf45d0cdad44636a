#pragma once

#include <array>

namespace Pelagon {

// After Linear, each shape comes as in, out and in-out.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InExpo, OutExpo, InOutExpo,
};

constexpr auto EnumNames(Ease) {
  return std::array{
      "Linear",
      "InSine", "OutSine", "InOutSine",
      "InQuad", "OutQuad", "InOutQuad",
      "InCubic", "OutCubic", "InOutCubic",
      "InQuart", "OutQuart", "InOutQuart",
      "InBack", "OutBack", "InOutBack",
      "InElastic", "OutElastic", "InOutElastic",
      "InBounce", "OutBounce", "InOutBounce",
      "InExpo", "OutExpo", "InOutExpo"};
}
// clang-format on

// Exactly 0 at progress 0 and 1 at progress 1; back and elastic overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace Pelagon
