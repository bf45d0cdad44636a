/*
 * Wraps a FreeType face to tell whether a character can be drawn, how large it is in ems, and
 * which pixels it covers at a given size. These queries go through FontFor, which picks this font
 * or the fallback. Loading a character overwrites the face's single glyph slot, so results are
 * copied out before returning.
 */
#include "engine/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <unordered_map>

#include "engine/io/content.h"

namespace Pelagon {
namespace {

constexpr float kSubpixels = 64;  // FreeType's fixed point

void ReleaseGlyph(FT_Glyph* glyph) { FT_Done_Glyph(*glyph); }

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }  // and all that was made from it

  // FT_New_Memory_Face reads from these bytes without copying them, so they must stay unchanged
  // while the face lives.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // Keeps the font alive that FontFor returns by reference.
  Asset<Font> fallback;
  std::unordered_map<char32_t, Metrics> metrics;
};

Font::Font(std::string bytes) : _face(std::make_unique<Face>()) {
  _face->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
  // The order matters: a face needs the library, and FT_IS_SCALABLE needs a face.
  if (FT_Init_FreeType(&_face->library) ||
      FT_New_Memory_Face(_face->library, data, static_cast<FT_Long>(_face->bytes.size()), 0, &_face->face) ||
      !FT_IS_SCALABLE(_face->face)) {
    throw ContentError("not a font");
  }
}

Font::~Font() = default;

Asset<Font> Font::Load(const std::string& path) {
  for (const char* extension : {".otf", ".ttf", ".ttc"}) {
    if (auto bytes = ReadContent(path + extension)) return std::make_shared<Font>(std::move(*bytes));
  }
  return nullptr;
}

Asset<Font> Font::Default() {
  Asset<Font> font = Assets::Load<Font>("Fonts/Main");
  if (!font) throw ContentError("Fonts/Main: no such font");
  return font;
}

const Font& Font::FontFor(char32_t code) const {
  if (FT_Get_Char_Index(_face->face, code)) return *this;
  const Asset<Font> fallback = Assets::Find<Font>("Fonts/Fallback");
  // With no glyph in either font, this one is used and draws its own missing glyph.
  if (!fallback || !FT_Get_Char_Index(fallback->_face->face, code)) return *this;
  _face->fallback = fallback;
  return *fallback;
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(FontFor(code)._face->face, code) != 0; }

const Font::Metrics& Font::Measure(char32_t code) const {
  if (const auto known = _face->metrics.find(code); known != _face->metrics.end()) return known->second;

  Metrics metrics;
  const FT_Face face = FontFor(code)._face->face;
  // Unscaled metrics are in font units: with 2048 to the em, an advance of 1024 becomes 0.5. A
  // failed load leaves zeros, which are cached as well.
  if (!FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) {
    const FT_Glyph_Metrics& units = face->glyph->metrics;
    const float em = face->units_per_EM;
    metrics = {units.horiAdvance / em,
               {units.horiBearingX / em, (units.horiBearingY - units.height) / em, units.width / em,
                units.height / em}};
  }
  return _face->metrics[code] = metrics;
}

Font::Raster Font::Rasterise(char32_t code, int pixelsPerEm, float outline) const {
  // The fallback has a regular weight, which would look starved beside the main face.
  constexpr float kFallbackBoldness = 0.045f;

  const Font& font = FontFor(code);
  const FT_Face face = font._face->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  if (&font != this) {
    // At 40 pixels per em this is 0.045 * 40 * 64 = 115 units, about 1.8 pixels.
    const auto gain = static_cast<FT_Pos>(kFallbackBoldness * pixelsPerEm * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, gain);
    // Emboldening grows the shape up and to the right; moving it back by half keeps it centred.
    FT_Outline_Translate(&face->glyph->outline, -gain / 2, -gain / 2);
  }

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  // The guard points at the variable, not the glyph, since the calls below replace the glyph and
  // free the old one.
  const std::unique_ptr<FT_Glyph, decltype(&ReleaseGlyph)> glyphGuard(&glyph, ReleaseGlyph);
  FT_Stroker stroker = nullptr;
  if (outline > 0 && !FT_Stroker_New(font._face->library, &stroker)) {
    FT_Stroker_Set(stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  const Vec2i size(drawn.bitmap.width, drawn.bitmap.rows);
  // With the top 30 pixels above the baseline and 34 rows, the bottom is at -4.
  Raster raster{size, {drawn.left, drawn.top - size.y}};
  for (int y = 0; y < size.y; ++y) {
    // Rows can be padded, so pitch, not width, leads to the next.
    const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
    raster.coverage.insert(raster.coverage.end(), row, row + size.x);
  }
  return raster;
}

}  // namespace Pelagon
