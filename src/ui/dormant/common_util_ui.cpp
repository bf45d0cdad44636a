/*
 * Helpers that give panels components by type name, the shared canvas and cameras, and a blurred
 * or tinted backing. A backing is a child of its panel, looked up by name, so showing it twice
 * reuses the first one. The blurred picture comes from the ImageEffectUIBlur on the effect camera:
 * ShowUIBlur asks for it, and DestroyUIBlur ends it so that the main camera draws again. The
 * getters pass straight through to GUIHelper.
 */
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "framework/dormant/core/constants.h"
#include "framework/dormant/helpers/common_util.h"
#include "ui/decoration/particle_order_auto_sorter.h"
#include "ui/dormant/keyed/gui_helper.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"
#include "ui/dormant/keyed/ui_sorter_mgr.h"
#include "ui/dormant/relay/touch_helper.h"
#include "ui/dormant/relay/widget_msg_handler.h"

namespace Pelagon::CommonUtil {
namespace {

namespace GUIHelper = MirtFramework::GUIHelper;

// The panel's child of that name, made from the template when there is none.
Ref<SceneObject> Backing(Ref<SceneObject> panel, const std::string& name, std::string_view source) {
  if (const Ref<SceneObject> found = panel->Find(name)) return found;
  const Ref<SceneObject> backing = Instantiate(source, panel);
  backing->SetName(name);
  backing->SetLayer(panel->Layer());
  // First among the siblings, so that the panel's own content comes after it.
  backing->SetAsFirstSibling();
  return backing;
}

Ref<ImageEffectUIBlur> BlurEffect() { return GetEffectCameraObj()->GetComponent<ImageEffectUIBlur>(); }

}  // namespace

// A repeated call gives back the component that is already there. "Rect" stands for no component:
// the result is then the object itself. A name not listed here logs a warning and gives null.
Ref<Tracked> AddCustomComponent(Ref<SceneObject> object, std::string_view typeName) {
  if (typeName == "Raycaster") return object->GetOrAddComponent<Raycaster>();
  if (typeName == "ParticleOrderAutoSorter") return object->GetOrAddComponent<ParticleOrderAutoSorter>();
  if (typeName == "Button") return object->GetOrAddComponent<Button>();
  if (typeName == "WidgetMsgHandler") return object->GetOrAddComponent<WidgetMsgHandler>();
  if (typeName == "Image") return object->GetOrAddComponent<Image>();
  if (typeName == "RawImage") return object->GetOrAddComponent<RawImage>();
  if (typeName == "Canvas") return object->GetOrAddComponent<Canvas>();
  if (typeName == "SorterTag") return object->GetOrAddComponent<MirtFramework::SorterTag>();
  if (typeName == "Rect") {
    object->SetLayout(object->Layout());
    return object;
  }
  Log::Warning(fmt::format("期望添加的类型{0}未做处理!", typeName));
  return nullptr;
}

// Null also when CanTakeComponent turns the object down; AddCustomComponent isn't reached then, so
// its warning isn't logged.
Ref<Tracked> AddSingleComponent(Ref<SceneObject> object, std::string_view typeName) {
  return CommonHelper::CanTakeComponent(object) ? AddCustomComponent(object, typeName) : nullptr;
}

Ref<SceneObject> GetUIRootObj() { return GUIHelper::GetUIRootObj(); }
Ref<SceneObject> GetUICameraObj() { return GUIHelper::GetUICameraObj(); }
Ref<Canvas> GetUIRoot() { return GUIHelper::GetUIRoot(); }
Ref<Camera> GetUICamera() { return GUIHelper::GetUICamera(); }
Ref<Camera> GetMainCamera() { return GUIHelper::GetMainCamera(); }
Ref<SceneObject> GetMainGameObj() { return GUIHelper::GetMainGameObj(); }
Ref<SceneObject> GetEffectCameraObj() { return GUIHelper::GetEffectCameraObj(); }
Ref<Camera> GetEffectCamera() { return GUIHelper::GetEffectCamera(); }

void ShowUIBlur(Ref<SceneObject> panel, std::string_view panelName) {
  const Ref<SceneObject> backing = Backing(panel, fmt::format("blur_{0}", panelName), "Prefabs/KeyedUI/Blur");
  // Hidden meanwhile, so that it is not in its own picture.
  backing->SetActive(false);
  const Ref<RawImage> image = backing->GetComponent<RawImage>();
  // On null the image keeps the texture it has, so a reused backing goes on showing its earlier
  // picture.
  if (Asset<Texture> picture = BlurEffect()->FinalTexture()) image->SetTexture(std::move(picture));
  image->SetAlpha(image->GetTexture() ? 1 : 0);  // without a picture it would be plain white
  backing->SetActive(true);
}

void ShowUIMask(Ref<SceneObject> panel, std::string_view panelName) {
  const Ref<SceneObject> mask = Backing(panel, fmt::format("mask_{0}", panelName), "Prefabs/KeyedUI/Mask");
  // A mask without an Image is still activated, just not tinted.
  if (const Ref<Image> image = mask->GetComponent<Image>()) image->SetTint(Constants::ColorUIMask);
  mask->SetActive(true);
}

// Null is the value that ends a blur. BlurEffect goes through GetEffectCamera, so this call makes
// that camera if there is none yet.
void DestroyUIBlur() { BlurEffect()->SetFinalTexture(nullptr); }

// Drags on the mask move the main camera; the end of a drag hands its controller a zero movement.
void HandleMainCameraEvent(Ref<SceneObject> fullMask) {
  TouchHelper::AddDragListener(fullMask, {fullMask, GUIHelper::MainCameraOnDrag});
  TouchHelper::AddEndDragListener(fullMask, {fullMask, GUIHelper::MainCameraOnEndDrag});
}

}  // namespace Pelagon::CommonUtil
