/*
 * Copies a bone's position to the object in LateUpdate, looking the bone up by name in each call.
 */
#include "ui/effects/bone_follower.h"

#include "engine/animation/skeleton.h"

namespace Pelagon {

void BoneFollower::LateUpdate() {
  const Ref<SkeletonImage> skeleton = Object()->Parent()->GetComponent<SkeletonImage>();
  const auto& bones = skeleton->Data()->Bones();
  const auto bone = std::ranges::find(bones, _bone, &SkeletonData::Bone::name);
  if (bone == bones.end()) throw ContentError(skeleton->Data()->Path() + ": no such bone: " + _bone);
  // The index in Bones() also addresses the pose: the third bone is number 2.
  Object()->SetLocalPosition(Vec3(skeleton->Pose().Bone(bone - bones.begin()).origin, 0));
}

}  // namespace Pelagon
