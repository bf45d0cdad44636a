#pragma once

#include "engine/animation/skeleton.h"

// The creatures of the current theme, as screens show them.
namespace Pelagon {

Asset<Sprite> CreaturePicture(int lv);
// Makes that creature swim in the skeleton.
void ShowCreatureSkeleton(Ref<SkeletonImage> skeleton, int lv);

}  // namespace Pelagon
