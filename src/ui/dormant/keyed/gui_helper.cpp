/*
 * Makes the UI root, the main camera and the effect camera when they are first asked for, and
 * hands out parts of them. The references sit in one shared Made, and a getter makes its object
 * again if the reference is empty. The UI getters all go through GetUIRootObj and the main
 * camera's through GetMainCamera, so callers may ask in whatever order they like.
 */
#include "ui/dormant/keyed/gui_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "engine/dormant/animation/clip_player.h"
#include "engine/dormant/physics3d/solid.h"
#include "engine/scene/template.h"
#include "framework/dormant/scene_components/main_camera_ctrl.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"

namespace Pelagon::MirtFramework::GUIHelper {
namespace {

constexpr float kNear = 1;
constexpr float kFar = 1000;
constexpr float kTriggerLength = 10;

struct Made {
  Ref<SceneObject> uiRoot;
  Ref<Camera> mainCamera;
  Ref<Camera> effectCamera;
};

// An active object tagged UIRoot in the current scene is preferred to a new one. KeepAcrossScenes
// is called just for the one instantiated here.
Ref<SceneObject> FindOrMakeUIRoot() {
  for (const Ref<SceneObject>& object : Scene::Current().Root().Tree(Inactive::Skip)) {
    if (object->Tag() == "UIRoot") return object;
  }
  const Ref<SceneObject> root = Instantiate("Prefabs/KeyedUI/UIRoot");
  root->KeepAcrossScenes();
  return root;
}

Ref<Camera> MakeMainCamera() {
  const Ref<SceneObject> root = Scene::Create("Main Camera Root");
  // The parent is what is kept across scenes, and the camera below it goes along.
  root->KeepAcrossScenes();
  const Ref<SceneObject> object = Scene::Create("Main Camera", root);
  object->SetTag("MainCamera");

  const Ref<Camera> camera = object->AddComponent<Camera>();
  camera->SetBackground(Color::Black());
  camera->SetDepthRange(kNear, kFar);
  camera->SetLayerMask(DefaultSceneCullMask());

  const Ref<BoxSolid> box = object->AddComponent<BoxSolid>();
  box->trigger = true;
  box->size = {1, 1, kTriggerLength};
  // Centred at half its length, the box reaches from 0 to 10 along z, so it starts at the camera
  // instead of surrounding it.
  box->center = {0, 0, kTriggerLength / 2};
  object->AddComponent<ClipPlayer>();
  object->AddComponent<AudioListener>();
  object->AddComponent<MainCameraCtrl>();
  return camera;
}

Ref<Camera> MakeEffectCamera() {
  const Ref<SceneObject> object = Scene::Create("EffectCamera");
  object->KeepAcrossScenes();
  const Ref<Camera> camera = object->AddComponent<Camera>();
  // Off, so that it doesn't draw every frame; ImageEffectUIBlur captures from it on demand.
  camera->SetEnabled(false);
  camera->SetLayerMask(DefaultSceneCullMask());
  // An effect that has no shader by its first frame switches itself off.
  object->AddComponent<ImageEffectUIBlur>()->EffecShader();
  return camera;
}

}  // namespace

// Sets one bit for each layer: index 4, for example, adds 1 << 4, or 16. The "UI" layer isn't
// listed, so cameras with this mask leave it out.
std::uint32_t DefaultSceneCullMask() {
  std::uint32_t mask = 0;
  for (const char* layer :
       {"Default", "Water", "Terrain", "Building", "SmallBuilding", "Sky", "Grass", "Ground"}) {
    mask |= 1u << LayerIndex(layer);
  }
  return mask;
}

Ref<SceneObject> GetUIRootObj() {
  Ref<SceneObject>& root = Service<Made>().uiRoot;
  if (!root) root = FindOrMakeUIRoot();
  // The reference kept is the root's, but callers get its descendant "Canvas".
  return root->FindDescendant("Canvas");
}

Ref<Canvas> GetUIRoot() { return GetUIRootObj()->GetComponent<Canvas>(); }
Ref<SceneObject> GetUICameraObj() { return GetUIRootObj()->FindDescendant("UICamera"); }
Ref<Camera> GetUICamera() { return GetUICameraObj()->GetComponent<Camera>(); }

Ref<Camera> GetMainCamera() {
  Ref<Camera>& camera = Service<Made>().mainCamera;
  if (!camera) camera = MakeMainCamera();
  return camera;
}

Ref<SceneObject> GetMainGameObj() { return GetMainCamera()->Object(); }
Ref<MainCameraCtrl> GetMainCamCtrl() { return GetMainGameObj()->GetComponent<MainCameraCtrl>(); }
void MainCameraOnDrag(const std::string&, Vec2 delta, Vec2) { GetMainCamCtrl()->HandleCameraEvent(delta); }
void MainCameraOnEndDrag(const std::string&, Vec2, Vec2) { GetMainCamCtrl()->HandleCameraEvent(Vec2(0)); }

Ref<Camera> GetEffectCamera() {
  Made& made = Service<Made>();
  if (!made.effectCamera) made.effectCamera = MakeEffectCamera();
  // Aligned on each call, so that the next capture shows the view the main camera has now.
  if (made.mainCamera) {
    made.effectCamera->Object()->SetPosition(made.mainCamera->Object()->Position());
    made.effectCamera->Object()->SetRotation(made.mainCamera->Object()->Rotation());
  }
  return made.effectCamera;
}

Ref<SceneObject> GetEffectCameraObj() { return GetEffectCamera()->Object(); }

}  // namespace Pelagon::MirtFramework::GUIHelper
