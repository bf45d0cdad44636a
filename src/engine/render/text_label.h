#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace Pelagon {

// A text in the world, aligned to its object's origin. Its style is in sprite units, and it doesn't wrap.
class TextLabel : public Drawable {
 public:
  // text, and those of TextStyle
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

 private:
  std::string _text;
  TextStyle _style;
  std::optional<TextLayout> _layout;
};

}  // namespace Pelagon
