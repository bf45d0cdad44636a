/*
 * Rasterises glyphs on demand and packs them into a square that the device mirrors in a texture.
 * Find returns a known glyph or adds one and queues its pixels, which TakeUploads hands over. When
 * one doesn't fit, Find refuses all new glyphs until Restart, which invalidates every entry
 * returned before.
 */
#include "engine/render/batch/glyph_atlas.h"

#include <stb_rect_pack.h>

namespace Pelagon {
namespace {

constexpr int kFirstSide = 512;
constexpr int kMaxSide = 2048;
constexpr float kSizesPerDoubling = 4;
constexpr float kMinRasterSize = 8;
constexpr float kMaxRasterSize = 320;
constexpr float kOutlineSteps = 4;  // a pixel

// With a clear rim, so that filtering never reaches a neighbour.
GlyphAtlas::Upload Framed(const Font::Raster& raster) {
  const Vec2i size = raster.size + 2;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < raster.size.y; ++y) {
    std::copy_n(raster.coverage.begin() + y * raster.size.x, raster.size.x,
                coverage.begin() + (y + 1) * size.x + 1);
  }
  return {{}, size, std::move(coverage)};
}

}  // namespace

// The context points into the nodes, so the two have to stay at one address. One node for each
// pixel of width lets the packer place rectangles exactly.
struct GlyphAtlas::Packer {
  stbrp_context context;
  stbrp_node nodes[kMaxSide];
};

GlyphAtlas::GlyphAtlas() : _packer(std::make_unique<Packer>()) { Restart(); }
GlyphAtlas::~GlyphAtlas() = default;

// Rounds up to a quarter of a doubling: 30 gives 32, and 33 gives 38. The largest result is 362,
// as 320 is rounded up too.
int GlyphAtlas::RasterSize(float pixelsPerEm) {
  const float step =
      std::ceil(std::log2(std::clamp(pixelsPerEm, kMinRasterSize, kMaxRasterSize)) * kSizesPerDoubling);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

void GlyphAtlas::Restart() {
  // From 0 the side goes to 512, then 1024, then 2048, where it stays.
  _side = std::clamp(_side * 2, kFirstSide, kMaxSide);
  stbrp_init_target(&_packer->context, _side, _side, _packer->nodes, _side);
  _fonts.clear();
  _entries.clear();
  _uploads.clear();
  _full = false;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Asset<Font>& font, char32_t code, int pixelsPerEm,
                                          float outline) {
  const std::uint64_t fontIndex = std::ranges::find(_fonts, font) - _fonts.begin();
  if (fontIndex == _fonts.size()) _fonts.push_back(font);
  const auto outlineSteps =
      static_cast<std::uint64_t>(std::ceil(Clamp01(outline) * pixelsPerEm * kOutlineSteps));
  // From the top: 12 bits of font, 16 of outline, 12 of size and 24 of character. A size of at
  // most 362 keeps the outline within 1448 steps, so neither spills over.
  const std::uint64_t key =
      fontIndex << 52 | outlineSteps << 36 | static_cast<std::uint64_t>(pixelsPerEm) << 24 | code;
  if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;
  if (_full) return nullptr;

  const Font::Raster raster = font->Rasterise(code, pixelsPerEm, outlineSteps / kOutlineSteps);
  Upload upload = Framed(raster);
  stbrp_rect room{.w = upload.size.x, .h = upload.size.y};
  _full = !stbrp_pack_rects(&_packer->context, &room, 1);
  if (_full) return nullptr;
  upload.place = {room.x, room.y};

  // The quad ends in the middle of the rim.
  const Vec2 size = Vec2(upload.size) - 1.0f;
  // Half a pixel of rim is kept on each side: a 10 by 12 raster is stored as 12 by 14 and drawn as
  // 11 by 13.
  const Vec2 corner = (Vec2(raster.corner) - 0.5f) / float(pixelsPerEm) - font->Measure(code).ink.Min();
  const Vec2 topLeft = (Vec2(upload.place) + 0.5f) / float(_side);
  const Vec2 span = size / float(_side);
  _uploads.push_back(std::move(upload));
  return &(_entries[key] = {Rect::Between(corner, corner + size / float(pixelsPerEm)),
                            {topLeft.x, topLeft.y + span.y, span.x, -span.y}});
}

}  // namespace Pelagon
