/*
 * Holds named sprites in a plain vector that the field visitor fills and GetSpriteByName searches.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Pelagon {

struct SpriteAssetInfo {
  int id = 0;
  std::string name;
  Asset<Sprite> sprite;

  void Fields(FieldVisitor& field);
};

// Sprites that a template lists by name.
class SpriteAsset : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("SpriteAssetInfos", SpriteAssetInfos); }
  // Null, with a warning logged, when no entry has that name.
  Asset<Sprite> GetSpriteByName(std::string_view name) const;

  std::vector<SpriteAssetInfo> SpriteAssetInfos;
};

}  // namespace Pelagon
