/*
 * Finds sprites by path in an index of atlas pages and makes them share the page textures. The
 * index is read when the service is made; Load looks up an entry, TextureOf reuses or creates its
 * page, and the rectangle is turned to count from the bottom. A page holds its texture weakly, so
 * the sprites are what keep it alive.
 */
#include "engine/render/sprite.h"

#include "engine/core/service.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {
namespace {

constexpr const char* kIndexFile = "sprites.json";
constexpr int kMaxPageSide = 8192;

// What the bake says of the atlases; see docs/content.md.
struct AtlasIndex {
  struct Page {
    std::string file;
    Vec2i size;
    bool repeat = false;
    std::weak_ptr<Texture> texture;  // lives as long as one of its sprites

    void Fields(FieldVisitor& field) {
      field("file", file);
      field("width", size.x);
      field("height", size.y);
      field("repeat", repeat);
    }
  };
  struct Entry {
    int page = 0;
    Rect rect;  // from the top left
    Vec2 size;
    Vec2 pivot;
    Vec4 border;

    void Fields(FieldVisitor& field) {
      field("page", page);
      field("rect", rect);
      field("size", size);
      field("pivot", pivot);
      field("border", border);
    }
  };

  // Without an index file there are no sprites, and Load returns null for each path. A field of
  // the wrong form throws ContentError with the file's name in front.
  AtlasIndex() {
    try {
      if (const auto text = ReadContent(kIndexFile)) Decode(ParseJson(*text), *this, {});
    } catch (const FieldError& error) {
      throw ContentError(std::string(kIndexFile) + ": " + error.what());
    }
  }

  void Fields(FieldVisitor& field) {
    field("pages", pages);
    field("sprites", sprites);
  }

  Asset<Texture> TextureOf(int index) {
    Page& page = pages.at(index);
    if (Asset<Texture> texture = page.texture.lock()) return texture;
    // A size that clamping changes is out of range: each side must be from 1 to 8192.
    if (page.size != glm::clamp(page.size, 1, kMaxPageSide))
      throw ContentError(page.file + ": impossible size");
    const auto texture = std::make_shared<Texture>(page.file, page.size, page.repeat);
    page.texture = texture;
    return texture;
  }

  std::vector<Page> pages;
  std::map<std::string, Entry> sprites;
};

}  // namespace

Sprite::Sprite(Asset<Texture> texture, Rect area, Vec2 pivot, Vec4 border, std::optional<Vec2> size)
    : _texture(std::move(texture)),
      _area(area),
      _size(size.value_or(area.Size())),
      _pivot(pivot),
      _border(border) {}

// Reads the texture's size, so the texture must not be null.
Sprite::Sprite(const Asset<Texture>& texture) : Sprite(texture, Rect::Between(Vec2(0), texture->Size())) {}

Asset<Sprite> Sprite::Load(const std::string& path) {
  AtlasIndex& index = Service<AtlasIndex>();
  const auto found = index.sprites.find(path);
  if (found == index.sprites.end()) return nullptr;

  const AtlasIndex::Entry& entry = found->second;
  Asset<Texture> page = index.TextureOf(entry.page);
  Rect area = entry.rect;
  // In a page 100 high, a rectangle at 10 from the top and 30 high ends at 40, so its bottom is at
  // 100 - 40 = 60.
  area.y = page->Size().y - entry.rect.Max().y;
  return std::make_shared<Sprite>(std::move(page), area, entry.pivot, entry.border, entry.size);
}

float Sprite::AlphaAt(Vec2 point) const {
  if (point != glm::clamp(point, 0.0f, 1.0f)) return 0;
  // A point at 1 would land one pixel past the area: for pixels 0 to 9 it gives 10, which is held
  // at 9.
  const Vec2i pixel = glm::min(_area.Min() + point * _area.Size(), _area.Max() - 1.0f);
  return _texture->AlphaAt(pixel.x, pixel.y);
}

}  // namespace Pelagon
