#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace Pelagon::CustomMathfTool {

struct Extreme {
  int value = 0;
  int count = 0;  // of the entries that have it
};

// From v.x up to, not including, v.y.
int GetRandomValue(Vec2i v);
Extreme GetMax(const std::vector<int>& list);
Extreme GetMin(const std::vector<int>& list);
// The point of a UI rectangle that lies over a point of the world.
Vec2 WorldToAnchorPosition(Ref<Camera> worldCamera, Ref<Camera> uiCamera, Vec3 worldPosition,
                           Ref<SceneObject> parent);

// A weighted draw among these indices; a negative end is the last. 0 when no weight is positive.
int GetRandomIndex(const std::vector<int>& weightArr, int startIndex = 0, int endIndex = -1);

}  // namespace Pelagon::CustomMathfTool
