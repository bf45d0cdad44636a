#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/dormant/device_info.h"
#include "engine/host/host.h"
#include "engine/scene/template.h"

namespace Pelagon {

class Camera;
class Canvas;
class ISceneCharacter;
class Sprite;
class Text;
class Texture;
namespace MirtFramework {
class UIMgr;
}  // namespace MirtFramework

// Small helpers for objects, the device and versions. They log what goes wrong and return nothing.
namespace CommonHelper {

using ButtonCallback = Callback<void(Ref<SceneObject>)>;

// Both drop all of the button's listeners.
void AddBtnMsg(Ref<SceneObject> object, ButtonCallback callback);
void RemoveBtnMsg(Ref<SceneObject> object, const ButtonCallback& callback = {});

Ref<SceneObject> InstantiateGoByPrefab(const Asset<Template>& prefab, Ref<SceneObject> parent = nullptr);
bool CanTakeComponent(Ref<SceneObject> object);  // warns when it is empty

template <class T>
Ref<T> AddSingleComponent(Ref<SceneObject> object) {
  return CanTakeComponent(object) ? object->GetOrAddComponent<T>() : nullptr;
}

// These three search the object and its descendants, inactive ones too.
template <class T>
std::vector<Ref<T>> GetComponentsByName(Ref<SceneObject> object) {
  return object ? object->GetComponentsInChildren<T>() : std::vector<Ref<T>>();
}

template <class T>
Ref<T> GetComponentByName(Ref<SceneObject> object, std::string_view name) {
  for (const Ref<T>& component : GetComponentsByName<T>(object)) {
    if (component->Object()->Name() == name) return component;
  }
  return nullptr;
}

// Those whose name contains `childName`.
std::vector<Ref<SceneObject>> GetGameObjectsByName(Ref<SceneObject> object, std::string_view childName);

Ref<MirtFramework::UIMgr> GetUIMgr();
inline bool CheckFuncOpen(std::string_view /*funcName*/, bool /*isTips*/) { return true; }
bool isNotNull(const ISceneCharacter* character);

Vec2 WorldToUIPoint(Ref<Camera> camera, Ref<Canvas> canvas, Vec3 worldPosition);
// The height of the layer "Terrain" under a point or a ball; 0 where there is none.
float GetTerrainHeight(Vec3 position, float fRadius = 0);
inline float GetNavMeshHeight(Vec3 position) { return GetTerrainHeight(position); }

// Routines belong to components: these do nothing.
inline void StartCoroutine(Routine) {}
inline void StartCoroutine(std::string_view) {}
inline void StopCoroutine(RoutineHandle) {}
inline void StopCoroutine(std::string_view) {}
inline void StopAllCoroutines() {}

// One more character every `delta` seconds, on the id timers.
void TextTyperEffect(Ref<Text> text, std::string_view content, float delta, Action onComplete = {});
Asset<Sprite> SliceTextureToSprite(const Asset<Texture>& texture, float x, float y, float width,
                                   float height);
void ClearMemory();

// The device.
std::string GetDeviceInfo();
float GetBatteryLevel();  // 1 off phones
Device::BatteryStatus GetBatteryStatus();
Reachability GetNetworkStatus();
int GetNotSystemArchType();  // -1 off phones, 1 with 64 bits, 2 with 32
// Waits for the answer of the host's `hostIpUrl`.
std::string GetHostIp();
// Also makes the file's folder.
bool CheckLocalFileExist(const std::string& filePath);

// Versions, such as "1.2.30", in the preferences. A part that is no number throws std::invalid_argument.
std::string PackageVersion();
void SetPackageVersion(const std::string& version);
std::string HotUpdateVersion();  // the package's when there is none
void SetHotUpdateVersion(const std::string& version);
std::vector<int> PackageVersionInt();
std::vector<int> HotUpdateVersionInt();
inline std::string APKBuildVersion() { return "0.0.0.0"; }
// -1 when `baseV` is older, 1 when it is newer. Missing parts count as 0.
int CompareVersion(std::string_view baseV, std::string_view newV);
bool IsValueEqualPrefs(std::string_view key, std::string_view value);

bool IsArrayContainString(std::string_view key, std::span<const std::string> strList);
std::string FormatByte(std::int64_t bytes);
std::string FormatKB(double kb);

}  // namespace CommonHelper
}  // namespace Pelagon
