#include "framework/dormant/helpers/common_util.h"

#include <fmt/core.h>

#include "engine/io/content.h"
#include "framework/dormant/assets/asset_track_mgr.h"
#include "framework/dormant/core/constants.h"
#include "framework/dormant/core/game_manager.h"

namespace Pelagon::CommonUtil {

using Tracker = MirtFramework::Foundation::AssetTrackMgr;

void Initialize() { Service<Tracker>(); }

void Dispose() {
  if (const Ref<Tracker> tracker = AssetTrackMgr()) tracker->Release();
}

Ref<Tracker> AssetTrackMgr() { return FindService<Tracker>(); }

Ref<SceneObject> GetGameObject(const std::string& path, Ref<SceneObject> parent) {
  return AssetTrackMgr()->GetGameObject(path, parent);
}

void ReleaseGameObject(const std::string& path, Ref<SceneObject> instance) {
  AssetTrackMgr()->ReleaseGameObject(path, instance);
}

void DiscardGameObject(const std::string& path, Ref<SceneObject> instance) {
  AssetTrackMgr()->DiscardGameObject(path, instance);
}

Asset<AssetBase> GetAsset(const std::string& path, AssetLoader::Type type) {
  return AssetTrackMgr()->GetAsset(path, type);
}

void ReleaseAsset(const std::string& path, const Asset<AssetBase>& obj) {
  AssetTrackMgr()->ReleaseAsset(path, obj);
}

void SetCapcitySize(const std::string& group, int capcity) {
  AssetTrackMgr()->SetCapcitySize(group, capcity);
}

void SetDisposeInterval(const std::string& group, int disposeTimeInterval) {
  AssetTrackMgr()->SetDisposeInterval(group, disposeTimeInterval);
}

std::string GetAssetPath() { return AppConst::AssetPath(); }

std::optional<std::string> LoadTextWithBytes(std::string_view path) {
  const Asset<TextAsset> text = AssetLoader::Load<TextAsset>(path);
  return text ? std::optional(text->Text()) : std::nullopt;
}

Ref<MirtFramework::SceneMgr> GetSceneMgr() { return MirtFramework::GameManager::Instance().GetSceneMgr(); }

bool IsNull(Ref<Tracked> asset) {
  if (!asset) return false;
  if (asset.As<SceneObject>() || asset.As<Component>()) return true;
  const Tracked& other = *asset;
  throw std::invalid_argument("InVaild Asset Type:" + FullTypeName(typeid(other)));
}

Ref<SceneObject> GetGameObjectByName(Ref<SceneObject> object, std::string_view childName) {
  for (const Ref<SceneObject>& candidate : CommonHelper::GetGameObjectsByName(object, childName)) {
    if (candidate->Name() == childName) return candidate;
  }
  return nullptr;
}

Ref<SceneObject> FindChildByPath(Ref<SceneObject> object, std::string_view childPath) {
  if (!object) {
    Log::Warning("FindChildByPath方法传入的根节点为空！");
    return nullptr;
  }
  if (childPath == ".") return object;
  return childPath == ".." ? object->Parent() : object->Find(childPath);
}

int ActivedChildCount(Ref<SceneObject> transform) {
  if (!transform) return 0;
  return static_cast<int>(std::ranges::count_if(transform->Children(), &SceneObject::ActiveSelf));
}

void WarnOfMissingComponent(std::string_view childPath, const std::type_info& type) {
  Log::Warning(fmt::format("没有在路径:{0}上找到组件:{1}!", childPath, FullTypeName(type)));
}

}  // namespace Pelagon::CommonUtil
