/*
 * Small stateless helpers: random picks, extremes with their counts, and the mapping of a world
 * point into a UI rectangle.
 */
#include "gameplay/custom_mathf_tool.h"

#include "engine/core/random.h"
#include "engine/widgets/canvas.h"

namespace Pelagon::CustomMathfTool {

namespace {

Extreme Counted(const std::vector<int>& list, int value) {
  return {value, static_cast<int>(std::ranges::count(list, value))};
}

}  // namespace

int GetRandomValue(Vec2i v) { return Random::Range(v.x, v.y); }
Extreme GetMax(const std::vector<int>& list) {
  // The largest of an empty range is undefined, so an empty list gives value 0 and count 0. {2, 5,
  // 5} gives 5 and 2.
  return Counted(list, list.empty() ? 0 : std::ranges::max(list));
}
Extreme GetMin(const std::vector<int>& list) {
  return Counted(list, list.empty() ? 0 : std::ranges::min(list));
}

Vec2 WorldToAnchorPosition(Ref<Camera> worldCamera, Ref<Camera> uiCamera, Vec3 worldPosition,
                           Ref<SceneObject> parent) {
  return ScreenToLocal(parent, worldCamera->WorldToScreen(worldPosition), uiCamera);
}

int GetRandomIndex(const std::vector<int>& weightArr, int startIndex, int endIndex) {
  if (endIndex < 0) endIndex = static_cast<int>(weightArr.size()) - 1;
  int sum = 0;
  // Checked access throws for a bad index here, which lets the second loop go unchecked.
  for (int i = startIndex; i <= endIndex; ++i) sum += weightArr.at(i);
  const int draw = Random::Range(0, sum + 1);
  int total = 0;
  for (int i = startIndex; i <= endIndex; ++i) {
    if (weightArr[i] <= 0) continue;
    total += weightArr[i];
    // With weights {0, 2, 3}, a draw of 3 passes index 1 at 2 and stops at index 2.
    if (total >= draw) return i;
  }
  return 0;
}

}  // namespace Pelagon::CustomMathfTool
