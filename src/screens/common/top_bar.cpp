/*
 * Moves a bar's top edge down, converting the inset from screen pixels to layout units.
 */
#include "screens/common/top_bar.h"

#include "engine/host/host.h"
#include "framework/asset_paths.h"

namespace Pelagon {

void KeepBelowUnsafeTop(Ref<SceneObject> topRect) {
  const float screenHeight = CurrentHost().ScreenSize().y;
  const float inset = screenHeight - CurrentHost().SafeArea().Max().y;
  // With 100 unsafe pixels out of 2400, the edge drops by 1/24 of FixScreen::height.
  topRect->SetOffsetMax({0, -inset * FixScreen::height / screenHeight});
}

}  // namespace Pelagon
