#pragma once

#include <array>
#include <functional>

#include "engine/core/math.h"

namespace Pelagon {

// Bottom left, top left, top right, bottom right.
inline std::array<Vec2, 4> CornersOf(Rect rect) {
  const Vec2 max = rect.Max();
  return {rect.Min(), Vec2(rect.x, max.y), max, Vec2(max.x, rect.y)};
}

// The smallest rectangle around the points of a list that is not empty.
template <class List, class ToPoint = std::identity>
Rect BoundsOf(const List& list, ToPoint toPoint = {}) {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const auto& item : list) {
    const Vec2 point = std::invoke(toPoint, item);
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::Between(min, max);
}

// Without a size when they don't overlap.
inline Rect Intersection(Rect a, Rect b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

inline Rect Widened(Rect rect, float margin) {
  return Rect::Between(rect.Min() - margin, rect.Max() + margin);
}

inline bool Encloses(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace Pelagon
