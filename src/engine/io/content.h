#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace Pelagon {

// The bytes of a baked file such as "Fonts/main.ttf"; nothing when there is none.
std::optional<std::string> ReadContent(std::string_view file);

// A content file as it stands: the path plus ".json", ".txt" or ".xml".
class TextAsset : public AssetBase {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  static Asset<TextAsset> Load(const std::string& path);

  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace Pelagon
