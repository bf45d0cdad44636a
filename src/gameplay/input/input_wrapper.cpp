/*
 * Answers where the finger is and which part of the screen a UI rectangle covers, telling canvases
 * drawn by a camera from overlays, whose world positions are already pixels.
 */
#include "gameplay/input/input_wrapper.h"

#include "engine/host/input.h"

namespace Pelagon {

bool InputWrapper::IsTouchScreen() const { return Input::Touches().size() == 1; }

Vec3 InputWrapper::GetCursorPosition() const {
  return Input::Touches().empty() ? Vec3(0) : Vec3(Input::Touches().front().position, 0);
}

Rect InputWrapper::GetSpaceRect(Ref<Canvas> canvas, Ref<SceneObject> rect, Ref<Camera> camera) const {
  Vec3 position = rect->Position();
  if (canvas->WorldCamera()) position = camera->WorldToScreen(position);
  const Vec2 scale = rect->WorldScale();
  const Rect local = rect->LocalRect();
  // At (100, 50) with scale 2, a local rectangle from (-10, -5) to (10, 5) covers (80, 40) to
  // (120, 60).
  return Rect::Between(Vec2(position) + local.Min() * scale, Vec2(position) + local.Max() * scale);
}

bool InputWrapper::RectContainsScreenPoint(Vec2 point, Ref<Canvas> canvas, Ref<SceneObject> rect,
                                           Ref<Camera> camera) const {
  if (canvas->WorldCamera()) return ContainsScreenPoint(rect, point, camera);
  return GetSpaceRect(canvas, rect, camera).Contains(point);
}

}  // namespace Pelagon
