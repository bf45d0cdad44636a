#pragma once

#include "engine/scene/scene_object.h"
#include "framework/singleton.h"
#include "gameplay/direction.h"

namespace Pelagon {

class AIModel;
class CharacterResourceModel;
class PlayerModel;
class PropModel;
class UIAttackSpineFxModel;
class UIBloodInfoModel;
struct CharacterLevelConfig;

// Takes what the playfield shows from the instance pool and puts it under the right root.
class ModelCreater : public Singleton<ModelCreater> {
 public:
  // At the parent's origin, when there is a parent. Empty when there is no such template.
  template <class T>
  Ref<T> CreateModel(std::string_view path, Ref<SceneObject> parent = nullptr) {
    const Ref<SceneObject> object = TakeFromPool(path, parent);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Of the current theme.
  Ref<CharacterResourceModel> CreateCharacterResourceModel(int lv, Ref<SceneObject> parent);
  Ref<PlayerModel> CreatePlayer();
  Ref<AIModel> CreateAI(int lv, Direction dir);
  Ref<UIBloodInfoModel> CreateBloodInfo(Ref<SceneObject> follow);
  Ref<PropModel> CreateProp(std::string_view path);
  Ref<UIAttackSpineFxModel> CreateAttackFx(Vec3 worldPosition, float scale, Action hitAction);
  // For an eaten fish of that level.
  void CreateDeathFx(Vec3 worldPosition, const CharacterLevelConfig& level);

  Ref<SceneObject> CharacterRoot();
  Ref<SceneObject> PropRoot();

 private:
  static Ref<SceneObject> TakeFromPool(std::string_view path, Ref<SceneObject> parent);

  Ref<SceneObject> _characterRoot;
  Ref<SceneObject> _propRoot;
};

}  // namespace Pelagon
