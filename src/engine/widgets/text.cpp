/*
 * Measures, lays out and draws a styled string in its object's rectangle. Glyphs keeps the
 * finished layout until the rectangle changes or Invalidate drops it; the setters call Invalidate
 * only for a real change, and it also tells the layout that the wishes changed.
 */
#include "engine/widgets/text.h"

#include "engine/render/painter.h"

namespace Pelagon {

void Text::Fields(FieldVisitor& field) {
  Graphic::Fields(field);
  field("text", _text);
  _style.Fields(field);
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(_style.fontSize, size) != size) Invalidate();
}

void Text::SetColorTags(bool colorTags) {
  if (std::exchange(_style.colorTags, colorTags) != colorTags) Invalidate();
}

void Text::Invalidate() {
  _glyphs.reset();
  Layouts::MarkDirty(Object());
}

// Rounded up, so that a box of just this width never wraps.
float Text::PreferredWidth() const { return std::ceil(MeasureText(_text, _style).x); }
// Wraps at the object's present width, so that must be settled first; a layout pass does widths
// before heights.
float Text::PreferredHeight() const { return std::ceil(MeasureText(_text, _style, Object()->Size().x).y); }

SizeWish Text::Wish(Axis axis) const {
  return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

// The reference is good only until the next Invalidate or change of rectangle. Effects run in
// component order on a fresh layout, so their changes don't pile up from frame to frame.
const TextLayout& Text::Glyphs() const {
  const SceneObject& object = *Object();
  if (_glyphs && _glyphsBox == object.LocalRect()) return *_glyphs;
  _glyphsBox = object.LocalRect();
  _glyphs = LayOutText(_text, _style, _glyphsBox);
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Ref<TextEffect> effect = object.ComponentAt(i).As<TextEffect>();
    if (effect && effect->IsLive()) effect->Modify(*_glyphs);
  }
  return *_glyphs;
}

void Text::Draw(Painter& painter) {
  if (!_text.empty()) painter.DrawText(Glyphs());
}

// Needed when an effect's settings change, since Glyphs would otherwise go on returning the layout
// that it modified before.
void TextEffect::InvalidateText() {
  if (const Ref<Text> text = Object()->GetComponent<Text>()) text->Invalidate();
}

}  // namespace Pelagon
