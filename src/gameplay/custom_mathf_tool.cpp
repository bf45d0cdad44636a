#include "gameplay/custom_mathf_tool.h"

#include "engine/core/random.h"

namespace Pelagon::CustomMathfTool {

int GetRandomIndex(const std::vector<int>& weightArr, int startIndex, int endIndex) {
  if (endIndex < 0) endIndex = static_cast<int>(weightArr.size()) - 1;
  int sum = 0;
  for (int i = startIndex; i <= endIndex; ++i) sum += weightArr.at(i);
  const int draw = Random::Range(0, sum + 1);
  int total = 0;
  for (int i = startIndex; i <= endIndex; ++i) {
    if (weightArr[i] <= 0) continue;
    total += weightArr[i];
    if (total >= draw) return i;
  }
  return 0;
}

}  // namespace Pelagon::CustomMathfTool
