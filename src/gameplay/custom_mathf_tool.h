#pragma once

#include <vector>

namespace Pelagon::CustomMathfTool {

// A weighted draw among these indices; a negative end is the last. 0 when no weight is positive.
int GetRandomIndex(const std::vector<int>& weightArr, int startIndex = 0, int endIndex = -1);

}  // namespace Pelagon::CustomMathfTool
