#pragma once

#include "engine/core/asset.h"
#include "engine/render/bitmap.h"

namespace Pelagon {

// Pixels that can be drawn. An atlas page reads its file only when they are first needed.
class Texture : public AssetBase {
 public:
  // An atlas page.
  Texture(std::string file, Vec2i size, bool repeats);
  explicit Texture(Bitmap bitmap, bool repeats = false);

  // A PNG or JPEG file of the content, or a sprite's pixels on their own.
  static Asset<Texture> Load(const std::string& path);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2 Size() const { return _size; }
  bool Repeats() const { return _repeats; }
  bool IsAtlasPage() const { return !_file.empty(); }

  // These three count pixels from the bottom left.
  float AlphaAt(int x, int y) const;
  bool IsOpaque(Rect area) const;  // may say no for an area that just is
  Bitmap ReadPixels(Rect area) const;
  Bitmap ReadPixels() const { return ReadPixels(Rect::Between(Vec2(0), Size())); }

 private:
  friend class GlDevice;

  const Bitmap& Premultiplied() const;
  void FindOpaqueBlocks() const;

  std::string _file;
  Vec2i _size;
  bool _repeats;
  mutable Bitmap _pixels;  // a page drops them once they are uploaded
  mutable std::vector<std::uint8_t> _opaqueBlocks;
  mutable std::shared_ptr<struct GlTexture> _uploaded;
};

}  // namespace Pelagon
