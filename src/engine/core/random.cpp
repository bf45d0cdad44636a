/*
 * Steps a 64-bit state, mixes it into a draw and cuts ranges from that; the free functions share
 * one stream kept as a service.
 */
#include "engine/core/random.h"

#include <cstdlib>

#include "engine/core/service.h"

namespace Pelagon {

std::uint64_t RandomStream::Next() {
  // SplitMix64.
  std::uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
  // In 64 bits, as max - min can overflow an int.
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  // Range(5, 2) has span -3 and steps 0 to 2, so it gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) {
  constexpr float kLargest = (1 << 24) - 1;
  // 24 bits fit a float exactly, and t reaches both 0 and 1.
  const float t = static_cast<float>(Next() >> 40) / kLargest;
  return min + (max - min) * t;
}

void Random::Seed(std::uint64_t seed) { Service<RandomStream>() = RandomStream(seed); }
int Random::Range(int min, int max) { return Service<RandomStream>().Range(min, max); }
float Random::Range(float min, float max) { return Service<RandomStream>().Range(min, max); }

}  // namespace Pelagon
