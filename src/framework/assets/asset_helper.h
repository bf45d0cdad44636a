#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

class Sprite;

// Pictures by name. A miss is logged and gives null.
namespace AssetHelper {

Asset<Sprite> GetFishPic(std::string_view name);
Asset<Sprite> GetCountry(int country);
Asset<Sprite> GetCoinTypePic(std::string_view name);

// Plays the animation "start" of the object's skeleton once, then calls back.
void PlaySpineEffect(Ref<SceneObject> effect, Action callback = nullptr);

}  // namespace AssetHelper
}  // namespace Pelagon
