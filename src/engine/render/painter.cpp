/*
 * Turns a drawable's shapes into screen quads for the draw list. The Draw methods come down to
 * quads in the current local space, which Submit projects, colours and hands on with the clip.
 * Sprites pass through DrawQuad, which maps their coordinates to the texture, while glyphs go
 * straight to Submit with uv from the atlas. A matrix, blend or tint affects just the shapes drawn
 * after it is set.
 */
#include "engine/render/painter.h"

#include "engine/render/batch/draw_list.h"
#include "engine/render/bounds.h"
#include "engine/render/text_layout.h"

namespace Pelagon {
namespace {

// More tiles than this along a side are a mistake, and are stretched.
constexpr float kMaxTiles = 256;

Quad MakeQuad(Rect rect, Rect part, const std::array<Color, 4>& colors) {
  const std::array<Vec2, 4> at = CornersOf(rect), uv = CornersOf(part);
  return {{{at[0], uv[0], colors[0]},
           {at[1], uv[1], colors[1]},
           {at[2], uv[2], colors[2]},
           {at[3], uv[3], colors[3]}}};
}

}  // namespace

// The drawable's own material wins over the inherited one. A warp is applied after the object's
// matrix, so it works in world space. The view is kept by reference and must outlive the painter.
Painter::Painter(DrawList& list, const View& view, const Drawable& drawable, const DrawState& state)
    : _list(list),
      _view(view),
      _material(drawable.GetMaterial() ? drawable.GetMaterial().get() : state.material),
      _objectToScreen(view.worldToScreen * (state.warp ? *state.warp * drawable.Object()->WorldMatrix()
                                                       : drawable.Object()->WorldMatrix())),
      _toScreen(_objectToScreen),
      _clip(view.pixels),
      _tint(drawable.Tint()),
      _alpha(state.alpha) {
  if (_material) _box = drawable.Object()->LocalRect();
  if (!state.clip) return;
  // The clip has no depth of its own, so it is projected at the object's z and becomes an upright
  // rectangle on the screen.
  const float z = drawable.Object()->Position().z;
  _clip = Intersection(_clip, BoundsOf(CornersOf(*state.clip), [&](Vec2 corner) {
                         const Vec4 point = view.worldToScreen * Vec4(corner, z, 1);
                         return Vec2(point) / point.w;
                       }));
}

// Starts from the object's matrix each time, so calls replace one another and don't add up.
void Painter::SetLocalMatrix(const Mat4& matrix) { _toScreen = _objectToScreen * matrix; }
void Painter::SetWorldMatrix(const Mat4& matrix) { _toScreen = _view.worldToScreen * matrix; }

std::optional<Vec2> Painter::Project(Vec2 point) const {
  // The full matrix product for z = 0 and w = 1, which is why the third column is left out.
  const Vec4 placed = _toScreen[0] * point.x + _toScreen[1] * point.y + _toScreen[3];
  // Depth is compared before the division by w. Written as a negation, the test also rejects NaN.
  if (!(placed.z >= _view.near && placed.z <= _view.far)) return std::nullopt;
  return Vec2(placed.x / placed.w, placed.y / placed.w);
}

bool Painter::IsVisible(Rect bounds) const {
  std::array<Vec2, 4> corners = CornersOf(bounds);
  for (Vec2& corner : corners) {
    const std::optional<Vec2> projected = Project(corner);
    // One corner out of the depth range hides the whole rectangle, just as Submit drops a quad for
    // it.
    if (!projected) return false;
    corner = *projected;
  }
  return BoundsOf(corners).Overlaps(_clip);
}

// Here `uv` is the texture's.
void Painter::Submit(const Paint& paint, const Quad& quad, Color tint) {
  tint.a *= _alpha;
  ScreenQuad placed;
  bool shows = false;
  for (int i = 0; i < 4; ++i) {
    const Vertex& corner = quad[i];
    const std::optional<Vec2> position = Project(corner.position);
    if (!position) return;
    const bool sameColor = i > 0 && corner.color == quad[0].color;
    // A corner coloured like the first reuses its bytes. In additive mode those already have alpha
    // 0, but the first corner has set `shows` by then, so the order of these steps matters.
    placed[i] = {*position, corner.uv,
                 sameColor ? placed[0].color : ToBytes(Premultiply(corner.color * tint))};
    shows |= placed[i].color[3] > 0;
    // Under premultiplied blending, colour without alpha adds to what is behind and covers none of
    // it.
    if (_blend == Blend::Additive) placed[i].color[3] = 0;
    if (_material) placed[i].box = Vec4(corner.position - _box.Min(), _box.Size());
  }
  if (shows) _list.Add(paint, placed, _clip);
}

void Painter::DrawQuad(const Sprite* sprite, const Quad& quad) {
  if (!sprite) return Submit({.material = _material}, quad, _tint);

  // Areas count from the bottom, but v runs from the top. For an area at y 20, 30 high, in a
  // texture of height 100, uv.y 0 becomes 1 - 0.2 = 0.8 and 1 becomes 0.5.
  const Texture& texture = *sprite->GetTexture();
  const Vec2 origin = sprite->Area().Min() / texture.Size();
  const Vec2 span = sprite->Area().Size() / texture.Size();
  Quad mapped = quad;
  for (Vertex& corner : mapped)
    corner.uv = {origin.x + corner.uv.x * span.x, 1 - origin.y - corner.uv.y * span.y};
  Submit({&texture, _material}, mapped, _tint);
}

void Painter::DrawSprite(const Sprite* sprite, Rect rect, Color color, Rect part) {
  DrawQuad(sprite, MakeQuad(rect, part, {color, color, color, color}));
}

void Painter::DrawSliced(const Sprite* sprite, Rect rect, float borderScale, bool fillCenter) {
  if (!sprite || !sprite->HasBorder()) return DrawSprite(sprite, rect);
  if (rect.width <= 0 || rect.height <= 0 || !IsVisible(rect)) return;

  const Vec2 low(sprite->Border().x, sprite->Border().y), high(sprite->Border().z, sprite->Border().w);
  // Each axis shrinks by itself: borders of 20 and 20 in a width of 30 get a scale of 0.75, so 15
  // each. An axis without borders divides by zero, and the infinity leaves `borderScale`; the size
  // must be above zero for this, as checked above.
  const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / (low + high));
  const std::array lines{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array cuts{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
    return Rect::Between({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (fillCenter || x != 1 || y != 1) DrawSprite(sprite, cell(lines, x, y), {}, cell(cuts, x, y));
    }
  }
}

void Painter::DrawTiled(const Sprite* sprite, Rect rect, Vec2 tileSize, Vec2 offset) {
  if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) return DrawSprite(sprite, rect);
  if (rect.width <= 0 || rect.height <= 0 || !IsVisible(rect)) return;

  // The tile coordinate at the rectangle's lower left, from 0 up to 1. An offset of 0.25 gives
  // 0.75, so the first tile shows its last quarter; whole tiles of offset change nothing.
  const Vec2 start = glm::fract(-offset);
  const Vec2 tiles = glm::min(rect.Size() / tileSize, kMaxTiles);
  const Rect all = Rect::Between(start, start + tiles);
  if (sprite->GetTexture()->Repeats()) return DrawSprite(sprite, rect, {}, all);

  const auto place = [&](Vec2 tile) { return rect.Min() + (tile - start) / tiles * rect.Size(); };
  // Tiles are cut where they leave `all`. With a start of 0.75 and 2 tiles, `all` ends at 2.75:
  // tile 0 shows its last quarter, tile 1 is whole and tile 2 shows three quarters.
  for (float y = 0; y < all.Max().y; ++y) {
    for (float x = 0; x < all.Max().x; ++x) {
      const Rect shown = Intersection({x, y, 1, 1}, all);
      DrawSprite(sprite, Rect::Between(place(shown.Min()), place(shown.Max())), {},
                 {shown.x - x, shown.y - y, shown.width, shown.height});
    }
  }
}

void Painter::DrawRadial(const Sprite* sprite, Rect rect, float amount, float startDegrees, bool clockwise) {
  if (amount >= 1) return DrawSprite(sprite, rect);
  if (!(amount > 0)) return;

  const auto at = [&](Vec2 uv) { return Vertex{rect.Min() + uv * rect.Size(), uv}; };
  // Dividing by the larger component pushes the direction out to the edge. It works in uv, so 45
  // degrees meets the corner of a rectangle of any shape.
  const auto onEdge = [&](float degrees) {
    const Vec2 way(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return at(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  // One triangle for each side of the rectangle that the sector reaches.
  float from = std::fmod(startDegrees, 360.0f) - (clockwise ? amount * 360 : 0);
  const float end = from + amount * 360;
  // The sweep runs counterclockwise, and a clockwise one just begins earlier. A clockwise quarter
  // from 90 has from = 0 and end = 90; the first corner is floor(-0.5) * 90 + 135 = 45, which
  // gives triangles 0 to 45 and 45 to 90.
  for (float corner = std::floor((from - 45) / 90) * 90 + 135; from < end; corner += 90) {
    const float to = std::min(corner, end);
    DrawQuad(sprite, {at(Vec2(0.5f)), onEdge(from), onEdge(to), onEdge(to)});
    from = to;
  }
}

void Painter::DrawText(const TextLayout& text) {
  if (text.glyphs.empty() || _tint.a <= 0) return;
  const Rect corners = BoundsOf(text.glyphs, [](const PlacedGlyph& glyph) { return glyph.quad.Center(); });
  // The distance on screen between two points one font size apart tells how many pixels an em
  // takes, whatever the matrices do.
  const std::optional<Vec2> foot = Project(corners.Center());
  const std::optional<Vec2> head = Project(corners.Center() + Vec2(0, text.fontSize));
  if (!foot || !head || !IsVisible(Widened(corners, text.fontSize + text.outline))) return;

  const int pixelsPerEm = GlyphAtlas::RasterSize(glm::distance(*foot, *head));
  // All outlines go first, so that none covers a neighbouring letter.
  if (text.outline > 0) DrawGlyphs(text, pixelsPerEm, true);
  DrawGlyphs(text, pixelsPerEm, false);
}

void Painter::DrawGlyphs(const TextLayout& text, int pixelsPerEm, bool outlines) {
  const Color rim = text.outlineColor;
  for (const PlacedGlyph& glyph : text.glyphs) {
    const auto* entry =
        _list.Glyphs().Find(text.font, glyph.code, pixelsPerEm, outlines ? text.outline / text.fontSize : 0);
    if (!entry) continue;
    const Vec2 origin = glyph.quad.Min();
    const Rect rect =
        Rect::Between(origin + entry->box.Min() * text.fontSize, origin + entry->box.Max() * text.fontSize);
    // An outline fades faster than its letter, through which it would else show.
    const Color tint = outlines ? Color::White().WithAlpha(_tint.a * _tint.a * _alpha * glyph.colors[0].a)
                       : glyph.tagged ? Color::White().WithAlpha(_tint.a)
                                      : _tint;
    // A tint alpha of 0.5 gives the letter 0.5 but its outline 0.25. Tagged letters keep their own
    // colour and take only the tint's alpha.
    Submit({.material = _material, .glyphs = true},
           MakeQuad(rect, entry->uv, outlines ? std::array{rim, rim, rim, rim} : glyph.colors), tint);
  }
}

}  // namespace Pelagon
