#include "engine/widgets/image.h"

#include "engine/render/painter.h"

namespace Pelagon {
namespace {

void GiveSize(SceneObject& object, Vec2 size) {
  RectLayout layout = object.Layout();
  layout.anchorMin = layout.anchorMax = glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
  layout.sizeDelta = size;
  object.SetLayout(layout);
}

// Where a place along a sliced rectangle lies in its sprite, in the sprite's units.
float Unslice(float place, float length, float spriteLength, Vec2 border, float borderScale) {
  const float borders = border.x + border.y;
  const float scale = borders > 0 ? std::min(borderScale, length / borders) : borderScale;
  if (place < border.x * scale) return place / scale;
  if (place >= length - border.y * scale) return spriteLength - (length - place) / scale;
  return border.x + (place - border.x * scale) / (length - borders * scale) * (spriteLength - borders);
}

}  // namespace

void Image::Fields(FieldVisitor& field) {
  Graphic::Fields(field);
  field("sprite", _sprite);
  field("mode", _mode);
  field("keepAspect", _keepAspect);
  field("additive", _additive);
  field("borderScale", _borderScale);
  field("fillAmount", _fillAmount);
  field("fillReversed", _fillReversed);
  field("fillStart", _fillStart);
  field("alphaHitThreshold", _alphaHitThreshold);
}

void Image::OnCreate() {
  const RectLayout layout = Object()->Layout();
  if (layout.sizeDelta == Vec2(0) && layout.anchorMin == layout.anchorMax) SetNativeSize();
}

void Image::SetSprite(Asset<Sprite> sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  Layouts::MarkDirty(Object());
}

void Image::SetNativeSize() {
  if (_sprite) GiveSize(*Object(), _sprite->Size());
}

SizeWish Image::Wish(Axis axis) const {
  if (!_sprite) return {};
  const int i = IndexOf(axis);
  if (ModeInEffect() != Mode::Sliced) return {.preferred = _sprite->Size()[i]};
  return {.preferred = (_sprite->Border()[i] + _sprite->Border()[i + 2]) * _borderScale};
}

Image::Mode Image::ModeInEffect() const {
  if (!_sprite && !IsFilled()) return Mode::Simple;
  if (_mode != Mode::Auto) return _mode;
  return _sprite->HasBorder() && !_keepAspect ? Mode::Sliced : Mode::Simple;
}

Rect Image::DrawnRect() const {
  const Rect rect = Object()->LocalRect();
  if (!_keepAspect || !_sprite) return rect;
  const Vec2 room = rect.Size() / _sprite->Size();
  const Vec2 size = _sprite->Size() * std::min(room.x, room.y);
  const Vec2 corner = -size * Object()->Pivot();
  return Rect::Between(corner, corner + size);
}

void Image::Draw(Painter& painter) {
  if (_additive) painter.SetBlend(Blend::Additive);
  const Sprite* sprite = _sprite.get();
  switch (ModeInEffect()) {
    case Mode::Sliced: return painter.DrawSliced(sprite, DrawnRect(), _borderScale);
    case Mode::Tiled: return painter.DrawTiled(sprite, DrawnRect(), sprite->Size());
    case Mode::FillHorizontal: return DrawLinearFill(painter, 0);
    case Mode::FillVertical: return DrawLinearFill(painter, 1);
    case Mode::FillRadial:
      return painter.DrawRadial(sprite, DrawnRect(), _fillAmount, _fillStart, !_fillReversed);
    default: return painter.DrawSprite(sprite, DrawnRect());
  }
}

void Image::DrawLinearFill(Painter& painter, int axis) const {
  if (_fillAmount <= 0) return;
  Vec2 from(0);
  Vec2 to(1);
  from[axis] = _fillReversed ? 1 - _fillAmount : 0;
  to[axis] = from[axis] + _fillAmount;
  const Rect whole = DrawnRect();
  const Rect shown = Rect::Between(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
  // A bar with rounded ends keeps them.
  if (_sprite && _sprite->HasBorder()) return painter.DrawSliced(_sprite.get(), shown, _borderScale);
  painter.DrawSprite(_sprite.get(), shown, Color::White(), Rect::Between(from, to));
}

Vec2 Image::SpritePointAt(Vec2 localPoint) const {
  const Rect rect = DrawnRect();
  Vec2 point = localPoint - rect.Min();
  const Vec2 size = _sprite->Size();
  if (ModeInEffect() == Mode::Tiled) return glm::fract(point / size);
  if (ModeInEffect() != Mode::Sliced) return point / rect.Size();
  const Vec4 border = _sprite->Border();
  for (int i = 0; i < 2; ++i)
    point[i] = Unslice(point[i], rect.Size()[i], size[i], {border[i], border[i + 2]}, _borderScale);
  return point / size;
}

bool Image::IsHitAt(Vec2 localPoint) const {
  if (_alphaHitThreshold <= 0 || !_sprite) return Graphic::IsHitAt(localPoint);
  return DrawnRect().Contains(localPoint) &&
         _sprite->AlphaAt(SpritePointAt(localPoint)) >= _alphaHitThreshold;
}

void RawImage::Fields(FieldVisitor& field) {
  Graphic::Fields(field);
  field("texture", _texture);
  field("textureRect", _textureRect);
}

void RawImage::SetNativeSize() {
  if (_texture) GiveSize(*Object(), _texture->Size() * glm::abs(_textureRect.Size()));
}

void RawImage::Draw(Painter& painter) {
  if (!_texture) return painter.DrawSprite(nullptr, Object()->LocalRect());
  if (!_whole || _whole->GetTexture() != _texture) _whole.emplace(_texture);
  painter.DrawSprite(&*_whole, Object()->LocalRect(), Color::White(), _textureRect);
}

}  // namespace Pelagon
