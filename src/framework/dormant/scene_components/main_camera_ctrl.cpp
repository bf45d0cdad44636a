/*
 * Keeps a camera on an orbit round a target and turns drags and the mouse wheel into zoom and
 * rotation. HandleCameraEvent eases the elevation and stores the drag; FollowElevation derives the
 * distance from the elevation, so the two must change together. LateUpdate places the camera from
 * these values and then advances the horizontal angle, so a turn shows one frame later.
 */
#include "framework/dormant/scene_components/main_camera_ctrl.h"

#include "engine/core/frame.h"
#include "engine/dormant/input_axis.h"
#include "engine/dormant/orientation.h"

namespace Pelagon {
namespace {

constexpr float kNoDragSquared = 1e-10f;
constexpr float kZoomPerDrag = 0.01f;
constexpr float kZoomRate = 10;
constexpr float kOrbitSmoothTime = 0.1f;

// One step of a critically damped spring.
float Smoothed(float value, float goal, float& velocity, float smoothTime, float dt) {
  // The exponential solves the spring exactly for any dt, so a long frame cannot make it blow up.
  // A smoothTime of 0.1 gives a stiffness of 20.
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * dt);
  const float drift = (velocity + stiffness * (value - goal)) * dt;
  velocity = (velocity - stiffness * drift) * decay;
  return goal + (value - goal + drift) * decay;
}

}  // namespace

void MainCameraCtrl::Fields(FieldVisitor& field) {
  field("target", target);
  field("horizontalAngle", horizontalAngle);
  field("initialHeight", initialHeight);
  field("initialAngle", initialAngle);
  field("maxAngle", maxAngle);
  field("minAngle", minAngle);
  field("maxDistance", maxDistance);
  field("minDistance", minDistance);
  field("zoomSpeed", zoomSpeed);
  field("swipeSpeed", swipeSpeed);
}

void MainCameraCtrl::Start() {
  tempAngle = initialAngle;
  FollowElevation();
}

// The k of: elevation = minAngle + k * (distance - minDistance)^2.
float MainCameraCtrl::Calculate() const {
  // The two distances must differ. With the defaults k is 15 / 225, about 0.067.
  const float range = maxDistance - minDistance;
  return (maxAngle - minAngle) / (range * range);
}

void MainCameraCtrl::FollowElevation() {
  const float rise = initialAngle - minAngle;
  // Inverts the curve: 40 degrees is a rise of 5, so the distance is 5 + sqrt(75), about 13.7. The
  // guard keeps the root and the division defined.
  const float beyondMin = rise > 0 && Calculate() > 0 ? std::sqrt(rise / Calculate()) : 0;
  initialDistance = std::min(minDistance + beyondMin, maxDistance);
}

void MainCameraCtrl::HandleCameraEvent(Vec2 deltaPos) {
  Zoom(deltaPos);
  SwipeScreen(deltaPos);
}

void MainCameraCtrl::Zoom(Vec2 deltaPos) {
  float zoom = InputAxis("Mouse ScrollWheel");
  // The wheel wins over a drag in the same call.
  if (zoom == 0 && glm::dot(deltaPos, deltaPos) >= kNoDragSquared) {
    zoom = deltaPos.y * Time::Delta() * zoomSpeed * kZoomPerDrag;
  }
  // A zoom of 0.1 at 40 degrees aims at 40 - 2 * 0.1 * 15 = 37. Without new input the old aim
  // stays, and later calls go on easing towards it.
  if (zoom != 0) tempAngle = glm::clamp(initialAngle - 2 * zoom * (maxAngle - minAngle), minAngle, maxAngle);
  if (tempAngle == initialAngle) return;
  initialAngle = Lerp(initialAngle, tempAngle, Clamp01(Time::Delta() * kZoomRate));
  FollowElevation();
}

void MainCameraCtrl::LateUpdate() {
  if (!target) return;
  const float a = glm::radians(initialAngle);
  const float h = glm::radians(horizontalAngle);
  const Vec3 away(std::cos(a) * std::cos(h), std::sin(a), std::cos(a) * std::sin(h));
  Object()->SetPosition(target->Position() + away * initialDistance);
  FacePoint(*Object(), target->Position() + kWorldUp * initialHeight);

  // The goal is relative to the current angle, so a stored drag keeps turning the orbit. Once the
  // drag is zero the goal is the angle itself and xVelocity dies away.
  const float goal = horizontalAngle - mousePosOffset.x * Time::Delta() * swipeSpeed;
  horizontalAngle = Smoothed(horizontalAngle, goal, xVelocity, kOrbitSmoothTime, Time::Delta());
}

}  // namespace Pelagon
