#pragma once

#include <span>

#include "engine/render/batch/glyph_atlas.h"
#include "engine/render/material.h"

namespace Pelagon {

// As the GPU takes it.
struct ScreenVertex {
  Vec2 position;                      // pixels
  Vec2 uv;                            // from the texture's top left
  std::array<std::uint8_t, 4> color;  // premultiplied; with no alpha it adds light
  Vec4 box;                           // the place in the object's rectangle, and that rectangle's size
};

using ScreenQuad = std::array<ScreenVertex, 4>;

// What quads must share to be drawn in one call. It is valid for one frame.
struct Paint {
  const Texture* texture = nullptr;  // plain white without one
  const Material* material = nullptr;
  bool glyphs = false;  // from the glyph atlas instead
  bool opaque = false;  // needs no blending

  bool operator==(const Paint&) const = default;
};

// The quads of one frame, back to front. It drops those that can't be seen, and gathers the rest into as few
// batches as their overlaps allow.
class DrawList {
 public:
  struct Batch {
    Paint paint;
    int first = 0;
    int count = 0;
    bool shrinks = false;  // some quad is small enough to need the mipmaps, which are dear to sample
  };

  void Begin(Vec2 screenSize);
  // Fills a part of the screen, whatever was there.
  void Fill(Rect pixels, Color color);
  // Cuts the quad to `clip`, which lies on the screen.
  void Add(const Paint& paint, const ScreenQuad& quad, Rect clip);
  void Finish();

  GlyphAtlas& Glyphs() { return _glyphs; }
  Vec2 ScreenSize() const { return _screenSize; }
  Color Background() const { return _background; }
  // After Finish.
  std::span<const Batch> Batches() const { return _batches; }
  std::span<const ScreenQuad> Quads() const { return _sorted; }
  float Overdraw() const;

 private:
  struct Item {
    ScreenQuad quad;
    Paint paint;
    Rect bounds;
    int batch = 0;  // kHidden when something opaque covers it
  };

  static constexpr int kHidden = -1;
  static constexpr int kGridSide = 64;

  void HideCovered();
  void ChooseBatch(Item& item);

  GlyphAtlas _glyphs;
  Vec2 _screenSize{0};
  Color _background;
  std::vector<Item> _items;
  std::vector<Batch> _batches;
  std::vector<ScreenQuad> _sorted;
  std::array<int, kGridSide * kGridSide> _topBatch{};  // the last batch that touches each cell of the screen
};

}  // namespace Pelagon
