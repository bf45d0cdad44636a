/*
 * Loads shader sources, and materials that name a shader and give values for its properties. A
 * material's JSON is decoded into one map for each type of value, FromShader fetches the shader,
 * and the maps are merged into the material. A missing file gives null, but a missing shader
 * throws.
 */
#include "engine/render/material.h"

#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {
namespace {

struct MaterialFile {
  std::string shader;
  std::map<std::string, float> numbers;
  std::map<std::string, Color> colors;
  std::map<std::string, Asset<Texture>> textures;

  void Fields(FieldVisitor& field) {
    field("shader", shader);
    field("numbers", numbers);
    field("colors", colors);
    field("textures", textures);
  }
};

}  // namespace

Asset<Shader> Shader::Load(const std::string& name) {
  std::optional<std::string> source = ReadContent("Shaders/" + name + ".glsl");
  return source ? std::make_shared<Shader>(std::move(*source)) : nullptr;
}

Asset<Material> Material::Load(const std::string& path) {
  const std::optional<std::string> text = ReadContent(path + ".json");
  if (!text) return nullptr;
  const auto file = Decoded<MaterialFile>(ParseJson(*text), {.rejectUnknown = true});
  const Asset<Material> material = FromShader(file.shader);
  // insert keeps what is already there, so a name used in several groups takes its number first,
  // then its colour, then its texture.
  material->_properties.insert(file.numbers.begin(), file.numbers.end());
  material->_properties.insert(file.colors.begin(), file.colors.end());
  material->_properties.insert(file.textures.begin(), file.textures.end());
  return material;
}

Asset<Material> Material::FromShader(std::string_view name) {
  Asset<Shader> shader = Assets::Load<Shader>(name);
  if (!shader) throw ContentError("no such shader: " + std::string(name));
  return std::make_shared<Material>(std::move(shader));
}

}  // namespace Pelagon
