#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "framework/dormant/core/object_pools.h"

namespace Pelagon::MirtFramework::Foundation {

class AssetTrackMgr;

inline constexpr int DISPOSE_TIME_VALUE = 15;     // seconds of grace, unless set otherwise
inline constexpr int DISPOSE_CHECK_INTERVAL = 5;  // seconds between the trims of idle instances
inline constexpr int CAPCITY_SIZE = 15;
inline constexpr int ILLEGAL_VALUE = -1;

// Holds an asset for a grace period after each use, and then only watches it.
class AssetContainer {
 public:
  static AssetContainer& Process(AssetContainer& container, int disposeTime);
  static void Dispose(AssetContainer& container) { container = AssetContainer(); }

  bool IsAlive(float dt);
  Asset<AssetBase> GetObject();
  void MarkObject(const Asset<AssetBase>& target);
  void Release();

  int DisposeTime = DISPOSE_TIME_VALUE;

 private:
  Asset<AssetBase> hardRef;
  std::optional<std::weak_ptr<AssetBase>> weakRef;
  float disposeTimeTicker = 0;
};

// A template with its idle instances, which go one by one once nobody has asked for a while.
class GameObjectContainer {
 public:
  static GameObjectContainer& Process(Ref<AssetTrackMgr> tracker, GameObjectContainer& container,
                                      std::string_view path, Asset<Template> prefab, int disposeTime,
                                      int capcity);
  static void Dispose(GameObjectContainer& container);

  bool IsAlive(float dt);
  Ref<SceneObject> GetObject(Ref<SceneObject> parent);
  void ReturnObject(Ref<SceneObject> instance);
  void Discard(Ref<SceneObject> instance);
  void Release();

  std::string path;
  int DisposeTime = DISPOSE_TIME_VALUE;
  int Capcaity = CAPCITY_SIZE;

 private:
  void NoteUse();

  Asset<Template> prefab;
  Ref<AssetTrackMgr> assetTrackMgr;
  float disposeTimeTicker = 0;
  float sleepTimerTicker = 0;
  int refCount = 0;                         // instances made and not yet destroyed
  std::deque<Ref<SceneObject>> objectList;  // newest first
};

// Recycles both kinds of container.
class ContainerPool {
 public:
  ContainerPool();

  std::unique_ptr<AssetContainer> GetAssetContainer(int disposeTime);
  void ReleaseAssetContainer(std::unique_ptr<AssetContainer> container);
  std::unique_ptr<GameObjectContainer> GetGameObjectContainer(Ref<AssetTrackMgr> tracker,
                                                              std::string_view path, Asset<Template> prefab,
                                                              int disposeTime, int capcity);
  void ReleaseGameObjectContainer(std::unique_ptr<GameObjectContainer> container);

 private:
  ObjectPool<AssetContainer> _assetContainers;
  ObjectPool<GameObjectContainer> _gameObjectContainers;
};

}  // namespace Pelagon::MirtFramework::Foundation
