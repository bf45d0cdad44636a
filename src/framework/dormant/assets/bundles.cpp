/*
 * Shares each load among those who ask for the same path and type, and notices when they have all
 * let go. Bundles::Load finds a request that is still held through a weak pointer, or makes a new
 * one. BundleCache lends out the request's asset under a second count and holds the request
 * itself, until AssetLoader::Update sees that count expired and unloads it. SetHasAB puts this
 * branch behind the loader's detour, while LoadAsync uses it either way.
 */
#include "framework/dormant/assets/bundles.h"

#include <map>

#include "engine/core/log.h"

namespace Pelagon {
namespace {

// With the type, because a sprite and a texture may share a path.
using AssetKey = std::pair<std::string, std::uintptr_t>;

AssetKey KeyOf(std::string_view path, AssetLoader::Type type) {
  return {std::string(path), reinterpret_cast<std::uintptr_t>(type)};
}

struct OpenRequests : Tracked {
  std::map<AssetKey, std::weak_ptr<const BundleRequest>> byAsset;
};

// Takes its arguments by value, because they must live on in the coroutine after the caller has
// returned.
Routine LoadNextFrame(std::string path, AssetLoader::Type type, Callback<void(Bundles::Request)> completed) {
  co_await NextFrame();
  completed(Bundles::Load(path, type));
}

struct BundleCache : Tracked {
  Asset<AssetBase> InUse(const AssetKey& key) const {
    const auto found = AssetReferences.find(key);
    return found == AssetReferences.end() ? nullptr : found->second.lock();
  }

  // What callers get has a count of its own, which tells when the last of them has let go.
  Asset<AssetBase> Lend(const AssetKey& key, const Bundles::Request& request) {
    // Looks again even after LoadAsync did, since another load may have lent the asset during the
    // frame between. One key must keep one count.
    Asset<AssetBase> lent = InUse(key);
    if (lent || !request->asset) return lent;
    // The aliasing pointer points at the asset but counts a new holder, which owns a copy of the
    // request's pointer. So the request kept in LoadedAssets doesn't keep AssetReferences from
    // expiring.
    lent = Asset<AssetBase>(std::make_shared<Asset<AssetBase>>(request->asset), request->asset.get());
    AssetReferences[key] = lent;
    LoadedAssets[key] = request;
    return lent;
  }

  float time = 0;
  std::map<AssetKey, std::weak_ptr<AssetBase>> AssetReferences;
  std::map<AssetKey, Bundles::Request> LoadedAssets;
};

Asset<AssetBase> LoadInternal(std::string_view path, AssetLoader::Type type) {
  return Service<BundleCache>().Lend(KeyOf(path, type), Bundles::Load(path, type));
}

}  // namespace

Bundles::Request Bundles::Load(std::string_view path, AssetLoader::Type type) {
  std::weak_ptr<const BundleRequest>& open = Service<OpenRequests>().byAsset[KeyOf(path, type)];
  Request request = open.lock();
  // Assigned from the right: `request` owns the new object before `open` refers to it weakly. The
  // other way round it would expire at once.
  if (!request) open = request = std::make_shared<const BundleRequest>(BundleRequest{type(path)});
  return request;
}

void Bundles::LoadAsync(std::string path, AssetLoader::Type type, Callback<void(Request)> completed) {
  Routines::Start(&Service<OpenRequests>(), LoadNextFrame(std::move(path), type, std::move(completed)));
}

void Bundles::Unload(Request& request) {
  // Has to come first, or the request would still hold its asset during the unloading.
  request.reset();
  Assets::UnloadUnused();
}

// Takes one step for each call, so Progress goes from 0 to 0.5 to 1. While no template is found,
// the first step is tried again.
void Bundles::SceneRequest::Advance() {
  if (!_source) {
    _source = NamedScenes::Source(_name);
  } else if (!_done) {
    NamedScenes::Load(_name, _mode);
    _done = true;
  }
}

bool AssetLoader::hasAB() { return Service<Detour>().load != nullptr; }
void AssetLoader::SetHasAB(bool on) { Service<Detour>().load = on ? LoadInternal : nullptr; }

void AssetLoader::LoadAsync(const std::string& path, Type type, Callback<void(Asset<AssetBase>)> callback) {
  const Ref<BundleCache> cache = &Service<BundleCache>();
  const AssetKey key = KeyOf(path, type);
  if (const Asset<AssetBase> asset = cache->InUse(key)) return callback(asset);
  Bundles::LoadAsync(path, type,
                     {cache, [=](Bundles::Request request) { callback(cache->Lend(key, request)); }});
}

void AssetLoader::Update(float deltaTime) {
  BundleCache& cache = Service<BundleCache>();
  cache.time += deltaTime;
  if (cache.time < CHECK_INTERVAL) return;
  cache.time = 0;

  // Collected first, because erasing from the map while looping over it would invalidate the
  // iterator.
  std::vector<AssetKey> UnUsedAssets;
  for (const auto& [key, reference] : cache.AssetReferences) {
    if (reference.expired()) UnUsedAssets.push_back(key);
  }
  for (const AssetKey& key : UnUsedAssets) {
    Log::Info("卸载无用资源:" + key.first);
    cache.AssetReferences.erase(key);
    Bundles::Unload(cache.LoadedAssets[key]);
    cache.LoadedAssets.erase(key);
  }
}

void AssetLoader::Release() { Service<BundleCache>().time = 0; }

}  // namespace Pelagon
