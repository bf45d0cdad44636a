/*
 * Keeps a UI element over a moving world object by converting that object's position to an
 * anchored position on each update. Init places the element and starts the listener, and
 * DestroyModel stops it before the pooled object goes back. The health bar adds a slider with a
 * tint, whose value the grid fill turns into a texture width.
 */
#include "gameplay/models/world_ui_model.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/slider.h"
#include "framework/pools/resource_manager.h"
#include "framework/update_manager.h"
#include "gameplay/custom_mathf_tool.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void WorldUIModel::Init(Ref<SceneObject> parentTrans, Ref<SceneObject> followTrans, UpdaterType type,
                        Vec3 offset) {
  _parentTrans = parentTrans;
  _followTrans = followTrans;
  _offset = offset;
  Place();
  // An element that is set up again must not keep the listener of its earlier use.
  _updater.Destroy();
  _updater = Extension::AddUpdateListener(
      this, type, [this] { return !_followTrans; }, &WorldUIModel::Place);
}

void WorldUIModel::Place() {
  Object()->SetAnchoredPosition(
      CustomMathfTool::WorldToAnchorPosition(Camera::Main(), UIController::Instance()->UICamera(),
                                             _followTrans->Position() + _offset, _parentTrans));
}

void WorldUIModel::DestroyModel() {
  _updater.Destroy();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

void UIBloodInfoModel::Fields(FieldVisitor& field) {
  field("bloodSlider", _bloodSlider);
  field("fillImage", _fillImage);
  field("green", _green);
  field("yellow", _yellow);
  field("red", _red);
}

void UIBloodInfoModel::OnCreate() { _canvasGroup = Object()->GetComponent<CanvasGroup>(); }

void UIBloodInfoModel::InitSlider(int maxBlood) {
  _bloodSlider->SetRange(0, static_cast<float>(maxBlood));
  _bloodSlider->SetValue(static_cast<float>(maxBlood));
  // An earlier blink may have left the bar partly transparent.
  SetAlpha(1);
}

void UIBloodInfoModel::UpdateSlider(int value) {
  _bloodSlider->SetValue(static_cast<float>(value));
  // 1 is red, 2 yellow and 3 green; other values keep the last tint.
  if (value >= 1 && value <= 3) _fillImage->SetTint(std::array{_red, _yellow, _green}[value - 1]);
}

void UIBloodInfoModel::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

void GridBloodImage::OnEnable() {
  RawImage::OnEnable();
  OnRectChanged();
}

void GridBloodImage::OnRectChanged() {
  if (!_bloodSlider) _bloodSlider = Object()->Parent()->Parent()->GetComponent<Slider>();
  // At health 3 the rect is three textures wide.
  SetTextureRect({0, 0, _bloodSlider->GetValue(), 1});
}

}  // namespace Pelagon
