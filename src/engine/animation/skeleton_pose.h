#pragma once

#include "engine/animation/skeleton_data.h"

namespace Pelagon {

// A skeleton at one moment: Reset, Apply each animation, then Resolve.
class SkeletonPose {
 public:
  // A bone in the skeleton's own space, with its parents' colours worked in.
  struct Placed {
    Vec2 Map(Vec2 point) const { return origin + right * point.x + up * point.y; }
    // Anticlockwise from the bottom left.
    std::array<Vec2, 4> Corners(Rect rect) const;

    Vec2 origin{0}, right{1, 0}, up{0, 1};
    Color color;
  };

  void Reset(const SkeletonData& data);
  void Apply(const SkeletonData::Animation& animation, float time);
  void Resolve(const SkeletonData& data);

  const Placed& Bone(std::size_t index) const { return _placed.at(index); }
  Rect Bounds(const SkeletonData& data) const;

 private:
  std::vector<SkeletonData::Posture> _postures;
  std::vector<Placed> _placed;
};

}  // namespace Pelagon
