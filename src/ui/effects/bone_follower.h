#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Moves its object with a bone of its parent's SkeletonImage: words that ride on an animation.
class BoneFollower : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("bone", _bone); }

 private:
  void LateUpdate() override;

  std::string _bone;
};

}  // namespace Pelagon
