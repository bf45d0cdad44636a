#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// A 2D box in its object's space, for hit tests.
class RectCollider : public Component {
 public:
  void Fields(FieldVisitor& field) override {
    field("offset", offset);
    field("size", size);
  }

  bool Contains(Vec3 worldPoint) const {
    return Rect::Between(offset - size / 2.0f, offset + size / 2.0f).Contains(Object()->ToLocal(worldPoint));
  }

  Vec2 offset{0};
  Vec2 size{1};
};

}  // namespace Pelagon
