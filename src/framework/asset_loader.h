#pragma once

#include "engine/core/asset.h"

namespace Pelagon {

// The game's front for content by path.
namespace AssetLoader {

// Null when there is none.
template <class T>
Asset<T> Load(std::string_view path) {
  return Assets::Load<T>(path);
}

}  // namespace AssetLoader
}  // namespace Pelagon
