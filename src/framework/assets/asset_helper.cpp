/*
 * Turns short names into sprites and starts skeleton effects. The three getters differ only in the
 * folder and name they hand to LoadPicture, which loads through AssetLoader and logs a miss.
 */
#include "framework/assets/asset_helper.h"

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "framework/assets/asset_loader.h"
#include "framework/logging/log_utility.h"

namespace Pelagon::AssetHelper {
namespace {

// A miss still returns null, so callers must check. The log shows the name without its folder.
Asset<Sprite> LoadPicture(const std::string& folder, const std::string& name) {
  Asset<Sprite> sprite = AssetLoader::Load<Sprite>(folder + name);
  if (!sprite) LogUtility::LogError("====sprite==null== " + name);
  return sprite;
}

}  // namespace

Asset<Sprite> GetFishPic(std::string_view name) { return LoadPicture("", std::string(name)); }

// The number goes into the name unchecked: 7 loads "Textures/country/country7".
Asset<Sprite> GetCountry(int country) {
  return LoadPicture("Textures/country/", "country" + std::to_string(country));
}

Asset<Sprite> GetCoinTypePic(std::string_view name) {
  return LoadPicture("Textures/coins/", std::string(name));
}

// The object must have a SkeletonPlayer. The callback is attached to what Play returns, so it
// belongs to this run.
void PlaySpineEffect(Ref<SceneObject> effect, Action callback) {
  effect->GetComponent<SkeletonPlayer>()->Play("start")->onComplete.Add(std::move(callback));
}

}  // namespace Pelagon::AssetHelper
