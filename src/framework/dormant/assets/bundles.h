#pragma once

#include "engine/dormant/named_scenes.h"
#include "framework/assets/asset_loader.h"

namespace Pelagon {

// One asset of the bundles, shared by all who asked for it. The pointer to it is the count of references:
// once the last is released, the asset may be unloaded.
struct BundleRequest {
  Asset<AssetBase> asset;  // null when there is none
};

// Loads by counted requests. The content folder serves as the bundles.
namespace Bundles {

using Request = std::shared_ptr<const BundleRequest>;

Request Load(std::string_view path, AssetLoader::Type type);
// Completes in the next frame.
void LoadAsync(std::string path, AssetLoader::Type type, Callback<void(Request)> completed);
// Releases the request and frees at once what nothing holds any more.
void Unload(Request& request);

// Loads a scene in steps: first its template, then its objects.
class SceneRequest {
 public:
  SceneRequest(std::string name, NamedScenes::Mode mode) : _name(std::move(name)), _mode(mode) {}

  void Advance();
  bool IsDone() const { return _done; }
  float Progress() const { return _done ? 1.0f : _source ? 0.5f : 0.0f; }

 private:
  std::string _name;
  NamedScenes::Mode _mode;
  Asset<Template> _source;
  bool _done = false;
};

}  // namespace Bundles

// The bundle branch: a request is kept for as long as someone holds the asset that it gave.
namespace AssetLoader {

inline constexpr float CHECK_INTERVAL = 10;

// Whether Load takes this branch.
bool hasAB();
void SetHasAB(bool on);

// Always through the bundles. Calls back at once when the asset is in use already.
void LoadAsync(const std::string& path, Type type, Callback<void(Asset<AssetBase>)> callback);

template <class T>
void LoadAsync(const std::string& path, Callback<void(Asset<T>)> callback) {
  const auto typed = [callback](Asset<AssetBase> asset) { callback(std::static_pointer_cast<T>(asset)); };
  LoadAsync(path, TypeOf<T>, {callback.Owner(), typed});
}

// Every CHECK_INTERVAL seconds, releases the requests whose assets nobody holds.
void Update(float deltaTime);
void Release();  // starts that interval over

}  // namespace AssetLoader
}  // namespace Pelagon
