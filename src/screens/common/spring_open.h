#pragma once

#include "ui/animations/in_place_animations.h"
#include "ui/panels/ui_panel.h"

namespace Pelagon {

// The way that prompts open.
inline void AddSpringOpen(UIPanel& panel, Ref<SceneObject> rect) {
  constexpr float kSeconds = 0.375f;
  panel.OpenAnimation.Add<ScaleInOutAnimation>(rect, 0.0f, 1.0f, Ease::OutElastic, kSeconds);
}

}  // namespace Pelagon
