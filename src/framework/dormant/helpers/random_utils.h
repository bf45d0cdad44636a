#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// Casual draws, unfit for secrets. But for the check codes, each call starts from the clock's second, so
// that calls within one second give the same. Upper bounds are excluded.
namespace Pelagon::RandomUtils {

RandomStream StreamOfThisSecond();

int GetRandom(int minimum, int maximal);
inline int GetRandomInt(int minNum, int maxNum) { return GetRandom(minNum, maxNum); }
inline int GetRandomInt(int maxNum = std::numeric_limits<int>::max()) { return GetRandom(0, maxNum); }
double GetRandomDouble(double minNum, double maxNum);
inline double GetRandomDouble(double _maxNum = 1) { return GetRandomDouble(0, _maxNum); }

std::string GetRandomString(int count);
// From the comma-separated parts, never one twice in a row unless there is no other.
std::string GetRandomCode(std::string_view allChar, int CodeCount);

template <class T>
void GetRandomArray(std::vector<T>& arr) {
  RandomStream random = StreamOfThisSecond();
  const int count = static_cast<int>(arr.size());
  for (int i = 0; i < count; ++i) {
    const int first = random.Range(0, count);
    std::swap(arr[first], arr[random.Range(0, count)]);
  }
}

std::string GenerateCheckCodeNum(int codeCount);  // digits
std::string GetCheckCode(int codeCount);          // digits and capitals

}  // namespace Pelagon::RandomUtils
