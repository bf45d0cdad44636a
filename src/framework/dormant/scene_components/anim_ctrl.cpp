/*
 * Animates a character through a clip player or a state graph behind one interface. The clip
 * controller uses a player that the entity already has, while the graph controller adds one if
 * needed and loads its graph by the entity's name.
 */
#include "framework/dormant/scene_components/anim_ctrl.h"

#include "framework/assets/asset_loader.h"
#include "framework/dormant/core/constants.h"

namespace Pelagon {

CharAnimCtrl::CharAnimCtrl(Ref<SceneObject> entity) {
  if (entity) _animation = entity->GetComponent<ClipPlayer>();
}

void CharAnimCtrl::PlayAnimation(const std::string& animName, Finished) {
  if (_animation) _animation->Play(animName);
}

void CharAnimCtrl::StopPlay() {
  if (_animation) _animation->Stop();
}

void CharAnimCtrl::Release() {
  // Stopping comes first, because StopPlay does nothing once the reference is cleared.
  StopPlay();
  _animation = nullptr;
}

CharAnimatorCtrl::CharAnimatorCtrl(Ref<SceneObject> entity)
    : _animator(entity->GetOrAddComponent<StatePlayer>()) {
  _animator->SetGraph(
      AssetLoader::Load<StateGraph>(Constants::ModelAnimatorPath + entity->Name() + ".controller"));
}

void CharAnimatorCtrl::PlayAnimation(int animState, Finished) {
  if (_animator) _animator->SetNumber(AnimCurveNames::IAnimName, animState);
}

void CharAnimatorCtrl::StopPlay() {
  // Asks the graph to go idle through a flag; the player itself is not stopped.
  if (_animator) _animator->SetFlag(AnimCurveNames::Idle, true);
}

void CharAnimatorCtrl::Release() {
  StopPlay();
  _animator = nullptr;
}

}  // namespace Pelagon
