/*
 * Keeps pixels with premultiplied alpha, and a map of which blocks of them are fully opaque. A
 * given bitmap is multiplied and mapped in the constructor, while an atlas page waits until a
 * query needs it. The const queries rely on Premultiplied, which fills whichever of the two caches
 * is empty, so a page's dropped pixels come back from its file. Pages are taken as stored: their
 * files must hold premultiplied colours.
 */
#include "engine/render/texture.h"

#include <zstd.h>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/render/sprite.h"

namespace Pelagon {
namespace {

// Opacity is kept for blocks of pixels; the atlas's cells are aligned to them.
constexpr int kBlock = 8;

// Rounds up, so a partial block at the edge counts: 20 pixels take 3 blocks.
int Blocks(int pixels) { return (pixels + kBlock - 1) / kBlock; }

// A broken page is reported and stays clear.
Bitmap ReadPage(const std::string& file, Vec2i size) {
  Bitmap page{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  const std::string packed = ReadContent(file).value_or("");
  // An error code is a huge size, so one comparison catches errors and short pages alike. Some
  // pixels may be written by then, hence the fill.
  if (ZSTD_decompress(page.rgba.data(), page.rgba.size(), packed.data(), packed.size()) != page.rgba.size()) {
    Log::Fault(file + ": missing or broken picture");
    std::ranges::fill(page.rgba, 0);
  }
  return page;
}

template <class Function>
void ChangeEachPixel(Bitmap& bitmap, Function change) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.Set(x, y, change(bitmap.At(x, y)));
  }
}

}  // namespace

Texture::Texture(std::string file, Vec2i size, bool repeats)
    : _file(std::move(file)), _size(size), _repeats(repeats) {}

Texture::Texture(Bitmap bitmap, bool repeats)
    : _size(bitmap.width, bitmap.height), _repeats(repeats), _pixels(std::move(bitmap)) {
  // Empty pixels mean "not loaded" to Premultiplied, which would then look for a file that this
  // texture doesn't have.
  if (_pixels.rgba.empty() || _pixels.rgba.size() != static_cast<std::size_t>(_size.x) * _size.y * 4) {
    throw std::invalid_argument("a texture needs a whole picture");
  }
  ChangeEachPixel(_pixels, Premultiply);
  FindOpaqueBlocks();
}

Asset<Texture> Texture::Load(const std::string& path) {
  if (const Asset<Sprite> sprite = Assets::Find<Sprite>(path)) {
    const Asset<Texture>& page = sprite->GetTexture();
    // A sprite that fills its page shares it. Otherwise ReadPixels undoes the premultiplication,
    // because the constructor multiplies again.
    if (sprite->Area().Size() == page->Size()) return page;
    return std::make_shared<Texture>(page->ReadPixels(sprite->Area()));
  }
  for (const char* extension : {".png", ".jpg"}) {
    const std::optional<std::string> bytes = ReadContent(path + extension);
    if (!bytes) continue;
    std::optional<Bitmap> bitmap = Bitmap::Decode(*bytes);
    if (!bitmap) throw ContentError("not a PNG or JPEG picture");
    return std::make_shared<Texture>(std::move(*bitmap));
  }
  return nullptr;
}

float Texture::AlphaAt(int x, int y) const { return Premultiplied().At(x, y).a; }

bool Texture::IsOpaque(Rect area) const {
  // Only the map is needed, so a page whose pixels were dropped isn't read again.
  if (_opaqueBlocks.empty()) Premultiplied();
  const Rect whole = Rect::Between(Vec2(0), Size());
  const Vec2i min = glm::round(area.Min());
  const Vec2i max = glm::round(area.Max());
  // An area over the edge shows repeated pixels, so the whole texture has to be opaque.
  if (min.x < 0 || min.y < 0 || max.x > _size.x || max.y > _size.y) return _repeats && IsOpaque(whole);

  // Blocks are stored from the top but the area counts from the bottom: in a height of 64, y from
  // 10 to 20 covers rows 5 and 6.
  for (int row = (_size.y - max.y) / kBlock; row < Blocks(_size.y - min.y); ++row) {
    const auto start = _opaqueBlocks.begin() + row * Blocks(_size.x);
    const auto end = start + Blocks(max.x);
    if (std::find(start + min.x / kBlock, end, 0) != end) return false;
  }
  return true;
}

Bitmap Texture::ReadPixels(Rect area) const {
  Bitmap part = Premultiplied().Cropped(area);
  // Clear pixels are left as they are, which avoids a division by zero.
  ChangeEachPixel(part, [](Color c) { return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : c; });
  return part;
}

const Bitmap& Texture::Premultiplied() const {
  if (_pixels.rgba.empty()) _pixels = ReadPage(_file, _size);
  if (_opaqueBlocks.empty()) FindOpaqueBlocks();
  return _pixels;
}

void Texture::FindOpaqueBlocks() const {
  const int columns = Blocks(_size.x);
  _opaqueBlocks.assign(static_cast<std::size_t>(columns) * Blocks(_size.y), 1);
  for (int y = 0; y < _size.y; ++y) {
    const std::uint8_t* row = &_pixels.rgba[static_cast<std::size_t>(y) * _size.x * 4];
    std::uint8_t* blocks = &_opaqueBlocks[y / kBlock * columns];
    // One pixel with an alpha below 255 clears the flag of its whole block.
    for (int x = 0; x < _size.x; ++x) blocks[x / kBlock] &= row[x * 4 + 3] == 255;
  }
}

}  // namespace Pelagon
