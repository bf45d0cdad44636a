#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "framework/update_event.h"

namespace Pelagon {

class TextLabel;

// The body of a fish of one level: its skeleton, its collider and its level label.
class CharacterResourceModel : public Component {
 public:
  using ContactHandler = Callback<void(Ref<CapsuleCollider>)>;

  void Fields(FieldVisitor& field) override;

  // The handler gets every collider that this one overlaps, on every physics step.
  void Init(int layer, ContactHandler triggerEnterCallback = nullptr);
  void UpdateLevel(int lv);
  // Faces left below 0 and right above.
  void UpdateDir(float scaleX);
  void UpdateTextColor(bool white);
  // Blinks; the update action gets the alpha.
  void PlayFadeAnim(float animTime, Callback<void(float)> updateAction, Action endAction);
  // A running blink ends without its end action.
  void DestroyModel();

  Ref<SceneObject> BloodSliderPos() const { return _bloodSliderPos; }
  // The corners of the picture, from the model's origin.
  Vec3 MinOffset() const { return _minOffset; }
  Vec3 MaxOffset() const { return _maxOffset; }

 protected:
  void OnCreate() override;

 private:
  float StepFade();
  void SetAlpha(float alpha);

  Ref<TextLabel> _redLevelText;
  Ref<TextLabel> _whiteLevelText;
  Ref<SceneObject> _bloodSliderPos;
  Ref<CapsuleCollider> _collider;
  Ref<SkeletonPlayer> _skeleton;
  Vec3 _minOffset{0};
  Vec3 _maxOffset{0};
  bool _isWhite = true;
  UpdateHandle _fadeAnimUpdater;
  float _fadeTime = 0;
  float _fadeSpeed = 3;
  float _operateValue = -1;
};

}  // namespace Pelagon
