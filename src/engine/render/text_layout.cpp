/*
 * Turns UTF-8 text into glyph quads and caret positions inside a box. Read decodes it into
 * characters with metrics in ems, BreakLines sets these at a given size and width, and BestSize
 * repeats only that step to search for a size. LayOutText then places the lines from the top down,
 * with y pointing up, while MeasureText stops after the breaking. Lines hold indices into the
 * characters but carets hold bytes of the source text, and the two differ once there are tags or
 * multi-byte characters.
 */
#include "engine/render/text_layout.h"

#include <utf8.h>

namespace Pelagon {
namespace {

// In ems. The baseline puts capitals in the middle of their line.
constexpr float kLineHeight = 1.2f;
// Counted up from the foot of the line: at size 40 a line is 48 high and its baseline is 9.4 above
// its foot.
constexpr float kBaseline = 0.235f;
constexpr float kSlack = 0.01f;  // so that a box of the measured size fits

struct Character {
  char32_t code;
  int byte;
  Font::Metrics metrics;
  std::optional<Color> color;
};

struct Line {
  int begin;
  int end;  // with the spaces or the line feed that end it
  float width;
};

struct Paragraphs {
  std::vector<Line> lines;
  Vec2 size{0};
  bool cutsWord = false;

  bool Fits(Vec2 room) const { return !cutsWord && size.x <= room.x + kSlack && size.y <= room.y + kSlack; }
};

std::optional<Color> TagColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", {1, 1, 1}}, {"black", {0, 0, 0}},  {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},
      {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}, {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}};
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  return ParseColor(text);
}

// The length of the tag that `text` starts with; 0 for anything else, which then shows as it stands.
std::size_t TakeTag(std::string_view text, std::vector<Color>& open) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  // A closing tag with none open falls through to the 0 below and shows as text.
  if (text.starts_with(kClose) && !open.empty()) {
    open.pop_back();
    return kClose.size();
  }
  if (!text.starts_with(kOpen)) return 0;
  // With the name red the bracket is at 10, the name is the 3 characters from 7 on, and the whole
  // length is 11.
  const std::size_t end = text.find('>');
  const auto color =
      end == text.npos ? std::nullopt : TagColor(text.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return 0;
  open.push_back(*color);
  return end + 1;
}

char32_t TakeCode(std::string_view text, std::size_t& at) {
  auto next = text.begin() + at;
  try {
    const char32_t code = utf8::next(next, text.end());
    at = next - text.begin();
    return code;
  } catch (const utf8::exception&) {
    // Going on by a single byte lets the text recover at the next good character. A three-byte
    // sequence cut short after two bytes shows as two marks.
    ++at;
    return U'\uFFFD';
  }
}

std::vector<Character> Read(std::string_view text, const Font& font, bool colorTags) {
  std::vector<Character> characters;
  std::vector<Color> open;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t tag = colorTags ? TakeTag(text.substr(at), open) : 0) {
      at += tag;
      continue;
    }
    const int byte = static_cast<int>(at);
    const char32_t code = TakeCode(text, at);
    // Control characters stay in the list with empty metrics, since BreakLines must see the line
    // feed. A tab measures as a space.
    const bool isControl = code < ' ' && code != '\t';
    characters.push_back({code, byte, isControl ? Font::Metrics{} : font.Measure(std::max(code, U' ')),
                          open.empty() ? std::nullopt : std::optional(open.back())});
  }
  return characters;
}

bool IsSpace(char32_t code) { return code <= ' ' || code == U'\u3000'; }

// Korean is left out: it has spaces between its words.
bool IsCjk(char32_t code) {
  return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
         (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U"、。，．！？：；）」』】》〉…ー々ゃゅょっァィゥェォャュョッ,.!?:;)%";
  constexpr std::u32string_view kNeverLast = U"（「『【《〈(";
  // Tested first, so that a run of spaces stays whole at the end of its line and the break comes
  // just before the next word.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  return (IsCjk(before) || IsCjk(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
         kNeverLast.find(before) == kNeverLast.npos;
}

// Fills each line as far as it goes. There is at least one line, even for an empty text, and a
// line feed at the very end adds an empty one.
Paragraphs BreakLines(const std::vector<Character>& text, const TextStyle& style, float fontSize,
                      float width) {
  Paragraphs result;
  const int count = static_cast<int>(text.size());
  for (int begin = 0;;) {
    Line line{begin, begin, 0};
    std::optional<Line> lastBreak;
    bool fed = false;
    for (float pen = 0; line.end < count && !fed; ++line.end) {
      const Character& next = text[line.end];
      // Copied before the next character is added, so going back to it restores both the end and
      // the width.
      if (line.end > begin && MayBreakBetween(text[line.end - 1].code, next.code)) lastBreak = line;
      pen += next.metrics.advance * fontSize;
      // Spaces may hang over the edge. The first character of a line is taken even if it is too
      // wide, or the outer loop would never move on.
      if (style.wrap && !IsSpace(next.code) && line.end > begin && pen > width + kSlack) {
        result.cutsWord |= !lastBreak;
        line = lastBreak.value_or(line);
        break;
      }
      // Leaves out trailing spaces and the letter spacing after the last character: two advances
      // of 20 with a spacing of 2 make 42.
      if (!IsSpace(next.code)) line.width = pen;
      pen += style.letterSpacing;
      fed = next.code == '\n';
    }
    result.lines.push_back(line);
    result.size.x = std::max(result.size.x, line.width);
    if (line.end == count && !fed) break;
    begin = line.end;
  }
  // The spacing scales only the steps between lines: three lines at size 40 and spacing 1.5 are 48
  // * (1 + 2 * 1.5) = 192 high.
  result.size.y = fontSize * kLineHeight * (1 + (result.lines.size() - 1) * style.lineSpacing);
  return result;
}

float BestSize(const std::vector<Character>& text, const TextStyle& style, Vec2 room) {
  const auto fits = [&](float size) { return BreakLines(text, style, size, room.x).Fits(room); };
  float tooLarge = style.maxSize > 0 ? style.maxSize : style.fontSize;
  if (fits(tooLarge)) return tooLarge;
  // The smallest size is never tested, so it comes back even when it doesn't fit either.
  float best = std::min(style.minSize, tooLarge);
  while (tooLarge - best > 1) {
    // A whole size strictly between the two, so the loop ends: with 10 and 40 it tries 25, then 32
    // if that fits or 17 if not.
    const float middle = std::ceil(best + (tooLarge - best - 1) / 2);
    (fits(middle) ? best : tooLarge) = middle;
  }
  return best;
}

}  // namespace

