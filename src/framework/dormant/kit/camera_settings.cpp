/*
 * Keeps the settings of two kinds of follow camera and places a camera by them, and maps world
 * points into UI rectangles. The slider setters only store interpolated values, and the getters
 * turn these back into slider values. A camera moves when SetCamera is called, so that call has to
 * follow a change of distance or offset.
 */
#include "framework/dormant/kit/camera_settings.h"

#include "engine/dormant/orientation.h"
#include "engine/widgets/canvas.h"

namespace Pelagon::ArcadeFramework {
namespace {

// Undoes Lerp: a distance of 40 between 5 and 90 gives 35 / 85, about 0.41. Equal bounds give 0
// instead of a division by zero. Nothing is clamped, so a distance of 100 set in units gives about
// 1.12.
float SliderValue(float min, float max, float value) { return max == min ? 0 : (value - min) / (max - min); }

}  // namespace

void NormalCameraSetting::Fields(FieldVisitor& field) {
  field("distance", _distance);
  field("offset", _offset);
  field("eulerAngle", _eulerAngle);
  field("normalMinDistance", _normalMinDistance);
  field("normalMaxDistance", _normalMaxDistance);
  field("normalMinAngle", _normalMinAngle);
  field("normalMaxAngle", _normalMaxAngle);
  field("angleX", _angleX);
}

void NormalCameraSetting::SetCamera(Ref<Camera> camera, Ref<SceneObject> target) const {
  // Steps back along the camera's own view, so its rotation must be set beforehand; this method
  // doesn't turn it. Looking along (0,0,1) at a target in the origin from 40 away, it stands at
  // (0,0,-40) before the offset is added.
  camera->Object()->SetPosition(target->Position() - ForwardOf(*camera->Object()) * _distance + _offset);
}

void NormalCameraSetting::SetAngleX(Ref<Camera> camera, float angle) {
  // The other two angles come from the stored setting, not from the camera's present rotation.
  SetEulerAngle(camera, {angle, _eulerAngle.y, _eulerAngle.z});
}

void NormalCameraSetting::SetEulerAngle(Ref<Camera> camera, Vec3 eulerAngle) {
  _eulerAngle = eulerAngle;
  // The angle is held twice, and each setter that changes it must write both: GetAngleXValue reads
  // _angleX, while the rotation is built from _eulerAngle.
  _angleX = eulerAngle.x;
  camera->Object()->SetRotation(FromEuler(eulerAngle));
}

void NormalCameraSetting::SetDistance(float sliderValue) {
  _distance = Lerp(_normalMinDistance, _normalMaxDistance, sliderValue);
}

float NormalCameraSetting::GetDistanceValue() const {
  return SliderValue(_normalMinDistance, _normalMaxDistance, _distance);
}

void NormalCameraSetting::SetAngleX(float sliderValue) {
  // Takes a slider value, unlike the overload with a camera, which takes the angle itself. This
  // one turns no camera; the new angle shows once SetEulerAngle or that overload is called.
  _angleX = _eulerAngle.x = Lerp(_normalMinAngle, _normalMaxAngle, sliderValue);
}

float NormalCameraSetting::GetAngleXValue() const {
  return SliderValue(_normalMinAngle, _normalMaxAngle, _angleX);
}

void FPSThirdCameraSetting::Fields(FieldVisitor& field) {
  field("fpsThirdZOffsetMin", _fpsThirdZOffsetMin);
  field("fpsThirdZOffsetMax", _fpsThirdZOffsetMax);
  field("fpsThirdYOffsetMin", _fpsThirdYOffsetMin);
  field("fpsThirdYOffsetMax", _fpsThirdYOffsetMax);
  field("fpsThirdCenterYOffsetMin", _fpsThirdCenterYOffsetMin);
  field("fpsThirdCenterYOffsetMax", _fpsThirdCenterYOffsetMax);
  field("offsetZ", _offsetZ);
  field("offsetY", _offsetY);
  field("centerOffsetY", _centerOffsetY);
}

void FPSThirdCameraSetting::SetCamera(Ref<Camera> camera, Ref<SceneObject> target) const {
  const Vec3 focus = target->Position() + kWorldUp * _offsetY;
  // The camera stands behind the raised point along the target's forward direction, so it swings
  // round as the target turns. It must be moved before it is turned, since the direction to the
  // point depends on where it stands.
  camera->Object()->SetPosition(focus - ForwardOf(*target) * _offsetZ);
  FacePoint(*camera->Object(), focus);
}

void FPSThirdCameraSetting::SetFPSOffsetZ(float sliderValue) {
  _offsetZ = Lerp(_fpsThirdZOffsetMin, _fpsThirdZOffsetMax, sliderValue);
}

float FPSThirdCameraSetting::GetFPSOffsetZValue() const {
  return SliderValue(_fpsThirdZOffsetMin, _fpsThirdZOffsetMax, _offsetZ);
}

void FPSThirdCameraSetting::SetFPSOffsetY(float sliderValue) {
  _offsetY = Lerp(_fpsThirdYOffsetMin, _fpsThirdYOffsetMax, sliderValue);
}

float FPSThirdCameraSetting::GetFPSOffsetYValue() const {
  return SliderValue(_fpsThirdYOffsetMin, _fpsThirdYOffsetMax, _offsetY);
}

void FPSThirdCameraSetting::SetFPSCenterY(float sliderValue) {
  _centerOffsetY = Lerp(_fpsThirdCenterYOffsetMin, _fpsThirdCenterYOffsetMax, sliderValue);
}

float FPSThirdCameraSetting::GetFPSCenterYValue() const {
  return SliderValue(_fpsThirdCenterYOffsetMin, _fpsThirdCenterYOffsetMax, _centerOffsetY);
}

Vec2 VectorTranslateTool::WorldToAnchorPosition(Ref<Camera> worldCamera, Ref<Camera> uiCamera, Vec3 worldPos,
                                                Ref<SceneObject> parentRect) {
  constexpr float kEdgeOn = 1e-6f;
  const Vec2 screen = worldCamera->WorldToScreen(worldPos);
  // Without a UI camera the line of sight runs straight along z.
  const Vec3 sight = uiCamera ? uiCamera->RayThrough(screen).direction : Vec3(0, 0, 1);
  // A line of sight within the rectangle's plane has no single point where it meets it. The zero
  // returned is also a valid position, so the caller can't tell the two apart.
  if (std::abs(glm::dot(sight, ForwardOf(*parentRect))) < kEdgeOn) return Vec2(0);
  return ScreenToLocal(parentRect, screen, uiCamera);
}

}  // namespace Pelagon::ArcadeFramework
