#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Orbits a target. Zooming out also raises the camera, so distance and elevation are one value.
class MainCameraCtrl : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  // A drag's delta, and zero at its end: the orbit keeps turning until then.
  void HandleCameraEvent(Vec2 deltaPos);
  void SwipeScreen(Vec2 deltaPos) { mousePosOffset = deltaPos; }

  Ref<SceneObject> target;
  float horizontalAngle = 270;
  float initialHeight = 2;
  float initialAngle = 40;  // the current elevation
  float maxAngle = 50;
  float minAngle = 35;
  float initialDistance = 0;  // the current distance
  float maxDistance = 20;
  float minDistance = 5;
  float zoomSpeed = 50;
  float swipeSpeed = 50;
  float tempAngle = 0;  // the elevation aimed at
  Vec2 mousePosOffset{0};
  float xVelocity = 0;

 protected:
  void Start() override;

 private:
  void LateUpdate() override;
  float Calculate() const;
  void FollowElevation();
  void Zoom(Vec2 deltaPos);
};

}  // namespace Pelagon
