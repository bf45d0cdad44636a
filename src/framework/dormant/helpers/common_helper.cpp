#include "framework/dormant/helpers/common_helper.h"

#include <utf8cpp/utf8.h>

#include "engine/dormant/physics3d/solid.h"
#include "engine/render/sprite.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "framework/dormant/core/game_manager.h"
#include "framework/dormant/core/id_timer.h"
#include "framework/dormant/scene_components/scene_character.h"

namespace Pelagon::CommonHelper {
namespace {

Ref<Button> ButtonWithoutListeners(Ref<SceneObject> object) {
  const Ref<Button> button = object ? object->GetComponent<Button>() : nullptr;
  if (button) {
    button->onClick.Clear();
  } else {
    Log::Warning(object ? "该按钮没有挂载button组件！" : "ButtonObj为空！");
  }
  return button;
}

}  // namespace

void AddBtnMsg(Ref<SceneObject> object, ButtonCallback callback) {
  if (const Ref<Button> button = ButtonWithoutListeners(object)) {
    button->onClick.Add(callback.Owner(), [callback, object] { callback(object); });
  }
}

void RemoveBtnMsg(Ref<SceneObject> object, const ButtonCallback&) { ButtonWithoutListeners(object); }

Ref<SceneObject> InstantiateGoByPrefab(const Asset<Template>& prefab, Ref<SceneObject> parent) {
  return prefab ? Instantiate(*prefab, parent) : nullptr;
}

bool CanTakeComponent(Ref<SceneObject> object) {
  if (!object) Log::Warning("要添加组件的物体为空！");
  return static_cast<bool>(object);
}

std::vector<Ref<SceneObject>> GetGameObjectsByName(Ref<SceneObject> object, std::string_view childName) {
  if (!object) return {};
  std::vector<Ref<SceneObject>> found = object->Tree();
  std::erase_if(found,
                [&](Ref<SceneObject> member) { return member->Name().find(childName) == std::string::npos; });
  return found;
}

Ref<MirtFramework::UIMgr> GetUIMgr() { return MirtFramework::GameManager::Instance().GetUIMgr(); }

bool isNotNull(const ISceneCharacter* character) { return character && character->IsValid(); }

Vec2 WorldToUIPoint(Ref<Camera> camera, Ref<Canvas> canvas, Vec3 worldPosition) {
  return ScreenToLocal(canvas->Object(), Vec2(camera->WorldToScreen(worldPosition)));
}

float GetTerrainHeight(Vec3 position, float fRadius) {
  constexpr float kStartAbove = 300, kBallReach = 350, kRayReach = 400;
  const Ray down{position + Vec3(0, kStartAbove, 0), Vec3(0, -1, 0)};
  const std::uint32_t terrain = 1u << LayerIndex("Terrain");
  const std::optional<SolidHit> hit = fRadius == 0 ? Solids::CastRay(down, position.y + kRayReach, terrain)
                                                   : Solids::CastSphere(down, fRadius, kBallReach, terrain);
  return hit ? hit->point.y : 0;
}

void TextTyperEffect(Ref<Text> text, std::string_view content, float delta, Action onComplete) {
  using MirtFramework::Timer;
  struct Typing {
    std::u32string characters;
    std::size_t shown = 0;
    Timer::Id timer = 0;
  };
  const auto typing = std::make_shared<Typing>();
  typing->characters = utf8::utf8to32(utf8::replace_invalid(std::string(content)));
  const auto typeNext = [text, typing, onComplete] {
    text->SetText(utf8::utf32to8(typing->characters.substr(0, ++typing->shown)));
    if (typing->shown < typing->characters.size()) return;
    Timer::Cancel(typing->timer);
    onComplete();
  };
  text->SetText("");
  typing->timer = Timer::RunBySeconds(delta, {text, typeNext});
}

Asset<Sprite> SliceTextureToSprite(const Asset<Texture>& texture, float x, float y, float width,
                                   float height) {
  if (!texture) {
    Log::Warning("Texture2D 不能为空！");
    return nullptr;
  }
  const Vec2 room = glm::max(texture->Size() - Vec2(x, y), Vec2(0));
  if (width > room.x) Log::Warning("the width is larger then texture2D width!");
  if (height > room.y) Log::Warning("the height is larger then texture2D height!");
  return std::make_shared<Sprite>(texture, Rect{x, y, std::min(width, room.x), std::min(height, room.y)});
}

void ClearMemory() { Assets::UnloadUnused(); }

bool IsArrayContainString(std::string_view key, std::span<const std::string> strList) {
  return !key.empty() && std::ranges::find(strList, key) != strList.end();
}

}  // namespace Pelagon::CommonHelper
