/*
 * Measures, crops, scales, loads and saves pictures. PNG keeps colour apart from alpha, so FromPng
 * multiplies the two and ToPng divides them again. The stb calls see the pixels as plain bytes,
 * which works because a Pixel is four of them in a row.
 */
#include "bake/image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace Pelagon::Bake {

constexpr int kChannels = sizeof(Pixel);

Area Image::Bounds(uint8_t leastAlpha) const {
  // Starts inside out, so the first pixel found sets all sides; `right` stays 0 if there is none.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a < leastAlpha) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Image Image::Cropped(Area area) const {
  Image result(area.width, area.height);
  // Only the overlap is copied. The area may start below 0 or end past the image, and the rest of
  // the result keeps its transparent default.
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
      result.At(x - area.x, y - area.y) = At(x, y);
    }
  }
  return result;
}

Image Image::Resized(int newWidth, int newHeight) const {
  Image result(newWidth, newHeight);
  stbir_resize_uint8(&pixels[0].r, width, height, 0, &result.pixels[0].r, newWidth, newHeight, 0, kChannels);
  return result;
}

std::string Image::ToPng() const {
  std::vector<Pixel> straight = pixels;
  for (Pixel& pixel : straight) {
    // A clear pixel has no colour to restore, and its alpha would divide by zero.
    if (pixel.a == 0) continue;
    // 64 at alpha 128 becomes 127. The cap keeps a colour above its alpha from wrapping round in a
    // byte.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  std::string png;
  const auto append = [](void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &png, width, height, kChannels, straight.data(), 0);
  return png;
}

Image Image::FromPng(const Path& file) {
  int columns = 0, rows = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &columns, &rows, nullptr, kChannels), stbi_image_free);
  if (!bytes) throw SourceError(file, "is missing, or is not a picture");
  Image image(columns, rows);
  std::memcpy(&image.pixels[0].r, bytes.get(), image.pixels.size() * kChannels);
  for (Pixel& pixel : image.pixels) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return image;
}

}  // namespace Pelagon::Bake
