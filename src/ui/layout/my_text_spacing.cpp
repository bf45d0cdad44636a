#include "ui/layout/my_text_spacing.h"

#include "engine/core/log.h"
#include "ui/language/my_text.h"

namespace Pelagon {

void MyTextSpacing::OnCreate() {
  if (!Object()->GetComponent<MyText>()) Log::Error("Missing Text component");
}

void MyTextSpacing::Modify(TextLayout& glyphs) {
  const Ref<MyText> text = Object()->GetComponent<MyText>();
  if (!text) return;
  // Blanks have a caret but no glyph, and they count too.
  auto glyph = glyphs.glyphs.begin();
  int line = 0;
  int number = 0;
  for (const Caret& caret : glyphs.carets) {
    if (glyph == glyphs.glyphs.end()) return;
    if (caret.line != std::exchange(line, caret.line)) number = 0;
    const bool blank = static_cast<unsigned char>(text->GetText()[caret.byte]) <= ' ';
    if (!blank) (glyph++)->quad.x += _textSpacing * static_cast<float>(number);
    ++number;
  }
}

}  // namespace Pelagon
