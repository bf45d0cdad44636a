/*
 * Keeps loaded assets and idle instances for a while after use, then lets them go. The owner calls
 * IsAlive regularly with the elapsed time, which runs the timers down, and drops a container once
 * it returns false. Each GetObject starts the timers again. An AssetContainer holds one asset,
 * first strongly and then weakly; a GameObjectContainer holds a template and lends out its
 * instances, which come back through ReturnObject. ContainerPool hands out both kinds and takes
 * them back.
 */
#include "framework/dormant/assets/asset_containers.h"

#include "framework/dormant/assets/asset_track_mgr.h"

namespace Pelagon::MirtFramework::Foundation {

// Sets the time only. The asset comes with MarkObject, and until then IsAlive is false.
AssetContainer& AssetContainer::Process(AssetContainer& container, int disposeTime) {
  container.DisposeTime = disposeTime;
  return container;
}

bool AssetContainer::IsAlive(float dt) {
  // The strong reference is gone, so the container lives only as long as someone else holds the
  // asset.
  if (!hardRef) return weakRef && !weakRef->expired();
  if (disposeTimeTicker > 0) {
    disposeTimeTicker -= dt;
  } else {
    // Swaps the strong reference for a weak one and still reports true. With 15 seconds and steps
    // of 1, calls 1 to 15 count down, call 16 lets go, and call 17 first asks whether the asset
    // survives.
    weakRef = std::exchange(hardRef, nullptr);
  }
  return true;
}

Asset<AssetBase> AssetContainer::GetObject() {
  if (!hardRef && !weakRef) Log::Warning("the asset has been dispose but not be removed from container pool");
  // Takes the asset back from the weak reference if it still exists. If it doesn't, the result is
  // null.
  MarkObject(weakRef ? weakRef->lock() : nullptr);
  return hardRef;
}

void AssetContainer::MarkObject(const Asset<AssetBase>& target) {
  // An asset already held is kept and the target ignored; the timer starts again either way.
  if (!hardRef) hardRef = target;
  if (weakRef) weakRef->reset();
  disposeTimeTicker = static_cast<float>(DisposeTime);
}

void AssetContainer::Release() {
  // A held asset has no live weak reference beside it, so IsAlive is false from here on.
  hardRef = nullptr;
  disposeTimeTicker = 0;
}

// Starts no timer. GetObject must come before the first IsAlive, which would otherwise find
// nothing in use and drop the template.
GameObjectContainer& GameObjectContainer::Process(Ref<AssetTrackMgr> tracker, GameObjectContainer& container,
                                                  std::string_view path, Asset<Template> prefab,
                                                  int disposeTime, int capcity) {
  container.assetTrackMgr = tracker;
  container.path = path;
  container.prefab = std::move(prefab);
  container.DisposeTime = disposeTime;
  container.Capcaity = capcity;
  return container;
}

void GameObjectContainer::Dispose(GameObjectContainer& container) {
  // Must come before the reset, which would forget the idle instances without destroying them.
  container.Release();
  container = GameObjectContainer();
}

void GameObjectContainer::NoteUse() {
  // IsAlive runs the sleep timer down first and this one after it, so the first trim comes after
  // the sum of both: 15 + 5 seconds by default.
  disposeTimeTicker = DISPOSE_CHECK_INTERVAL;
  sleepTimerTicker = static_cast<float>(DisposeTime);
}

Ref<SceneObject> GameObjectContainer::GetObject(Ref<SceneObject> parent) {
  NoteUse();
  // Idle instances may have been destroyed from outside, for example with their parent. They leave
  // both the list and the count.
  refCount -= static_cast<int>(
      std::erase_if(objectList, [](Ref<SceneObject> idle) { return !idle || idle->IsDoomed(); }));
  if (!objectList.empty()) {
    // Returned instances go in at the front, so the back is the one idle longest. It keeps the
    // transform it came back with; only new instances get the template's.
    const Ref<SceneObject> instance = objectList.back();
    objectList.pop_back();
    instance->SetActive(true);
    if (parent) instance->SetParent(parent);
    return instance;
  }
  const Ref<SceneObject> instance = assetTrackMgr->instantiateAction(*prefab);
  if (!instance) return nullptr;
  const ObjectState& original = prefab->Root().state;
  instance->SetName(original.name);
  // Parented first, so that the local values set below hold under the final parent.
  if (parent) instance->SetParent(parent);
  // A rectangle's position follows from its layout.
  if (!original.rect) instance->SetLocalPosition(original.position);
  instance->SetLocalRotation(original.rotation);
  instance->SetLocalScale(original.scale);
  ++refCount;
  return instance;
}

void GameObjectContainer::ReturnObject(Ref<SceneObject> instance) {
  // A second return of the same instance is ignored; listed twice, it would be lent to two callers
  // at once.
  if (!instance || std::ranges::count(objectList, instance) > 0) return;
  // The limit is on idle instances, not on those made. One too many is destroyed and doesn't count
  // as a use.
  if (std::ssize(objectList) >= Capcaity) return Discard(instance);
  NoteUse();
  objectList.push_front(instance);
  instance->SetParent(assetTrackMgr->rootTF);
  instance->SetActive(false);
}

void GameObjectContainer::Discard(Ref<SceneObject> instance) {
  if (const auto idle = std::ranges::find(objectList, instance); idle != objectList.end())
    objectList.erase(idle);
  Destroy(instance);
  --refCount;
  // Starts the wait before the next trim, so idle instances go one at a time. The count falls
  // below zero when more are discarded than were made here.
  disposeTimeTicker = static_cast<float>(refCount < 0 ? DisposeTime : DISPOSE_CHECK_INTERVAL);
}

bool GameObjectContainer::IsAlive(float dt) {
  if (sleepTimerTicker > 0) {
    sleepTimerTicker -= dt;
    return true;
  }
  // All instances are lent out: the template stays and the trim timer stands still.
  if (objectList.empty() && refCount > 0) return true;
  if (disposeTimeTicker > 0) {
    disposeTimeTicker -= dt;
  } else if (!objectList.empty()) {
    // With one idle instance, none lent out, 15 seconds and steps of 1, call 21 destroys it. Five
    // more calls count down, and call 27 drops the template and returns false.
    Discard(objectList.back());
  } else {
    prefab = nullptr;
  }
  return prefab != nullptr;
}

void GameObjectContainer::Release() {
  while (!objectList.empty()) Discard(objectList.back());
  // Follows the loop because each Discard sets the trim timer again.
  disposeTimeTicker = sleepTimerTicker = 0;
}

// Each pool gets a way to make a container and the Dispose that returns one to its initial state.
ContainerPool::ContainerPool()
    : _assetContainers([] { return std::make_unique<AssetContainer>(); }, nullptr, AssetContainer::Dispose),
      _gameObjectContainers([] { return std::make_unique<GameObjectContainer>(); }, nullptr,
                            GameObjectContainer::Dispose) {}

// Ownership passes to the caller, who gives the container back through ReleaseAssetContainer.
std::unique_ptr<AssetContainer> ContainerPool::GetAssetContainer(int disposeTime) {
  std::unique_ptr<AssetContainer> container = _assetContainers.Get();
  AssetContainer::Process(*container, disposeTime);
  return container;
}

void ContainerPool::ReleaseAssetContainer(std::unique_ptr<AssetContainer> container) {
  _assetContainers.Release(std::move(container));
}

std::unique_ptr<GameObjectContainer> ContainerPool::GetGameObjectContainer(Ref<AssetTrackMgr> tracker,
                                                                           std::string_view path,
                                                                           Asset<Template> prefab,
                                                                           int disposeTime, int capcity) {
  std::unique_ptr<GameObjectContainer> container = _gameObjectContainers.Get();
  GameObjectContainer::Process(tracker, *container, path, std::move(prefab), disposeTime, capcity);
  return container;
}

void ContainerPool::ReleaseGameObjectContainer(std::unique_ptr<GameObjectContainer> container) {
  _gameObjectContainers.Release(std::move(container));
}

}  // namespace Pelagon::MirtFramework::Foundation
