#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/canvas.h"

namespace Pelagon {
class MainCameraCtrl;
}

// The canvas and the cameras of the keyed UI. Each is made on first use and outlives a change of scene.
namespace Pelagon::MirtFramework::GUIHelper {

std::uint32_t DefaultSceneCullMask();

Ref<Canvas> GetUIRoot();
Ref<SceneObject> GetUIRootObj();  // the canvas's
Ref<Camera> GetUICamera();
Ref<SceneObject> GetUICameraObj();

Ref<Camera> GetMainCamera();
Ref<SceneObject> GetMainGameObj();
Ref<MainCameraCtrl> GetMainCamCtrl();
void MainCameraOnDrag(const std::string& name, Vec2 delta, Vec2 pos);
void MainCameraOnEndDrag(const std::string& name, Vec2 delta, Vec2 pos);

// It draws only for the blur, and each call puts it where the main camera is.
Ref<Camera> GetEffectCamera();
Ref<SceneObject> GetEffectCameraObj();

}  // namespace Pelagon::MirtFramework::GUIHelper
