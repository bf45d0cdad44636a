/*
 * Draws a list of quads with OpenGL ES. A frame sends the new glyph pixels and the quads'
 * vertices, then turns each batch into indexed draw calls, with a program, uniforms, texture and
 * blending chosen by the batch's paint. Programs and textures are made when a paint first needs
 * them and are then kept. The drawing code relies on state that the constructor leaves behind: the
 * vertex array and its two buffers stay bound, and the blend function expects premultiplied
 * colours. Texture unit 0 must be the active one between batches.
 */
#include "engine/render/batch/gl_device.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace Pelagon {

// Shared by a Texture and the device. An id of 0 means that the GL texture is gone, and makes Bind
// upload the picture again.
struct GlTexture {
  GLuint id = 0;
  bool hasMipmaps = false;
};

namespace {

// The atlas's cells keep neighbours apart down to this mipmap level.
constexpr int kLastAtlasLevel = 3;
// A software renderer can then fill these while it sets up the next ones.
constexpr int kQuadsPerFlush = 1000;

// Turns screen pixels into clip space: on a screen 800 wide, x = 0, 400 and 800 become -1, 0 and
// 1.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 u_screen;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_box;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_box;
void main() {
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_box = a_box;
})";

// One mipmap level is half the work of two; the bias picks the sharper one.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_box;
out vec4 o_color;
vec4 Picture() { return texture(u_texture, v_uv, -0.35) * v_color; }
vec4 Shade();
void main() { o_color = Shade(); }
#line 1
)";

// Leaves the new texture bound, as its callers go on to set it up. GL's default minifying filter
// needs mipmaps, and a texture without them would be incomplete, hence GL_LINEAR.
GLuint MakeTexture(GLint wrap) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// With a buffer bound, GL takes a byte offset in the place of a pointer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// A shader, compiled. A broken one is reported, and is false.
class GlDevice::Program {
 public:
  explicit Program(const Shader& shader) : _id(glCreateProgram()) {
    std::string errors = Attach(GL_VERTEX_SHADER, kVertexShader);
    errors += Attach(GL_FRAGMENT_SHADER, kFragmentStart + shader.Source());
    glLinkProgram(_id);
    glGetProgramiv(_id, GL_LINK_STATUS, &_linked);
    if (!_linked) Log::Fault("Shaders/" + shader.Path() + ".glsl doesn't compile: " + errors);
  }
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_id); }

  explicit operator bool() const { return _linked; }
  void Use() const { glUseProgram(_id); }
  // -1 for a uniform that the linked program doesn't use; the glUniform calls ignore that
  // location.
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

  // Name and type.
  std::vector<std::pair<std::string, GLenum>> Uniforms() const {
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    std::vector<std::pair<std::string, GLenum>> uniforms;
    for (GLint i = 0; i < count; ++i) {
      char name[64];
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(_id, i, sizeof name, nullptr, &size, &type, name);
      uniforms.emplace_back(name, type);
    }
    return uniforms;
  }

 private:
  std::string Attach(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char errors[512] = "";
    glGetShaderInfoLog(shader, sizeof errors, nullptr, errors);
    glAttachShader(_id, shader);
    // This only marks the shader: while attached, it lives until the program is deleted.
    glDeleteShader(shader);
    return errors;
  }

  GLuint _id;
  GLint _linked = GL_FALSE;
};

GlDevice::GlDevice()
    : _plain(std::make_shared<Shader>("vec4 Shade() { return v_color; }")),
      _textured(std::make_shared<Shader>("vec4 Shade() { return Picture(); }")),
      _white(Bitmap::Filled(1, 1, Color::White())) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Whatever isn't a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(ScreenVertex), BufferOffset(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
  attribute(3, 4, GL_FLOAT, offsetof(ScreenVertex, box));

  _glyphs = MakeTexture(GL_CLAMP_TO_EDGE);
  // The texture has only a red channel. Reading it for the other three as well gives (c, c, c, c),
  // which is white premultiplied by the coverage c, so glyphs blend like any other picture.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  // Glyph rows are tightly packed. With the default alignment of 4, a row of 9 bytes would be read
  // as 12 and the glyph would come out sheared.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
  for (const auto& texture : _textures) {
    glDeleteTextures(1, &texture->id);
    // A Texture may outlive the device and still share this record; the 0 tells the next Bind that
    // its id is no longer valid.
    texture->id = 0;
  }
  glDeleteTextures(1, &_glyphs);
  glDeleteBuffers(2, _buffers.data());
  glDeleteVertexArrays(1, &_vertexArray);
}

int GlDevice::Draw(DrawList& list, Rect area) {
  UploadGlyphs(list.Glyphs());
  return DrawQuads(list, area);
}

int GlDevice::DrawQuads(const DrawList& list, Rect area) {
  // A count of 1 means that only this list still holds the record, so its Texture is gone. The GL
  // texture is therefore freed at the next draw, not when the Texture ends.
  std::erase_if(_textures, [](const auto& texture) {
    if (texture.use_count() == 1) glDeleteTextures(1, &texture->id);
    return texture.use_count() == 1;
  });
  UploadQuads(list.Quads());

  const Vec2i corner = area.Min(), size = area.Size();
  glViewport(corner.x, corner.y, size.x, size.y);
  // glClear ignores the viewport but obeys the scissor. So the whole framebuffer is blackened
  // first, and the scissor then keeps the background inside the area. An area that starts at (0,
  // 0) skips this, and the background fills everything.
  if (corner != Vec2i(0)) {
    Clear(Color::Black());
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
  }
  Clear(list.Background());
  glDisable(GL_SCISSOR_TEST);

  int calls = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    Apply(batch, list.ScreenSize());
    for (int first = batch.first, end = first + batch.count; first < end;) {
      // Calls are cut at multiples of 1000 in the whole list, not in the batch. A batch of 1300
      // quads from 900 draws 100, 1000 and 200, and flushes after the first two.
      const int count = std::min(end - first, kQuadsPerFlush - first % kQuadsPerFlush);
      glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, BufferOffset(first * 6 * sizeof(GLuint)));
      ++calls;
      first += count;
      if (first % kQuadsPerFlush == 0) glFlush();
    }
  }
  return calls;
}

