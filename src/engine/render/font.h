#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Pelagon {

// A typeface. What it lacks comes from "Fonts/Fallback", which is read only then. Lengths are in ems.
class Font : public AssetBase {
 public:
  struct Metrics {
    float advance = 0;
    Rect ink;  // from the pen
  };
  // Coverage, top row first. `corner` is the bottom left one, in pixels from the pen.
  struct Raster {
    Vec2i size;
    Vec2i corner;
    std::vector<std::uint8_t> coverage;
  };

  // Throws ContentError for bytes that are no font.
  explicit Font(std::string bytes);
  ~Font() override;

  static Asset<Font> Load(const std::string& path);
  static Asset<Font> Default();  // "Fonts/Main"

  bool Has(char32_t code) const;  // itself or by the fallback
  const Metrics& Measure(char32_t code) const;
  // `outline` widens the shape by so many pixels all round.
  Raster Rasterise(char32_t code, int pixelsPerEm, float outline) const;

 private:
  struct Face;
  const Font& FontFor(char32_t code) const;

  std::unique_ptr<Face> _face;
};

}  // namespace Pelagon
