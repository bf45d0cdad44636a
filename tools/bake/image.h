#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/files.h"

namespace Pelagon::Bake {

// Colour is premultiplied by alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Pixels, counted from the top left.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
  Image() = default;
  Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // The smallest area that holds every pixel of at least this alpha; empty if there is none.
  Area Bounds(uint8_t leastAlpha = 1) const;
  // What lies outside the image is transparent.
  Image Cropped(Area area) const;
  Image Resized(int newWidth, int newHeight) const;
  std::string ToPng() const;
  static Image FromPng(const Path& file);

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Pelagon::Bake
