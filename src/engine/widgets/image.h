#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout/layout.h"

namespace Pelagon {

// A sprite in a canvas; without one, a plain rectangle of its colour.
class Image : public Graphic, public LayoutSource {
 public:
  // Auto slices a sprite that has a border. The last three show only the fill amount.
  enum class Mode { Auto, Simple, Sliced, Tiled, FillHorizontal, FillVertical, FillRadial };

  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;
  bool IsHitAt(Vec2 localPoint) const override;
  SizeWish Wish(Axis axis) const override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite);
  void SetNativeSize();  // nothing without a sprite
  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode) { _mode = mode; }
  void SetKeepAspect(bool keep) { _keepAspect = keep; }
  bool IsFilled() const { return _mode >= Mode::FillHorizontal; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  // Touches pass through where the sprite is less opaque than this.
  float AlphaHitThreshold() const { return _alphaHitThreshold; }
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

 protected:
  void OnCreate() override;

 private:
  Mode ModeInEffect() const;
  Rect DrawnRect() const;
  Vec2 SpritePointAt(Vec2 localPoint) const;
  void DrawLinearFill(Painter& painter, int axis) const;

  Asset<Sprite> _sprite;
  Mode _mode = Mode::Auto;
  bool _keepAspect = false;
  bool _additive = false;
  float _borderScale = 1;
  float _fillAmount = 1;
  bool _fillReversed = false;
  float _fillStart = 90;
  float _alphaHitThreshold = 0;
};

constexpr auto EnumNames(Image::Mode) {
  return std::array{"Auto", "Simple", "Sliced", "Tiled", "FillHorizontal", "FillVertical", "FillRadial"};
}

// A part of a texture in a canvas.
class RawImage : public Graphic {
 public:
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

  const Asset<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }
  Rect TextureRect() const { return _textureRect; }  // 0 to 1; beyond that if the texture repeats
  void SetTextureRect(Rect rect) { _textureRect = rect; }
  void SetNativeSize();

 private:
  Asset<Texture> _texture;
  Rect _textureRect{0, 0, 1, 1};
  std::optional<Sprite> _whole;
};

}  // namespace Pelagon
