/*
 * Hands out assets and instances by path and takes them back, through two maps that hold one
 * container for each path. A request goes to the path's container first; where that has nothing to
 * give, the asset or template is loaded. ContainerMapChecker sits on the root object and calls
 * Sweep, which returns containers that are no longer alive to containerPool. Dispose times and
 * capacities are looked up when a container is made, and again for existing ones when a setting
 * changes.
 */
#include "framework/dormant/assets/asset_track_mgr.h"

#include "engine/engine.h"

namespace Pelagon::MirtFramework::Foundation {
namespace {

bool HasPath(const std::string& operation, const std::string& path) {
  if (path.empty()) Log::Error("AssetTrackMgr " + operation + " param path is null or empty!");
  return !path.empty();
}

}  // namespace

// Groups stay in the order in which they were first set, which decides overlaps: after Set("UI/",
// 20) and Set("UI/Icons/", 5), the path "UI/Icons/a" gets 20. A new value for a known group keeps
// its place, but unsetting it and setting it again moves it to the end.
void AssetTrackMgr::GroupValues::Set(const std::string& group, int value) {
  const auto named = [&group](const auto& entry) { return entry.first == group; };
  if (group.empty()) {
    _global = value > 0 ? value : ILLEGAL_VALUE;
  } else if (value <= 0) {
    std::erase_if(_groups, named);
  } else if (const auto found = std::ranges::find_if(_groups, named); found != _groups.end()) {
    found->second = value;
  } else {
    _groups.emplace_back(group, value);
  }
}

// The empty group's value is looked at after the named ones, whenever it was set; `fallback`
// counts when none of them applies.
int AssetTrackMgr::GroupValues::For(std::string_view path, int fallback) const {
  for (const auto& [group, value] : _groups) {
    if (path.starts_with(group)) return value;
  }
  return _global == ILLEGAL_VALUE ? fallback : _global;
}

AssetTrackMgr::AssetTrackMgr(Ref<SceneObject> rootTransform, InstantiateAction action)
    : rootTF(rootTransform ? rootTransform : Scene::Create("AssetTrackRoot")),
      instantiateAction(std::move(action)) {
  if (!instantiateAction)
    instantiateAction = {this, [](const Template& source) { return Instantiate(source); }};
  // The sweep runs on the root, so the root has to outlive a change of scene.
  rootTF->KeepAcrossScenes();
  rootTF->GetOrAddComponent<ContainerMapChecker>()->assetTrackMgr = this;
}

void AssetTrackMgr::SetCapcitySize(const std::string& group, int capcity) {
  capcityValueMap.Set(group, capcity);
  // Goes over all containers, since a change to one group can also alter which value the paths of
  // an overlapping group get.
  for (const auto& [path, container] : gameObjectContainerMap) container->Capcaity = CalcCapcitySize(path);
}

void AssetTrackMgr::SetDisposeInterval(const std::string& group, int disposeTimeInterval) {
  disposeTimeMap.Set(group, disposeTimeInterval);
  for (const auto& [path, container] : assetContainerMap) container->DisposeTime = CalcDisposeTime(path);
  for (const auto& [path, container] : gameObjectContainerMap) container->DisposeTime = CalcDisposeTime(path);
}

void AssetTrackMgr::Release() {
  for (const auto& [path, container] : assetContainerMap) container->Release();
  for (const auto& [path, container] : gameObjectContainerMap) container->Release();
}

Ref<SceneObject> AssetTrackMgr::GetGameObject(const std::string& path, Ref<SceneObject> parent) {
  if (!HasPath("GetGameObject", path)) return nullptr;
  if (!gameObjectContainerMap.contains(path)) {
    Asset<Template> prefab = AssetLoader::Load<Template>(path);
    // Returns before the map is touched, so a failed load leaves no entry and the next request
    // tries again.
    if (!prefab) {
      Log::Error("AssetTrackMgr GetGameObject load prefab failed!The path is:" + path);
      return nullptr;
    }
    gameObjectContainerMap[path] = containerPool.GetGameObjectContainer(
        this, path, std::move(prefab), CalcDisposeTime(path), CalcCapcitySize(path));
  }
  return gameObjectContainerMap[path]->GetObject(parent);
}

void AssetTrackMgr::ReleaseGameObject(const std::string& path, Ref<SceneObject> instance) {
  if (!HasPath("ReleaseGameObject", path)) return;
  if (!instance) return Log::Error("AssetTrackMgr ReleaseGameObject param Obj is null! " + path);
  if (gameObjectContainerMap.contains(path)) return gameObjectContainerMap[path]->ReturnObject(instance);
  Log::Error("AssetTrackMgr ReleaseGameObject param obj is not created by container pool! " + path);
  Destroy(instance);
}

void AssetTrackMgr::DiscardGameObject(const std::string& path, Ref<SceneObject> instance) {
  if (gameObjectContainerMap.contains(path)) return gameObjectContainerMap[path]->Discard(instance);
  Log::Error("AssetTrackMgr gameobject is not created by container pool,just destory it! " + path);
  Destroy(instance);
}

// Asking makes the container: operator[] adds a null entry for a new path, which the next line but
// one fills. Callers that must not create one test with contains() first.
AssetContainer& AssetTrackMgr::ContainerFor(const std::string& path) {
  std::unique_ptr<AssetContainer>& container = assetContainerMap[path];
  if (!container) container = containerPool.GetAssetContainer(CalcDisposeTime(path));
  return *container;
}

Asset<AssetBase> AssetTrackMgr::GetAsset(const std::string& path, AssetLoader::Type type) {
  if (!HasPath("GetAsset", path)) return nullptr;
  Asset<AssetBase> asset = assetContainerMap.contains(path) ? ContainerFor(path).GetObject() : nullptr;
  if (asset) return asset;
  asset = AssetLoader::Load(path, type);
  ContainerFor(path).MarkObject(asset);
  return asset;
}

void AssetTrackMgr::ReleaseAsset(const std::string& path, const Asset<AssetBase>& obj) {
  if (!HasPath("ReleaseAsset", path)) return;
  if (!obj) return Log::Error("AssetTrackMgr ReleaseAsset param Obj is null! " + path);
  if (std::dynamic_pointer_cast<Template>(obj)) {
    throw std::invalid_argument("AssetTrackMgr ReleaseAsset param obj is a scene gameoject: " + path);
  }
  // An unknown instance is destroyed, but an unknown asset is logged and then taken in:
  // ContainerFor below makes a container for it.
  if (!assetContainerMap.contains(path)) {
    Log::Error("AssetTrackMgr ReleaseAsset param obj is not created by container pool! " + path);
  }
  ContainerFor(path).MarkObject(obj);
}

// Moving a container out leaves a null pointer in its map. Those entries are erased after the
// loops, because erasing inside them would invalidate the iterator in use.
void AssetTrackMgr::Sweep(float dt) {
  for (auto& [path, container] : assetContainerMap) {
    if (!container->IsAlive(dt)) containerPool.ReleaseAssetContainer(std::move(container));
  }
  for (auto& [path, container] : gameObjectContainerMap) {
    if (!container->IsAlive(dt)) containerPool.ReleaseGameObjectContainer(std::move(container));
  }
  const auto released = [](const auto& entry) { return !entry.second; };
  std::erase_if(assetContainerMap, released);
  std::erase_if(gameObjectContainerMap, released);
}

void AssetTrackMgr::ContainerMapChecker::Start() {
  lastCheckTime = Engine::Current().RealSecondsSinceStart();
}

void AssetTrackMgr::ContainerMapChecker::Update() {
  const double now = Engine::Current().RealSecondsSinceStart();
  // After a sweep at 10.0, an update at 11.0 still waits, and one at 11.02 sweeps with 1.02 as the
  // time passed. The next interval then counts from 11.02.
  if (!assetTrackMgr || now - lastCheckTime <= CHECK_INTERVAL) return;
  assetTrackMgr->Sweep(static_cast<float>(now - lastCheckTime));
  lastCheckTime = now;
}

}  // namespace Pelagon::MirtFramework::Foundation
