#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Pelagon {

inline std::array<std::uint8_t, 4> ToBytes(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// A picture in memory: RGBA bytes, top row first. Its alpha is straight unless something says otherwise.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static Bitmap Filled(int width, int height, Color color);
  // From the bytes of a PNG or JPEG file; nothing when they are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;

  // Like screen points, these count from the bottom left. Outside is clear.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  Bitmap Cropped(Rect area) const;

 private:
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
  }
};

}  // namespace Pelagon
