/*
 * Maps between the world and screen pixels for the cameras that are enabled. They add themselves
 * to a shared list and leave it when disabled; Main and All read that list. The viewport gives the
 * pixel rectangle, from which the aspect, the view's extent and both directions of the mapping
 * follow.
 */
#include "engine/render/camera.h"

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Pelagon {
namespace {

struct LiveCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Service<LiveCameras>().list) {
    if (camera->Object()->Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  // Sorts a copy, so the shared list keeps the order of enabling, which also decides between equal
  // orders.
  std::vector<Ref<Camera>> cameras = Service<LiveCameras>().list;
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Order(); });
  return cameras;
}

void Camera::Fields(FieldVisitor& field) {
  field("orthographic", _orthographic);
  field("halfHeight", _halfHeight);
  field("fieldOfView", _fieldOfView);
  field("near", _near);
  field("far", _far);
  field("order", _order);
  field("background", _background);
  field("viewport", _viewport);

  // Content names its layers; a copy takes the mask as it is.
  std::optional<std::vector<std::string>> layers;
  std::int64_t mask = _layerMask;
  field("layerMask", mask);
  field("layers", layers);
  // Names replace the whole mask: layers 0 and 5 give 1 | 32 = 33, and an empty list gives 0.
  _layerMask = layers ? 0 : static_cast<std::uint32_t>(mask);
  if (!layers) return;
  for (const std::string& name : *layers) _layerMask |= 1u << LayerIndex(name);
}

void Camera::OnEnable() { Service<LiveCameras>().list.push_back(this); }
void Camera::OnDisable() { std::erase(Service<LiveCameras>().list, Ref<Camera>(this)); }

void Camera::SetDepthRange(float near, float far) {
  _near = near;
  _far = far;
}

Rect Camera::PixelRect() const {
  const Vec2 screen = CurrentHost().ScreenSize();
  return Rect::Between(_viewport.Min() * screen, _viewport.Max() * screen);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight = _orthographic ? _halfHeight : distance * std::tan(glm::radians(_fieldOfView) / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Quat unturn = glm::inverse(Object()->Rotation());
  Mat4 view = glm::mat4_cast(unturn);
  view[3] = Vec4(unturn * -Object()->Position(), 1);

  const Rect pixels = PixelRect();
  Mat4 projection(0);
  // Pixels per world unit, at distance 1 in perspective. An orthographic half height of 5 on 600
  // pixels gives 60.
  projection[0].x = projection[1].y = pixels.height / 2 / HalfExtentAt(1).y;
  projection[2].z = 1;
  // Orthographic views get w = 1. In perspective w is the distance, and the centre is multiplied
  // by it too, so that dividing by w restores it.
  projection[_orthographic ? 3 : 2] += Vec4(pixels.Center(), 0, 1);
  return projection * view;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 point = WorldToScreenMatrix() * Vec4(world, 1);
  // In perspective, w is 0 in the camera's own plane, where no screen point exists; the centre
  // stands in.
  return {point.w != 0 ? Vec2(point) / point.w : PixelRect().Center(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Rect pixels = PixelRect();
  // The lower limit avoids dividing by zero when the viewport has no size.
  const Vec2 offset = (Vec2(screen) - pixels.Center()) / glm::max(pixels.Size() / 2.0f, 0.5f);
  return Object()->Position() + Object()->Rotation() * Vec3(offset * HalfExtentAt(screen.z), screen.z);
}

Ray Camera::RayThrough(Vec2 screen) const {
  // In perspective this is the camera's position; orthographic rays start side by side and run
  // parallel.
  const Vec3 origin = ScreenToWorld({screen, 0});
  return {origin, glm::normalize(ScreenToWorld({screen, 1}) - origin)};
}

}  // namespace Pelagon
