/*
 * Spreads characters by walking the carets and the glyphs side by side.
 */
#include "ui/layout/my_text_spacing.h"

#include <utf8cpp/utf8.h>

#include <iterator>

#include "engine/core/log.h"
#include "ui/language/my_text.h"

namespace Pelagon {

void MyTextSpacing::OnCreate() {
  if (!Object()->GetComponent<MyText>()) Log::Error("Missing Text component");
}

void MyTextSpacing::Modify(TextLayout& glyphs) {
  const Ref<MyText> text = Object()->GetComponent<MyText>();
  if (!text) return;
  // Blanks of any script have a caret but no glyph, and they count too.
  auto glyph = glyphs.glyphs.begin();
  int line = 0;
  int number = 0;
  for (const Caret& caret : glyphs.carets) {
    if (glyph == glyphs.glyphs.end()) return;
    if (caret.line != std::exchange(line, caret.line)) number = 0;
    std::string drawn;
    utf8::append(glyph->code, std::back_inserter(drawn));
    // A caret whose bytes differ from the waiting glyph is a blank: it raises the number but
    // leaves the glyph for the next caret. In "a b" with a spacing of 2, b moves by 4.
    const bool blank = text->GetText().compare(caret.byte, drawn.size(), drawn) != 0;
    if (!blank) (glyph++)->quad.x += _textSpacing * static_cast<float>(number);
    ++number;
  }
}

}  // namespace Pelagon
