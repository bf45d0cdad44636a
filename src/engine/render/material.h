#pragma once

#include <map>
#include <variant>

#include "engine/render/texture.h"

namespace Pelagon {

// The content file "Shaders/NAME.glsl" (see docs/drawing.md). Its path is its name: "Custom/RoundedRect".
class Shader : public AssetBase {
 public:
  explicit Shader(std::string source) : _source(std::move(source)) {}
  static Asset<Shader> Load(const std::string& name);

  const std::string& Source() const { return _source; }

 private:
  std::string _source;
};

// A shader with values for its named properties. The content has "Materials/Grey" and
// "Materials/greyblack_customer".
class Material : public AssetBase {
 public:
  using Property = std::variant<float, Color, Asset<Texture>>;
  using Properties = std::map<std::string, Property, std::less<>>;

  explicit Material(Asset<Shader> shader) : _shader(std::move(shader)) {}

  static Asset<Material> Load(const std::string& path);
  // A new one. Throws ContentError when there is no such shader.
  static Asset<Material> FromShader(std::string_view name);

  const Asset<Shader>& GetShader() const { return _shader; }
  const Properties& AllProperties() const { return _properties; }
  void Set(std::string_view name, Property value) { _properties[std::string(name)] = std::move(value); }

  // Nothing when it is unset or of another type.
  template <class T>
  std::optional<T> Get(std::string_view name) const {
    const auto found = _properties.find(name);
    const T* value = found == _properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

 private:
  Asset<Shader> _shader;
  Properties _properties;
};

}  // namespace Pelagon
