/*
 * Keeps loaded content in one shared cache, keyed by C++ type and then by path, so a path can hold
 * one entry for each type. Fetch answers from it or runs the loader and stores the result;
 * UnloadUnused drops entries again.
 */
#include "engine/core/asset.h"

#include <map>
#include <typeindex>

#include "engine/core/service.h"

namespace Pelagon {
namespace {

struct AssetCache {
  std::map<std::type_index, std::map<std::string, Asset<AssetBase>, std::less<>>> byType;
  Signal<std::string_view> onMissing;
};

}  // namespace

Asset<AssetBase> Assets::Fetch(const std::type_info& type, std::string_view path, Loader load) {
  const auto& loaded = Service<AssetCache>().byType[type];
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  Asset<AssetBase> asset;
  try {
    asset = load(std::string(path));
  } catch (const std::exception& error) {
    throw ContentError(std::string(path) + ": " + error.what());
  }
  // A miss isn't stored, so the next request runs the loader again.
  if (asset) Store(type, path, asset);
  return asset;
}

void Assets::Store(const std::type_info& type, std::string_view path, Asset<AssetBase> asset) {
  asset->_path = path;
  Service<AssetCache>().byType[type][std::string(path)] = std::move(asset);
}

void Assets::UnloadUnused() {
  for (auto& [type, loaded] : Service<AssetCache>().byType) {
    // A count of 1 means that only the cache still holds the asset.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

Signal<std::string_view>& Assets::OnMissing() { return Service<AssetCache>().onMissing; }

}  // namespace Pelagon