// Instantiate rejects names that a component doesn't list, so renaming one here breaks the
// templates that use it.
void TextStyle::Fields(FieldVisitor& field) {
  field("font", font);
  field("fontSize", fontSize);
  field("align", align);
  field("lineSpacing", lineSpacing);
  field("letterSpacing", letterSpacing);
  field("wrap", wrap);
  field("truncate", truncate);
  field("colorTags", colorTags);
  field("bestFit", bestFit);
  field("minSize", minSize);
  field("maxSize", maxSize);
  field("outline", outline);
  field("outlineColor", outlineColor);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box) {
  TextLayout layout{.font = style.font ? style.font : Font::Default(), .outlineColor = style.outlineColor};
  const std::vector<Character> characters = Read(text, *layout.font, style.colorTags);
  const float size = layout.fontSize =
      style.bestFit ? BestSize(characters, style, box.Size()) : style.fontSize;
  layout.lineHeight = size * kLineHeight;
  // At half the font size an outline of 4 becomes 2. A best fit above the font size leaves it
  // alone.
  layout.outline = size < style.fontSize ? style.outline * size / style.fontSize : style.outline;

  Paragraphs set = BreakLines(characters, style, size, box.width);
  // Judged before lines are dropped, so a truncated text still counts as not fitting.
  layout.fits = set.Fits(box.Size());
  const float pitch = layout.lineHeight * style.lineSpacing;
  // Drops lines from the end but keeps the first: in a box 100 high, three lines of 48 go from 144
  // down to 96.
  for (; style.truncate && set.lines.size() > 1 && set.size.y > box.height + kSlack; set.size.y -= pitch) {
    set.lines.pop_back();
  }
  layout.size = set.size;
  layout.lineCount = static_cast<int>(set.lines.size());

  // Relies on the order of TextAlign, three to a row from the top: Right is 5, which gives a shift
  // of 1 across and 0.5 down.
  const int place = static_cast<int>(style.align);
  const Vec2 shift = Vec2(place % 3, place / 3) / 2.0f;
  // Starts one pitch too high because each line steps down first. A single line of 48 centred in a
  // height of 100 gets its foot at 26.
  Vec2 pen(0, box.Max().y - (box.height - set.size.y) * shift.y - layout.lineHeight + pitch);
  for (int index = 0; index < layout.lineCount; ++index) {
    const Line& line = set.lines[index];
    pen = {box.x + (box.width - line.width) * shift.x, pen.y - pitch};
    for (int i = line.begin; i < line.end; ++i) {
      const auto& [code, byte, metrics, tagColor] = characters[i];
      layout.carets.push_back({byte, index, pen});
      if (metrics.ink.width > 0) {
        const Vec2 origin = pen + Vec2(0, kBaseline * size);
        const Color color = tagColor.value_or(Color::White());
        layout.glyphs.push_back(
            {code,
             index,
             Rect::Between(origin + metrics.ink.Min() * size, origin + metrics.ink.Max() * size),
             {color, color, color, color},
             tagColor.has_value()});
      }
      pen.x += metrics.advance * size + style.letterSpacing;
    }
  }
  // Keeps the carets from ever being empty, which CaretAt and CaretNear need.
  layout.carets.push_back({static_cast<int>(text.size()), layout.lineCount - 1, pen});
  return layout;
}

// Ignores bestFit. Without a width only line feeds break the text.
Vec2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width) {
  const Asset<Font> font = style.font ? style.font : Font::Default();
  return BreakLines(Read(text, *font, style.colorTags), style, style.fontSize, width.value_or(INFINITY)).size;
}

const Caret& TextLayout::CaretAt(int byte) const {
  // Carets are in byte order. A byte within a tag or a character gives the next caret, and one in
  // a truncated line gives the end caret.
  const auto found = std::ranges::lower_bound(carets, byte, {}, &Caret::byte);
  return found == carets.end() ? carets.back() : *found;
}

const Caret& TextLayout::CaretNear(Vec2 point) const {
  return *std::ranges::min_element(carets, {}, [&](const Caret& caret) {
    // Pairs compare their first value first, so the nearest line wins before the nearest place in
    // it.
    return std::pair(std::abs(caret.position.y + lineHeight / 2 - point.y),
                     std::abs(caret.position.x - point.x));
  });
}

}  // namespace Pelagon
