#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Lowers the top edge of a stretched rectangle by the screen's unsafe top inset.
void KeepBelowUnsafeTop(Ref<SceneObject> topRect);

}  // namespace Pelagon
