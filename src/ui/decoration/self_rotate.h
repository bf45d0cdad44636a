#pragma once

#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {

// Turns its object about an axis of its own, in degrees a second.
class SelfRotate : public Component {
 public:
  void Fields(FieldVisitor& field) override {
    field("axis", axis);
    field("speed", speed);
  }

  Vec3 axis{0, 0, 1};
  float speed = 180;

 private:
  void Update() override { Object()->Rotate(axis, speed * Time::Delta()); }
};

namespace Ovt {
using Pelagon::SelfRotate;
}

// A spinner: turns its object clockwise.
class UIAutoRotation : public Component {
 private:
  static constexpr float _spinSpeed = 200;

  void Update() override { Object()->Rotate({0, 0, 1}, -_spinSpeed * Time::Delta()); }
};

}  // namespace Pelagon
