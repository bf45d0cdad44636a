#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/signal.h"

namespace Pelagon {

// Content that is there but can't be used. The message names the file.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything that loads by path. A kind of asset T has
//   static Asset<T> Load(const std::string& path);
// which returns null when there is no such content and throws when it is broken.
class AssetBase {
 public:
  virtual ~AssetBase() = default;
  const std::string& Path() const { return _path; }  // empty for one made in code

 private:
  friend class Assets;
  std::string _path;
};

template <class T>
using Asset = std::shared_ptr<T>;

// The cache of loaded content. Paths have no extension: "Textures/coins/money".
class Assets {
 public:
  // Null when missing, which also raises OnMissing. Throws ContentError when broken.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    Asset<T> asset = Find<T>(path);
    if (!asset) OnMissing().Raise(path);
    return asset;
  }

  // For callers to whom a miss is no mistake.
  template <class T>
  static Asset<T> Find(std::string_view path) {
    const Loader load = [](const std::string& name) -> Asset<AssetBase> { return T::Load(name); };
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, load));
  }

  // Lists an asset made in code under a path.
  template <class T>
  static void Add(std::string_view path, Asset<T> asset) {
    Store(typeid(T), path, std::move(asset));
  }

  static void UnloadUnused();
  static Signal<std::string_view>& OnMissing();

 private:
  using Loader = Asset<AssetBase> (*)(const std::string&);
  static Asset<AssetBase> Fetch(const std::type_info& type, std::string_view path, Loader load);
  static void Store(const std::type_info& type, std::string_view path, Asset<AssetBase> asset);
};

}  // namespace Pelagon
