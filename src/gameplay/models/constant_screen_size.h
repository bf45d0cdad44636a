#pragma once

#include "engine/render/camera.h"

namespace Pelagon {

// Scales its object with the playfield camera's distance, so that labels and props don't dwindle as the
// camera pulls back.
class ConstantScreenSize : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("distance", _distance); }

  // What it is scaled to at the camera's distance now, even before this frame has scaled it.
  float Scale() const;

 private:
  void LateUpdate() override;

  float _distance = 1;  // at which the scale is 1
  Ref<Camera> _camera;
};

}  // namespace Pelagon
