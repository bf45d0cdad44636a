#pragma once

#include "engine/widgets/canvas.h"
#include "framework/singleton.h"

namespace Pelagon {

// Questions about the touches and about where UI rectangles lie, in screen pixels. The camera counts only
// for a canvas that is drawn by one.
class InputWrapper : public Singleton<InputWrapper> {
 public:
  bool IsTouchScreen() const;  // with exactly one finger
  Vec3 GetCursorPosition() const;
  // The rectangle's place is on the screen; its size is in world units, which only an overlay's are pixels.
  Rect GetSpaceRect(Ref<Canvas> canvas, Ref<SceneObject> rect, Ref<Camera> camera) const;
  bool RectContainsScreenPoint(Vec2 point, Ref<Canvas> canvas, Ref<SceneObject> rect,
                               Ref<Camera> camera) const;
};

}  // namespace Pelagon
