#pragma once

#include "engine/render/text_layout.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout/layout.h"

namespace Pelagon {

// A text in a canvas. It is set in type only when it is drawn or measured.
class Text : public Graphic, public LayoutSource {
 public:
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;
  SizeWish Wish(Axis axis) const override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return _style.fontSize; }
  void SetFontSize(float size);
  void SetColorTags(bool colorTags);  // off for what the player typed

  float PreferredWidth() const;   // unwrapped
  float PreferredHeight() const;  // at its present width

  // The glyphs as they are drawn, after the effects beside it.
  const TextLayout& Glyphs() const;
  void Invalidate();

 private:
  std::string _text;
  TextStyle _style;
  mutable std::optional<TextLayout> _glyphs;
  mutable Rect _glyphsBox;
};

// Beside a Text: changes its glyphs whenever they are set anew.
class TextEffect : public Component {
 public:
  virtual void Modify(TextLayout& glyphs) = 0;

 protected:
  void OnEnable() override { InvalidateText(); }
  void OnDisable() override { InvalidateText(); }
  void InvalidateText();
};

}  // namespace Pelagon
