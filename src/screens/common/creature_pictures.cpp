#include "screens/common/creature_pictures.h"

#include "framework/asset_helper.h"
#include "framework/asset_loader.h"
#include "gameplay/record/player_mgr.h"

namespace Pelagon {

Asset<Sprite> CreaturePicture(int lv) {
  return AssetHelper::GetFishPic(PlayerMgr::Instance().CharacterTexturePath() + "Lv" + std::to_string(lv));
}

void ShowCreatureSkeleton(Ref<SkeletonImage> skeleton, int lv) {
  constexpr int kSkeletonNumberBase = 1000;
  const PlayerMgr& player = PlayerMgr::Instance();
  skeleton->Object()->SetActive(true);
  skeleton->SetData(AssetLoader::Load<SkeletonData>(player.CharacterSpinePath() +
                                                    std::to_string(kSkeletonNumberBase + lv)));
  if (skeleton->Data()) skeleton->Play(player.CurrentStageConfig().spineAnimName, true);
}

}  // namespace Pelagon
