/*
 * Finds a sprite by a linear search of the component's list, comparing names exactly.
 */
#include "ui/decoration/sprite_asset.h"

#include "engine/core/log.h"

namespace Pelagon {

void SpriteAssetInfo::Fields(FieldVisitor& field) {
  field("id", id);
  field("name", name);
  field("sprite", sprite);
}

Asset<Sprite> SpriteAsset::GetSpriteByName(std::string_view name) const {
  const auto found = std::ranges::find(SpriteAssetInfos, name, &SpriteAssetInfo::name);
  // Where two entries share a name, the first in the list wins.
  if (found != SpriteAssetInfos.end()) return found->sprite;
  Log::Warning("没有找到Name为:" + std::string(name) + "对应的Sprite!");
  return nullptr;
}

}  // namespace Pelagon
