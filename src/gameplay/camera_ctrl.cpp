/*
 * Keeps the camera's depth and the rectangle of the sea it shows. Init places the camera by the
 * player's level, so the player must exist, and then measures the rectangle; StartMoveAnim later
 * lowers the target depth and an updater moves the camera there before measuring again. The
 * position queries all read that rectangle.
 */
#include "gameplay/camera_ctrl.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "framework/update_manager.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {

void CameraCtrl::Init() {
  _mainCamera = Camera::Main();
  _cameraTrans = _mainCamera->Object();
  InitPos();
  UpdatePosRange(0);
}

void CameraCtrl::Dispose() { _moveUpdater.Destroy(); }

void CameraCtrl::InitPos() {
  const int lv = PlayerCtrl::Instance().Player()->Info().lv;
  _targetPos = _cameraTrans->Position();
  _targetPos.z = static_cast<float>(ConstantMgr::Config().cameraDefaultZ) -
                 CharacterLevelMgr::Instance().GetTotalCameraOffsetZ(lv);
  _cameraTrans->SetPosition(_targetPos);
}

void CameraCtrl::UpdatePosRange(float planePosZ) {
  _maxPosRange = _mainCamera->HalfExtentAt(planePosZ - _cameraTrans->Position().z);
  // Mirrored about 0, so the rectangle is centred on the world's origin.
  _minPosRange = -_maxPosRange;
}

void CameraCtrl::StartMoveAnim(float distance) {
  if (distance <= 0) return;
  // Calls during a move add to the target, and the updater already running carries on to it.
  _targetPos.z -= distance;
  if (_moveUpdater) return;
  _moveUpdater = Extension::AddUpdateListener(
      this, UpdaterType::Update, [this] { return _targetPos.z >= _cameraTrans->LocalPosition().z; },
      &CameraCtrl::MoveBack, [this] { UpdatePosRange(0); });
}

void CameraCtrl::MoveBack() {
  Vec3 position = _cameraTrans->LocalPosition();
  // The max stops the step at the target: from -11.95 a step of 0.08 towards -12 ends at -12.
  position.z = std::max(_targetPos.z, position.z - _moveSpeed * Time::Delta());
  _cameraTrans->SetLocalPosition(position);
}

Vec3 CameraCtrl::ClampPosition(Vec3 pos) const {
  return {glm::clamp(Vec2(pos), _minPosRange, _maxPosRange), pos.z};
}

float CameraCtrl::GetRandomPosY(Vec2 offsetY) const {
  // With a half height of 5 and offsets of -1 and 2, the range runs from -4 to 3.
  return Random::Range(_minPosRange.y - offsetY.x, _maxPosRange.y - offsetY.y);
}

float CameraCtrl::GetPosX(Direction dir, float offset) const {
  const float beyond = ConstantMgr::Config().aiCreateDis + offset;
  if (dir == Direction::Right) return _maxPosRange.x + beyond;
  return dir == Direction::Left ? _minPosRange.x - beyond : 0;
}

bool CameraCtrl::InScreen(Vec3 pos) const {
  // The edge itself is out, so a point that ClampPosition has moved onto it does not count as in
  // view.
  return pos.x > _minPosRange.x && pos.x < _maxPosRange.x && pos.y > _minPosRange.y && pos.y < _maxPosRange.y;
}

}  // namespace Pelagon
