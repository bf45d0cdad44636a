/*
 * Draws one textured quad through a material into a framebuffer that lives for a single call, then
 * reads the pixels back into a new texture. OffScreen binds itself when it is made, so whatever is
 * drawn or read before it is destroyed uses it. IsSupported makes one of a single pixel just to
 * ask whether that works.
 */
#include "engine/dormant/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/render/batch/gl_device.h"

namespace Pelagon {
namespace {

// While it lives, drawing goes into it instead of the window.
class OffScreen {
 public:
  explicit OffScreen(Vec2i size) {
    CurrentHost().BeginDrawing();
    glGenRenderbuffers(1, &_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
  }
  OffScreen(const OffScreen&) = delete;
  // Deleting the bound framebuffer makes GL bind the default one again, so nothing has to be
  // restored by hand.
  ~OffScreen() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_pixels);
  }

  // GL answers for the framebuffer that is bound now, so ask before anything else is bound.
  bool IsComplete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

 private:
  GLuint _pixels = 0;
  GLuint _frame = 0;
};

ScreenQuad Filling(Vec2 size) {
  const auto corner = [size](float x, float y) {
    const Vec2 place = size * Vec2(x, y);
    // The texture's v runs against y: the corner at y 0 takes v 1, and the one at y 1 takes v 0.
    return ScreenVertex{place, {x, 1 - y}, ToBytes(Color::White()), Vec4(place, size)};
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace

bool RenderTarget::IsSupported() {
  try {
    return OffScreen(Vec2i(1)).IsComplete();
  } catch (const std::runtime_error&) {
    return false;  // the host has no GL
  }
}

bool RenderTarget::Supports(const Asset<Shader>& shader) {
  CurrentHost().BeginDrawing();
  return Service<GlDevice>().Compiles(shader);
}

void RenderTarget::Draw(const Texture& source, Material material, int pass) {
  const OffScreen frame(_size);
  // This throws before _texture is touched, so the last good drawing stays.
  if (!frame.IsComplete()) throw std::runtime_error("the device can't draw off screen at this size");
  material.Set("_Pass", static_cast<float>(pass));

  const Rect area = Rect::Between(Vec2(0), _size);
  DrawList list;
  list.Begin(_size);
  list.Add({&source, &material}, Filling(_size), area);
  list.Finish();
  Service<GlDevice>().DrawQuads(list, area);
  // The pixels must be read while `frame` is still bound. Each drawing gets a texture of its own,
  // so one that was handed out earlier keeps its picture.
  _texture = std::make_shared<Texture>(GlDevice::ReadBack(area));
}

}  // namespace Pelagon
