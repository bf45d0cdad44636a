/*
 * Reads baked files through the current host; a text asset takes the first extension that is
 * found, in the order .json, .txt, .xml.
 */
#include "engine/io/content.h"

#include "engine/host/host.h"

namespace Pelagon {

std::optional<std::string> ReadContent(std::string_view file) { return CurrentHost().ReadContent(file); }

Asset<TextAsset> TextAsset::Load(const std::string& path) {
  for (const char* extension : {".json", ".txt", ".xml"}) {
    if (auto text = ReadContent(path + extension)) return std::make_shared<TextAsset>(std::move(*text));
  }
  return nullptr;
}

}  // namespace Pelagon
