/*
 * Draws a sprite, or a plain rectangle without one, in the bounds that its size and pivot give.
 * Draw sets blend and mirroring before the shape, since the painter applies them only to what
 * follows.
 */
#include "engine/render/sprite_renderer.h"

namespace Pelagon {

void SpriteRenderer::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  field("sprite", _sprite);
  field("size", _size);
  field("fill", _fill);
  field("tileOffset", _tileOffset);
  field("flipX", _flipX);
  field("flipY", _flipY);
  field("additive", _additive);
  field("unitScale", _unitScale);
}

Vec2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->Size() * _unitScale : Vec2(0)); }

Rect SpriteRenderer::Bounds() const {
  const Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2(0.5f);
  return Rect::Between(-pivot * Size(), (1.0f - pivot) * Size());
}

void SpriteRenderer::Draw(Painter& painter) {
  if (_additive) painter.SetBlend(Blend::Additive);
  // The pivot is at the local origin, so the sprite flips about it and Bounds stays as it is.
  if (_flipX || _flipY) {
    Mat4 mirror(1);
    mirror[0].x = _flipX ? -1 : 1;
    mirror[1].y = _flipY ? -1 : 1;
    painter.SetLocalMatrix(mirror);
  }
  // Without a sprite this must be Stretch, as tiling reads the sprite's size.
  switch (_sprite ? _fill : Fill::Stretch) {
    case Fill::Stretch: return painter.DrawSprite(_sprite.get(), Bounds());
    case Fill::Slice: return painter.DrawSliced(_sprite.get(), Bounds(), _unitScale);
    case Fill::Tile:
      return painter.DrawTiled(_sprite.get(), Bounds(), _sprite->Size() * _unitScale, _tileOffset);
  }
}

}  // namespace Pelagon
