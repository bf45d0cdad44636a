#pragma once

#include "engine/render/camera.h"

namespace Pelagon::ArcadeFramework {

// A camera that keeps its angle and its distance from a target. A slider's value runs from 0 to 1.
class NormalCameraSetting {
 public:
  void Fields(FieldVisitor& field);

  void SetCamera(Ref<Camera> camera, Ref<SceneObject> target) const;
  void SetAngleX(Ref<Camera> camera, float angle);
  void SetEulerAngle(Ref<Camera> camera, Vec3 eulerAngle);

  void SetDistance(float sliderValue);
  float GetDistanceValue() const;
  void SetAngleX(float sliderValue);
  float GetAngleXValue() const;

  float Distance() const { return _distance; }
  void SetDistanceInUnits(float distance) { _distance = distance; }
  float AngleX() const { return _angleX; }
  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset) { _offset = offset; }
  Vec3 EulerAngles() const { return _eulerAngle; }

 private:
  float _distance = 40;
  Vec3 _offset{0};
  Vec3 _eulerAngle{0};
  float _normalMinDistance = 5;
  float _normalMaxDistance = 90;
  float _normalMinAngle = 0;
  float _normalMaxAngle = 90;
  float _angleX = 0;
};

// A camera behind the target's back.
class FPSThirdCameraSetting {
 public:
  void Fields(FieldVisitor& field);

  void SetCamera(Ref<Camera> camera, Ref<SceneObject> target) const;

  void SetFPSOffsetZ(float sliderValue);
  float GetFPSOffsetZValue() const;
  void SetFPSOffsetY(float sliderValue);
  float GetFPSOffsetYValue() const;
  void SetFPSCenterY(float sliderValue);
  float GetFPSCenterYValue() const;

  float OffsetZ() const { return _offsetZ; }
  float OffsetY() const { return _offsetY; }
  float CenterOffsetY() const { return _centerOffsetY; }

 private:
  float _fpsThirdZOffsetMin = 0.5f;
  float _fpsThirdZOffsetMax = 8;
  float _fpsThirdYOffsetMin = 0.5f;
  float _fpsThirdYOffsetMax = 3;
  float _fpsThirdCenterYOffsetMin = 0;
  float _fpsThirdCenterYOffsetMax = 2;
  float _offsetZ = 5;
  float _offsetY = 1;
  float _centerOffsetY = 1;  // only kept: the camera looks level
};

namespace VectorTranslateTool {

// Where a point of the world shows in a UI rectangle's space; zero when the rectangle is seen edge on.
Vec2 WorldToAnchorPosition(Ref<Camera> worldCamera, Ref<Camera> uiCamera, Vec3 worldPos,
                           Ref<SceneObject> parentRect);

}  // namespace VectorTranslateTool
}  // namespace Pelagon::ArcadeFramework
