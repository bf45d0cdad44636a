#pragma once

#include "engine/render/texture.h"

namespace Pelagon {

// Sprites are measured in layout units; so many make one unit of the world.
inline constexpr float kSpriteUnitsPerWorldUnit = 100;

// A named part of a texture.
class Sprite : public AssetBase {
 public:
  // `area` is in pixels from the texture's bottom left. Without a size, a pixel is a unit.
  Sprite(Asset<Texture> texture, Rect area, Vec2 pivot = Vec2(0.5f), Vec4 border = Vec4(0),
         std::optional<Vec2> size = std::nullopt);
  explicit Sprite(const Asset<Texture>& texture);

  static Asset<Sprite> Load(const std::string& path);

  const Asset<Texture>& GetTexture() const { return _texture; }
  Rect Area() const { return _area; }
  Vec2 Size() const { return _size; }
  Vec2 Pivot() const { return _pivot; }
  Vec4 Border() const { return _border; }  // left, bottom, right, top
  bool HasBorder() const { return _border != Vec4(0); }
  // At its own size, around its pivot.
  Rect Bounds() const { return Rect::Between(-_pivot * _size, (1.0f - _pivot) * _size); }

  // `point` is 0 to 1 from the bottom left.
  float AlphaAt(Vec2 point) const;

 private:
  Asset<Texture> _texture;
  Rect _area;
  Vec2 _size;
  Vec2 _pivot;
  Vec4 _border;
};

}  // namespace Pelagon
