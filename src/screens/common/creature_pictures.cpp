/*
 * Joins the theme paths of the current player with a level number to find a creature's picture or
 * skeleton, and sets the skeleton moving. Level 7 gives a picture name ending in "Lv7" and a
 * skeleton numbered 1007.
 */
#include "screens/common/creature_pictures.h"

#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_loader.h"
#include "gameplay/record/player_mgr.h"

namespace Pelagon {

Asset<Sprite> CreaturePicture(int lv) {
  return AssetHelper::GetFishPic(PlayerMgr::Instance().CharacterTexturePath() + "Lv" + std::to_string(lv));
}

void ShowCreatureSkeleton(Ref<SkeletonImage> skeleton, int lv) {
  constexpr int kSkeletonNumberBase = 1000;
  const PlayerMgr& player = PlayerMgr::Instance();
  skeleton->Object()->SetActive(true);
  const auto data =
      AssetLoader::Load<SkeletonData>(player.CharacterSpinePath() + std::to_string(kSkeletonNumberBase + lv));
  // The main page asks again with every payout; starting over would make the fish twitch.
  if (data == skeleton->Data() && skeleton->Current()) return;
  skeleton->SetData(data);
  // Plays only if there is data after the change, so a load that gave none starts no animation.
  if (skeleton->Data()) skeleton->Play(player.CurrentStageConfig().spineAnimName, true);
}

}  // namespace Pelagon
