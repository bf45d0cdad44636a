#pragma once

#include <map>

#include "engine/render/batch/draw_list.h"

namespace Pelagon {

// All the OpenGL ES calls. It is made and ended while the host's context is current.
class GlDevice {
 public:
  GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice();

  // `area` is where the screen lies in the framebuffer; the rest goes black. Returns the number of draw
  // calls.
  int Draw(DrawList& list, Rect area);
  // The same for a list without text. It leaves the glyphs, which belong to the scene's list, alone.
  int DrawQuads(const DrawList& list, Rect area);
  static Bitmap ReadBack(Rect area);
  bool Compiles(const Asset<Shader>& shader);

 private:
  class Program;

  void UploadGlyphs(GlyphAtlas& atlas);
  void UploadQuads(std::span<const ScreenQuad> quads);
  void Upload(const Texture& texture);
  void Bind(const Texture& texture, bool mipmapped);
  void Apply(const DrawList::Batch& batch, Vec2 screenSize);
  void SetProperties(const Program& program, const Material& material);
  Program& ProgramFor(const Paint& paint);

  std::map<Asset<Shader>, std::unique_ptr<Program>> _programs;
  Asset<Shader> _plain;
  Asset<Shader> _textured;
  Texture _white;
  std::vector<std::shared_ptr<GlTexture>> _textures;
  unsigned _glyphs = 0;
  int _glyphSide = 0;
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};  // vertices, indices
  std::size_t _indexedQuads = 0;
};

}  // namespace Pelagon
