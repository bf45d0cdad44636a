#pragma once

#include <map>

#include "framework/assets/asset_loader.h"
#include "framework/dormant/assets/asset_containers.h"

namespace Pelagon::MirtFramework::Foundation {

// Assets and reusable instances by path. A wrong argument is logged and gives nothing.
class IAssetTrackMgr {
 public:
  // A group is the start of a path, and the first that was set wins; the empty one is for all other paths.
  // A value of 0 or less unsets it.
  virtual void SetCapcitySize(const std::string& group, int capcity) = 0;
  virtual void SetDisposeInterval(const std::string& group, int disposeTimeInterval) = 0;
  // Lets go of every asset and idle instance.
  virtual void Release() = 0;

  virtual Ref<SceneObject> GetGameObject(const std::string& path, Ref<SceneObject> parent) = 0;
  virtual void ReleaseGameObject(const std::string& path, Ref<SceneObject> instance) = 0;
  virtual void DiscardGameObject(const std::string& path, Ref<SceneObject> instance) = 0;

  virtual Asset<AssetBase> GetAsset(const std::string& path, AssetLoader::Type type) = 0;
  // Throws std::invalid_argument for a template.
  virtual void ReleaseAsset(const std::string& path, const Asset<AssetBase>& obj) = 0;

  template <class T>
  Asset<T> GetAsset(const std::string& path) {
    return std::dynamic_pointer_cast<T>(GetAsset(path, AssetLoader::TypeOf<T>));
  }

 protected:
  ~IAssetTrackMgr() = default;
};

// Keeps what was used lately, and lets the rest go in a sweep once a second.
class AssetTrackMgr final : public Tracked, public IAssetTrackMgr {
 public:
  using InstantiateAction = Callback<Ref<SceneObject>(const Template&)>;

  // On the tracker's root: runs the sweep, on real time.
  class ContainerMapChecker : public Component {
   public:
    static constexpr double CHECK_INTERVAL = 1;

    Ref<AssetTrackMgr> assetTrackMgr;

   private:
    void Start() override;
    void Update() override;

    double lastCheckTime = 0;
  };

  // Idle instances wait under the root.
  explicit AssetTrackMgr(Ref<SceneObject> rootTransform = nullptr, InstantiateAction action = {});

  using IAssetTrackMgr::GetAsset;
  void SetCapcitySize(const std::string& group, int capcity) override;
  void SetDisposeInterval(const std::string& group, int disposeTimeInterval) override;
  void Release() override;
  Ref<SceneObject> GetGameObject(const std::string& path, Ref<SceneObject> parent) override;
  void ReleaseGameObject(const std::string& path, Ref<SceneObject> instance) override;
  void DiscardGameObject(const std::string& path, Ref<SceneObject> instance) override;
  Asset<AssetBase> GetAsset(const std::string& path, AssetLoader::Type type) override;
  void ReleaseAsset(const std::string& path, const Asset<AssetBase>& obj) override;

 private:
  friend class GameObjectContainer;

  // One setting's values by group.
  class GroupValues {
   public:
    void Set(const std::string& group, int value);
    int For(std::string_view path, int fallback) const;

   private:
    std::vector<std::pair<std::string, int>> _groups;
    int _global = ILLEGAL_VALUE;
  };

  int CalcDisposeTime(std::string_view path) const { return disposeTimeMap.For(path, DISPOSE_TIME_VALUE); }
  int CalcCapcitySize(std::string_view path) const { return capcityValueMap.For(path, CAPCITY_SIZE); }
  AssetContainer& ContainerFor(const std::string& path);
  void Sweep(float dt);

  Ref<SceneObject> rootTF;
  InstantiateAction instantiateAction;
  ContainerPool containerPool;
  std::map<std::string, std::unique_ptr<AssetContainer>> assetContainerMap;
  std::map<std::string, std::unique_ptr<GameObjectContainer>> gameObjectContainerMap;
  GroupValues capcityValueMap, disposeTimeMap;
};

}  // namespace Pelagon::MirtFramework::Foundation
