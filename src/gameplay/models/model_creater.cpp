/*
 * Each creator takes a pooled instance, puts it under its parent, fetches the wanted component and
 * mostly runs that component's own Init before handing it out. TakeFromPool is the one way to the
 * pool, and CreateModel in the header adds the component lookup. Character bodies and props come
 * back without Init, so their callers must run it. The two scene roots are looked up by name on
 * first use and then kept.
 */
#include "gameplay/models/model_creater.h"

#include "engine/render/camera.h"
#include "framework/asset_paths.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/ai/ai_model.h"
#include "gameplay/custom_mathf_tool.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/world_ui_model.h"
#include "gameplay/player/player_model.h"
#include "gameplay/props/prop_model.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

Ref<SceneObject> ModelCreater::TakeFromPool(std::string_view path, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = ResourceManager::Instance()->GetObjectFromPool(path, true, 1);
  // Without a parent the object keeps whatever placement it has.
  if (!object || !parent) return object;
  object->SetParent(parent);
  // Comes after SetParent, since the local placement is relative to the new parent.
  object->ResetLocalPlacement();
  return object;
}

Ref<SceneObject> ModelCreater::CharacterRoot() {
  if (!_characterRoot) _characterRoot = Scene::Find("GameRoot/Character");
  return _characterRoot;
}

Ref<SceneObject> ModelCreater::PropRoot() {
  if (!_propRoot) _propRoot = Scene::Find("GameRoot/Prop");
  return _propRoot;
}

Ref<CharacterResourceModel> ModelCreater::CreateCharacterResourceModel(int lv, Ref<SceneObject> parent) {
  // For lv 3 the path is the theme's character path followed by "lv3".
  return CreateModel<CharacterResourceModel>(
      PlayerMgr::Instance().CharacterResourcePath() + "lv" + std::to_string(lv), parent);
}

Ref<PlayerModel> ModelCreater::CreatePlayer() {
  const auto player = CreateModel<PlayerModel>(PrefabName::player, CharacterRoot());
  player->Init();
  return player;
}

Ref<AIModel> ModelCreater::CreateAI(int lv, Direction dir) {
  const auto ai = CreateModel<AIModel>(PrefabName::ai, CharacterRoot());
  ai->Init(lv, dir);
  return ai;
}

Ref<UIBloodInfoModel> ModelCreater::CreateBloodInfo(Ref<SceneObject> follow) {
  const Ref<SceneObject> root = UIController::Instance()->GameRoot();
  const auto bar = CreateModel<UIBloodInfoModel>(PrefabName::uiBloodInfo, root);
  bar->Init(root, follow, UpdaterType::Update, Vec3(0));
  // The bar starts full at the configured health; PlayerModel then lowers it to the current value.
  bar->InitSlider(ConstantMgr::Config().playerHealth);
  return bar;
}

Ref<PropModel> ModelCreater::CreateProp(std::string_view path) {
  return CreateModel<PropModel>(path, PropRoot());
}

Ref<UIAttackSpineFxModel> ModelCreater::CreateAttackFx(Vec3 worldPosition, float scale, Action hitAction) {
  const Ref<UIController> ui = UIController::Instance();
  const auto bite = CreateModel<UIAttackSpineFxModel>(FxPrefabPath::fx_uiAttack, ui->FxRoot());
  const Ref<SceneObject> object = bite->Object();
  // The bite is drawn in the UI but happens in the world, so the point is converted through both
  // cameras.
  object->SetAnchoredPosition(
      CustomMathfTool::WorldToAnchorPosition(Camera::Main(), ui->UICamera(), worldPosition, object));
  object->SetLocalScale(scale);
  bite->Init(std::move(hitAction));
  return bite;
}

void ModelCreater::CreateDeathFx(Vec3 worldPosition, const CharacterLevelConfig& level) {
  const auto effect = CreateModel<DeathFxModel>(FxPrefabPath::fx_death, CharacterRoot());
  effect->Object()->SetPosition(worldPosition);
  effect->Object()->SetLocalScale(level.deathFxScale);
  effect->Init(level.lv);
}

}  // namespace Pelagon
