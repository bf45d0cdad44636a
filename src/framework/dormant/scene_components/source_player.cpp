/*
 * Walks a figure in a straight line to the point where a new touch meets a solid.
 * SourcePlayerTouch passes the hit to Move, which fixes target and direction once, and Step
 * advances the figure until it arrives.
 */
#include "framework/dormant/scene_components/source_player.h"

#include "engine/core/frame.h"
#include "engine/dormant/orientation.h"
#include "engine/dormant/physics3d/solid.h"
#include "engine/host/input.h"
#include "framework/update_manager.h"

namespace Pelagon {

void SourcePlayer::Start() {
  _moving = false;
  const auto never = [] { return false; };
  Extension::AddUpdateListener(this, UpdaterType::Update, never, &SourcePlayer::Step);
}

void SourcePlayer::Move(Vec3 pos) {
  if (_moving) return;
  _targetPos = pos;
  _moveDir = DirectionOf(pos - Object()->Position());
  // With no way to go, the target would never come to lie behind.
  _moving = _moveDir != Vec3(0);
}

void SourcePlayer::Step() {
  if (!_moving) return;
  const Vec3 position = Object()->Position();
  // A negative dot product means the target has been passed, and the figure is then put exactly on
  // it. At speed 8 and 0.02 s a step is 0.16, so a target 1 away is passed on the seventh step and
  // snapped to on the eighth.
  _moving = glm::dot(_targetPos - position, _moveDir) >= 0;
  Object()->SetPosition(_moving ? position + _moveDir * (_moveSpeed * Time::Delta()) : _targetPos);
}

void SourcePlayerTouch::Update() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
  if (const auto hit = Solids::CastRay(Camera::Main()->RayThrough(Input::PointerPosition()))) {
    _player->Move(hit->point);
  }
}

}  // namespace Pelagon
