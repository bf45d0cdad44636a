#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/render/font.h"

namespace Pelagon {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(TextAlign) {
  return std::array{"TopLeft", "Top",        "TopRight", "Left",       "Center",
                    "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

// How a text is set. Lengths are layout units.
struct TextStyle {
  Asset<Font> font;  // the default one when empty
  float fontSize = 40;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;
  float letterSpacing = 0;
  bool wrap = true;
  bool truncate = false;  // leaves out the lines that the box has no room for
  bool colorTags = true;  // <color=#rrggbb>, or a plain name such as red, up to </color>
  // Takes the largest size from minSize to maxSize (0: fontSize) that fits the box with no word cut.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 0;
  float outline = 0;  // shrinks with a best fit
  Color outlineColor{0x12 / 255.0f, 0x28 / 255.0f, 0x4b / 255.0f, 1};

  // A component calls this from its own Fields, so that these are its fields too.
  void Fields(FieldVisitor& field);
  bool operator==(const TextStyle&) const = default;
};

// One visible character. Effects may move its quad and change its colours before it is drawn.
struct PlacedGlyph {
  char32_t code = 0;
  int line = 0;
  Rect quad;                    // its ink, without the outline
  std::array<Color, 4> colors;  // bottom left, top left, top right, bottom right
  bool tagged = false;          // coloured by a tag: takes only the alpha of the text's tint
};

// Where the caret stands before the character at a byte of the text.
struct Caret {
  int byte = 0;
  int line = 0;
  Vec2 position;  // its foot; it is lineHeight tall
};

// A text set in a box, ready to draw.
struct TextLayout {
  Asset<Font> font;
  std::vector<PlacedGlyph> glyphs;
  std::vector<Caret> carets;  // one for each character, and one for the end
  Vec2 size;                  // the widest line, and the height of all
  int lineCount = 0;
  float fontSize = 0;  // after best fit
  float lineHeight = 0;
  float outline = 0;
  Color outlineColor;
  bool fits = true;  // inside the box, with no word cut

  const Caret& CaretAt(int byte) const;  // the first at or after it
  const Caret& CaretNear(Vec2 point) const;
};

// Lines break at spaces and between CJK characters. Bytes that are no UTF-8 show as U+FFFD.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box);
// The room that it wants at its font size: wrapped to a width if one is given and the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width = std::nullopt);

}  // namespace Pelagon
