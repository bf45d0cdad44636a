/*
 * Turns the postures of bones, each in its parent's space, into places in the skeleton's space.
 * Both lists run parallel to the skeleton's bones. Apply changes only the postures, so Bone and
 * Bounds show what the last Resolve made of them.
 */
#include "engine/animation/skeleton_pose.h"

#include <limits>

namespace Pelagon {

std::array<Vec2, 4> SkeletonPose::Placed::Corners(Rect rect) const {
  const Vec2 first = Map(rect.Min()), across = right * rect.width, rise = up * rect.height;
  return {first, first + across, first + across + rise, first + rise};
}

void SkeletonPose::Reset(const SkeletonData& data) {
  _postures.clear();
  for (const SkeletonData::Bone& bone : data.Bones()) _postures.push_back(bone.rest);
}

// The animation must belong to the skeleton given to Reset, because its bone indices aren't
// checked.
void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time) {
  for (const SkeletonData::Channel& channel : animation.channels)
    channel.Apply(time, _postures[channel.bone]);
}

// Turns the parent's axes by the bone's angle, then scales them. At 90 degrees, a bone's right is
// its parent's up and its up is its parent's left. The parent's entry must be finished first,
// hence the order of the walk.
void SkeletonPose::Resolve(const SkeletonData& data) {
  const Placed root;
  _placed.resize(_postures.size());
  for (const int index : data.ParentsFirst()) {
    const int parentIndex = data.Bones()[index].parent;
    const Placed& parent = parentIndex < 0 ? root : _placed[parentIndex];
    const SkeletonData::Posture& posture = _postures[index];
    const float angle = glm::radians(posture.rotation), cosine = std::cos(angle), sine = std::sin(angle);
    _placed[index] = {.origin = parent.Map(posture.position),
                      .right = (parent.right * cosine + parent.up * sine) * posture.scale.x,
                      .up = (parent.up * cosine - parent.right * sine) * posture.scale.y,
                      .color = parent.color * posture.color};
  }
}

Rect SkeletonPose::Bounds(const SkeletonData& data) const {
  // Starts inside out, so the first corner sets both. If no bone has a sprite it stays so, and the
  // result is an empty rectangle.
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (std::size_t i = 0; i < _placed.size(); ++i) {
    const Asset<Sprite>& sprite = data.Bones()[i].sprite;
    if (!sprite) continue;
    for (const Vec2& corner : _placed[i].Corners(sprite->Bounds())) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }
  return min.x <= max.x ? Rect::Between(min, max) : Rect{};
}

}  // namespace Pelagon
