#pragma once

#include <cstdint>

namespace Pelagon {

// A small seeded generator that gives the same draws on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

  std::uint64_t Next();
  int Range(int min, int max);        // excludes max; min when the two are equal
  float Range(float min, float max);  // includes both ends

 private:
  std::uint64_t _state;
};

// The draws of the game's rules. Decoration keeps a stream of its own, so looks never change a run.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace Pelagon
