/*
 * Dresses a pooled fish body for its current user: layer, contact handler, level label, facing and
 * blinking. OnCreate finds the parts and measures the picture, Init clears what an earlier user
 * left, and DestroyModel detaches everything before the body goes back. The two labels hold the
 * same text, and _isWhite decides which of them is visible.
 */
#include "gameplay/models/character_resource_model.h"

#include "engine/core/frame.h"
#include "engine/render/text_label.h"
#include "framework/pools/resource_manager.h"
#include "framework/update_manager.h"

namespace Pelagon {

void CharacterResourceModel::Fields(FieldVisitor& field) {
  field("redLevelText", _redLevelText);
  field("whiteLevelText", _whiteLevelText);
}

void CharacterResourceModel::OnCreate() {
  _bloodSliderPos = Object()->Find("bloodPos");
  _collider = Object()->GetComponent<CapsuleCollider>();
  _skeleton = Object()->GetComponentInChildren<SkeletonPlayer>();

  // By local placement: the pool makes its copies far from the origin, where floats are coarse.
  const SceneObject& picture = *_skeleton->Object();
  const Rect bounds = _skeleton->Bounds();
  // With the picture at (0, 1), a scale of 0.5 and a lower corner of (-4, -2), the offset is (-2,
  // 0).
  _minOffset = picture.LocalPosition() + picture.LocalScale() * Vec3(bounds.Min(), 0);
  _maxOffset = picture.LocalPosition() + picture.LocalScale() * Vec3(bounds.Max(), 0);
}

void CharacterResourceModel::Init(int layer, ContactHandler triggerEnterCallback) {
  Object()->SetLayer(layer);
  _collider->onContact.Clear();
  if (triggerEnterCallback) _collider->onContact.Add(std::move(triggerEnterCallback));
  // A blink cut short by DestroyModel can leave the body half faded.
  SetAlpha(1);
}

void CharacterResourceModel::UpdateLevel(int lv) {
  const std::string text = "Lv " + std::to_string(lv);
  _redLevelText->SetText(text);
  _whiteLevelText->SetText(text);
  // Bigger fish swim in front, and effects are ordered around the level.
  _skeleton->SetSortingOrder(lv);
}

void CharacterResourceModel::UpdateDir(float scaleX) {
  // Without sideways movement the fish keeps its last facing.
  if (scaleX == 0) return;
  const Vec3 scale(scaleX < 0 ? -1 : 1, 1, 1);
  Object()->SetLocalScale(scale);
  // Mirrored twice, the labels stay readable.
  _redLevelText->Object()->SetLocalScale(scale);
  _whiteLevelText->Object()->SetLocalScale(scale);
}

void CharacterResourceModel::UpdateTextColor(bool white) {
  _isWhite = white;
  _whiteLevelText->SetAlpha(white ? 1 : 0);
  _redLevelText->SetAlpha(white ? 0 : 1);
}

void CharacterResourceModel::PlayFadeAnim(float animTime, Callback<void(float)> updateAction,
                                          Action endAction) {
  // A new blink replaces a running one; two at once would both step the alpha.
  _fadeAnimUpdater.Destroy();
  _fadeTime = 0;
  _operateValue = -1;
  _fadeAnimUpdater = Extension::AddUpdateListener(
      this, UpdaterType::Update, [this, animTime] { return _fadeTime >= animTime; },
      [this, updateAction] { updateAction(StepFade()); },
      [this, endAction] {
        // The time can run out in mid-fade, so full alpha is restored before the end action runs.
        SetAlpha(1);
        endAction();
      });
}

float CharacterResourceModel::StepFade() {
  _fadeTime += Time::Delta();
  // At speed 3 a fade takes a third of a second. Steps of 0.1 s go 1, 0.7, 0.4, 0.1, 0, and then
  // the sign turns. The clamp makes the exact comparisons with 0 and 1 below work.
  const float alpha = Clamp01(_skeleton->Alpha() + Time::Delta() * _fadeSpeed * _operateValue);
  if (alpha == 0) _operateValue = 1;
  if (alpha == 1) _operateValue = -1;
  SetAlpha(alpha);
  return alpha;
}

// Only the label in use follows; the other stays at the 0 that UpdateTextColor gave it.
void CharacterResourceModel::SetAlpha(float alpha) {
  _skeleton->SetAlpha(alpha);
  (_isWhite ? _whiteLevelText : _redLevelText)->SetAlpha(alpha);
}

void CharacterResourceModel::DestroyModel() {
  _collider->onContact.Clear();
  _fadeAnimUpdater.Destroy();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
