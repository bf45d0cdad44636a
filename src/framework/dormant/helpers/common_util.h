#pragma once

#include "framework/assets/asset_loader.h"
#include "framework/dormant/helpers/common_helper.h"
#include "framework/type_name.h"

namespace Pelagon {
namespace MirtFramework {
class SceneMgr;
namespace Foundation {
class AssetTrackMgr;
}
}  // namespace MirtFramework

// The front of the game core: tracked assets, the object tree and the keyed UI's cameras.
namespace CommonUtil {

using CommonHelper::AddBtnMsg;
using CommonHelper::AddSingleComponent;
using CommonHelper::CheckLocalFileExist;
using CommonHelper::GetBatteryLevel;
using CommonHelper::GetBatteryStatus;
using CommonHelper::GetDeviceInfo;
using CommonHelper::GetHostIp;
using CommonHelper::GetNetworkStatus;
using CommonHelper::GetTerrainHeight;
using CommonHelper::RemoveBtnMsg;
using CommonHelper::WorldToUIPoint;

// The asset tracker. Using it before Initialize throws DeadRefError.
void Initialize();
void Dispose();
Ref<MirtFramework::Foundation::AssetTrackMgr> AssetTrackMgr();
Ref<SceneObject> GetGameObject(const std::string& path, Ref<SceneObject> parent = nullptr);
inline Ref<SceneObject> InstantiatePrefab(const std::string& path, Ref<SceneObject> parent = nullptr) {
  return GetGameObject(path, parent);
}
void ReleaseGameObject(const std::string& path, Ref<SceneObject> instance);
void DiscardGameObject(const std::string& path, Ref<SceneObject> instance);
Asset<AssetBase> GetAsset(const std::string& path, AssetLoader::Type type);
void ReleaseAsset(const std::string& path, const Asset<AssetBase>& obj);
void SetCapcitySize(const std::string& group, int capcity);
void SetDisposeInterval(const std::string& group, int disposeTimeInterval);

std::string GetAssetPath();
std::optional<std::string> LoadTextWithBytes(std::string_view path);
Ref<MirtFramework::SceneMgr> GetSceneMgr();
inline bool NetAvailable() { return GetNetworkStatus() != Reachability::NotReachable; }
inline bool IsWifi() { return GetNetworkStatus() == Reachability::ViaLocalNetwork; }
inline void DelayInvokeNextFrame(const Action&) {}
// Despite its name: true for an object or component that lives. Throws std::invalid_argument for others.
bool IsNull(Ref<Tracked> asset);
inline bool IsNull(const Asset<AssetBase>& asset) { return asset != nullptr; }

// The object tree. Searches include inactive objects.
Ref<SceneObject> GetGameObjectByName(Ref<SceneObject> object, std::string_view childName);
Ref<SceneObject> FindChildByPath(Ref<SceneObject> object, std::string_view childPath);  // also "." and ".."
inline int ChildCount(Ref<SceneObject> object) { return object ? object->ChildCount() : 0; }
inline Ref<SceneObject> GetChild(Ref<SceneObject> object, int index) {
  return object ? object->Child(index) : nullptr;
}
int ActivedChildCount(Ref<SceneObject> transform);
void WarnOfMissingComponent(std::string_view childPath, const std::type_info& type);

template <class T>
Ref<T> GetComponentByPath(Ref<SceneObject> object, std::string_view childPath) {
  const Ref<SceneObject> child = FindChildByPath(object, childPath);
  if (!child) return nullptr;
  const Ref<T> component = child->GetComponent<T>();
  if (!component) WarnOfMissingComponent(childPath, typeid(T));
  return component;
}

// One entry for each object of the tree, active or not: empty where it has no T.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(Ref<SceneObject> object, bool /*includeInactive*/ = true) {
  std::vector<Ref<T>> found;
  if (!object) return found;
  for (const Ref<SceneObject>& member : object->Tree()) found.push_back(member->GetComponent<T>());
  return found;
}

// The rest is defined by the keyed UI.

// One of "Raycaster", "ParticleOrderAutoSorter", "Button", "WidgetMsgHandler", "Image", "RawImage", "Canvas"
// and "SorterTag"; or "Rect", which gives the object a rectangle and returns the object.
Ref<Tracked> AddCustomComponent(Ref<SceneObject> object, std::string_view typeName);
Ref<Tracked> AddSingleComponent(Ref<SceneObject> object, std::string_view typeName);

Ref<SceneObject> GetUIRootObj();
inline Ref<SceneObject> GetUIRootTransform() { return GetUIRootObj(); }
Ref<SceneObject> GetUICameraObj();
Ref<Canvas> GetUIRoot();
Ref<Camera> GetUICamera();
Ref<Camera> GetMainCamera();
Ref<SceneObject> GetMainGameObj();
Ref<SceneObject> GetEffectCameraObj();
Ref<Camera> GetEffectCamera();

// Each lays a backing that catches taps behind the panel's other children.
void ShowUIBlur(Ref<SceneObject> panel, std::string_view panelName);
void ShowUIMask(Ref<SceneObject> panel, std::string_view panelName);
void DestroyUIBlur();
// Drags on the mask turn the main camera.
void HandleMainCameraEvent(Ref<SceneObject> fullMask);

}  // namespace CommonUtil
}  // namespace Pelagon
