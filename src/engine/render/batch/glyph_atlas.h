#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/font.h"

namespace Pelagon {

// The glyphs in use, each rasterised near the size that it has on the screen, in one square texture.
class GlyphAtlas {
 public:
  struct Entry {
    Rect box;  // in ems, from the bottom left of the glyph's ink
    Rect uv;   // v runs downwards, so its height is negative
  };
  struct Upload {
    Vec2i place;
    Vec2i size;
    std::vector<std::uint8_t> coverage;
  };

  GlyphAtlas();
  ~GlyphAtlas();

  // One of a few sizes, so that a text that grows doesn't fill the atlas.
  static int RasterSize(float pixelsPerEm);

  // `outline` is in ems. Null when there is no room.
  const Entry* Find(const Asset<Font>& font, char32_t code, int pixelsPerEm, float outline);
  bool IsFull() const { return _full; }
  // Forgets every glyph, and grows if it may.
  void Restart();

  int Side() const { return _side; }
  std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

 private:
  struct Packer;

  std::unique_ptr<Packer> _packer;
  std::vector<Asset<Font>> _fonts;
  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<Upload> _uploads;
  int _side = 0;
  bool _full = false;
};

}  // namespace Pelagon
