/*
 * Makes, decodes, encodes and crops RGBA pictures. Pixel access goes through At and Set, which
 * turn a y from the bottom into a row from the top, while the codecs use the bytes as they lie.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace Pelagon {
namespace {

// The encoder may deliver a file in several pieces, so each is added to the end.
void AppendBytes(void* text, void* bytes, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.Set(x, y, color);
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // stb_image knows more formats than these two, so the others are turned away by their first
  // bytes.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  Bitmap bitmap;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.width, &bitmap.height, nullptr, 4),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  bitmap.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  // An empty picture gives an empty string.
  if (!rgba.empty()) stbi_write_png_to_func(AppendBytes, &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  std::string bytes;
  if (!rgba.empty()) stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, 4, rgba.data(), quality);
  return bytes;
}

Color Bitmap::At(int x, int y) const {
  if (!Holds(x, y)) return Color::Clear();
  const std::uint8_t* pixel = &rgba[Offset(x, y)];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
  if (!Holds(x, y)) return;
  std::ranges::copy(ToBytes(color), &rgba[Offset(x, y)]);
}

// The area may reach outside: those pixels come out clear. A negative size becomes 0.
Bitmap Bitmap::Cropped(Rect area) const {
  const Vec2i corner = glm::round(area.Min());
  const Vec2i size = glm::max(glm::round(area.Size()), 0.0f);
  Bitmap part = Filled(size.x, size.y, Color::Clear());
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) part.Set(x, y, At(corner.x + x, corner.y + y));
  }
  return part;
}

}  // namespace Pelagon
