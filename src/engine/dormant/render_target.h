#pragma once

#include "engine/render/material.h"

namespace Pelagon {

// An opaque picture that is drawn off screen. Each drawing is read back, so it is not for every frame.
class RenderTarget {
 public:
  explicit RenderTarget(Vec2i size) : _size(glm::max(size, 1)) {}

  static bool IsSupported();
  static bool Supports(const Asset<Shader>& shader);

  // Fills it with `source` through the material, whose shader finds the pass in the uniform `_Pass`.
  void Draw(const Texture& source, Material material, int pass);

  Vec2i Size() const { return _size; }
  const Asset<Texture>& GetTexture() const { return _texture; }  // of the last drawing

 private:
  Vec2i _size;
  Asset<Texture> _texture;
};

}  // namespace Pelagon
