#pragma once

#include "engine/core/asset.h"
#include "engine/core/service.h"

namespace Pelagon {

// The game's front for content by path. Its bundle branch is in dormant/assets/bundles.h.
namespace AssetLoader {

// A kind of asset as a value: the function that loads one.
using Type = Asset<AssetBase> (*)(std::string_view path);

template <class T>
Asset<AssetBase> TypeOf(std::string_view path) {
  return Assets::Load<T>(path);
}

// Set while loads go through bundles.
struct Detour {
  Asset<AssetBase> (*load)(std::string_view path, Type type) = nullptr;
};

// Null when there is none.
inline Asset<AssetBase> Load(std::string_view path, Type type) {
  const Detour* detour = FindService<Detour>();
  return detour && detour->load ? detour->load(path, type) : type(path);
}

template <class T>
Asset<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(Load(path, TypeOf<T>));
}

}  // namespace AssetLoader
}  // namespace Pelagon
