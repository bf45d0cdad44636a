/*
 * Draws a text through a layout made at the first Draw and dropped when the text or style changes.
 */
#include "engine/render/text_label.h"

#include "engine/render/painter.h"

namespace Pelagon {

void TextLabel::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  field("text", _text);
  _style.Fields(field);
  if (field.IsReading()) _layout.reset();
}

void TextLabel::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _layout.reset();
}

void TextLabel::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

void TextLabel::Draw(Painter& painter) {
  if (!_layout) {
    TextStyle unboxed = _style;
    // The text is laid out without a box, so the settings that would fit it to one are turned off.
    unboxed.wrap = unboxed.bestFit = unboxed.truncate = false;
    _layout = LayOutText(_text, unboxed, {});
  }
  painter.SetLocalMatrix(Mat4(glm::mat3(1 / kSpriteUnitsPerWorldUnit)));
  painter.DrawText(*_layout);
}

}  // namespace Pelagon
