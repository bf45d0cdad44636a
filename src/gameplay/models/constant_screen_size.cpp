#include "gameplay/models/constant_screen_size.h"

namespace Pelagon {

void ConstantScreenSize::LateUpdate() {
  if (!_camera) _camera = Camera::Main();
  if (!_camera) return;
  // The sea is the plane z = 0.
  const float scale = -_camera->Object()->Position().z / _distance;
  if (scale != Object()->LocalScale().x) Object()->SetLocalScale(scale);
}

}  // namespace Pelagon
