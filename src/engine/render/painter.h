#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Pelagon {

class DrawList;
struct Paint;
struct TextLayout;

enum class Blend { Normal, Additive };

// A corner of a quad. `uv` is 0 to 1 across the sprite, from its bottom left.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Corners in order around it. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

// One camera's way onto the screen.
struct View {
  Mat4 worldToScreen;  // as Camera::WorldToScreenMatrix
  Rect pixels;
  float near = 0;
  float far = 0;
};

// Takes a drawable's shapes, in its object's space. Colours are multiplied by the drawable's tint, and
// what is clipped or off screen is left out. A null sprite is plain white.
class Painter {
 public:
  Painter(DrawList& list, const View& view, const Drawable& drawable, const DrawState& state);

  // For the shapes that follow: their space in the object's space, or in the world.
  void SetLocalMatrix(const Mat4& matrix);
  void SetWorldMatrix(const Mat4& matrix);
  void SetBlend(Blend blend) { _blend = blend; }
  void SetTint(Color tint) { _tint = tint; }  // in place of the drawable's
  // Lets a drawable of many shapes skip them all.
  bool IsVisible(Rect bounds) const;

  void DrawQuad(const Sprite* sprite, const Quad& quad);
  // `part` is the part of the sprite, 0 to 1, that fills the rectangle. It can go beyond if the texture
  // repeats.
  void DrawSprite(const Sprite* sprite, Rect rect, Color color = {}, Rect part = {0, 0, 1, 1});
  // Borders keep their size times `borderScale`, and shrink when the rectangle has no room for them.
  void DrawSliced(const Sprite* sprite, Rect rect, float borderScale = 1, bool fillCenter = true);
  // Copies of `tileSize` from the bottom left, moved by `offset` tiles.
  void DrawTiled(const Sprite* sprite, Rect rect, Vec2 tileSize, Vec2 offset = Vec2(0));
  // A sector about the centre: `amount` of a full turn from `startDegrees` (0 is right, 90 is up).
  void DrawRadial(const Sprite* sprite, Rect rect, float amount, float startDegrees = 90,
                  bool clockwise = true);
  void DrawText(const TextLayout& text);

 private:
  std::optional<Vec2> Project(Vec2 point) const;
  void Submit(const Paint& paint, const Quad& quad, Color tint);
  void DrawGlyphs(const TextLayout& text, int pixelsPerEm, bool outlines);

  DrawList& _list;
  const View& _view;
  Rect _box;  // the object's rectangle, for materials
  const Material* _material;
  Mat4 _objectToScreen;
  Mat4 _toScreen;
  Rect _clip;  // on the screen
  Color _tint;
  float _alpha;
  Blend _blend = Blend::Normal;
};

}  // namespace Pelagon
