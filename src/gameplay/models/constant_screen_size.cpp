/*
 * Sets its object's scale to the camera's distance from the sea over the set distance: with the
 * camera at z = -20 and a distance of 10, it is 2.
 */
#include "gameplay/models/constant_screen_size.h"

namespace Pelagon {

float ConstantScreenSize::Scale() const {
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  // The sea is the plane z = 0.
  return camera ? -camera->Object()->Position().z / _distance : Object()->LocalScale().x;
}

void ConstantScreenSize::LateUpdate() {
  if (!_camera) _camera = Camera::Main();
  if (!_camera) return;
  const float scale = Scale();
  if (scale != Object()->LocalScale().x) Object()->SetLocalScale(scale);
}

}  // namespace Pelagon
