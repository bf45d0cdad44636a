#pragma once

namespace Pelagon {

// A side of the sea.
enum class Direction { Left = 0, Right = 1 };

constexpr Direction Opposite(Direction side) {
  return side == Direction::Left ? Direction::Right : Direction::Left;
}

}  // namespace Pelagon
