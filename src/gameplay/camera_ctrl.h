#pragma once

#include "engine/render/camera.h"
#include "framework/singleton.h"
#include "framework/update_event.h"
#include "gameplay/direction.h"

namespace Pelagon {

// Pulls the playfield camera back as the fish grows, and knows the rectangle of the sea that it shows.
class CameraCtrl : public Singleton<CameraCtrl> {
 public:
  void Init() override;
  void Dispose();

  void UpdatePosRange(float planePosZ);
  // The rectangle keeps its size until the camera arrives.
  void StartMoveAnim(float distance);

  Rect PosRange() const { return Rect::Between(_minPosRange, _maxPosRange); }
  Vec3 ClampPosition(Vec3 pos) const;
  // A height at which something that reaches from offsetY.x to offsetY.y around it is all in view.
  float GetRandomPosY(Vec2 offsetY) const;
  // Out of view on that side, and `offset` further.
  float GetPosX(Direction dir, float offset) const;
  bool InScreen(Vec3 pos) const;

 private:
  void InitPos();
  void MoveBack();

  Ref<Camera> _mainCamera;
  Ref<SceneObject> _cameraTrans;
  Vec2 _minPosRange{0};
  Vec2 _maxPosRange{0};
  Vec3 _targetPos{0};
  UpdateHandle _moveUpdater;
  float _moveSpeed = 5;
};

}  // namespace Pelagon
