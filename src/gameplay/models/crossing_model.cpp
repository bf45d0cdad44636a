/*
 * Moves its object along x, frame by frame, until it has passed a target beyond the far side, then
 * calls OnCrossed; the target is fixed at the start.
 */
#include "gameplay/models/crossing_model.h"

#include "engine/core/frame.h"
#include "framework/update_manager.h"
#include "gameplay/camera_ctrl.h"

namespace Pelagon {

void CrossingModel::StartCrossing(float margin) {
  StopCrossing();
  const float targetX = CameraCtrl::Instance().GetPosX(Opposite(_createDir), margin);
  // The sign also serves the end test, whose product drops below zero only past the target,
  // whichever way the object moves.
  _moveDir = {targetX < Object()->Position().x ? -1 : 1, 0, 0};
  _moveUpdater = Extension::AddUpdateListener(
      this, UpdaterType::Update,
      [this, targetX] { return (targetX - Object()->Position().x) * _moveDir.x < 0; },
      [this] { Object()->SetPosition(Object()->Position() + _moveDir * Time::Delta() * Speed()); },
      &CrossingModel::OnCrossed);
}

}  // namespace Pelagon