// GL returns the bottom row first and a Bitmap has the top row first, so rows are swapped in
// pairs: of 5 rows, 0 with 4 and 1 with 3, while the middle one stays.
Bitmap GlDevice::ReadBack(Rect area) {
  const Vec2i corner = area.Min(), size = area.Size();
  const std::ptrdiff_t stride = size.x * 4;
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(stride * size.y)};
  std::uint8_t* const bytes = bitmap.rgba.data();
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(bytes + y * stride, bytes + (y + 1) * stride, bytes + (size.y - 1 - y) * stride);
  }
  return bitmap;
}

bool GlDevice::Compiles(const Asset<Shader>& shader) {
  const Material material(shader);
  // Called to fill the cache. Its result says nothing about this shader, since it can be the
  // built-in program that stands in for a broken one.
  ProgramFor({nullptr, &material});
  return static_cast<bool>(*_programs[shader]);
}

void GlDevice::UploadGlyphs(GlyphAtlas& atlas) {
  glBindTexture(GL_TEXTURE_2D, _glyphs);
  // A new side needs new storage, which drops the old glyphs. After a restart at the same side the
  // storage stays, and new glyphs overwrite the old ones.
  if (std::exchange(_glyphSide, atlas.Side()) != atlas.Side()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _glyphSide, _glyphSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  }
  for (const auto& [place, size, coverage] : atlas.TakeUploads()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
  }
}

void GlDevice::UploadQuads(std::span<const ScreenQuad> quads) {
  glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
  if (quads.size() <= _indexedQuads) return;

  // Indices depend only on the number of quads, so they are kept and made for twice as many as
  // needed: 100 quads index 200, and the next upload comes at 201.
  _indexedQuads = quads.size() * 2;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < _indexedQuads * 4; first += 4) {
    // Two triangles for each four vertices: quad 1 gets 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlDevice::Upload(const Texture& texture) {
  const GLuint id = MakeTexture(texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  texture._uploaded = _textures.emplace_back(std::make_shared<GlTexture>(GlTexture{id}));
  // Must be set before Bind generates mipmaps, which then stop at this level: a page 2048 wide
  // ends at 256.
  if (texture.IsAtlasPage()) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastAtlasLevel);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Premultiplied().rgba.data());
  if (texture.IsAtlasPage()) texture._pixels = {};
}

void GlDevice::Bind(const Texture& texture, bool mipmapped) {
  if (!texture._uploaded || !texture._uploaded->id) Upload(texture);
  glBindTexture(GL_TEXTURE_2D, texture._uploaded->id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Mipmaps are made once, when the texture is first drawn shrunk; later calls only switch the
  // filter.
  if (mipmapped && !std::exchange(texture._uploaded->hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

// Broken programs are cached too, so each is compiled and reported once. A material whose shader
// is broken falls back to the built-in one; that second call has no material, so it goes no
// deeper.
GlDevice::Program& GlDevice::ProgramFor(const Paint& paint) {
  const Asset<Shader>& usual = paint.texture || paint.glyphs ? _textured : _plain;
  const Asset<Shader>& shader = paint.material ? paint.material->GetShader() : usual;
  std::unique_ptr<Program>& program = _programs[shader];
  if (!program) program = std::make_unique<Program>(*shader);
  return *program || !paint.material ? *program : ProgramFor({paint.texture, nullptr, paint.glyphs});
}

void GlDevice::Apply(const DrawList::Batch& batch, Vec2 screenSize) {
  const Paint& paint = batch.paint;
  const Program& program = ProgramFor(paint);
  // Comes before the uniforms, because glUniform calls act on the program in use.
  program.Use();
  glUniform2f(program.Uniform("u_screen"), screenSize.x, screenSize.y);
  if (paint.material) SetProperties(program, *paint.material);
  // Without a texture, white is bound, so that a material's shader that calls Picture() gets the
  // plain vertex colour.
  paint.glyphs ? glBindTexture(GL_TEXTURE_2D, _glyphs)
               : Bind(paint.texture ? *paint.texture : _white, batch.shrinks);
  paint.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
}

// Every one is set, so that none keeps another material's value: 0 or white when this one has none.
void GlDevice::SetProperties(const Program& program, const Material& material) {
  int unit = 0;
  for (const auto& [name, type] : program.Uniforms()) {
    const GLint place = program.Uniform(name.c_str());
    if (type == GL_FLOAT) glUniform1f(place, material.Get<float>(name).value_or(0));
    if (type == GL_FLOAT_VEC4) {
      // Properties hold straight alpha, while blending wants (1, 0.5, 0, 0.5) as (0.5, 0.25, 0,
      // 0.5).
      const Color color = Premultiply(material.Get<Color>(name).value_or(Color::White()));
      glUniform4f(place, color.r, color.g, color.b, color.a);
    }
    // Extra textures take units from 1 up. Unit 0 is for u_texture, which Apply binds after this,
    // so unit 0 has to be active again at the end.
    if (type == GL_SAMPLER_2D && name != "u_texture") {
      const Asset<Texture> texture = material.Get<Asset<Texture>>(name).value_or(nullptr);
      glActiveTexture(GL_TEXTURE0 + ++unit);
      Bind(texture ? *texture : _white, true);
      glUniform1i(place, unit);
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace Pelagon
