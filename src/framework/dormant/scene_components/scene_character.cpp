/*
 * Moves a 3D figure by the keyboard and ties a scene object to its animation. SceneCharacter picks
 * the animation controller and, for the main player, shares it with a SimpleMoveController and
 * makes the object the camera's target. From then on Update reads the axes each frame, plays Idle
 * or Run, walks and turns.
 */
#include "framework/dormant/scene_components/scene_character.h"

#include "engine/core/frame.h"
#include "engine/dormant/input_axis.h"
#include "engine/dormant/orientation.h"
#include "framework/dormant/scene_components/main_camera_ctrl.h"
#include "ui/dormant/keyed/gui_helper.h"

namespace Pelagon {
namespace {

constexpr float kTurnRate = 100;

}  // namespace

void SimpleMoveController::Start() {
  mainCamTransform = MirtFramework::GUIHelper::GetMainCamera()->Object();
  charCtrl = Object()->GetComponent<Walker>();
}

void SimpleMoveController::Update() {
  // Unset until Init has run.
  if (!animCtrl) return;
  h = InputAxis("Horizontal");
  v = InputAxis("Vertical");
  if (h == 0 && v == 0) {
    animCtrl->PlayAnimation(AnimCurveEnum::Idle);
    return;
  }
  animCtrl->PlayAnimation(AnimCurveEnum::Run);
  // Takes just the camera's yaw, so its downward tilt does not push the walk into the ground.
  moveVec = FromEuler({0, ToEuler(mainCamTransform->Rotation()).y, 0}) * Vec3(h, 0, v);
  charCtrl->Move(moveVec * (speed * Time::Delta()));
  const Quat from = Object()->Rotation();
  // The return above leaves a nonzero moveVec here, so there is a direction to face.
  const Quat to = *Facing(moveVec);
  // A quaternion and its negative are the same rotation; the sign nearer to `from` makes the blend
  // take the short way round.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  // The blend shortens the quaternion, hence the normalize. At a rate of 100, a frame of 10 ms or
  // more completes the turn at once.
  Object()->SetRotation(glm::normalize(glm::lerp(from, nearer, Clamp01(Time::Delta() * kTurnRate))));
}

Vec3 ISceneCharacter::Direction() const { return ForwardOf(*transform()); }
void ISceneCharacter::SetDirection(Vec3 forward) { Face(*transform(), forward); }

SceneCharacter::SceneCharacter(std::string path, Ref<SceneObject> entity, AnimCtrlEnum kind, bool mainPlayer)
    : _prefabPath(std::move(path)), _entity(entity), animCtrlEnum(kind), isMainPlayer(mainPlayer) {
  if (animCtrlEnum == AnimCtrlEnum::CharAnimation) {
    animCtrl = std::make_shared<CharAnimCtrl>(entity);
  } else {
    animCtrl = std::make_shared<CharAnimatorCtrl>(entity);
  }
  if (!isMainPlayer) return;
  moveController = entity->GetOrAddComponent<SimpleMoveController>();
  moveController->Init(animCtrl);
  MirtFramework::GUIHelper::GetMainCamCtrl()->target = entity;
}

void SceneCharacter::Release() {
  // The object may already be gone; the animation controller is released either way.
  if (IsValid()) {
    SetPosition(Vec3(0));
    SetRotation(Vec3(0));
  }
  animCtrl->Release();
  _entity = nullptr;
}

void SceneCharacter::PlayAnimation(const std::string& animName, Finished callback) {
  animCtrl->PlayAnimation(animName, std::move(callback));
}

void SceneCharacter::PlayAnimation(int animState, Finished callback) {
  animCtrl->PlayAnimation(animState, std::move(callback));
}

}  // namespace Pelagon
