#pragma once

#include "engine/render/painter.h"

namespace Pelagon {

// A sprite in the world, placed by its pivot.
class SpriteRenderer : public Drawable {
 public:
  // How the sprite fills a size that is not its own.
  enum class Fill { Stretch, Slice, Tile };

  // sprite, size, fill, tileOffset, flipX, flipY, additive, unitScale
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  // In the object's units; the sprite's own until it is set. With a size and no sprite it is a plain
  // rectangle.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  Rect Bounds() const;  // in the object's space
  void SetFill(Fill fill) { _fill = fill; }
  Vec2 TileOffset() const { return _tileOffset; }  // in tiles
  void SetTileOffset(Vec2 offset) { _tileOffset = offset; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  void SetAdditive(bool additive) { _additive = additive; }

 private:
  Asset<Sprite> _sprite;
  std::optional<Vec2> _size;
  Fill _fill = Fill::Stretch;
  Vec2 _tileOffset{0};
  bool _flipX = false;
  bool _flipY = false;
  bool _additive = false;
  float _unitScale = 1 / kSpriteUnitsPerWorldUnit;  // 1 suits a canvas
};

constexpr auto EnumNames(SpriteRenderer::Fill) { return std::array{"Stretch", "Slice", "Tile"}; }

}  // namespace Pelagon
