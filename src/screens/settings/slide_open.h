#pragma once

#include "ui/animations/move_animations.h"
#include "ui/panels/ui_panel.h"

namespace Pelagon {

// Slides the panel's backing up from below when it opens, and back down when it closes.
inline void AddSlideOpenAndClose(UIPanel& panel, Ref<SceneObject> rect) {
  constexpr float kSeconds = 0.375f;
  panel.OpenAnimation.Add<MoveUpFromDownAnimation>(rect, Ease::OutBack, kSeconds);
  panel.CloseAnimation.Add<MoveDownAnimaiton>(rect, 1.0f, Ease::Linear, kSeconds);
}

}  // namespace Pelagon
